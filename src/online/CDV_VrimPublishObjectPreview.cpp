/*
 * Draws single page objects as small pictures, either into a PNG file of their own or into a cell
 * of a larger 24-bit image. Both ways share DrawPublishObjectPicture, which renders onto a white
 * surface, and then copy the first three bytes of each pixel across, dropping a fourth if there is
 * one. PublishVectorImporterKind stands apart and maps a file's extension to an importer name.
 */
#include "online/CDV_VrimPublishObjectPreview.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPagePreview.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"

namespace
{
constexpr double kPublishPreviewInset = 4.0;
constexpr uint64_t kPublishPreviewDrawFlags = 7;

// A white picture of the size with the object drawn into it, fitted; null when the surface
// cannot be made.
std::unique_ptr<CDV_Image> DrawPublishObjectPicture(CDV_VrimObject* object, int64_t width, int64_t height, double inset)
{
    CDV_DrawContext context;
    // The size is tested before Create, so callers may pass an empty or inverted cell and get null
    // back.
    if (!object || width <= 0 || height <= 0 || !context.Create(width, height, 1))
        return nullptr;
    const DV_REALRECT whole{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    context.FillRect(whole, 0xFFFFFFFFu);
    CDV_Color black;
    black.SetFromRgbValue(0xFF000000);
    std::vector<CDV_VrimObject*> objects{object};
    // The frame is given by its corners: side 240 with inset 4 runs from 4 to 236 and leaves 232
    // pixels for the object.
    const DV_REALRECT frame{inset, inset, width - inset, height - inset};
    DrawObjectsFitted(objects, context, frame, kPublishPreviewDrawFlags, black, black);
    return std::unique_ptr<CDV_Image>(context.CreateImage());
}
}  // namespace

bool RenderPublishObjectPreview(CDV_VrimObject* object, int32_t cutType, const CDV_Path& png)
{
    (void)cutType;
    std::unique_ptr<CDV_Image> picture =
        DrawPublishObjectPicture(object, kPublishObjectPreviewSize, kPublishObjectPreviewSize, kPublishPreviewInset);
    if (!picture)
        return false;
    CDV_ImagePng out;
    if (!out.Create(kPublishObjectPreviewSize, kPublishObjectPreviewSize, 24, nullptr, false))
        return false;
    // Bytes per source pixel: 4 for 32 bits, 3 for 24. With fewer than 3 the copy would read into
    // the next pixel, so such pictures are refused.
    const int step = picture->GetBitsPerPixel() / 8;
    if (step < 3)
        return false;
    // Both buffers are walked as rows without padding. Pixel 241, the second of the second row, is
    // read at byte 964 with step 4 and written at byte 723.
    for (int64_t i = 0; i < kPublishObjectPreviewSize * kPublishObjectPreviewSize; ++i)
        for (int c = 0; c < 3; ++c)
            out.GetPixels()[i * 3 + c] = picture->GetPixels()[i * step + c];
    return out.SaveFile(png);
}

void DrawPublishObjectInto(CDV_VrimObject* object, CDV_Image& image, int64_t left, int64_t top, int64_t right,
                           int64_t bottom)
{
    if (image.GetBitsPerPixel() != 24 || !image.GetPixels())
        return;
    // The cell is clamped to the image before drawing, so the object is fitted into the visible
    // part and not cut off. A cell from -10 to 50 becomes 0 to 50.
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, image.GetWidth());
    bottom = std::min<int64_t>(bottom, image.GetHeight());
    const int64_t width = right - left, height = bottom - top;
    std::unique_ptr<CDV_Image> picture = DrawPublishObjectPicture(object, width, height, 0.0);
    if (!picture)
        return;
    const int step = picture->GetBitsPerPixel() / 8;
    if (step < 3)
        return;
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x)
        {
            const uint8_t* s = picture->GetPixels() + (y * width + x) * step;
            // The row offset uses the whole image's width, not the cell's. In an image 100 wide, a
            // cell at left 10 and top 5 starts at pixel 510, byte 1530.
            uint8_t* d = image.GetPixels() + ((top + y) * image.GetWidth() + left + x) * 3;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
}

const char* PublishVectorImporterKind(const CDV_Path& path)
{
    // The extension is compared without its dot and in lower case, so "Logo.AI" gives "pdf". The
    // results are string literals and must not be freed.
    std::string extension = path.GetExtension();
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "svg" || extension == "svgz")
        return "svg";
    if (extension == "pdf" || extension == "ai")
        return "pdf";
    if (extension == "eps")
        return "postscript";
    if (extension == "mtc")
        return "mtc";
    return "";
}
