// The path preview of the path detail window: draws the outlines of objects (not owned) fitted
// and centred into its view over a light grid, and marks one segment command in red over them.
// It keeps two surfaces: the one shown, and a copy of the finished drawing without the mark, from
// which each new mark starts.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimObject;
class CDV_VrimPathCommand;

// Peer class of the view that shows the preview.
inline constexpr const char* kDV_PeerClassObjectPathPreview = "CDVNS_VrimObjectPathPreviewNSViewControl_Impl";

class CDV_VrimControlObjectPathPreview : public CDV_Control
{
public:
    // The surface size used while the control has no view (pixels).
    static constexpr int64_t kDefaultSize = 200;
    static constexpr uint32_t kBackgroundColor = 0xEEEEEE;
    static constexpr uint32_t kGridColor = 0xDDDDDD;
    static constexpr int64_t kGridStep = 16;
    static constexpr uint32_t kHighlightColor = 0x0000FF;  // red (0x00BBGGRR)

    CDV_VrimControlObjectPathPreview() = default;
    ~CDV_VrimControlObjectPathPreview() override;

    void WrapNative(CDV_NativeView view) override;
    // Both surfaces at the control's size; the drawing surface cleared.
    bool OnInit() override;
    // Redraws at the view's size when it changed, then Paint.
    void OnDraw(CDV_NativeGraphicsContext context) override;

    // Copies the drawing surface into the view's context.
    virtual void Paint(CDV_NativeGraphicsContext context);
    virtual int64_t ReservedHook() { return 0; }
    // The objects to show (not owned; null for none); redraws.
    virtual void SetObjects(const std::vector<CDV_VrimObject*>* objects);
    // Light grey with grid lines every kGridStep pixels.
    virtual void DrawBackground();
    // The objects' outlines fitted into the surface inset by 5 % of its width; flag 1 adds the
    // point marks, flag 2 draws fills (else the layer colours). Then the finished copy is taken.
    virtual void DrawObjects(int flags);

    // Surfaces grown to the view when needed, then background and objects drawn anew.
    void Refresh();
    // The finished drawing back, then the command (not owned; kept until the next SetObjects and
    // drawn again after each redraw) in red over it with the objects' fitting; nothing for null.
    void HighlightSegment(const CDV_VrimPathCommand* command);

    // The drawing surface (what the view shows).
    CDV_DrawContext& GetSurface() { return m_surface; }
    const std::vector<CDV_VrimObject*>& GetObjects() const { return m_objects; }
    const CDV_VrimPathCommand* GetHighlightedSegment() const { return m_pHighlighted; }
    // Path units to surface pixels through the current fitting.
    void SurfaceFromPath(double x, double y, double& outX, double& outY) const;

private:
    // The control's size (kDefaultSize on each side without a view).
    void GetViewSize(int64_t& width, int64_t& height);
    // Both surfaces at the size; false when a surface cannot be made.
    bool MakeSurfaces(int64_t width, int64_t height);
    // Scale and offset that fit the objects' bounds into the surface.
    void ComputeFitting();
    // Clears, then background, objects and the marked segment.
    void Redraw(bool requestViewUpdate);
    // The marked segment in red over the surface.
    void DrawHighlight();

    CDV_DrawContext m_surface;
    CDV_DrawContext m_finished;
    int64_t m_nWidth = 0;
    int64_t m_nHeight = 0;
    std::vector<CDV_VrimObject*> m_objects;  // not owned
    const CDV_VrimPathCommand* m_pHighlighted = nullptr;  // not owned
    double m_dScale = 1.0;
    double m_dOffsetX = 0.0;  // surface x of path x 0
    double m_dOffsetY = 0.0;
};
