// GIF files are imported by the user and embedded in SVG files.
#include "import/CDV_GifDecoder.h"
#include "image/CDV_Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Screens up to the decoder's cap are valid but slow under instrumentation; the fuzzer
    // looks at small ones (the cap itself is covered by the unit tests).
    if (size >= 10 && int64_t(data[6] | data[7] << 8) * int64_t(data[8] | data[9] << 8) > 1000000)
        return 0;
    CDV_GifDecoder decoder;
    CDV_Image image;
    decoder.DecodeMemory(data, size, image, 32);
    CDV_Image rgb;
    decoder.DecodeMemory(data, size, rgb, 24);
    return 0;
}
