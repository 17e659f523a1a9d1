/*
 * Fits a list of objects into the view and draws them through an off-screen context.
 * SetPreviewObject takes over the pointers and calls Layout, which leaves the bounds, scale and
 * offset that DrawContent and both point conversions share. OnDraw renders everything off screen
 * and then copies it to the view. The objects must live as long as they are in the list.
 */
#include "document/CDV_VrimControlObjectPreview.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectPreview.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_VrimControlPreview.h"

CDV_VrimControlObjectPreview::~CDV_VrimControlObjectPreview()
{
    // A late redraw of the view must not reach this control.
    ReleaseNative();
}

void CDV_VrimControlObjectPreview::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kDV_PeerClassObjectPreviewView, view);
}

void CDV_VrimControlObjectPreview::GetViewSize(int64_t& width, int64_t& height)
{
    DV_RECT client{};
    GetClientRect(client);
    width = client.right - client.left;
    height = client.bottom - client.top;
    // One empty side is enough to replace both with the default.
    if (width <= 0 || height <= 0)
        width = height = kDefaultViewSize;
}

void CDV_VrimControlObjectPreview::Layout()
{
    m_rcObjects = CDV_Box2d{};
    bool any = false;
    for (CDV_VrimObject* object : m_vObjects) {
        const CDV_Box2d& b = object->GetBounds();
        // The first box is taken as it is. Merging it with the zeroed bounds would stretch them to
        // the origin: 50..80 would become 0..80.
        if (!any) {
            m_rcObjects = b;
            any = true;
            continue;
        }
        m_rcObjects.minX = std::min(m_rcObjects.minX, b.minX);
        m_rcObjects.minY = std::min(m_rcObjects.minY, b.minY);
        m_rcObjects.maxX = std::max(m_rcObjects.maxX, b.maxX);
        m_rcObjects.maxY = std::max(m_rcObjects.maxY, b.maxY);
    }
    int64_t width = 0, height = 0;
    GetViewSize(width, height);
    const double w = m_rcObjects.maxX - m_rcObjects.minX;
    const double h = m_rcObjects.maxY - m_rcObjects.minY;
    const double margin = MarginFor(width);
    // At least one pixel of room is kept, so a tiny view still gives a positive scale.
    const double roomX = std::max(1.0, width - 2.0 * margin);
    const double roomY = std::max(1.0, height - 2.0 * margin);
    double scale = 1.0;
    // The tighter side decides. In a 200 x 200 view the margin is 10 and the room 180, so objects
    // of 90 x 60 get min(2, 3) = 2 and offsets of 10 and 40. A flat line is fitted by its one
    // length, and a single point keeps scale 1.
    if (w > 0.0 && h > 0.0)
        scale = std::min(roomX / w, roomY / h);
    else if (w > 0.0)
        scale = roomX / w;
    else if (h > 0.0)
        scale = roomY / h;
    m_dScale = scale;
    m_dOffsetX = (width - w * scale) / 2.0;
    m_dOffsetY = (height - h * scale) / 2.0;
}

double CDV_VrimControlObjectPreview::MarginFor(int64_t width)
{
    // Cuts to whole pixels: a width of 210 gives 10, not 10.5.
    return static_cast<double>(static_cast<int64_t>(kMarginShare * static_cast<double>(width)));
}

void CDV_VrimControlObjectPreview::SetPreviewObject(const std::vector<CDV_VrimObject*>* objects, bool showNodes,
                                                    bool redraw)
{
    // Emptied before the copy, so `objects` must not point to m_vObjects itself.
    m_vObjects.clear();
    if (objects)
        for (CDV_VrimObject* object : *objects)
            if (object)
                m_vObjects.push_back(object);
    m_bShowNodes = showNodes;
    Layout();
    if (redraw)
        Redraw();
}

uint32_t CDV_VrimControlObjectPreview::DrawFlagsOfOptions(uint32_t options)
{
    // Options 0 give 0x22205 and options 3 give 0x201C7.
    return ((options & 2) ? 0x20002u : 0x22200u) | ((options & 1) ? 0x1C5u : 0x5u);
}

void CDV_VrimControlObjectPreview::SetDrawOptions(uint32_t options, bool redraw)
{
    m_nDrawFlags = DrawFlagsOfOptions(options);
    if (redraw)
        Redraw();
}

void CDV_VrimControlObjectPreview::ShowObject(CDV_VrimObject* object)
{
    // The local list may go after the call, since SetPreviewObject copies its pointers.
    const std::vector<CDV_VrimObject*> one{object};
    SetPreviewObject(object ? &one : nullptr, false, true);
}

CDV_Point CDV_VrimControlObjectPreview::ViewFromPath(double x, double y) const
{
    // The same mapping as the transforms in DrawContent; PathFromView undoes it, so the three must
    // change together.
    return CDV_Point{(x - m_rcObjects.minX) * m_dScale + m_dOffsetX, (y - m_rcObjects.minY) * m_dScale + m_dOffsetY};
}

CDV_Point CDV_VrimControlObjectPreview::PathFromView(double x, double y) const
{
    return CDV_Point{(x - m_dOffsetX) / m_dScale + m_rcObjects.minX, (y - m_dOffsetY) / m_dScale + m_rcObjects.minY};
}

void CDV_VrimControlObjectPreview::DrawContent(CDV_DrawContext& context)
{
    context.FillAll(0xFFFFFFFFu);
    DrawPreviewGrid(context, kGridColor);
    context.Save();
    context.Translate(m_dOffsetX, m_dOffsetY);
    context.Scale(m_dScale, m_dScale);
    // The transform set last acts first on a point: it is moved by the bounds' corner, then
    // scaled, then offset.
    context.Translate(-m_rcObjects.minX, -m_rcObjects.minY);
    for (CDV_VrimObject* object : m_vObjects)
        object->Draw(&context, m_nDrawFlags, nullptr, nullptr);
    // Undone before DrawOverlay, which therefore draws in view pixels.
    context.Restore();
    DrawOverlay(context);
}

void CDV_VrimControlObjectPreview::DrawOverlay(CDV_DrawContext&)
{
}

void CDV_VrimControlObjectPreview::OnDraw(CDV_NativeGraphicsContext context)
{
    int64_t width = 0, height = 0;
    GetViewSize(width, height);
    if (context == nullptr)
        return;
    CDV_DrawContext draw;
    if (!draw.Create(width, height, 2))
        return;
    DrawContent(draw);
    draw.DrawToCGContext(context, width, height);
}
