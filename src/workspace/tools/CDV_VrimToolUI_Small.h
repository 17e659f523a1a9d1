// Four small tools of the mat view: the hand scrolls the view by dragging; the knife draws a
// straight cut line and splits every object it crosses; the eyedropper takes the fill and
// stroke of the object under the pointer for the selection; the replace-colour tool picks the
// fill of the object under the pointer as the replace-colour section's source fill. None keeps
// state of its own: their drags live in the mat view's drag record.
#pragma once

#include <cstdint>

#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_VrimObject;

// The drag states of these tools.
constexpr int64_t kDV_HandDragState = 11;
constexpr int64_t kDV_SampleDragState = 18;
constexpr int64_t kDV_KnifeDragState = 22;

class CDV_VrimToolUI_Hand : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_Hand(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolHand) {}

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // While dragging, the view scrolls by the pointer's motion since the last event, the other
  // way round, each coordinate kept within its scroll range.
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // With Command: the select tool over a hand the user chose, the zoom tool over a hand pushed
  // over the select or node tool; false otherwise.
  bool OnModifiersChanged(uint64_t modifiers) override;
};

class CDV_VrimToolUI_Cut : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_Cut(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolCut) {}

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // The line from the press to the pointer, with Shift turned to a multiple of 45 degrees at
  // the same length, dashed in red.
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // Release and Escape make the cut.
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnEscapeKey() override;

  // Selects what the line crosses and splits it as one undo step; the number of subpaths cut
  // (0: nothing crossed or cut, and no step).
  int64_t MakeCut();
  // The line's end for a pointer at (x, y), inches.
  void LineEnd(double x, double y, double& ex, double& ey) const;

private:
  void FinishCut();
};

// The eyedropper and the replace-colour tool: press, drag and release sample the object under
// the pointer (the event point carries the dropper cursor's offset).
class CDV_VrimToolUI_EyeDropper : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_EyeDropper(CDV_VrimControlMatUI* matView, int32_t kind = kDV_ToolEyeDropper)
      : CDV_VrimToolUI(matView, kind) {}

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;

  // Samples at the point (inches): preview (apply false) or apply.
  virtual void Sample(double x, double y, bool apply);
  // The object under the point (inches), or null.
  CDV_VrimObject* HitObject(double x, double y) const;
};

class CDV_VrimToolUI_ReplaceColor : public CDV_VrimToolUI_EyeDropper
{
public:
  explicit CDV_VrimToolUI_ReplaceColor(CDV_VrimControlMatUI* matView)
      : CDV_VrimToolUI_EyeDropper(matView, kDV_ToolReplaceColor) {}

  // The object under the point gives its fill to the replace-colour section; nothing in the
  // document changes.
  void Sample(double x, double y, bool apply) override;
};

// Registers the four tools with the mat view's tool classes.
void RegisterSmallTools();
