// The nesting window's preview: a dark grey field with the sheet as a white rectangle at its
// real proportions, the shapes drawn on it and whole-inch rulers along the top and left edges.
// It draws into an off-screen context the size of the visible part of its scroll view.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_VrimDocument;
class CDV_VrimObject;

// Zoom kinds of CDV_VrimControlFxNestPreview.
enum : int64_t
{
    kVrimNestZoomSheetWidth = 0,
    kVrimNestZoomShapes = 1,
    kVrimNestZoomSheet = 2,
    kVrimNestZoomIn = 3,
    kVrimNestZoomOut = 4,
    kVrimNestZoomOrigin = 5,
};

// The preview's view and peer classes (a scroll content view that paints through OnDraw).
inline constexpr const char* kVrimNestPreviewViewClass = "CDVNS_VrimFxNestPreviewNSView";
inline constexpr const char* kVrimNestPreviewPeerClass = "CDVNS_VrimFxNestPreviewNSViewControl_Impl";

class CDV_VrimControlFxNestPreview : public CDV_ControlScrollViewContent
{
public:
    explicit CDV_VrimControlFxNestPreview(CDV_VrimDocument* document);
    ~CDV_VrimControlFxNestPreview() override;

    // Binds the view through the preview's peer class, so that the view shows the surface.
    void WrapNative(CDV_NativeView view) override;
    // Copies the rendered surface into the view at the scroll position.
    void OnDraw(CDV_NativeGraphicsContext context) override;

    // Lays out the content from the mat size and fits the whole sheet.
    bool OnInit() override;
    // Content size in pixels at the current zoom.
    void GetContentSize(int64_t& width, int64_t& height) const;
    // Fills the content and sheet rectangles from the mat height a and width b (exchanged for a
    // vertical mat).
    void ComputeContentRect(DV_RECT& rect, double a, double b);
    // The zoom of a kind and the scroll position it asks for (unchanged where the kind keeps it).
    double ComputeZoom(int64_t kind, int64_t& x, int64_t& y);
    // Kinds 3 and 4 step the zoom (never below 0.1) keeping the top-left point; others fit.
    void Zoom(int64_t kind, double step);
    // The objects drawn (not owned).
    void SetObjects(const std::vector<CDV_VrimObject*>& objects, bool redraw);
    // Draws into the surface; flag 2 keeps the zoom when the surface is recreated.
    void Render(uint64_t flags);
    // Recreates the surface when its size changes (the zoom fits the sheet's width unless kept).
    void ResizeSurface(int64_t width, int64_t height, bool keepZoom);
    // Ruler labels with their pixel position along the ruler (x for the top one, y for the left).
    std::vector<std::pair<int64_t, double>> RulerMarks(bool top) const;
    virtual void DrawRulers(CDV_DrawContext& context, const DV_RECT& rect);
    void DrawObjects();

    double GetZoom() const { return m_dZoom; }
    const CDV_DrawContext* GetSurface() const { return m_draw.get(); }

    std::unique_ptr<CDV_DrawContext> m_draw;
    int64_t m_surfaceWidth = 0;
    int64_t m_surfaceHeight = 0;
    double m_dMarginY = 1.0;  // inches above and left of the sheet
    double m_dMarginX = 1.0;
    int64_t m_nRulerLeft = 20;
    int64_t m_nRulerTop = 20;
    int64_t m_nRulerSize = 16;
    int64_t m_nOffsetX = 20;
    int64_t m_nOffsetY = 20;
    double m_dSheetWidth = 0.0;  // inches, oriented
    double m_dSheetHeight = 0.0;
    double m_dZoom = 1.0;
    DV_REALRECT m_sheetRect;  // content pixels at zoom 1
    DV_REALRECT m_contentRect;
    std::vector<CDV_VrimObject*> m_objects;  // not owned
    CDV_VrimDocument* m_pDocument = nullptr;  // not owned

private:
    void LayoutFromMat();
    void ScrollPosition(int64_t& x, int64_t& y);
};
