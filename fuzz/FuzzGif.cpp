// GIF files are imported by the user and embedded in SVG files.
#include "import/CDV_GifDecoder.h"
#include "trace/image/CDV_Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_GifDecoder decoder;
    CDV_Image image;
    decoder.DecodeMemory(data, size, image, 32);
    CDV_Image rgb;
    decoder.DecodeMemory(data, size, rgb, 24);
    return 0;
}
