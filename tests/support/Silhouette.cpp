#include "support/Silhouette.h"

#include <algorithm>

namespace vrimtest {

int64_t Silhouette::InkCount() const
{
    return static_cast<int64_t>(std::count(ink.begin(), ink.end(), 1));
}

Silhouette CropSilhouette(int64_t w, int64_t h, const std::function<bool(int64_t, int64_t)>& isInk)
{
    int64_t x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            if (isInk(x, y))
            {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    Silhouette s;
    if (x1 < 0)
        return s;
    s.width = x1 - x0 + 1;
    s.height = y1 - y0 + 1;
    s.ink.resize(static_cast<size_t>(s.width * s.height));
    for (int64_t y = 0; y < s.height; ++y)
        for (int64_t x = 0; x < s.width; ++x)
            s.ink[static_cast<size_t>(y * s.width + x)] = isInk(x + x0, y + y0) ? 1 : 0;
    return s;
}

Silhouette DarkPixelSilhouette(const uint8_t* pixels, int64_t width, int64_t height, int64_t bytesPerPixel)
{
    return CropSilhouette(width, height, [&](int64_t x, int64_t y) {
        const uint8_t* p = pixels + (y * width + x) * bytesPerPixel;
        return (p[0] + p[1] + p[2]) / 3 < 128;
    });
}

namespace {

bool SilhouetteInkNear(const Silhouette& s, int64_t x, int64_t y, int tolerance)
{
    for (int64_t dy = -tolerance; dy <= tolerance; ++dy)
        for (int64_t dx = -tolerance; dx <= tolerance; ++dx)
            if (s.At(x + dx, y + dy))
                return true;
    return false;
}

}  // namespace

double SilhouetteIoU(const Silhouette& a, const Silhouette& b, int tolerance)
{
    int64_t agree = 0, either = 0;
    const int64_t w = std::max(a.width, b.width), h = std::max(a.height, b.height);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
        {
            const bool p = a.At(x, y), q = b.At(x, y);
            if (!p && !q)
                continue;
            ++either;
            if (p && q)
                ++agree;
            else if (tolerance > 0 && (p ? SilhouetteInkNear(b, x, y, tolerance) : SilhouetteInkNear(a, x, y, tolerance)))
                ++agree;
        }
    return either ? static_cast<double>(agree) / static_cast<double>(either) : 0.0;
}

}  // namespace vrimtest
