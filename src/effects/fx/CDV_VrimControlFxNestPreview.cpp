/*
 * Draws a sheet with objects and inch rulers into an off-screen surface that OnDraw then shows.
 * Zoom and SetObjects change the view state and call Render, which fits the surface to the visible
 * area, lays the sheet out again from the document's mat and paints sheet, objects and rulers in
 * that order. The zoom, the sheet rectangle and the surface size are shared state: ComputeZoom
 * reads them all, so layout and sizing have to come before it.
 */
#include "effects/internal/fx/CDV_VrimControlFxNestPreview.h"

#include <algorithm>
#include <cstdio>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr uint32_t kBackground = 0x777777;
constexpr uint32_t kSheet = 0xFFFFFF;
constexpr uint32_t kRulerBand = 0xDDDDDD;
constexpr uint32_t kBlack = 0x000000;
// Limits zoom-out steps only; fitted zooms come straight from ComputeZoom.
constexpr double kMinZoom = 0.1;
constexpr int kImageKind = 13;
constexpr uint32_t kPreviewDrawMode = 7;

}  // namespace

CDV_VrimControlFxNestPreview::CDV_VrimControlFxNestPreview(CDV_VrimDocument* document) : m_pDocument(document)
{
}

CDV_VrimControlFxNestPreview::~CDV_VrimControlFxNestPreview() = default;

void CDV_VrimControlFxNestPreview::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kVrimNestPreviewPeerClass, view);
}

void CDV_VrimControlFxNestPreview::OnDraw(CDV_NativeGraphicsContext context)
{
    // Paints nothing itself: the surface is null until a Render has found a usable size, and
    // changes show only after another Render.
    DrawVisibleSurface(context, m_draw.get());
}

void CDV_VrimControlFxNestPreview::LayoutFromMat()
{
    // Without a document the sheet is 12 x 12 inches. The first value is the height, the second
    // the width.
    double a = 12.0;
    double b = 12.0;
    if (m_pDocument)
        m_pDocument->GetMatHeightAndWidth(&a, &b);
    DV_RECT unused;
    ComputeContentRect(unused, a, b);
}

bool CDV_VrimControlFxNestPreview::OnInit()
{
    LayoutFromMat();
    int64_t x = 0;
    int64_t y = 0;
    m_dZoom = ComputeZoom(kVrimNestZoomSheet, x, y);
    return true;
}

void CDV_VrimControlFxNestPreview::ComputeContentRect(DV_RECT& rect, double a, double b)
{
    // Vertical orientation exchanges the sides: a mat 24 high and 12 wide is laid out 12 high and
    // 24 wide.
    if (m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical)
        std::swap(a, b);
    m_dSheetWidth = b;
    m_dSheetHeight = a;
    // The sheet rectangle is in object units before zoom; Render applies the zoom when it draws.
    const double scale = g_dUnitsPerInch;
    m_sheetRect.left = m_dMarginX * scale;
    m_sheetRect.top = m_dMarginY * scale;
    m_sheetRect.right = m_sheetRect.left + m_dSheetWidth * scale;
    m_sheetRect.bottom = m_sheetRect.top + m_dSheetHeight * scale;
    m_contentRect.left = 0.0;
    m_contentRect.top = 0.0;
    m_contentRect.right = 2.0 * static_cast<double>(m_nRulerLeft) + m_dSheetWidth * scale;
    m_contentRect.bottom = 2.0 * static_cast<double>(m_nRulerTop) + m_dSheetHeight * scale;
    rect.left = 0;
    rect.top = 0;
    rect.right = static_cast<int64_t>(m_contentRect.right);
    rect.bottom = static_cast<int64_t>(m_contentRect.bottom);
    // Moves the drawing clear of the ruler bands; these are surface pixels and do not grow with
    // the zoom.
    m_nOffsetX = m_nRulerLeft;
    m_nOffsetY = m_nRulerTop;
}

void CDV_VrimControlFxNestPreview::GetContentSize(int64_t& width, int64_t& height) const
{
    const double scale = g_dUnitsPerInch;
    // Margin and sheet scale with the zoom while the ruler allowance, counted twice, stays fixed.
    width = static_cast<int64_t>(m_dMarginX * scale * m_dZoom + (m_sheetRect.right - m_sheetRect.left) * m_dZoom +
                                 2.0 * static_cast<double>(m_nRulerLeft));
    height = static_cast<int64_t>(m_dMarginY * scale * m_dZoom + (m_sheetRect.bottom - m_sheetRect.top) * m_dZoom +
                                  2.0 * static_cast<double>(m_nRulerTop));
}

void CDV_VrimControlFxNestPreview::ScrollPosition(int64_t& x, int64_t& y)
{
    GetScrollOffset(x, y);
}

// Returns the zoom for a kind without storing it, and for some kinds also sets the scroll position
// that belongs to it. Sheet width and unknown kinds leave x and y alone, so callers must fill them
// first.
double CDV_VrimControlFxNestPreview::ComputeZoom(int64_t kind, int64_t& x, int64_t& y)
{
    const double scale = g_dUnitsPerInch;
    const double w = static_cast<double>(m_surfaceWidth);
    const double h = static_cast<double>(m_surfaceHeight);
    const double sheetW = m_sheetRect.right - m_sheetRect.left;
    const double sheetH = m_sheetRect.bottom - m_sheetRect.top;
    switch (kind)
    {
    case kVrimNestZoomSheetWidth:
        return (w - 40.0) / (m_dMarginX * scale + sheetW);
    case kVrimNestZoomShapes:
    {
        CDV_Box2d box;
        // No bounds, or bounds without width or height, would give no usable divisor, so the
        // current zoom and scroll position stay.
        if (!CDV_VrimObjectUtilsBase::GetUnionBounds(m_objects, box) || box.maxX <= box.minX ||
            box.maxY <= box.minY)
            return m_dZoom;
        const double zoom = std::min((w - 40.0) / (box.maxX - box.minX), (h - 40.0) / (box.maxY - box.minY));
        // The scroll position is in zoomed pixels, so the box corner and the margin are both
        // multiplied by the new zoom, which brings the shapes to the upper left.
        x = static_cast<int64_t>(box.minX * zoom + m_dMarginX * scale * zoom);
        y = static_cast<int64_t>(box.minY * zoom + m_dMarginY * scale * zoom);
        return zoom;
    }
    case kVrimNestZoomSheet:
    {
        if (sheetW <= 0.0 || sheetH <= 0.0)
            return m_dZoom;
        // The tighter side decides, less a little slack: a 630 x 430 surface and a 300 x 100 sheet
        // give min(2, 4) - 0.02 = 1.98.
        const double zoom = std::min((w - 30.0) / sheetW, (h - 30.0) / sheetH) - 0.02;
        x = static_cast<int64_t>(m_dMarginX * scale * zoom);
        y = static_cast<int64_t>(m_dMarginY * scale * zoom);
        return zoom;
    }
    case kVrimNestZoomOrigin:
        x = 0;
        y = 0;
        return m_dZoom;
    default:
        return m_dZoom;
    }
}

void CDV_VrimControlFxNestPreview::Zoom(int64_t kind, double step)
{
    int64_t x = 0;
    int64_t y = 0;
    ScrollPosition(x, y);
    if (kind == kVrimNestZoomIn || kind == kVrimNestZoomOut)
    {
        const double zoom = kind == kVrimNestZoomIn ? m_dZoom + step : std::max(kMinZoom, m_dZoom - step);
        if (m_dZoom > 0.0)
        {
            // Keeps the same sheet point at the upper left: scroll 100 at zoom 1 becomes 150 at
            // zoom 1.5. The scroll position must be converted while m_dZoom still holds the old
            // zoom.
            x = static_cast<int64_t>(static_cast<double>(x) / m_dZoom * zoom);
            y = static_cast<int64_t>(static_cast<double>(y) / m_dZoom * zoom);
        }
        m_dZoom = zoom;
    }
    else
    {
        m_dZoom = ComputeZoom(kind, x, y);
    }
    // Scrolls first because Render reads the scroll position back. Flag 2 keeps the zoom just
    // chosen if the surface has to be resized.
    ScrollTo(x, y);
    Render(2);
    Redraw();
}

void CDV_VrimControlFxNestPreview::SetObjects(const std::vector<CDV_VrimObject*>& objects, bool redraw)
{
    // The list may be the control's own. Only pointers are copied, so the objects must stay alive
    // for as long as Render may draw them.
    if (&objects != &m_objects)
        m_objects = objects;
    // Without flag 2, a changed surface size also refits the zoom to the sheet width.
    Render(0);
    if (redraw)
        Redraw();
}

void CDV_VrimControlFxNestPreview::ResizeSurface(int64_t width, int64_t height, bool keepZoom)
{
    if (width == m_surfaceWidth && height == m_surfaceHeight && m_draw)
        return;
    if (width <= 0 || height <= 0)
        return;
    // The new surface replaces the old one only once it has been created, so a failure leaves the
    // old surface and its size in use.
    auto draw = std::make_unique<CDV_DrawContext>();
    // A view bitmap: opaque pixels, as the view shows them.
    if (!draw->Create(width, height, 2))
        return;
    m_draw = std::move(draw);
    m_surfaceWidth = width;
    m_surfaceHeight = height;
    // ComputeZoom divides by the sheet size, so the layout has to be current before the refit.
    LayoutFromMat();
    if (!keepZoom)
    {
        int64_t x = 0;
        int64_t y = 0;
        m_dZoom = ComputeZoom(kVrimNestZoomSheetWidth, x, y);
    }
}

void CDV_VrimControlFxNestPreview::Render(uint64_t flags)
{
    DV_RECT visible;
    GetVisibleRect(visible);
    // A scroll view that cannot tell what is in view: the view's own size.
    if (visible.right <= visible.left || visible.bottom <= visible.top)
        GetClientRect(visible);
    ResizeSurface(visible.right - visible.left, visible.bottom - visible.top, (flags & 2) != 0);
    if (!m_draw)
        return;
    int64_t sx = 0;
    int64_t sy = 0;
    ScrollPosition(sx, sy);
    // ResizeSurface returns early when the size is unchanged, so a changed mat or orientation is
    // picked up here.
    LayoutFromMat();
    CDV_DrawContext& dc = *m_draw;
    dc.FillAll(kBackground);
    dc.Save();
    // Offset and scroll are applied before the scale and so count in pixels: with offset 20,
    // scroll 50 and zoom 2, unit 100 lands at 20 - 50 + 200 = 170.
    dc.Translate(static_cast<double>(m_nOffsetX - sx), static_cast<double>(m_nOffsetY - sy));
    dc.Scale(m_dZoom, m_dZoom);
    dc.FillRect(m_sheetRect, kSheet);
    dc.Restore();
    dc.Save();
    dc.Translate(static_cast<double>(m_nOffsetX - sx), static_cast<double>(m_nOffsetY - sy));
    dc.Scale(m_dZoom, m_dZoom);
    // Objects are drawn relative to the sheet's corner, not the margin's.
    dc.Translate(m_sheetRect.left, m_sheetRect.top);
    DrawObjects();
    dc.Restore();
    DV_RECT all;
    all.right = m_surfaceWidth;
    all.bottom = m_surfaceHeight;
    // Drawn last and without the zoom transform, so the rulers cover scrolled content and keep
    // their thickness.
    DrawRulers(dc, all);
}

void CDV_VrimControlFxNestPreview::DrawObjects()
{
    if (!m_draw)
        return;
    for (CDV_VrimObject* object : m_objects)
    {
        if (!object)
            continue;
        CDV_VrimObject* shown = object;
        if (object->IsPrintCutGroup())
        {
            // A print-cut group is represented by the first of its leading two children that is
            // not an image; if neither qualifies, nothing is drawn for it.
            shown = nullptr;
            for (int64_t i = 0; i < std::min<int64_t>(2, object->GetChildCount()) && !shown; ++i)
            {
                CDV_VrimObject* child = object->GetChild(i);
                if (child && child->m_nKind != kImageKind)
                    shown = child;
            }
        }
        if (shown)
            shown->Draw(m_draw.get(), kPreviewDrawMode, nullptr, nullptr);
    }
}

// Pairs each whole inch with its surface pixel, using the same offset, scroll and zoom as Render
// so that marks line up with the sheet. With 50 pixels per inch, no margin, ruler offset 20 and
// scroll 30, the marks fall at -10, 40, 90 and so on.
std::vector<std::pair<int64_t, double>> CDV_VrimControlFxNestPreview::RulerMarks(bool top) const
{
    std::vector<std::pair<int64_t, double>> marks;
    int64_t sx = 0;
    int64_t sy = 0;
    const_cast<CDV_VrimControlFxNestPreview*>(this)->ScrollPosition(sx, sy);
    const double p = g_dUnitsPerInch * m_dZoom;
    const double extent = top ? m_dSheetWidth : m_dSheetHeight;
    const double start = top ? m_dMarginX * p + static_cast<double>(m_nRulerLeft - sx)
                             : m_dMarginY * p + static_cast<double>(m_nRulerTop - sy);
    // Both ends are included: a 12-inch side gives 13 marks, 0 to 12.
    for (int64_t i = 0; static_cast<double>(i) <= extent; ++i)
        marks.emplace_back(i, start + static_cast<double>(i) * p);
    return marks;
}

void CDV_VrimControlFxNestPreview::DrawRulers(CDV_DrawContext& dc, const DV_RECT& rect)
{
    const double band = static_cast<double>(m_nRulerSize);
    const double p = g_dUnitsPerInch * m_dZoom;
    DV_REALRECT topBand{static_cast<double>(rect.left), static_cast<double>(rect.top),
                        static_cast<double>(rect.right), static_cast<double>(rect.top) + band};
    dc.FillRect(topBand, kRulerBand);
    dc.SetColor(kBlack);
    dc.SetLineWidth(1.0);
    char label[32];
    for (const auto& [i, x] : RulerMarks(true))
    {
        // The half pixel centres the one-pixel line on a pixel column, which keeps it sharp.
        dc.MoveTo(x + 0.5, band);
        dc.LineTo(x + 0.5, band - 4.0);
        std::snprintf(label, sizeof(label), "%d", static_cast<int>(i));
        // The label box is one inch wide around its mark: x = 100 with p = 50 gives 75 to 125.
        DV_RECT box{static_cast<int64_t>(x - p / 2.0), 0, static_cast<int64_t>(x + p / 2.0), 10};
        dc.DrawTextInRect(label, box, 1);
    }
    dc.Stroke(0);
    DV_REALRECT leftBand{static_cast<double>(rect.left), static_cast<double>(rect.top) + band,
                         static_cast<double>(rect.left) + band, static_cast<double>(rect.bottom)};
    dc.FillRect(leftBand, kRulerBand);
    dc.SetColor(kBlack);
    for (const auto& [i, y] : RulerMarks(false))
    {
        std::snprintf(label, sizeof(label), "%d", static_cast<int>(i));
        DV_RECT box{0, static_cast<int64_t>(y - 4.0), 10, static_cast<int64_t>(y + 4.0)};
        dc.DrawTextInRect(label, box, 2);
        dc.MoveTo(band, y + 0.5);
        dc.LineTo(band - 4.0, y + 0.5);
    }
    dc.Stroke(0);
    // Covers the corner where scrolled marks and labels of both rulers can run in; the frames
    // follow so that this fill does not erase them.
    dc.FillRect(DV_REALRECT{0.0, 0.0, band, band}, kRulerBand);
    dc.FrameRect(topBand, kBlack);
    dc.FrameRect(leftBand, kBlack);
}
