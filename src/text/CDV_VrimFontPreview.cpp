// Font samples for lists and menus.

#include "text/CDV_VrimFontPreview.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "text/CDV_VrimTextServices.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FontInfo.h"

namespace {

// Text objects measure in inches; multiplying by this gives pixels, and dividing turns a pixel
// size back, so 24 pixels become 0.25.
constexpr double kPreviewUnitsPerInch = 96.0;
constexpr uint32_t kDarkBackground = 0x222222;
constexpr uint32_t kSampleDrawFlags =
    kVrimDrawStroke | kVrimDrawFill | kVrimDrawChildren | kVrimDrawCallerFill | kVrimDrawCallerStroke;

bool IsDark()
{
    const auto& dark = GetTextServices().isDarkMode;
    return dark && dark();
}

// Draws the text object with its top-left corner at (x, y), its height `height` pixels.
void DrawTextAt(CDV_DrawContext& context, CDV_VrimObject& text, double x, double y, double height,
                const CDV_Color& color)
{
    // Both sides are scaled by one factor so the proportions hold: a text 2 by 0.5 inches is 192
    // by 48 pixels, and a height of 24 gives scale 0.5 and a box 96 by 24. An empty text is left
    // out before the division by h.
    const double w = text.GetWidth() * kPreviewUnitsPerInch;
    const double h = text.GetHeight() * kPreviewUnitsPerInch;
    if (w <= 0 || h <= 0)
        return;
    const double scale = height / h;
    DV_RECT box;
    box.left = static_cast<int64_t>(x);
    box.top = static_cast<int64_t>(y);
    box.right = box.left + std::max<int64_t>(1, static_cast<int64_t>(w * scale + 0.5));
    box.bottom = box.top + std::max<int64_t>(1, static_cast<int64_t>(height + 0.5));
    context.SetLineWidth(1.0);
    text.DrawFittedToRect(&context, box, kSampleDrawFlags, &color, &color);
}

}  // namespace

// The item borrows the font record and does not delete it, so the record must live until the item
// is released. The list pointer gives access to the shared face cache; without it a file font
// draws no sample.
CDV_VrimFontPreviewItem::CDV_VrimFontPreviewItem(const CDV_VrimFont* font, CDV_VrimFontPreviewList* list)
    : m_pFont(font), m_pList(list)
{
}

CDV_VrimFontPreviewItem::~CDV_VrimFontPreviewItem()
{
    Release();
}

void CDV_VrimFontPreviewItem::Release()
{
    m_dSampleSize = 0.0;
    m_pFont = nullptr;
}

// Paints a ready-made picture rather than text. Every path answers true, even when the picture is
// absent or there is no room, so Draw reports the row as handled and tries no other sample.
bool CDV_VrimFontPreviewItem::DrawContentPicture(CDV_DrawContext& context, const DV_RECT& rect, uint32_t flags,
                                                 const CDV_ContentKey* key)
{
    const auto& load = GetTextServices().loadContentFontPreview;
    std::unique_ptr<CDV_Image> picture(load ? load(*m_pFont, key) : nullptr);
    const int64_t height = rect.bottom - rect.top;
    const int64_t width = rect.right - rect.left - ((flags & kVrimPreviewRowLayout) ? 12 : 0);
    if (!picture || picture->GetWidth() <= 0 || picture->GetHeight() <= 0 || width <= 0 || height <= 0)
        return true;
    picture->ResizeToHeight(height, true);
    const int bytes = picture->GetBitsPerPixel() / 8;
    if (bytes <= 0)
        return true;
    CDV_DrawContext grey;
    if (!grey.Create(width, height, 1))
        return true;
    grey.FillAll(0xFFFFFFu);
    bool isCopy = false;
    uint8_t* pixels = grey.GetPixelData(isCopy);
    const int64_t stride = grey.GetStride();
    // The copy stops at the smaller size on both axes, so a picture wider than the row is cut off
    // and a narrower one leaves white on its right.
    const int64_t w = std::min(width, picture->GetWidth());
    const int64_t h = std::min(height, picture->GetHeight());
    for (int64_t y = 0; y < h && pixels; ++y) {
        for (int64_t x = 0; x < w; ++x) {
            // Only the first byte of the source pixel is used and goes into all three colour
            // bytes, which makes the result grey.
            const uint8_t v = picture->GetPixelPtr(x, y)[0];
            uint8_t* out = pixels + y * stride + x * 4;
            out[0] = out[1] = out[2] = v;
            out[3] = 255;
        }
    }
    // The bytes were written without cairo's knowledge, so the surface is marked dirty before it
    // serves as a source.
    if (pixels && grey.GetCairo())
        cairo_surface_mark_dirty(cairo_get_target(grey.GetCairo()));
    grey.DrawInto(context, static_cast<double>(rect.left + ((flags & kVrimPreviewRowLayout) ? 12 : 0)),
                  static_cast<double>(rect.top));
    return true;
}

bool CDV_VrimFontPreviewItem::DrawFileSample(CDV_DrawContext& context, const DV_RECT& rect, uint32_t flags,
                                             const CDV_ContentKey* key)
{
    // After false, Draw goes on to DrawSystemLine, but that takes only system fonts, so a file
    // font whose face cannot be had shows nothing.
    if (!m_pList || !m_pList->GetFaceCache().Lookup(*m_pFont, kVrimFaceLookupMoveToFront | kVrimFaceLookupLoad, key))
        return false;
    const int64_t width = rect.right - rect.left - ((flags & kVrimPreviewRowLayout) ? 8 : 0);
    const int64_t height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return true;
    const bool dark = IsDark();
    CDV_DrawContext sample;
    if (!sample.Create(width, height, 1))
        return true;
    sample.FillAll(dark ? kDarkBackground : 0xFFFFFFu);
    std::unique_ptr<CDV_VrimObject> text(NewVrimTextInFont("abcdeABCDE", *m_pFont, 1.0));
    if (text) {
        CDV_Color ink;
        ink.SetFromRgbValue(dark ? 0xFFFFFFu : 0x000000u);
        // The text height is 70 percent of the row, so 30 pixels give 21; the size of 1.0 used to
        // make the text does not set the drawn height, because DrawTextAt rescales it.
        DrawTextAt(sample, *text, 0.0, 0.0, 0.7 * static_cast<double>(height), ink);
    }
    sample.DrawInto(context, static_cast<double>(rect.left + ((flags & kVrimPreviewRowLayout) ? 8 : 0)),
                    static_cast<double>(rect.top + 1));
    return true;
}

void CDV_VrimFontPreviewItem::DrawSystemLine(CDV_DrawContext& context, const DV_RECT& rect, const CDV_Color& color,
                                             uint32_t flags)
{
    if (m_pFont->GetKind() != kVrimFontKindSystem || !m_pFont->GetPlatformFont())
        return;
    const double height = static_cast<double>(rect.bottom - rect.top);
    // The size is fixed by the first draw and kept for later ones, even if their rectangle has
    // another height. A 40-pixel rectangle without the row layout gives 24 pixels, a text size of
    // 0.25 inch.
    if (m_dSampleSize <= 0.0)
        m_dSampleSize = (flags & kVrimPreviewRowLayout) ? height : 0.6 * height;
    std::unique_ptr<CDV_VrimObject> line(NewVrimTextInFont("ABCDEabcde", *m_pFont, m_dSampleSize / kPreviewUnitsPerInch));
    if (!line)
        return;
    cairo_t* cr = context.GetCairo();
    // The clip lasts until the matching restore below, which repeats the same condition; a return
    // in between would leave the caller's context clipped.
    if ((flags & kVrimPreviewClip) && cr) {
        cairo_save(cr);
        cairo_rectangle(cr, static_cast<double>(rect.left), static_cast<double>(rect.top),
                        static_cast<double>(rect.right - rect.left), height);
        cairo_clip(cr);
    }
    // The line has no descenders: its ink stands on the baseline 4 pixels above the bottom.
    const double inkHeight = line->GetHeight() * kPreviewUnitsPerInch;
    DrawTextAt(context, *line, static_cast<double>(rect.left), static_cast<double>(rect.bottom) - 4.0 - inkHeight,
               inkHeight, color);
    if ((flags & kVrimPreviewClip) && cr)
        cairo_restore(cr);
}

bool CDV_VrimFontPreviewItem::Draw(CDV_DrawContext& context, const DV_RECT& rect, const CDV_Color& color,
                                   uint32_t flags, const CDV_ContentKey* key)
{
    if (!m_pFont)
        return false;
    if (m_pFont->GetKind() == kVrimFontKindContent)
        return DrawContentPicture(context, rect, flags, key);
    if (m_pFont->GetKind() == kVrimFontKindFile && DrawFileSample(context, rect, flags, key))
        return true;
    if (rect.left >= rect.right)
        return false;
    DrawSystemLine(context, rect, color, flags);
    return true;
}

CDV_VrimFontPreviewList::CDV_VrimFontPreviewList()
{
    m_FaceCache.Init();
}

CDV_VrimFontPreviewList::~CDV_VrimFontPreviewList()
{
    Clear();
    m_FaceCache.Clear();
}

// Only the items go; the face cache stays, so it outlives a Rebuild.
void CDV_VrimFontPreviewList::Clear()
{
    for (CDV_VrimFontPreviewItem* item : m_vItems)
        delete item;
    m_vItems.clear();
}

bool CDV_VrimFontPreviewList::Rebuild(const std::vector<CDV_VrimFont*>& fonts)
{
    Clear();
    // Null fonts get an item too, keeping item indexes equal to those of the vector; drawing such
    // an item is refused.
    for (const CDV_VrimFont* font : fonts)
        m_vItems.push_back(new CDV_VrimFontPreviewItem(font, this));
    return true;
}

bool CDV_VrimFontPreviewList::RemoveItem(int64_t index)
{
    if (index < 0 || index >= GetCount())
        return false;
    delete m_vItems[static_cast<size_t>(index)];
    m_vItems.erase(m_vItems.begin() + index);
    return true;
}

CDV_VrimFontPreviewItem* CDV_VrimFontPreviewList::GetPointerAt(int64_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_vItems[static_cast<size_t>(index)];
}

bool DrawFontPreview(CDV_VrimFontPreviewItem* entry, CDV_DrawContext& context, const DV_RECT& rect,
                     const CDV_Color& color, uint32_t flags, const CDV_ContentKey* key)
{
    return entry && entry->Draw(context, rect, color, flags, key);
}

bool DrawFontListRow(CDV_VrimFontPreviewList& list, CDV_DrawContext& context, int64_t index, const DV_RECT& rect,
                     int state)
{
    CDV_VrimFontPreviewItem* item = list.GetPointerAt(index);
    if (!item || !item->GetFont())
        return false;
    const bool dark = GetTextServices().isDarkMode && GetTextServices().isDarkMode();
    CDV_FontInfo label;
    label.Init();
    label.SetSize(12);
    context.SetFont(label);
    const CDV_String name(item->GetFont()->GetName());
    int64_t nameWidth = 0, nameHeight = 0;
    context.SetTextFont(label);
    context.MeasureText(name, nameWidth, nameHeight);
    CDV_Color ink;
    ink.SetFromRgbValue((state == 1 || dark) ? 0xFFFFFFu : 0x000000u);
    context.SetColor(ink);
    const int64_t itemHeight = rect.bottom - rect.top;
    DV_RECT line;
    line.left = rect.left + 8;
    line.right = rect.right;
    line.top = rect.top;
    line.bottom = rect.top + itemHeight / 2 + nameHeight / 2;
    context.DrawTextInRect(name.GetBuffer(), line, 0);

    DV_RECT sample;
    // The name starts 8 pixels in and another 8 separate it from the sample, so in a row starting
    // at 0 a name 70 wide puts the sample at 86. If a long name leaves no room, the row still
    // counts as drawn.
    sample.left = rect.left + nameWidth + 16;
    sample.right = rect.right;
    sample.top = rect.top + 6;
    sample.bottom = rect.bottom - 2;
    const auto& key = GetTextServices().getContentKey;
    // State 0 gives flags 1 and state 1 gives 5, so a highlighted row carries one more bit.
    item->Draw(context, sample, ink, static_cast<uint32_t>(state) * 4 + 1, key ? key() : nullptr);
    return true;
}

void DrawFontListItem(CDV_VrimFontPreviewList& list, CDV_Menu::MENU_ITEM_DRAW_INFO* info)
{
    if (!info || !info->m_pContext)
        return;
    const int64_t width = info->m_nRight - info->m_nLeft;
    const int64_t height = info->m_nBottom - info->m_nTop;
    if (width <= 0 || height <= 0)
        return;
    // The row is painted in its own context with the origin at 0, then copied to its place in the
    // menu. When the index has no font, the return comes before the copy and the menu is left as
    // it was.
    CDV_DrawContext row;
    if (!row.Create(width, height, 1))
        return;
    DV_RECT rect{0, 0, width, height};
    if (!DrawFontListRow(list, row, info->m_nIndex, rect, info->m_bHighlighted ? 1 : 0))
        return;
    DV_RECT dest{info->m_nLeft, info->m_nTop, info->m_nRight, info->m_nBottom};
    row.DrawRectToCGContext(rect, info->m_pContext, dest);
}
