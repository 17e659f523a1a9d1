// Images embedded in projects and imported by the user are decoded from memory.
#include "image/CDV_ImagePng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_ImagePng image;
    image.LoadFromMemory(data, size);
    return 0;
}
