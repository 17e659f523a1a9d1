// TIFF files are imported by the user.
#include <tiffio.h>

#include "image/CDV_ImageTiff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        TIFFSetWarningHandler(nullptr);
        TIFFSetErrorHandler(nullptr);
        return true;
    }();
    (void)quiet;
    CDV_ImageTiff image;
    image.LoadFromMemory(data, size);
    return 0;
}
