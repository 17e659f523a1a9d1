#include "effects/internal/CDV_VrimControlFillGradient.h"

#include <algorithm>
#include <cmath>

#include "document/fills/CDV_VrimGradient.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlEditBox.h"

namespace {

// Surfaces of the editor controls are view bitmaps.
constexpr uint32_t kSurfaceKind = 2;

void Polyline(CDV_DrawContext& dc, uint32_t grey, double x0, double y0, double x1, double y1, double x2, double y2)
{
    dc.SetColor(grey);
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.Stroke(0);
}

}  // namespace

CDV_VrimControlFillGradient::CDV_VrimControlFillGradient(CDV_VrimGradient* gradient,
                                                         CDV_VrimControlFillGradientSlider* slider,
                                                         CDV_ControlColorButton* colorButton,
                                                         CDV_ControlEditBox* positionField,
                                                         CDV_VrimControlFillGradient* linked)
    : m_pLinked(linked), m_pColorButton(colorButton), m_pPositionField(positionField), m_pSlider(slider),
      m_pGradient(gradient)
{
}

CDV_VrimControlFillGradient::~CDV_VrimControlFillGradient() = default;

void CDV_VrimControlFillGradient::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kVrimFillGradientPeerClassName, view);
}

bool CDV_VrimControlFillGradient::OnInit()
{
    SelectStop(nullptr);
    int64_t width = 0, height = 0;
    GetClientSize(width, height);
    OnSize(width, height);
    return true;
}

void CDV_VrimControlFillGradient::OnDraw(CDV_NativeGraphicsContext context)
{
    m_dc.DrawToCGContext(context, m_rcClient.right, m_rcClient.bottom);
}

int64_t CDV_VrimControlFillGradient::OnSize(int64_t width, int64_t height)
{
    m_rcClient.left = m_rcClient.top = 0;
    m_rcClient.right = width;
    m_rcClient.bottom = height;
    m_rcInner.left = m_rcClient.left + 2;
    m_rcInner.top = m_rcClient.top + 2;
    m_rcInner.right = width - 2;
    m_rcInner.bottom = height - 2;
    if (width > 0 && height > 0)
        m_dc.Create(width, height, kSurfaceKind);
    Render();
    return 0;
}

void CDV_VrimControlFillGradient::Render()
{
    if (m_rcClient.right <= 0 || m_rcClient.bottom <= 0)
        return;
    m_dc.FillAll(0xFFFFFFu);
    m_dc.SetLineWidth(1.0);
    const double l = double(m_rcInner.left), t = double(m_rcInner.top);
    const double r = double(m_rcInner.right), b = double(m_rcInner.bottom);
    Polyline(m_dc, 0x828282u, r + 2, t - 2, l - 2, t - 2, l - 2, b + 2);
    Polyline(m_dc, 0x000000u, r - 1, t - 1, l - 1, t - 1, l - 1, b - 1);
    Polyline(m_dc, 0xFFFFFFu, l - 2, b + 1, r + 1, b + 1, r + 1, t - 2);
    Polyline(m_dc, 0xC3C3C3u, l - 2, b + 2, r + 2, b + 2, r + 2, t - 2);
    if (!m_pGradient)
        return;
    const int32_t kind = m_pGradient->m_nKind;
    if (m_bDrawAsLinear)
        m_pGradient->m_nKind = 0;
    m_pGradient->DrawInRect(m_dc, m_rcInner, true);
    m_pGradient->m_nKind = kind;
}

void CDV_VrimControlFillGradient::SelectStop(CDV_VrimGradientStop* stop)
{
    m_pSelectedStop = stop;
    if (stop) {
        if (m_pColorButton) {
            m_pColorButton->SetColor(stop->m_color, true);
            m_pColorButton->Enable(true);
        }
        if (m_pPositionField) {
            m_pPositionField->SetInt(static_cast<int64_t>(stop->m_fOffset * 100.0f), false);
            m_pPositionField->Enable(true);
        }
    } else {
        if (m_pColorButton)
            m_pColorButton->Enable(false);
        if (m_pPositionField)
            m_pPositionField->Enable(false);
    }
}

void CDV_VrimControlFillGradient::Redraw()
{
    Render();
    CDV_Control::Redraw();
    if (m_pSlider)
        m_pSlider->Render();
}

void CDV_VrimControlFillGradient::Refresh()
{
    if (m_pLinked)
        m_pLinked->Refresh();
    Redraw();
    if (m_pSlider)
        m_pSlider->Redraw();
}

CDV_VrimControlFillGradientSlider::~CDV_VrimControlFillGradientSlider() = default;

void CDV_VrimControlFillGradientSlider::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kDV_PeerClassGradientSliderView, view);
}

bool CDV_VrimControlFillGradientSlider::OnInit()
{
    int64_t width = 0, height = 0;
    GetClientSize(width, height);
    OnSize(width, height);
    return true;
}

void CDV_VrimControlFillGradientSlider::OnDraw(CDV_NativeGraphicsContext context)
{
    m_dc.DrawToCGContext(context, m_nWidth, m_nHeight);
}

int64_t CDV_VrimControlFillGradientSlider::OnSize(int64_t width, int64_t height)
{
    m_nWidth = width;
    m_nHeight = height;
    m_nTrackStart = m_nLeft + kMarkerHalfWidth;
    m_nTrackTop = m_nTop;
    m_nTrackEnd = width - kMarkerHalfWidth;
    m_nTrackHeight = height;
    if (width > 0 && height > 0)
        m_dc.Create(width, height, kSurfaceKind);
    Render();
    return 0;
}

int64_t CDV_VrimControlFillGradientSlider::MarkerX(float offset) const
{
    return m_nTrackStart + static_cast<int64_t>(static_cast<double>(m_nTrackEnd - m_nTrackStart) * offset);
}

double CDV_VrimControlFillGradientSlider::OffsetAt(double x) const
{
    const double width = static_cast<double>(m_nTrackEnd - m_nTrackStart);
    if (width <= 0)
        return 0.0;
    return std::clamp((x - static_cast<double>(m_nTrackStart)) / width, 0.0, 1.0);
}

void CDV_VrimControlFillGradientSlider::Render()
{
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return;
    m_dc.FillAll(0xFFFFFFu);
    CDV_VrimGradient* gradient = m_pStrip ? m_pStrip->GetGradient() : nullptr;
    if (!gradient)
        return;
    CDV_VrimGradientStop* selected = m_pStrip->GetSelectedStop();
    const double h = static_cast<double>(m_nHeight - m_nTop);
    for (CDV_VrimGradientStop* stop : gradient->m_vStops) {
        if (m_bRemove && stop == selected)
            continue;
        const double x = static_cast<double>(MarkerX(stop->m_fOffset));
        m_dc.SetLineWidth(1.0);
        m_dc.SetColor(stop->m_color);
        m_dc.MoveTo(x - kMarkerHalfWidth, h - 5);
        m_dc.LineTo(x, 0);
        m_dc.LineTo(x + kMarkerHalfWidth, h - 5);
        m_dc.ClosePath();
        m_dc.Fill(1);
        m_dc.SetColor(0x888888u);
        m_dc.Stroke(0);
        if (stop == selected) {
            DV_REALRECT bar;
            bar.left = x - kMarkerHalfWidth;
            bar.top = h - 3;
            bar.right = x + kMarkerHalfWidth;
            bar.bottom = h + 2;
            m_dc.FillRect(bar, 0x000000u);
        }
    }
}

void CDV_VrimControlFillGradientSlider::OnMouseDown(double x, double y)
{
    m_dPressX = x;
    m_dPressY = y;
    m_bDragging = m_bMoved = m_bRemove = 0;
    CDV_VrimGradient* gradient = m_pStrip ? m_pStrip->GetGradient() : nullptr;
    if (!gradient)
        return;
    CDV_VrimGradientStop* hit = nullptr;
    if (y >= 0 && y <= static_cast<double>(m_nHeight - m_nTop - 5))
        for (CDV_VrimGradientStop* stop : gradient->m_vStops) {
            const double mx = static_cast<double>(MarkerX(stop->m_fOffset));
            if (mx - kMarkerHalfWidth <= x && x <= mx + kMarkerHalfWidth) {
                hit = stop;
                break;
            }
        }
    m_pStrip->SelectStop(hit);
    if (hit) {
        Render();
        Redraw();
        m_bDragging = 1;
        return;
    }
    CDV_VrimGradientStop* added = gradient->AddStopAt(static_cast<float>(OffsetAt(x)));
    m_pStrip->SelectStop(added);
    m_pStrip->Refresh();
}

void CDV_VrimControlFillGradientSlider::OnMouseDragged(double x, double y)
{
    if (!m_bDragging || !m_pStrip)
        return;
    m_bRemove = static_cast<double>(m_nHeight - m_nTop) < y ? 1 : 0;
    if (!m_bMoved) {
        if (std::fabs(m_dPressX - x) < kDragThreshold)
            return;
        m_bMoved = 1;
    }
    CDV_VrimGradientStop* stop = m_pStrip->GetSelectedStop();
    if (!stop)
        return;
    const double p = OffsetAt(x);
    stop->m_fOffset = static_cast<float>(p);
    m_pStrip->SelectStop(stop);
    m_pStrip->Refresh();
}

void CDV_VrimControlFillGradientSlider::OnMouseUp(double, double)
{
    if (m_bRemove && m_pStrip && m_pStrip->GetGradient()) {
        m_bRemove = 0;
        m_pStrip->SelectStop(m_pStrip->GetGradient()->RemoveStop(m_pStrip->GetSelectedStop()));
        m_pStrip->Refresh();
    }
    m_bDragging = m_bMoved = 0;
}

void CDV_VrimControlFillGradientSlider::OnViewMouseDown(int64_t x, int64_t y, uint64_t)
{
    OnMouseDown(static_cast<double>(x), static_cast<double>(y));
}

void CDV_VrimControlFillGradientSlider::OnViewMouseDragged(int64_t x, int64_t y, uint64_t)
{
    OnMouseDragged(static_cast<double>(x), static_cast<double>(y));
}

void CDV_VrimControlFillGradientSlider::OnViewMouseUp(int64_t x, int64_t y, uint64_t)
{
    OnMouseUp(static_cast<double>(x), static_cast<double>(y));
}
