/*
 * Renders a ten-letter sample of a font into an in-memory bitmap and hands it back as PNG bytes.
 * The text object is built first because its bounds decide the bitmap's size; the bitmap is then
 * filled white, drawn on, copied into a PNG image and encoded. If the text, the bitmap or the
 * encoding fails, the result is false and the vector stays empty.
 */
#include "text/CDV_VrimFontSample.h"

#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "ui/CDV_UiTypes.h"
#include "geometry/CDV_Point.h"
#include "foundation/CDV_Color.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"

bool DrawVrimFontSamplePng(const CDV_VrimFont& font, std::vector<uint8_t>& png)
{
    png.clear();
    std::unique_ptr<CDV_VrimObject> text(NewVrimTextInFont("abcdeABCDE", font, 1.0));
    if (!text)
        return false;
    // Design units are 96 to the inch, so the bounds give the picture's size in pixels.
    const CDV_Box2d& bounds = text->GetBounds();
    // Rounded up so that a partly covered pixel still gets its column: a width of 310.2 gives 311.
    const int64_t width = static_cast<int64_t>(std::ceil(bounds.maxX - bounds.minX));
    const int64_t height = static_cast<int64_t>(std::ceil(bounds.maxY - bounds.minY));
    if (width <= 0 || height <= 0)
        return false;
    CDV_DrawContext ctx;
    if (!ctx.Create(width, height, 1))
        return false;
    ctx.FillAll(0xFFFFFFu);
    DV_RECT rect;
    rect.left = 0;
    rect.top = 0;
    rect.right = width;
    rect.bottom = height;
    CDV_Color black;
    text->DrawFittedToRect(&ctx, rect, kVrimDrawFill | kVrimDrawChildren | kVrimDrawCallerFill, &black, &black);
    std::unique_ptr<CDV_Image> pixels(ctx.CreateImage());
    CDV_ImagePng picture;
    if (!pixels || !picture.CopyFrom(*pixels))
        return false;
    size_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(picture.SaveToMemory(&size));
    if (!bytes || size == 0)
        return false;
    png.assign(bytes.get(), bytes.get() + size);
    return true;
}
