// Services the content-file tags take from higher libraries, filled at start-up (tests fill
// fakes): loading a picture file through the media importers, and the brightness filter that
// darkens video stills.
#pragma once

#include <functional>

class CDV_Image;
class CDV_Path;

struct CDV_VrimDigiHooks
{
    // Loads the picture file into the image at 24 bits a pixel; false when no importer takes
    // the file or it does not load.
    std::function<bool(const CDV_Path& path, CDV_Image& image)> loadPicture;
    // Applies the brightness filter with its two values and strength to the image in place.
    std::function<void(CDV_Image& image, int first, int second, int strength)> applyBrightness;
};

CDV_VrimDigiHooks& GetDigiHooks();
