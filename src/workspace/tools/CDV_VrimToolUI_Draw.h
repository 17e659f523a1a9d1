// The Bezier pen of the mat view (tool kind 9). The user builds a path anchor by anchor: a click
// places a corner, a drag pulls out the handles of a symmetric node; a click on the first anchor
// closes the subpath, Return finishes it (closed with Shift or the constrain option), Escape and
// Delete finish it open. A press on an open end of an existing path continues that path; with
// Option a press adds an anchor on an outline or deletes a middle anchor. While drawing, a press
// on the last anchor makes it a cusp and one on another anchor deletes it.
//
// The path being drawn is an ordinary shape named "<path>" without fill on the current page; the
// document's tool data keeps it (and the click count) so that a temporary tool can cover the pen
// and hand drawing back. Every press that changes the path is one undo step. Positions are
// inches; the path keeps path units (96 to the inch).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "document/CDV_VrimSnapIndex.h"
#include "geometry/CDV_Point.h"
#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_UndoAction_Vrim;
class CDV_VrimObject;
class CDV_VrimPathPoint;

// The mat view's drag kind of the pen's handle drag.
constexpr int64_t kDV_PenDragState = 13;

// The pointer position on the grid: each coordinate truncated toward zero to a multiple of the
// step (no change for a step of 0 or less).
CDV_Point PenGridPoint(const CDV_Point& p, double step);
// The constrained pen point: the direction from the current point to the raw (unsnapped) point
// rounded to a multiple of 45 degrees (22.5 rounds up), at the distance of the prepared point.
CDV_Point ConstrainPenPoint(const CDV_Point& current, const CDV_Point& raw, const CDV_Point& prepared);

class CDV_VrimToolUI_Draw : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_Draw(CDV_VrimControlMatUI* matView);
  ~CDV_VrimToolUI_Draw() override;

  void EndEdit() override;
  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnDoubleClick(int64_t, int64_t, uint64_t, double, double) override { return false; }
  bool OnModifiersChanged(uint64_t modifiers) override;
  bool OnEnterKey() override;
  bool OnReturnKey() override { return OnEnterKey(); }
  bool OnEscapeKey() override;
  bool OnForwardDeleteKey() override { return OnEscapeKey(); }
  bool OnLeftArrowKey() override { return Nudge(-1, 0); }
  bool OnRightArrowKey() override { return Nudge(1, 0); }
  bool OnUpArrowKey() override { return Nudge(0, -1); }
  bool OnDownArrowKey() override { return Nudge(0, 1); }
  void Suspend() override;
  void Resume() override;
  void OnLastRelease() override;
  void OnUndo() override {}

  // The path being drawn (null when nothing is).
  CDV_VrimObject* GetDrawnPath() const;
  int64_t GetClickCount() const;

  bool m_bCloseArmed = false;
  bool m_bOnCurrentAnchor = false;
  bool m_bContinuing = false;
  int64_t m_nDragOffsetX = 0;
  int64_t m_nDragOffsetY = 0;
  bool m_bSnapMarkShown = false;

private:
  // What a suspension keeps: the path and the last three points of its first subpath.
  struct SuspendRecord
  {
    CDV_VrimObject* path = nullptr;
    CDV_Point last[3];
  };

  bool IsConstrainOn() const;
  // The pointer in inches after the grid (and, while drawing with the constraint, the 45-degree
  // rule).
  CDV_Point PreparePoint(const CDV_Point& raw, bool constrain) const;
  CDV_Point ViewPoint(double fx, double fy) const;
  void SetDrawnPath(CDV_VrimObject* path);
  void SetClickCount(int64_t count);
  bool PressIdle(const CDV_Point& raw);
  bool PressDrawing(const CDV_Point& raw);
  void BeginHandleDrag(const CDV_Point& prepared, bool created);
  void HandleDrag(double fx, double fy);
  void Hover(const CDV_Point& raw);
  // One undo step around an edit: of the path (its path item, or its page when it has several
  // subpaths), or with null of the whole page.
  void EditDrawnPath(int description, CDV_VrimObject* path, const std::function<void()>& edit);
  // Finishing (keys, EndEdit): ends the subpath, removes a path of fewer than two nodes, resets.
  void Finish(bool close);
  void ResetDrawingState(bool repaint);
  // Opens the pending step: a page snapshot, or item mode.
  void OpenPending(int description, bool pageSnapshot);
  // Item mode: the path's subpath before the step (its after state is taken at the commit).
  void RecordPath(CDV_VrimObject* path);
  void OpenPathStep(int description, CDV_VrimObject* path);
  void CommitPending();
  void DiscardPending();
  bool Nudge(int dx, int dy);
  void FullRepaint();
  void DragPaint();
  // The scene with the object (if any) drawn over it and, when asked, the snap lines of the
  // last prepared point.
  void HoverPaint(CDV_VrimObject* object, uint32_t flags, int colour, bool snapLines);

  std::unique_ptr<SuspendRecord> m_pSuspend;
  CDV_UndoAction_Vrim* m_pPending = nullptr;  // owned until handed to the workspace
  uint64_t m_nPendingFlags = 0;  // its snapshot flags
  mutable CDV_VrimSnapResult m_LastSnap;  // of the last prepared point
};

// Registers the pen with the mat view's tool classes.
void RegisterDrawTool();
