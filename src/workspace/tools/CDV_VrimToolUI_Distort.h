// The distort tool: a quadrilateral laid over the selection's bounds; dragging a corner, or the
// whole quadrilateral, maps the selected objects projectively from their bounds at the start
// onto it. The quadrilateral stays strictly convex. One distortion, from its first drag until it
// is committed (another tool, undo, a press on empty mat or on an unselected object), is one
// undo step holding the pages before and after.
#pragma once

#include <cstdint>
#include <vector>

#include "workspace/mat/CDV_VrimMatFrameTools.h"
#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_UndoAction_Vrim;
class CDV_VrimObject;
class CDV_VrimPage;

// Drag states of the distort tool.
constexpr int64_t kDV_DistortDragRect = 1;
constexpr int64_t kDV_DistortDragCorner0 = 2;  // 2, 4, 6, 8 for c0 to c3
constexpr int64_t kDV_DistortDragMove = 24;

// The convexity class of a polygon (Schorn and Fisher): 0 empty, 1 not convex, 2 not convex
// and degenerate, 3 convex and degenerate, 4 convex with every turn positive, 5 with every
// turn negative. Consecutive equal points are skipped; the polygon closes back to the first.
int ClassifyPolygon(const std::vector<double>& xs, const std::vector<double>& ys);

// The projective map (row vectors, path coordinates) from the rectangle (x, y, w, h) onto the
// quadrilateral p0..p3 (p0 onto the top-left, p1 top-right, p2 bottom-right, p3 bottom-left).
// False, leaving m alone, when the rectangle is empty or the quadrilateral gives no map.
bool ComputeDistortMatrix(const double rect[4], const double (&corners)[4][2], double m[9]);

class CDV_VrimToolUI_Distort : public CDV_VrimToolUI, public CDV_VrimDistortFrameSource
{
public:
  explicit CDV_VrimToolUI_Distort(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolDistort) {}
  ~CDV_VrimToolUI_Distort() override;

  // Commits a running distortion as one undo step.
  void EndEdit() override;
  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnContextClick(int64_t, int64_t, uint64_t, double, double) override { return false; }
  bool OnDoubleClick(int64_t, int64_t, uint64_t, double, double) override { return false; }
  // A corner drag is taken back: the corner returns to where the press found it.
  bool OnEscapeKey() override;
  bool OnLeftArrowKey() override { return NudgeSelection(-1, 0); }
  bool OnRightArrowKey() override { return NudgeSelection(1, 0); }
  bool OnUpArrowKey() override { return NudgeSelection(0, -1); }
  bool OnDownArrowKey() override { return NudgeSelection(0, 1); }

  // Lays the corners on the selection's bounds (nothing while a distortion runs; no envelope for
  // a selection of zero width or height).
  void BeginOnSelection() override;
  bool GetDistortCorners(double (&corners)[4][2]) override;
  int64_t GetDistortHandleSize() override { return m_nHandleSize; }
  int GetActiveDistortCorner() override { return static_cast<int>(m_nHoverCorner); }

  // Maps the selection onto the corners (flag 1 preview, 2 final drawing); false when the
  // corners give no map (the objects are left as they are).
  bool ApplyDistortion(int flags);
  // Whether the corners in their order make a strictly convex quadrilateral.
  bool IsQuadConvex() const;
  // The corner (1 to 4) whose square holds the point (inches); 0 when none.
  int HitDistortCorner(double x, double y) const;
  // Moves corner i (0 to 3) toward the point (inches), clamped to keep the quadrilateral convex.
  void DragCorner(int corner, double x, double y);
  // Moves the whole quadrilateral with the pointer.
  void MoveDistortion(double x, double y);
  bool IsDistorting() const { return m_bDistorting; }

  double m_ptCorner[4][2] = {};
  double m_rcStart[4] = {0, 0, 0, 0};  // x, y, w, h in inches
  bool m_bDistorting = false;
  int64_t m_nHoverCorner = 0;
  int64_t m_nHandleSize = 8;
  CDV_UndoAction_Vrim* m_pSessionUndo = nullptr;  // owned until committed
  CDV_VrimPage* m_pSessionPage = nullptr;         // the page the distortion began on (not owned)

private:
  void BeginCornerDrag(int corner, double x, double y);
  void BeginMoveDistortion(double x, double y);
  void PrepareDistortion();
  void FinishDistortDrag();
  void FinishSelectionRect();
  void TrackSelectionRect(double x, double y);
  void UpdateCornerHover(double x, double y);
  bool NudgeSelection(int dx, int dy);
  CDV_VrimObject* ObjectAt(double x, double y) const;
  void DrawPreview();

  bool m_bHasFrame = false;
  double m_ptDragOffset[2] = {0, 0};
  double m_ptPressCorner[2] = {0, 0};  // where the dragged corner was at the press
  double m_ptValidCorners[4][2] = {};  // the last corners that gave a map
};

void RegisterDistortTool();
