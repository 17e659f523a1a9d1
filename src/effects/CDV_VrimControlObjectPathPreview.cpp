/*
 * Fits a group of objects into a small view over a grid and can highlight one path command on top.
 * Redraw paints the grid and the objects on m_surface, and DrawObjects copies that picture to
 * m_finished before any highlight is added. HighlightSegment can then restore the plain picture
 * from m_finished and draw another highlight without drawing the objects again. Objects and
 * highlight share the scale and offsets left by ComputeFitting, so the fit must be computed before
 * a highlight is drawn. Painting copies m_surface to the view.
 */
#include "effects/internal/CDV_VrimControlObjectPathPreview.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "geometry/CDV_VrimPathCommand.h"

namespace {

// The part of the surface width left free on every side of the fitted objects.
constexpr double kPathPreviewInset = 0.05;

// Bit 2 chooses plain fill over layer colour, and bit 1 adds the point marks. DrawObjects(1)
// therefore gives layer colours, strokes, children and marks.
uint32_t PathPreviewDrawFlags(int flags)
{
    const uint32_t fill = (flags & 2) ? (kVrimDrawNoGenerated | kVrimDrawFill) : (kVrimDrawNoGenerated | kVrimDrawLayerColor);
    const uint32_t marks = (flags & 1) ? (kVrimDrawStroke | kVrimDrawChildren | kVrimDrawPointMarks |
                                          kVrimDrawSmallMarks | kVrimDrawMarksAlways)
                                       : (kVrimDrawStroke | kVrimDrawChildren);
    return fill | marks;
}

}  // namespace

CDV_VrimControlObjectPathPreview::~CDV_VrimControlObjectPathPreview()
{
    // A late redraw of the view must not reach this control.
    ReleaseNative();
}

void CDV_VrimControlObjectPathPreview::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kDV_PeerClassObjectPathPreview, view);
}

void CDV_VrimControlObjectPathPreview::GetViewSize(int64_t& width, int64_t& height)
{
    DV_RECT client{};
    GetClientRect(client);
    width = client.right - client.left;
    height = client.bottom - client.top;
    // A view that has no size yet gets a square default, so the surfaces can be created early.
    if (width <= 0 || height <= 0)
        width = height = kDefaultSize;
}

bool CDV_VrimControlObjectPathPreview::MakeSurfaces(int64_t width, int64_t height)
{
    // The stored size changes only when both surfaces exist, since they are copied onto one
    // another at the same scale.
    if (!m_surface.Create(width, height, 2) || !m_finished.Create(width, height, 2))
        return false;
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

bool CDV_VrimControlObjectPathPreview::OnInit()
{
    int64_t width = 0, height = 0;
    GetViewSize(width, height);
    if (!MakeSurfaces(width, height))
        return false;
    m_surface.FillAll(0xFFFFFFu);
    return true;
}

void CDV_VrimControlObjectPathPreview::Refresh()
{
    Redraw(true);
}

void CDV_VrimControlObjectPathPreview::Redraw(bool requestViewUpdate)
{
    int64_t width = 0, height = 0;
    GetViewSize(width, height);
    // Surfaces are remade when the view has grown in either direction since the last redraw or
    // when m_surface is not valid; a smaller view reuses them. If creation fails, nothing is
    // drawn.
    if ((width > m_nWidth || height > m_nHeight || !m_surface.IsValid()) && !MakeSurfaces(width, height))
        return;
    m_nWidth = width;
    m_nHeight = height;
    m_surface.FillAll(0xFFFFFFu);
    m_surface.SetLineWidth(1.0);
    DrawBackground();
    DrawObjects(1);
    if (m_pHighlighted)
        DrawHighlight();
    if (requestViewUpdate)
        CDV_Control::Redraw();
}

void CDV_VrimControlObjectPathPreview::SetObjects(const std::vector<CDV_VrimObject*>* objects)
{
    m_objects.clear();
    // The old highlight is dropped before Refresh, which would otherwise draw it over the new
    // objects.
    m_pHighlighted = nullptr;
    if (objects)
        for (CDV_VrimObject* object : *objects)
            if (object)
                m_objects.push_back(object);
    Refresh();
}

void CDV_VrimControlObjectPathPreview::DrawBackground()
{
    m_surface.FillAll(kBackgroundColor);
    m_surface.Save();
    m_surface.SetColor(kGridColor);
    m_surface.SetLineWidth(1.0);
    for (int64_t x = kGridStep; x < m_nWidth; x += kGridStep) {
        // The half-unit shift centres a line of width 1 on a pixel column, so it stays sharp
        // instead of spreading over two.
        m_surface.MoveTo(x + 0.5, 0.0);
        m_surface.LineTo(x + 0.5, static_cast<double>(m_nHeight));
    }
    for (int64_t y = kGridStep; y < m_nHeight; y += kGridStep) {
        m_surface.MoveTo(0.0, y + 0.5);
        m_surface.LineTo(static_cast<double>(m_nWidth), y + 0.5);
    }
    m_surface.Stroke(0);
    m_surface.Restore();
}

// Finds the largest uniform scale that fits the union of the bounds and centres it. On a 200 by
// 100 surface the inset is 10, leaving 180 by 80. A box 90 by 20 starting at (10, 10) allows
// scales 2 and 4, so 2 is taken; the offsets become -10 and 10, and the box corner lands at (10,
// 30).
void CDV_VrimControlObjectPathPreview::ComputeFitting()
{
    CDV_Box2d box{};
    CDV_VrimObjectUtilsBase::GetUnionBounds(m_objects, box);
    const double inset = kPathPreviewInset * static_cast<double>(m_nWidth);
    const double roomX = std::max(1.0, m_nWidth - 2.0 * inset);
    const double roomY = std::max(1.0, m_nHeight - 2.0 * inset);
    // The lower limit of 1 avoids a division by zero for empty or flat bounds.
    const double w = std::max(box.maxX - box.minX, 1.0);
    const double h = std::max(box.maxY - box.minY, 1.0);
    m_dScale = std::min(roomX / w, roomY / h);
    m_dOffsetX = (m_nWidth - w * m_dScale) / 2.0 - box.minX * m_dScale;
    m_dOffsetY = (m_nHeight - h * m_dScale) / 2.0 - box.minY * m_dScale;
}

// Gives the same mapping as the Translate and Scale calls in DrawObjects and DrawHighlight; all
// three must change together.
void CDV_VrimControlObjectPathPreview::SurfaceFromPath(double x, double y, double& outX, double& outY) const
{
    outX = x * m_dScale + m_dOffsetX;
    outY = y * m_dScale + m_dOffsetY;
}

void CDV_VrimControlObjectPathPreview::DrawObjects(int flags)
{
    if (!m_objects.empty()) {
        ComputeFitting();
        // The factor is a plain member set beside the transform, so it is kept here and put back
        // by hand after Restore.
        const double saved = m_surface.m_fUserFactor;
        m_surface.Save();
        m_surface.Translate(m_dOffsetX, m_dOffsetY);
        m_surface.Scale(m_dScale, m_dScale);
        m_surface.m_fUserFactor = m_dScale;
        // Scaling also widens lines: at scale 4 a width of 0.25 comes out as 1.
        m_surface.SetLineWidth(1.0 / m_dScale);
        for (CDV_VrimObject* object : m_objects)
            object->Draw(&m_surface, PathPreviewDrawFlags(flags), nullptr, nullptr);
        m_surface.Restore();
        m_surface.m_fUserFactor = saved;
    }
    // The copy is made even with no objects, so m_finished holds the bare grid and not an earlier
    // picture.
    m_finished.FillAll(0xFFFFFFu);
    m_surface.DrawInto(m_finished, 0.0, 0.0);
}

void CDV_VrimControlObjectPathPreview::HighlightSegment(const CDV_VrimPathCommand* command)
{
    // A null command leaves the present highlight in place.
    if (!command || !m_surface.IsValid())
        return;
    m_pHighlighted = command;
    m_finished.DrawInto(m_surface, 0.0, 0.0);
    DrawHighlight();
    CDV_Control::Redraw();
}

// Needs a non-null m_pHighlighted, which both callers ensure, and draws with the fit from the last
// ComputeFitting.
void CDV_VrimControlObjectPathPreview::DrawHighlight()
{
    const double saved = m_surface.m_fUserFactor;
    m_surface.Save();
    m_surface.Translate(m_dOffsetX, m_dOffsetY);
    m_surface.Scale(m_dScale, m_dScale);
    m_surface.m_fUserFactor = m_dScale;
    m_surface.SetColor(kHighlightColor);
    m_surface.SetLineWidth(1.0 / m_dScale);
    DrawPathCommand(*m_pHighlighted, &m_surface);
    m_surface.Restore();
    m_surface.m_fUserFactor = saved;
}

void CDV_VrimControlObjectPathPreview::OnDraw(CDV_NativeGraphicsContext context)
{
    int64_t width = 0, height = 0;
    GetViewSize(width, height);
    if (width != m_nWidth || height != m_nHeight)
        Redraw(false);
    Paint(context);
}

void CDV_VrimControlObjectPathPreview::Paint(CDV_NativeGraphicsContext context)
{
    if (context != nullptr && m_surface.IsValid())
        m_surface.DrawToCGContext(context, m_nWidth, m_nHeight);
}
