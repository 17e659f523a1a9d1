// BMP files are imported by the user.
#include "image/CDV_ImageBmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_ImageBmp image;
    image.LoadFromMemory(data, size);
    return 0;
}
