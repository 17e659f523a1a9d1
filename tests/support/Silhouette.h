// Ink silhouettes of rendered pictures, cropped to their ink, and how well two of them overlap
// (intersection over union), for tests that hold a rendering of ours against an outside one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vrimtest {

struct Silhouette
{
    int64_t width = 0;
    int64_t height = 0;
    std::vector<uint8_t> ink;  // 1 for an ink pixel, row by row
    bool At(int64_t x, int64_t y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<size_t>(y * width + x)];
    }
    int64_t InkCount() const;
};

// The pixels of a w × h picture for which isInk answers true, cropped to their bounding box
// (empty when there are none).
Silhouette CropSilhouette(int64_t w, int64_t h, const std::function<bool(int64_t, int64_t)>& isInk);

// The dark pixels (mean of the first three bytes below 128) of a packed picture of
// bytesPerPixel bytes a pixel, rows without padding, cropped as above.
Silhouette DarkPixelSilhouette(const uint8_t* pixels, int64_t width, int64_t height, int64_t bytesPerPixel);

// Intersection over union of two silhouettes laid on each other at their top-left corners; 0
// when both are empty. With a tolerance of t pixels an ink pixel of one still agrees when the
// other has ink within t pixels of it (each dilated by t for the other's test): a pixel counts
// against the overlap only when it is ink in one and nowhere near ink in the other.
double SilhouetteIoU(const Silhouette& a, const Silhouette& b, int tolerance = 0);

}  // namespace vrimtest
