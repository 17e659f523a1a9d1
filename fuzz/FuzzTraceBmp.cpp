// The tracer's BMP reader over arbitrary bytes (the file comes from a picture the user picked).
#include <cstdio>

#include "trace/CDV_TraceBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!file)
    return 0;
  CDV_PotraceBitmap bitmap;
  ReadTraceBmpStream(bitmap, file, 0.5);
  fclose(file);
  return 0;
}
