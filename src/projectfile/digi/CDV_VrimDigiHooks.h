// Services the content-file tags take from higher libraries, filled at start-up (tests fill
// fakes): loading picture files through the media importers and drawing font samples.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_Image;
class CDV_Path;
class CDV_VrimFont;

struct CDV_VrimDigiHooks
{
    // Loads the picture file into the image at 24 bits a pixel; false when no importer takes
    // the file or it does not load.
    std::function<bool(const CDV_Path& path, CDV_Image& image)> loadPicture;
    // Pattern and font tags: loads the picture at 24 or 32 bits a pixel and gives the importer's
    // resolution in dots per inch; false when no importer takes the file or it does not load.
    std::function<bool(const CDV_Path& path, CDV_Image& image, int bitsPerPixel, int* resolutionX,
                       int* resolutionY)> loadPatternPicture;
    // Sets "abcdeABCDE" in the font, lays it out and draws it at 96 pixels an inch as PNG bytes;
    // false when the font has no face that can be drawn.
    std::function<bool(CDV_VrimFont& font, std::vector<uint8_t>& png)> drawFontThumbnail;
};

CDV_VrimDigiHooks& GetDigiHooks();
