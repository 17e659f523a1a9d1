// The scrollable object preview: shows a list of objects (not owned), or a page with them, as the
// content of a toolkit scroll view, with zoom to fit, zoom in and out, a drop shadow around the
// page and an optional one-inch grid. It draws into a layer the size of the visible area.
// Derived previews draw over the objects (DrawAfterObjects) and take the pointer (OnLButtonDown,
// OnLButtonUp, OnMouseDragged, in clip-view coordinates), panning with BeginPan and PanTo.
//
// Sizes are inches unless said otherwise; the view shows 96 pixels to the inch at zoom 1.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimObject;

// Peer class of the view that shows the preview.
inline constexpr const char* kDV_PeerClassObjectPreviewScrollable = "CDVNS_VrimObjectPreviewScrollableNSViewControl_Impl";

// Zoom modes of ZoomPreview.
enum : int64_t
{
    kVrimPreviewZoomWidth = 0,
    kVrimPreviewZoomObjects = 1,
    kVrimPreviewZoomPage = 2,
    kVrimPreviewZoomIn = 3,
    kVrimPreviewZoomOut = 4,
    kVrimPreviewZoomOne = 5,
};

// SetObjects flags.
constexpr int64_t kVrimPreviewInchGrid = 4;
constexpr int64_t kVrimPreviewPageMode = 8;

class CDV_VrimControlObjectPreviewScrollable : public CDV_ControlScrollViewContent
{
public:
    static constexpr double kPixelsPerInch = 96.0;
    static constexpr double kMinZoom = 0.1;
    static constexpr uint32_t kShadowColor = 0x777777;
    static constexpr uint32_t kPageFrameColor = 0x333333;
    static constexpr uint32_t kGridColor = 0xEEEEEE;
    static constexpr double kShadowWidth = 20.0;

    CDV_VrimControlObjectPreviewScrollable();
    ~CDV_VrimControlObjectPreviewScrollable() override;

    void WrapNative(CDV_NativeView view) override;
    // Reads the client size; a 1 x 1 inch content fitted as a page.
    bool OnInit() override;
    void Enable(bool enable) override;
    // The scrollable size in pixels at the current zoom.
    void GetContentSize(int64_t& width, int64_t& height) override;
    // Renders again when the visible size changed, then copies the layer's visible part.
    void OnDraw(CDV_NativeGraphicsContext context) override;
    // The pointer, passed to the three hooks.
    void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
    void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;
    void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
    // The second button, passed to its three hooks.
    void OnViewOtherMouseDown(int64_t x, int64_t y, uint64_t flags) override;
    void OnViewOtherMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
    void OnViewOtherMouseUp(int64_t x, int64_t y, uint64_t flags) override;
    // A new visible size: the layer follows it and the content is fitted again (Render).
    void OnViewResized() override;

    // ---- Own operations ----
    virtual bool IsPreview() { return true; }
    // The client size stored (twice) and the scroll origin zeroed; true.
    virtual bool UpdateClientSize();
    virtual void RenderAndPaint();
    // Pointer hooks (clip-view coordinates); nothing here.
    int64_t OnLButtonDown(int64_t x, int64_t y, uint64_t flags) override;
    int64_t OnLButtonUp(int64_t x, int64_t y, uint64_t flags) override;
    virtual int64_t OnMouseDragged(int64_t x, int64_t y, uint64_t flags);
    // Second-button hooks: a press starts panning, a drag pans the view by the movement (clip-view
    // coordinates), a release ends it. A derived preview may turn them off.
    virtual int64_t OnOtherMouseDown(int64_t x, int64_t y, uint64_t flags);
    virtual int64_t OnOtherMouseDragged(int64_t x, int64_t y, uint64_t flags);
    virtual int64_t OnOtherMouseUp(int64_t x, int64_t y, uint64_t flags);
    // The pan anchor; PanTo scrolls by the movement from the anchor, clamped, and moves it.
    virtual void BeginPan(int64_t x, int64_t y);
    virtual void PanTo(int64_t x, int64_t y);
    virtual int64_t ReservedHook() { return 0; }
    // Flags (kVrimPreviewInchGrid, kVrimPreviewPageMode) and the objects (not owned; null for
    // none); the content is sized and fitted (the page in page mode, else the objects). True.
    virtual bool SetObjects(const std::vector<CDV_VrimObject*>* objects, int64_t flags);
    // Fills the layer white and redraws.
    virtual void Clear();
    virtual bool HasSurface() const { return m_layer.IsValid(); }
    virtual void Render();
    virtual void SetPageSize(double width, double height);
    // The layer made anew at the size.
    virtual bool ResizeLayer(int64_t width, int64_t height);
    virtual void PaintVisible(CDV_NativeGraphicsContext context);
    virtual void DrawBeforeObjects(CDV_DrawContext&) {}
    virtual void DrawPageFrame(CDV_DrawContext& context);
    virtual void DrawInchGrid(CDV_DrawContext& context);
    virtual void DrawObjects(CDV_DrawContext& context);
    // Drawn after the objects, in the objects' coordinates; nothing here.
    virtual void DrawAfterObjects(CDV_DrawContext& context);
    // Without a list 1 x 1; one object its size; several the union of their bounds.
    virtual void GetObjectsSize(double& width, double& height);
    // Without objects (0, 0); one object its position; several the smallest x and y.
    virtual void GetObjectsOrigin(double& x, double& y);
    // One object its bounds, several their union (inches); nothing written without a list.
    virtual void GetObjectsBounds(CDV_Box2d& rect);

    // 1 fit the objects, 2 fit the page, 3 zoom in and 4 zoom out by the step (never below
    // 0.1), 0 fit the width, 5 zoom 1 at the origin; other modes zoom 1.
    void ZoomPreview(int64_t mode, double step);
    // The zoom of a mode and the scroll position it asks for.
    double ComputeFitZoom(int64_t mode, int64_t& x, int64_t& y);
    // The content rectangle, margin and ends for a content of the size.
    void SetContentSize(double width, double height);

    // Clip-view pixels to path units and back, through the current zoom and scroll.
    CDV_Point PathFromView(double x, double y);
    CDV_Point ViewFromPath(double x, double y);

    double GetZoom() const { return m_dZoom; }
    CDV_DrawContext& GetLayer() { return m_layer; }
    const std::vector<CDV_VrimObject*>* GetObjects() const { return m_pObjects; }
    int64_t GetFlags() const { return m_nFlags; }
    double GetMargin() const { return m_dMargin; }

    // ---- Fields ----
    CDV_DrawContext m_layer;
    int64_t m_nClientWidth = 0, m_nClientHeight = 0;
    int64_t m_nClientWidth2 = 0, m_nClientHeight2 = 0;
    int64_t m_nScrollOriginX = 0, m_nScrollOriginY = 0;
    const std::vector<CDV_VrimObject*>* m_pObjects = nullptr;  // not owned
    double m_dBorderX = 0.0, m_dBorderY = 0.0;
    double m_dOffsetY = 0.0, m_dOffsetX = 0.0;
    double m_dPageWidth = 0.0, m_dPageHeight = 0.0;
    int64_t m_nExtraMarginX = 0, m_nExtraMarginY = 0;
    int64_t m_nMarginPixelsX = 0, m_nMarginPixelsY = 0;
    double m_dMargin = 0.25;
    double m_dContentWidth = 1.0, m_dContentHeight = 1.0;
    double m_dZoom = 1.0;
    int64_t m_nOffsetPixelsX = 0, m_nOffsetPixelsY = 0;
    int64_t m_nContentEndX = 0, m_nContentEndY = 0;
    DV_RECT m_rcContent{};
    CDV_Box2d m_rcObjects{};
    CDV_NativeGraphicsContext m_pNativeContext = nullptr;  // not owned
    int64_t m_nEnabled = 1;
    int64_t m_nFlags = 0;

private:
    bool HasObjectList() const { return m_pObjects != nullptr && !m_pObjects->empty(); }
    // The content size in inches for the current flags and objects.
    void CurrentContentSize(double& width, double& height);
    int64_t m_nPanX = 0, m_nPanY = 0;
    int64_t m_nRenderedScrollX = -1, m_nRenderedScrollY = -1;  // the scroll position of the layer
};
