// The object preview control: lays a list of objects (not owned) out in its view, fitted and
// centred with a margin, and draws them. Subclasses draw over the objects (DrawOverlay) and use
// the layout to convert between path units and view pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"
#include "ui/CDV_Control.h"

class CDV_DrawContext;
class CDV_VrimObject;

class CDV_VrimControlObjectPreview : public CDV_Control
{
public:
    // The view size used while the control has no view (pixels).
    static constexpr int64_t kDefaultViewSize = 200;
    // The margin around the laid-out objects: this share of the view's width on every side
    // (whole pixels).
    static constexpr double kMarginShare = 0.05;
    // The light grid under the objects: its colour (0x00BBGGRR) and spacing in pixels.
    static constexpr uint32_t kGridColor = 0xEEEEEE;
    static constexpr int64_t kGridStep = 16;
    // The draw flags without a window's choice: filled shapes with their outlines.
    static constexpr uint32_t kFilledWithOutlines = 0x7;

    CDV_VrimControlObjectPreview() = default;
    ~CDV_VrimControlObjectPreview() override;

    void WrapNative(CDV_NativeView view) override;
    void OnDraw(CDV_NativeGraphicsContext context) override;

    // The objects to draw (none for null), with or without their nodes; lays them out and
    // redraws when asked.
    void SetPreviewObject(const std::vector<CDV_VrimObject*>* objects, bool showNodes, bool redraw);
    // White background, the grid, the objects, then DrawOverlay.
    virtual void DrawContent(CDV_DrawContext& context);
    virtual void DrawOverlay(CDV_DrawContext& context);

    // Path units to view pixels and back, through the current layout.
    CDV_Point ViewFromPath(double x, double y) const;
    CDV_Point PathFromView(double x, double y) const;

    // The draw flags of the object drawing for a draw-option word: bit value 2 the cut look
    // (0x20002, else 0x22200), bit value 1 with the nodes (0x1C5, else 0x5).
    static uint32_t DrawFlagsOfOptions(uint32_t options);
    // A window that wants the objects drawn by a draw-option word chooses it here (and redraws
    // when asked); without a choice the objects are drawn filled with their outlines.
    void SetDrawOptions(uint32_t options, bool redraw);
    uint32_t GetDrawFlags() const { return m_nDrawFlags; }

    // One object alone (not owned), or nothing.
    void ShowObject(CDV_VrimObject* object);
    void Clear() { ShowObject(nullptr); }
    CDV_VrimObject* GetObject() const { return m_vObjects.empty() ? nullptr : m_vObjects.front(); }

    const std::vector<CDV_VrimObject*>& GetObjects() const { return m_vObjects; }
    // The objects' common bounds in path units (all zero without objects).
    const CDV_Box2d& GetObjectBounds() const { return m_rcObjects; }
    double GetLayoutScale() const { return m_dScale; }
    bool GetShowNodes() const { return m_bShowNodes; }

protected:
    // The view's size (kDefaultViewSize on each side without a view).
    void GetViewSize(int64_t& width, int64_t& height);
    // Bounds, scale and offset for the view's size.
    void Layout();
    // The margin for a view width.
    static double MarginFor(int64_t width);

    std::vector<CDV_VrimObject*> m_vObjects;  // not owned
    CDV_Box2d m_rcObjects;
    double m_dScale = 1.0;
    double m_dOffsetX = 0.0;  // view x of path x = minX
    double m_dOffsetY = 0.0;
    bool m_bShowNodes = false;
    uint32_t m_nDrawFlags = kFilledWithOutlines;
};
