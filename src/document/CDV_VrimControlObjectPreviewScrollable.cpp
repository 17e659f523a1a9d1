/*
 * Shows a list of objects, with an optional page frame and inch grid, in a scroll view that can be
 * zoomed and panned. SetObjects stores the list and flags, works out the content size in inches
 * and picks a zoom; Render draws just the visible part into m_layer, and OnDraw copies that layer
 * to the view. Content sizes and m_rcObjects are in inches, the margin and content-end fields in
 * pixels at zoom 1, and m_dZoom is applied on top. Render, ViewFromPath and PathFromView rely on
 * the same margin, scroll position and zoom, so a change to one concerns all three.
 */
#include "document/CDV_VrimControlObjectPreviewScrollable.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"

namespace {

// Filled shapes with their outlines, children included.
constexpr uint32_t kScrollablePreviewDrawMode = 7;

// Inches to whole pixels at zoom 1, cut towards zero. The zoom is applied later by those who use
// the result.
int64_t ScrollablePixels(double inches)
{
    return static_cast<int64_t>(inches * CDV_VrimControlObjectPreviewScrollable::kPixelsPerInch);
}

}  // namespace

CDV_VrimControlObjectPreviewScrollable::CDV_VrimControlObjectPreviewScrollable() = default;

CDV_VrimControlObjectPreviewScrollable::~CDV_VrimControlObjectPreviewScrollable()
{
    // A late redraw of the view must not reach this control.
    ReleaseNative();
}

void CDV_VrimControlObjectPreviewScrollable::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kDV_PeerClassObjectPreviewScrollable, view);
}

bool CDV_VrimControlObjectPreviewScrollable::OnInit()
{
    UpdateClientSize();
    // A placeholder of one square inch. It must come before the fit, which reads the margins and
    // content ends set here.
    SetContentSize(1.0, 1.0);
    int64_t x = 0, y = 0;
    // Only the zoom is kept; the scroll position the fit suggests is dropped.
    m_dZoom = ComputeFitZoom(kVrimPreviewZoomPage, x, y);
    return true;
}

void CDV_VrimControlObjectPreviewScrollable::Enable(bool enable)
{
    m_nEnabled = enable ? 1 : 0;
    CDV_ControlScrollViewContent::Enable(enable);
}

bool CDV_VrimControlObjectPreviewScrollable::UpdateClientSize()
{
    DV_RECT client{};
    GetClientRect(client);
    // RenderAndPaint paints with this stored size, while Render asks for the visible rectangle
    // afresh.
    m_nClientWidth = m_nClientWidth2 = client.right - client.left;
    m_nClientHeight = m_nClientHeight2 = client.bottom - client.top;
    m_nScrollOriginX = m_nScrollOriginY = 0;
    return true;
}

// Takes inches and derives the pixel fields at zoom 1. m_nFlags must be up to date before the
// call, because page mode doubles the margin from 0.25 to 0.5 inch. The content ends include the
// offset, so end minus offset gives back the content's own size.
void CDV_VrimControlObjectPreviewScrollable::SetContentSize(double width, double height)
{
    m_rcContent = DV_RECT{0, 0, ScrollablePixels(width), ScrollablePixels(height)};
    m_dMargin = (m_nFlags & kVrimPreviewPageMode) ? 0.5 : 0.25;
    m_nMarginPixelsX = m_nMarginPixelsY = ScrollablePixels(m_dMargin);
    m_dContentWidth = width;
    m_dContentHeight = height;
    m_nOffsetPixelsX = ScrollablePixels(m_dOffsetX);
    m_nOffsetPixelsY = ScrollablePixels(m_dOffsetY);
    m_nContentEndX = ScrollablePixels(width) + m_nOffsetPixelsX;
    m_nContentEndY = ScrollablePixels(height) + m_nOffsetPixelsY;
}

// The size of the whole scrollable document at the current zoom: offset, two margins and content
// are zoomed, the extra margins are not. With offset 0, margin 50, content 400, zoom 0.5 and extra
// margin 10 the result is 50 + 200 + 20 = 270.
void CDV_VrimControlObjectPreviewScrollable::GetContentSize(int64_t& width, int64_t& height)
{
    width = static_cast<int64_t>(m_dOffsetX * m_dZoom * kPixelsPerInch + 2.0 * m_nMarginPixelsX * m_dZoom +
                                 (m_nContentEndX - m_nOffsetPixelsX) * m_dZoom) +
            2 * m_nExtraMarginX;
    height = static_cast<int64_t>(m_dOffsetY * m_dZoom * kPixelsPerInch + 2.0 * m_nMarginPixelsY * m_dZoom +
                                  (m_nContentEndY - m_nOffsetPixelsY) * m_dZoom) +
             2 * m_nExtraMarginY;
}

// Answers the zoom for a mode and may set the scroll position that goes with it. Callers pass
// their current position in x and y, since some paths leave it as it is. When there is nothing to
// measure, the fit modes answer the current zoom.
double CDV_VrimControlObjectPreviewScrollable::ComputeFitZoom(int64_t mode, int64_t& x, int64_t& y)
{
    const double lw = static_cast<double>(m_layer.GetWidth());
    const double lh = static_cast<double>(m_layer.GetHeight());
    switch (mode) {
    case kVrimPreviewZoomWidth: {
        // Both margins count as content. With margins of 50 and content of 400, a layer 250 wide
        // gives 250 / 500 = 0.5. The scroll position stays.
        const double room = 2.0 * m_nMarginPixelsX + static_cast<double>(m_nContentEndX - m_nOffsetPixelsX);
        return room > 0.0 && lw > 0.0 ? lw / room : m_dZoom;
    }
    case kVrimPreviewZoomObjects: {
        // The drawing puts the objects' top-left corner at the margin, so the fitted box starts a
        // margin before it: the scroll position is that of the content's origin.
        const double boxW = (m_rcObjects.maxX - m_rcObjects.minX + 2.0 * m_dMargin) * kPixelsPerInch;
        const double boxH = (m_rcObjects.maxY - m_rcObjects.minY + 2.0 * m_dMargin) * kPixelsPerInch;
        if (!HasObjectList() || boxW <= 0.0 || boxH <= 0.0 || lw <= 0.0 || lh <= 0.0)
            return m_dZoom;
        x = 0;
        y = 0;
        // The smaller ratio makes both sides fit.
        return std::min(lw / boxW, lh / boxH);
    }
    case kVrimPreviewZoomPage: {
        const double roomX = 2.0 * m_nMarginPixelsX + static_cast<double>(m_nContentEndX - m_nOffsetPixelsX);
        const double roomY = 2.0 * m_nMarginPixelsY + static_cast<double>(m_nContentEndY - m_nOffsetPixelsY);
        if (roomX <= 0.0 || roomY <= 0.0 || lw <= 0.0 || lh <= 0.0)
            return m_dZoom;
        // The 0.02 taken off leaves a little air around the page, and kMinZoom is the floor. A
        // layer of 500 x 600 for 500 x 400 gives min(1, 1.5) - 0.02 = 0.98.
        const double zoom = std::max(kMinZoom, std::min(lw / roomX, lh / roomY) - 0.02);
        x = static_cast<int64_t>(m_dOffsetX * kPixelsPerInch * zoom);
        y = static_cast<int64_t>(m_dOffsetY * kPixelsPerInch * zoom);
        return zoom;
    }
    case kVrimPreviewZoomOne:
        x = 0;
        y = 0;
        return 1.0;
    default:
        return 1.0;
    }
}

// Changes the zoom and brings scroll position, layer and view into line with it. `step` matters
// only for zooming in and out; the other modes ignore it.
void CDV_VrimControlObjectPreviewScrollable::ZoomPreview(int64_t mode, double step)
{
    // The fit is measured on a layer of the visible size.
    DV_RECT visible{};
    GetVisibleRect(visible);
    const int64_t vw = visible.right - visible.left, vh = visible.bottom - visible.top;
    // Resizing here also lets the Render below find a layer of the right size. Otherwise Render
    // would take its own resize path and replace the chosen zoom with the page fit.
    if (!m_layer.IsValid() || vw != m_layer.GetWidth() || vh != m_layer.GetHeight())
        ResizeLayer(vw, vh);
    int64_t x = 0, y = 0;
    GetScrollOffset(x, y);
    if (mode == kVrimPreviewZoomIn || mode == kVrimPreviewZoomOut) {
        const double zoom = mode == kVrimPreviewZoomIn ? m_dZoom + step : std::max(kMinZoom, m_dZoom - step);
        // The position grows with the zoom so that the same spot stays at the top-left corner: 200
        // at zoom 1 becomes 300 at zoom 1.5. Dividing needs a zoom above 0.
        if (m_dZoom > 0.0) {
            x = static_cast<int64_t>(static_cast<double>(x) / m_dZoom * zoom);
            y = static_cast<int64_t>(static_cast<double>(y) / m_dZoom * zoom);
        }
        m_dZoom = zoom;
    } else {
        m_dZoom = ComputeFitZoom(mode, x, y);
    }
    if (m_pScrollView)
        m_pScrollView->FitDocumentView();
    // x and y belong to the new zoom, so the scroll follows the fitting of the document view.
    // Render comes after it because it reads the scroll position back.
    ScrollTo(x, y);
    Render();
    Redraw();
}

// In inches. Page mode wins over the objects: the page with its borders counts even when a list is
// set. Without either, one square inch keeps the later divisions away from zero.
void CDV_VrimControlObjectPreviewScrollable::CurrentContentSize(double& width, double& height)
{
    if (m_nFlags & kVrimPreviewPageMode) {
        width = 2.0 * m_dBorderX + m_dPageWidth;
        height = 2.0 * m_dBorderY + m_dPageHeight;
    } else if (HasObjectList()) {
        width = 2.0 * m_dBorderX + (m_rcObjects.maxX - m_rcObjects.minX);
        height = 2.0 * m_dBorderY + (m_rcObjects.maxY - m_rcObjects.minY);
    } else {
        width = height = 1.0;
    }
}

// The flags are stored first because the content size and margin depend on them, and the bounds
// come before the size that is computed from them. The list is kept by pointer, not copied, so it
// must stay alive until another one or null is set.
bool CDV_VrimControlObjectPreviewScrollable::SetObjects(const std::vector<CDV_VrimObject*>* objects, int64_t flags)
{
    m_nFlags = flags;
    m_pObjects = objects;
    if (objects)
        GetObjectsBounds(m_rcObjects);
    double width = 1.0, height = 1.0;
    CurrentContentSize(width, height);
    SetContentSize(width, height);
    ZoomPreview((flags & kVrimPreviewPageMode) ? kVrimPreviewZoomPage : kVrimPreviewZoomObjects, 0.1);
    return true;
}

// Inches. Nothing is redrawn here; the next Render or SetObjects picks the page size up through
// CurrentContentSize.
void CDV_VrimControlObjectPreviewScrollable::SetPageSize(double width, double height)
{
    m_dPageWidth = width;
    m_dPageHeight = height;
}

void CDV_VrimControlObjectPreviewScrollable::Clear()
{
    // Only the picture is wiped. The object list stays, so the next Render draws the objects
    // again.
    if (m_layer.IsValid())
        m_layer.FillAll(0xFFFFFFu);
    Redraw();
}

bool CDV_VrimControlObjectPreviewScrollable::ResizeLayer(int64_t width, int64_t height)
{
    // An empty size is refused before the layer is touched, so the earlier layer stays as it was.
    if (width <= 0 || height <= 0)
        return false;
    return m_layer.Create(width, height, 2);
}

// Draws the visible part into the layer at the current scroll position and zoom. When the visible
// size no longer matches the layer, the layer is made anew and the zoom falls back to the page
// fit.
void CDV_VrimControlObjectPreviewScrollable::Render()
{
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    // Remembered so that OnDraw can tell whether the layer still shows the current scroll
    // position.
    m_nRenderedScrollX = sx;
    m_nRenderedScrollY = sy;
    DV_RECT visible{};
    GetVisibleRect(visible);
    const int64_t vw = visible.right - visible.left, vh = visible.bottom - visible.top;
    double width = 1.0, height = 1.0;
    CurrentContentSize(width, height);
    if (m_layer.IsValid() && vw == m_layer.GetWidth() && vh == m_layer.GetHeight()) {
        SetContentSize(width, height);
    } else {
        if (!ResizeLayer(vw, vh))
            return;
        // Comes before the fit, which measures the content ends set here.
        SetContentSize(width, height);
        int64_t x = 0, y = 0;
        m_dZoom = ComputeFitZoom(kVrimPreviewZoomPage, x, y);
    }
    if (!m_layer.IsValid())
        return;
    CDV_DrawContext& dc = m_layer;
    dc.FillAll(0xFFFFFFu);
    dc.SetLineWidth(1.0);
    dc.Save();
    const double savedFactor = dc.m_fUserFactor;
    // Carries the zoom only while this drawing runs; the old factor is put back at the end.
    dc.m_fUserFactor = m_dZoom;
    // The content's corner sits at the zoomed margin minus the scroll position: margin 50, zoom 2
    // and scroll 30 put it at 70. From here on, drawing counts pixels at zoom 1.
    dc.Translate(m_nMarginPixelsX * m_dZoom - static_cast<double>(sx), m_nMarginPixelsY * m_dZoom - static_cast<double>(sy));
    dc.Scale(m_dZoom, m_dZoom);
    if (m_nFlags & kVrimPreviewPageMode)
        DrawPageFrame(dc);
    if (m_nFlags & kVrimPreviewInchGrid)
        DrawInchGrid(dc);
    // Without a page the objects' top-left corner is moved to the margin; on a page they keep
    // their own positions. It follows the frame and grid so that those are not shifted too.
    if (!(m_nFlags & kVrimPreviewPageMode))
        dc.Translate(-m_rcObjects.minX * kPixelsPerInch, -m_rcObjects.minY * kPixelsPerInch);
    DrawBeforeObjects(dc);
    DrawObjects(dc);
    DrawAfterObjects(dc);
    dc.Restore();
    dc.m_fUserFactor = savedFactor;
}

void CDV_VrimControlObjectPreviewScrollable::DrawPageFrame(CDV_DrawContext& dc)
{
    const double left = static_cast<double>(m_nOffsetPixelsX), top = static_cast<double>(m_nOffsetPixelsY);
    const double right = static_cast<double>(m_nContentEndX), bottom = static_cast<double>(m_nContentEndY);
    // The shadow is two strips, one below the page and one to its right, both set in by
    // kShadowWidth at their start so that it looks displaced down and to the right.
    dc.FillRect(DV_REALRECT{left + kShadowWidth, bottom, right + kShadowWidth, bottom + kShadowWidth}, kShadowColor);
    dc.FillRect(DV_REALRECT{right, top + kShadowWidth, right + kShadowWidth, bottom + kShadowWidth}, kShadowColor);
    dc.Save();
    dc.SetColor(kPageFrameColor);
    // The scaling multiplies line widths as well, so dividing by the zoom keeps the line at 1 on
    // the layer: 0.5 at zoom 2.
    dc.SetLineWidth(m_dZoom > 0.0 ? 1.0 / m_dZoom : 1.0);
    dc.AddRect(left, top, right - left, bottom - top);
    dc.Stroke(0);
    dc.Restore();
}

void CDV_VrimControlObjectPreviewScrollable::DrawInchGrid(CDV_DrawContext& dc)
{
    dc.Save();
    dc.SetColor(kGridColor);
    dc.SetLineWidth(m_dZoom > 0.0 ? 1.0 / m_dZoom : 1.0);
    const double left = static_cast<double>(m_nOffsetPixelsX), top = static_cast<double>(m_nOffsetPixelsY);
    const double width = static_cast<double>(m_rcContent.right), height = static_cast<double>(m_rcContent.bottom);
    // Both ends count: a content width of 8.5 gives nine lines, at inches 0 to 8.
    for (int64_t k = 0; k <= static_cast<int64_t>(m_dContentWidth); ++k) {
        // Half a pixel past a whole one puts a line of width 1 on a single pixel column at zoom 1,
        // instead of smearing it over two.
        const double x = std::floor(left + kPixelsPerInch * k) + 0.5;
        dc.MoveTo(x, top);
        dc.LineTo(x, top + height);
    }
    for (int64_t k = 0; k <= static_cast<int64_t>(m_dContentHeight); ++k) {
        const double y = std::floor(top + kPixelsPerInch * k) + 0.5;
        dc.MoveTo(left, y);
        dc.LineTo(left + width, y);
    }
    dc.Stroke(0);
    dc.Restore();
}

void CDV_VrimControlObjectPreviewScrollable::DrawObjects(CDV_DrawContext& dc)
{
    if (!m_pObjects)
        return;
    // The objects are in path units; the preview counts kPixelsPerInch to the inch.
    const double k = kPixelsPerInch / g_dUnitsPerInch;
    dc.Save();
    // After this a length of g_dUnitsPerInch covers kPixelsPerInch pixels before the zoom.
    dc.Scale(k, k);
    for (CDV_VrimObject* object : *m_pObjects)
        if (object)
            object->Draw(&dc, kScrollablePreviewDrawMode, nullptr, nullptr);
    dc.Restore();
}

void CDV_VrimControlObjectPreviewScrollable::DrawAfterObjects(CDV_DrawContext&)
{
}

// A single object answers with its own GetSize; several give the size of their common box in
// inches. Without objects the answer is 1 x 1.
void CDV_VrimControlObjectPreviewScrollable::GetObjectsSize(double& width, double& height)
{
    if (!HasObjectList()) {
        width = height = 1.0;
        return;
    }
    if (m_pObjects->size() == 1) {
        m_pObjects->front()->GetSize(&width, &height);
        return;
    }
    CDV_Box2d box{};
    GetObjectsBounds(box);
    width = box.maxX - box.minX;
    height = box.maxY - box.minY;
}

// The smallest x and the smallest y are taken separately, so the result need not be the position
// of any one object: (3, 1) and (1, 4) give (1, 1).
void CDV_VrimControlObjectPreviewScrollable::GetObjectsOrigin(double& x, double& y)
{
    x = y = 0.0;
    if (!HasObjectList())
        return;
    bool first = true;
    for (CDV_VrimObject* object : *m_pObjects) {
        double ox = 0.0, oy = 0.0;
        object->GetPosition(&ox, &oy);
        x = first ? ox : std::min(x, ox);
        y = first ? oy : std::min(y, oy);
        first = false;
    }
}

// Without objects `rect` is left untouched, so callers must give it a usable value first or check
// HasObjectList.
void CDV_VrimControlObjectPreviewScrollable::GetObjectsBounds(CDV_Box2d& rect)
{
    if (!HasObjectList())
        return;
    bool first = true;
    for (CDV_VrimObject* object : *m_pObjects) {
        const CDV_Box2d& b = object->GetBounds();
        // The first box replaces whatever `rect` held, so old bounds do not leak into the new
        // ones.
        if (first) {
            rect = b;
            first = false;
            continue;
        }
        rect.minX = std::min(rect.minX, b.minX);
        rect.minY = std::min(rect.minY, b.minY);
        rect.maxX = std::max(rect.maxX, b.maxX);
        rect.maxY = std::max(rect.maxY, b.maxY);
    }
    const double upi = g_dUnitsPerInch;
    // Converted once, after all boxes were merged in path units. A box from 0 to g_dUnitsPerInch
    // becomes 0 to 1.
    rect = CDV_Box2d{rect.minX / upi, rect.minY / upi, rect.maxX / upi, rect.maxY / upi};
}

// Follows the transforms of Render step by step. The scroll position is subtracted, so the result
// is relative to the visible part, not to the whole document.
CDV_Point CDV_VrimControlObjectPreviewScrollable::ViewFromPath(double x, double y)
{
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    double px = x / g_dUnitsPerInch * kPixelsPerInch, py = y / g_dUnitsPerInch * kPixelsPerInch;
    if (!(m_nFlags & kVrimPreviewPageMode)) {
        px -= m_rcObjects.minX * kPixelsPerInch;
        py -= m_rcObjects.minY * kPixelsPerInch;
    }
    return CDV_Point{m_nMarginPixelsX * m_dZoom - static_cast<double>(sx) + px * m_dZoom,
                     m_nMarginPixelsY * m_dZoom - static_cast<double>(sy) + py * m_dZoom};
}

CDV_Point CDV_VrimControlObjectPreviewScrollable::PathFromView(double x, double y)
{
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    // A zoom of 0 or less is replaced by 1 to keep the divisions below defined.
    const double zoom = m_dZoom > 0.0 ? m_dZoom : 1.0;
    double px = (x - m_nMarginPixelsX * zoom + static_cast<double>(sx)) / zoom;
    double py = (y - m_nMarginPixelsY * zoom + static_cast<double>(sy)) / zoom;
    // Undoes the shift to the objects' corner, which is applied only outside page mode.
    if (!(m_nFlags & kVrimPreviewPageMode)) {
        px += m_rcObjects.minX * kPixelsPerInch;
        py += m_rcObjects.minY * kPixelsPerInch;
    }
    return CDV_Point{px / kPixelsPerInch * g_dUnitsPerInch, py / kPixelsPerInch * g_dUnitsPerInch};
}

void CDV_VrimControlObjectPreviewScrollable::OnDraw(CDV_NativeGraphicsContext context)
{
    if (GetNativeView() == nullptr)
        return;
    DV_RECT visible{};
    GetVisibleRect(visible);
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    // The layer holds the visible part: a new size or a new scroll position draws it again.
    if (!m_layer.IsValid() || visible.right - visible.left != m_layer.GetWidth() ||
        visible.bottom - visible.top != m_layer.GetHeight() || sx != m_nRenderedScrollX || sy != m_nRenderedScrollY)
        Render();
    // Kept for RenderAndPaint, which receives no context of its own.
    m_pNativeContext = context;
    PaintVisible(context);
}

void CDV_VrimControlObjectPreviewScrollable::PaintVisible(CDV_NativeGraphicsContext context)
{
    if (context == nullptr || !m_layer.IsValid())
        return;
    // The view is the whole scrollable document: the layer goes where the visible part is.
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    m_layer.DrawToCGContextAt(context, static_cast<double>(sx), static_cast<double>(sy));
}

// Renders in any case, but paints only when OnDraw has left a context.
void CDV_VrimControlObjectPreviewScrollable::RenderAndPaint()
{
    Render();
    if (m_pNativeContext)
        m_layer.DrawToCGContext(m_pNativeContext, m_nClientWidth, m_nClientHeight);
}

// The left button does nothing here and the three handlers answer 0. The OnView functions pass the
// view's events on to them and drop the answer.
int64_t CDV_VrimControlObjectPreviewScrollable::OnLButtonDown(int64_t, int64_t, uint64_t)
{
    return 0;
}

int64_t CDV_VrimControlObjectPreviewScrollable::OnLButtonUp(int64_t, int64_t, uint64_t)
{
    return 0;
}

int64_t CDV_VrimControlObjectPreviewScrollable::OnMouseDragged(int64_t, int64_t, uint64_t)
{
    return 0;
}

void CDV_VrimControlObjectPreviewScrollable::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
    OnLButtonDown(x, y, flags);
}

void CDV_VrimControlObjectPreviewScrollable::OnViewMouseUp(int64_t x, int64_t y, uint64_t flags)
{
    OnLButtonUp(x, y, flags);
}

void CDV_VrimControlObjectPreviewScrollable::OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
    OnMouseDragged(x, y, flags);
}

// The other mouse button pans: pressing stores the start point and each drag moves on from there.
int64_t CDV_VrimControlObjectPreviewScrollable::OnOtherMouseDown(int64_t x, int64_t y, uint64_t)
{
    BeginPan(x, y);
    return 1;
}

int64_t CDV_VrimControlObjectPreviewScrollable::OnOtherMouseDragged(int64_t x, int64_t y, uint64_t)
{
    PanTo(x, y);
    return 1;
}

// Nothing to finish: the stored pan point is simply overwritten by the next press.
int64_t CDV_VrimControlObjectPreviewScrollable::OnOtherMouseUp(int64_t, int64_t, uint64_t)
{
    return 0;
}

void CDV_VrimControlObjectPreviewScrollable::OnViewOtherMouseDown(int64_t x, int64_t y, uint64_t flags)
{
    OnOtherMouseDown(x, y, flags);
}

void CDV_VrimControlObjectPreviewScrollable::OnViewOtherMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
    OnOtherMouseDragged(x, y, flags);
}

void CDV_VrimControlObjectPreviewScrollable::OnViewOtherMouseUp(int64_t x, int64_t y, uint64_t flags)
{
    OnOtherMouseUp(x, y, flags);
}

void CDV_VrimControlObjectPreviewScrollable::OnViewResized()
{
    // Runs first because a new visible size changes the zoom inside Render, and the document view
    // is to be fitted with that new zoom.
    Render();
    if (m_pScrollView)
        m_pScrollView->FitDocumentView();
}

void CDV_VrimControlObjectPreviewScrollable::BeginPan(int64_t x, int64_t y)
{
    m_nPanX = x;
    m_nPanY = y;
}

// Scrolls against the movement so that the content follows the mouse. From 100 at scroll 40, a
// drag to 90 asks for 100 + 40 - 90 = 50.
void CDV_VrimControlObjectPreviewScrollable::PanTo(int64_t x, int64_t y)
{
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    if (m_pScrollView)
        m_pScrollView->ScrollToClamped(m_nPanX + sx - x, m_nPanY + sy - y);
    // The next drag is measured from here. This happens even without a scroll view.
    m_nPanX = x;
    m_nPanY = y;
}
