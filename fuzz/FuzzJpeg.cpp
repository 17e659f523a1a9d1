// JPEG pictures come from project files, pattern fills and imported photos; their EXIF block
// is read by the photo importer.
#include "image/CDV_ImageJpg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_ImageJpg image;
    image.LoadFromMemory(data, size);
    CDV_ExifReader exif;
    if (exif.LoadFromMemory(data, size))
    {
        double x = 0, y = 0;
        exif.GetOrientation();
        exif.GetResolution(x, y);
    }
    return 0;
}
