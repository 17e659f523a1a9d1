// The node edit tool (tool kind 1, letter "a"): the user picks nodes of path objects and drags
// them, drags a segment to bend it, adds a node by double-clicking a segment, selects nodes with
// a rubber band and nudges the selected nodes with the arrow keys. Over the draw tool (kind 9,
// below it on the tool stack) it edits the draw tool's open path and hands control back at the
// first release at which the modifier that pushed it is no longer held.
//
// Every edit is one undo step. The page's node selection (CDV_VrimNodeSelection) holds the
// picked nodes; the node and object hit tests of the document model find what lies under the
// pointer.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_UndoAction;
class CDV_VrimNodeSelection;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimMatOwner;
class CDV_VrimSelection;
struct CDV_VrimNodeHit;

// What the node tool asks of the workspace beyond the mat view. The default works through the
// mat view's document and its undo history; tests put in a fake.
class CDV_VrimNodeToolHost
{
public:
  virtual ~CDV_VrimNodeToolHost() = default;
  // A pending undo action named by the string id, the page written before the change (a draw
  // path being built is part of the page). Null when there is no history to record into.
  virtual CDV_UndoAction* NewNodeUndoAction(int stringId, CDV_VrimObject* drawPath);
  // Records the action: directly, or (onlyWhenChanged) only when the object change counter,
  // read and cleared, shows a change; otherwise the action is deleted. Whether it was recorded.
  virtual bool FinishNodeUndoAction(CDV_UndoAction* action, bool onlyWhenChanged);
  // The snap distance of the "snapto" setting, in inches (0: none).
  virtual double GetSnapStep();
  // Whether snapping to objects, the grid or guides is on.
  virtual bool IsSnapOn();
  // Rebuilds the page's snap index without the selected objects (before a node drag).
  virtual void PrepareSnapIndex(CDV_VrimPage* page);
  // Moves the point (inches) onto the snap lines near it (x by a left or centre match, y by a
  // top or centre match); false when nothing captured it.
  virtual bool SnapNodePoint(double& x, double& y);
  // Draws the alignment lines of the last snap.
  virtual void DrawSnapFeedback();
  // The open path the draw tool is building (null when none).
  virtual CDV_VrimObject* GetDrawToolPath();
  // The selection changed: the workspace updates its bars.
  virtual void OnNodeSelectionChanged();
  // Deletes the selected nodes as one undo step.
  virtual void DeleteSelectedNodes(CDV_VrimPage* page);
  // Gives the selected nodes the node type (0 cusp, 1 corner, 2 smooth, 3 symmetric) as one
  // undo step, recorded only when a node changed; the number of nodes changed.
  virtual int64_t ConvertSelectedNodes(CDV_VrimPage* page, uint32_t type);

  CDV_VrimControlMatUI* m_pMatView = nullptr;  // not owned

protected:
  // The mat view's owner: the workspace whose undo history records the edits.
  CDV_VrimMatOwner* Workspace() const;
};

// The bend weight of a segment grabbed at t: how much of the motion the second control point
// takes (0 up to t = 1/6, 1 from t = 5/6, a smooth cubic blend in between).
double NodeSegmentBendWeight(double t);
// The two control point displacements that bend a cubic grabbed at t through a pointer moved by
// (dx, dy). The parameter is kept within [0.05, 0.95] so the ends never divide by almost 0.
// False (outputs untouched) when a result is not finite.
bool NodeSegmentBendMoves(double t, double dx, double dy, double& c1x, double& c1y, double& c2x, double& c2y);

class CDV_VrimToolUI_ArrowNode : public CDV_VrimToolUI
{
public:
  // Drag modes of the tool.
  static constexpr int64_t kDragNone = 0;
  static constexpr int64_t kDragNode = 14;
  static constexpr int64_t kDragSegment = 15;
  static constexpr int64_t kDragBand = 16;
  // Undo names (string ids).
  static constexpr int kUndoMoveNodes = 4056;
  static constexpr int kUndoBendSegment = 4061;
  static constexpr int kUndoAddNode = 4046;
  static constexpr int kUndoDeleteNodes = 4058;
  // Cursor kinds.
  static constexpr int32_t kCursorIdle = 2;
  static constexpr int32_t kCursorSegment = 3;
  static constexpr int32_t kCursorNode = 4;

  // The host is taken over; null uses the default host.
  CDV_VrimToolUI_ArrowNode(CDV_VrimControlMatUI* matView, std::unique_ptr<CDV_VrimNodeToolHost> host = nullptr);
  ~CDV_VrimToolUI_ArrowNode() override;

  // Before another tool, an undo or a redo: a drag still open is recorded and the hovered node
  // forgotten (the objects may change under the tool).
  void EndEdit() override;
  void Suspend() override { ForgetHover(); }
  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnContextClick(int64_t, int64_t, uint64_t, double, double) override { return false; }
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnModifiersChanged(uint64_t modifiers) override;
  bool OnEscapeKey() override;
  bool OnForwardDeleteKey() override;
  bool OnLeftArrowKey() override { return Nudge(-1, 0); }
  bool OnRightArrowKey() override { return Nudge(1, 0); }
  bool OnUpArrowKey() override { return Nudge(0, -1); }
  bool OnDownArrowKey() override { return Nudge(0, 1); }
  bool SelectAll() override;
  void EndTemporary() override;
  // The hovered node (pure blue when selected, grey otherwise) and the node rubber band.
  void DrawOverlay(CDV_DrawContext* context) override;

  // The hit tolerances (hit-test distances, path units) at the current zoom.
  double GetNodeTolerance() const;
  double GetSegmentTolerance() const;
  // The tolerances above zoom 1 (1.9 each unless changed).
  void SetHighZoomTolerances(double node, double segment) { m_dHighZoomNode = node, m_dHighZoomSegment = segment; }

  int64_t GetDragMode() const { return m_nDragMode; }
  CDV_VrimNodeToolHost& GetHost() { return *m_pHost; }
  CDV_VrimPathPoint* GetHoverNode() const { return m_pHoverNode; }
  bool IsHoveringSegment() const { return m_bHoverSegment; }

private:
  CDV_VrimNodeSelection* Nodes() const;
  // The draw tool's path when this tool sits right above the draw tool.
  CDV_VrimObject* DrawPathBelow() const;
  // The nearest node or segment under the point (inches), on the draw path or the page.
  bool HitTest(CDV_VrimObject* drawPath, double x, double y, CDV_VrimNodeHit& hit) const;
  void PressNode(const CDV_VrimNodeHit& hit, uint64_t modifiers);
  void PressSegment(const CDV_VrimNodeHit& hit, double x, double y);
  void StartBand(double x, double y);
  void DragNodes(double x, double y);
  void BendSegment(double x, double y);
  void Hover(double x, double y);
  // Ends a node or segment drag and records its undo step; the mat is redrawn.
  void FinishNodeDrag();
  void FinishBand(double x, double y);
  // Marks every selected object changed (once per drag).
  void MarkSelectionChanged();
  bool Nudge(int dx, int dy);
  void EndDragState();
  void ForgetHover();
  // The screen takes the scene and selection frame again, then this tool's feedback.
  void RestoreOverlay();

  std::unique_ptr<CDV_VrimNodeToolHost> m_pHost;
  std::unique_ptr<CDV_VrimNodeSelection> m_pNodeRecord;  // the tool's own record (the page's does the work)
  int64_t m_nDragMode = kDragNone;
  uint64_t m_nOptionAtPress = 0;
  bool m_bMoved = false;
  CDV_UndoAction* m_pUndo = nullptr;  // owned while pending
  CDV_VrimObject* m_pDrawPath = nullptr;  // not owned
  double m_dPressX = 0.0, m_dPressY = 0.0, m_dLastX = 0.0, m_dLastY = 0.0;  // inches
  // The segment being bent: the record, the parameter it was grabbed at and its control points
  // where the press found them.
  CDV_VrimSegmentHit m_Bend;
  double m_dBendT = 0.0;
  double m_adBendC1[2] = {0, 0}, m_adBendC2[2] = {0, 0};
  CDV_VrimPathPoint* m_pHoverNode = nullptr;
  CDV_VrimObject* m_pHoverObject = nullptr;  // the hovered node's object (not owned)
  bool m_bHoverSegment = false;
  double m_dHighZoomNode = 1.9, m_dHighZoomSegment = 1.9;
};

// Makes the node edit tool the mat views' tool of kind 1 (start-up).
void InstallNodeEditTool();
