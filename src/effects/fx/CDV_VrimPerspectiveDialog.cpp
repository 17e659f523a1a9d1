#include "effects/internal/fx/CDV_VrimPerspectiveDialog.h"

#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr uint32_t kEnvelopeColor = 0x888888;

// Leaves of the objects, each once.
void CollectLeaves(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* object : objects) {
        if (!object)
            continue;
        if (object->GetChildCount() > 0)
            object->CollectLeaves(out, 0);
        else
            out.push_back(object);
    }
}

}  // namespace

// ------------------------------------------------------------------------------ preview

void CDV_VrimControlObjectPerspectivePreview::SetObjects(const std::vector<CDV_VrimObject*>* objects, int64_t)
{
    SetPreviewObject(objects, false, false);
    const CDV_Box2d& b = GetObjectBounds();
    m_box[0] = b.minX;
    m_box[1] = b.minY;
    m_box[2] = b.maxX - b.minX;
    m_box[3] = b.maxY - b.minY;
    m_corners[0] = ViewFromPath(b.minX, b.minY);
    m_corners[1] = ViewFromPath(b.maxX, b.minY);
    m_corners[2] = ViewFromPath(b.maxX, b.maxY);
    m_corners[3] = ViewFromPath(b.minX, b.maxY);
    Redraw();
}

void CDV_VrimControlObjectPerspectivePreview::SetCorner(int index, double x, double y)
{
    if (index < 0 || index >= kCornerCount)
        return;
    m_corners[index] = CDV_Point{x, y};
    Redraw();
}

DV_REALRECT CDV_VrimControlObjectPerspectivePreview::GetHandleRect(int index) const
{
    const CDV_Point& c = m_corners[index];
    const double half = kHandleSize / 2.0;
    return DV_REALRECT{c.x - half, c.y - half, c.x + half, c.y + half};
}

void CDV_VrimControlObjectPerspectivePreview::DrawOverlay(CDV_DrawContext& context)
{
    context.Save();
    context.SetColor(kEnvelopeColor);
    const double dashes[2] = {2.0, 2.0};
    context.SetDash(dashes, 2);
    context.MoveTo(m_corners[0].x, m_corners[0].y);
    for (int i = 1; i < kCornerCount; ++i)
        context.LineTo(m_corners[i].x, m_corners[i].y);
    context.ClosePath();
    context.Stroke(0);
    context.SetDash(nullptr, 0);
    for (int i = 0; i < kCornerCount; ++i)
        context.FillRect(GetHandleRect(i), kEnvelopeColor);
    context.Restore();
}

bool CDV_VrimControlObjectPerspectivePreview::GetEnvelopeMatrix(double H[9]) const
{
    // N: the box onto the unit square; a zero side is skipped.
    const double left = m_box[0], top = m_box[1], w = m_box[2], h = m_box[3];
    const double sx = w > 0.0 ? 1.0 / w : 0.0;
    const double sy = h > 0.0 ? 1.0 / h : 0.0;
    const double N[9] = {sx, 0.0, 0.0, 0.0, sy, 0.0, -left * sx, -top * sy, 1.0};
    // Q: the unit square onto the quadrilateral (corners in path units).
    CDV_Point p[kCornerCount];
    for (int i = 0; i < kCornerCount; ++i)
        p[i] = PathFromView(m_corners[i].x, m_corners[i].y);
    double area = 0.0;
    for (int i = 0; i < kCornerCount; ++i) {
        const CDV_Point& q = p[(i + 1) % kCornerCount];
        area += p[i].x * q.y - q.x * p[i].y;
    }
    if (!(std::fabs(area) > 1e-9))
        return false;
    const double dx1 = p[1].x - p[2].x, dx2 = p[3].x - p[2].x, dx3 = p[0].x - p[1].x + p[2].x - p[3].x;
    const double dy1 = p[1].y - p[2].y, dy2 = p[3].y - p[2].y, dy3 = p[0].y - p[1].y + p[2].y - p[3].y;
    double g = 0.0, hh = 0.0;
    if (dx3 != 0.0 || dy3 != 0.0) {
        const double det = dx1 * dy2 - dx2 * dy1;
        if (det == 0.0 || !std::isfinite(det))
            return false;
        g = (dx3 * dy2 - dx2 * dy3) / det;
        hh = (dx1 * dy3 - dx3 * dy1) / det;
    }
    const double a = p[1].x - p[0].x + g * p[1].x, b = p[3].x - p[0].x + hh * p[3].x, c = p[0].x;
    const double d = p[1].y - p[0].y + g * p[1].y, e = p[3].y - p[0].y + hh * p[3].y, f = p[0].y;
    // Row vectors: (u, v, 1) · Q = (a u + b v + c, d u + e v + f, g u + h v + 1).
    const double Q[9] = {a, d, g, b, e, hh, c, f, 1.0};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += N[r * 3 + k] * Q[k * 3 + col];
            H[r * 3 + col] = sum;
        }
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(H[i]))
            return false;
    return true;
}

// ------------------------------------------------------------------------------ window

CDV_VrimPerspectiveDialog::CDV_VrimPerspectiveDialog(int64_t callerValue, std::vector<CDV_VrimObject*>* objects)
    : m_pObjects(objects), m_nCallerValue(callerValue)
{
}

CDV_VrimPerspectiveDialog::~CDV_VrimPerspectiveDialog()
{
    m_preview.SetPreviewObject(nullptr, false, false);
    for (CDV_VrimObject* object : m_vExtraPreview)
        delete object;
    m_vExtraPreview.clear();
}

bool CDV_VrimPerspectiveDialog::OnInitDialog()
{
    AttachControl(DV_FourCC("uPrv"), &m_preview);
    AttachControl(kDV_EndOK, &m_buttonOk);
    AttachControl(kDV_EndCancel, &m_buttonCancel);
    DataToControls();
    return true;
}

void CDV_VrimPerspectiveDialog::DataToControls()
{
    std::vector<CDV_VrimObject*> shown;
    if (m_pObjects)
        shown = *m_pObjects;
    shown.insert(shown.end(), m_vExtraPreview.begin(), m_vExtraPreview.end());
    m_preview.SetObjects(&shown, 0);
}

int64_t CDV_VrimPerspectiveDialog::OnSize(int64_t, int64_t)
{
    // The layout grows the preview with the window; showing the objects again resets the corners.
    DataToControls();
    return 0;
}

bool CDV_VrimPerspectiveDialog::ApplyEnvelope()
{
    double H[9];
    if (!m_pObjects || !m_preview.GetEnvelopeMatrix(H))
        return false;
    std::vector<CDV_VrimObject*> leaves;
    CollectLeaves(*m_pObjects, leaves);
    for (CDV_VrimObject* leaf : leaves)
        leaf->ApplyPerspective(H, 0x10);
    return true;
}

int64_t CDV_VrimPerspectiveDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == kDV_EndCancel) {
        m_preview.SetPreviewObject(nullptr, false, false);
        EndDialog(kDV_EndCancel);
        return 1;
    }
    if (id == kDV_EndOK) {
        ControlsToData();
        ApplyEnvelope();
        m_preview.SetPreviewObject(nullptr, false, false);
        EndDialog(kDV_EndOK);
        return 1;
    }
    return 0;
}
