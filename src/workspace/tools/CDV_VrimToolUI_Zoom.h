// The zoom, zoom-out, ruler, gradient and lasso tools: a press starts the tool's drag state,
// each move draws its feedback over the scene, the release (and Escape) finishes. The zoom tool
// zooms to a dragged rectangle or by 1.2 (0.8 with Option) at a click; the zoom-out tool by 0.8
// down to 0.2; the ruler measures into its footer section; the gradient tool gives the selected
// gradient fills a dragged vector as one undo step; the lasso selects what a freehand loop holds.
#pragma once

#include <cstdint>
#include <memory>

#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_VrimObjectShapeFreehandLasso;

// Drag states of the tools.
constexpr int64_t kDV_ZoomDragState = 17;
constexpr int64_t kDV_LassoDragState = 20;
constexpr int64_t kDV_LineDragState = 21;  // ruler and gradient

// The end point p of a line from s brought to the nearest multiple of 45 degrees by the tools'
// rule (the whole degrees past a multiple decide: 23 or more turn up, below -22 down), keeping
// the line's length. Points in any one unit.
void SnapLineTo45(double sx, double sy, double& px, double& py);

// The tools' feedback colour, pure blue (0x00BBGGRR).
constexpr uint32_t kDV_FeedbackBlue = 0xFF0000u;
// The dashed blue rectangle or line between two view points, over a fresh copy of the scene
// (`fresh`) or added to what the screen shows.
void DrawDashedFeedback(CDV_VrimControlMatUI* view, bool fresh, bool rectangle, double ax, double ay, double bx,
                        double by);
// The point (inches) in display units in the status text.
void ShowPointerPosition(CDV_VrimControlMatUI* view, CDV_VrimMatOwner* owner, double x, double y);

class CDV_VrimToolUI_Zoom : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_Zoom(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolZoom) {}

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnEscapeKey() override;
  // Command pushes the select tool, Option the zoom-out tool.
  bool OnModifiersChanged(uint64_t modifiers) override;

  virtual void TrackZoomRect(double x, double y);
  // apply 0 cancels; 1 zooms to the rectangle, or by a step at a click.
  virtual void FinishZoom(int apply);
};

class CDV_VrimToolUI_ZoomOut : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_ZoomOut(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolZoomOut) {}
  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
};

// The ruler and gradient tools' common line drag.
class CDV_VrimLineToolUI : public CDV_VrimToolUI
{
public:
  using CDV_VrimToolUI::CDV_VrimToolUI;

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // Finishes like a release.
  bool OnEscapeKey() override;

protected:
  virtual void Track(double x, double y) = 0;
  virtual void Finish() = 0;
  // The dashed blue line from the drag's start to the point (inches) over the scene.
  void DrawLine(double x, double y);
};

class CDV_VrimToolUI_Ruler : public CDV_VrimLineToolUI
{
public:
  explicit CDV_VrimToolUI_Ruler(CDV_VrimControlMatUI* matView) : CDV_VrimLineToolUI(matView, kDV_ToolRuler) {}
  virtual void TrackMeasure(double x, double y);
  virtual void EndMeasure();

protected:
  void Track(double x, double y) override { TrackMeasure(x, y); }
  void Finish() override { EndMeasure(); }
};

class CDV_VrimToolUI_Gradient : public CDV_VrimLineToolUI
{
public:
  explicit CDV_VrimToolUI_Gradient(CDV_VrimControlMatUI* matView) : CDV_VrimLineToolUI(matView, kDV_ToolGradient) {}
  virtual void TrackGradientLine(double x, double y);
  // The selected gradient fills take the line as their vector, as one undo step (none when no
  // selected object has a gradient fill).
  virtual void ApplyGradientLine();

protected:
  void Track(double x, double y) override { TrackGradientLine(x, y); }
  void Finish() override { ApplyGradientLine(); }
};

class CDV_VrimToolUI_SelectLasso : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_SelectLasso(CDV_VrimControlMatUI* matView);
  ~CDV_VrimToolUI_SelectLasso() override;

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // Finishes like a release.
  bool OnEscapeKey() override;

  virtual void TrackLasso(double x, double y);
  // The objects inside the closed loop become the selection (Shift: those it touches).
  virtual void FinishLasso();

private:
  std::unique_ptr<CDV_VrimObjectShapeFreehandLasso> m_pLasso;
  double m_ptLast[2] = {0, 0};
};

// Registers the zoom, zoom-out, ruler, gradient, lasso and stencil bridge tools.
void RegisterViewAndLineTools();
