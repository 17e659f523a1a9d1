// The gradient editor's custom controls: the strip that draws a gradient in a sunken frame and
// owns the stop being edited, and the slider under it with one marker per stop (click an empty
// place to add a stop, click a marker to select it, drag to move it, drag below to remove it).
#pragma once

#include <cstdint>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"

// The peer class of the strip's (and the preview's) native view.
constexpr const char* kVrimFillGradientPeerClassName = "CDVNS_VrimControlFillGradientNSViewControl_Impl";

class CDV_ControlColorButton;
class CDV_ControlEditBox;
class CDV_VrimGradient;
struct CDV_VrimGradientStop;
class CDV_VrimControlFillGradientSlider;

class CDV_VrimControlFillGradient : public CDV_Control
{
public:
    CDV_VrimControlFillGradient(CDV_VrimGradient* gradient, CDV_VrimControlFillGradientSlider* slider,
                                CDV_ControlColorButton* colorButton, CDV_ControlEditBox* positionField,
                                CDV_VrimControlFillGradient* linked);
    ~CDV_VrimControlFillGradient() override;

    void WrapNative(CDV_NativeView view) override;
    // Clears the selected stop, switches the colour button and position field off, sizes itself.
    bool OnInit() override;
    // Renders, asks the view to redraw and re-renders the slider.
    void Redraw() override;
    void OnDraw(CDV_NativeGraphicsContext context) override;
    // Stores the size and inner rectangle, recreates the surface and renders.
    int64_t OnSize(int64_t width, int64_t height) override;

    void Render();
    // The stop shown in the colour button and position field (both off for null).
    void SelectStop(CDV_VrimGradientStop* stop);
    // The linked control first, then this one and the slider.
    void Refresh();

    CDV_VrimGradientStop* GetSelectedStop() const { return m_pSelectedStop; }
    CDV_VrimGradient* GetGradient() const { return m_pGradient; }
    void SetGradient(CDV_VrimGradient* gradient) { m_pGradient = gradient; }
    void SetDrawAsLinear(bool linear) { m_bDrawAsLinear = linear ? 1 : 0; }
    CDV_DrawContext& GetSurface() { return m_dc; }
    const DV_RECT& GetInnerRect() const { return m_rcInner; }

private:
    CDV_DrawContext m_dc;
    DV_RECT m_rcClient;
    DV_RECT m_rcInner;
    CDV_VrimControlFillGradient* m_pLinked;
    CDV_ControlColorButton* m_pColorButton;
    CDV_ControlEditBox* m_pPositionField;
    CDV_VrimControlFillGradientSlider* m_pSlider;
    CDV_VrimGradientStop* m_pSelectedStop = nullptr;
    CDV_VrimGradient* m_pGradient;
    uint8_t m_bDrawAsLinear = 0;
};

class CDV_VrimControlFillGradientSlider : public CDV_Control, public CDV_CustomViewEvents
{
public:
    // Markers are this far either side of a stop's x.
    static constexpr int kMarkerHalfWidth = 4;
    // A drag moves a stop only once it has gone this far sideways.
    static constexpr double kDragThreshold = 3.0;

    CDV_VrimControlFillGradientSlider() = default;
    ~CDV_VrimControlFillGradientSlider() override;

    void SetStrip(CDV_VrimControlFillGradient* strip) { m_pStrip = strip; }
    void WrapNative(CDV_NativeView view) override;
    bool OnInit() override;
    void OnDraw(CDV_NativeGraphicsContext context) override;
    int64_t OnSize(int64_t width, int64_t height) override;
    void Render();

    void OnMouseDown(double x, double y);
    void OnMouseDragged(double x, double y);
    void OnMouseUp(double x, double y);
    // The view's presses, drags and releases.
    void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
    void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
    void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;

    // The marker x of a stop offset, and the offset (0..1) under a view x.
    int64_t MarkerX(float offset) const;
    double OffsetAt(double x) const;
    CDV_DrawContext& GetSurface() { return m_dc; }

private:
    CDV_DrawContext m_dc;
    int64_t m_nLeft = 0, m_nTop = 0, m_nWidth = 0, m_nHeight = 0;
    int64_t m_nTrackStart = 4, m_nTrackTop = 0, m_nTrackEnd = 0, m_nTrackHeight = 0;
    double m_dPressX = 0, m_dPressY = 0;
    uint8_t m_bDragging = 0;
    uint8_t m_bMoved = 0;
    uint8_t m_bRemove = 0;
    CDV_VrimControlFillGradient* m_pStrip = nullptr;
};
