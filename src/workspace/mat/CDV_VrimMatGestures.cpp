// The mat view's pass-through pointer events, the touchpad gestures of its native view and the
// temporary zoom that a gesture starts.
#include "workspace/mat/CDV_VrimControlMatUI.h"

// Records the pointer position even when it answers null, so the last position stays current
// during an output preview, when no tool receives events.
CDV_VrimToolUI* CDV_VrimControlMatUI::PassThroughTool(int64_t x, int64_t y)
{
  m_nPointerX = x, m_nPointerY = y;
  if (m_bOutputPreview)
    return nullptr;
  return m_pCurrentTool;
}

// Checks the point against the mat frame, edges included, before PassThroughTool runs; a point
// outside therefore leaves the recorded pointer position alone. The other forwarding methods here
// make no such check.
bool CDV_VrimControlMatUI::ForwardPointerEvent(int64_t x, int64_t y, uint64_t modifiers)
{
  if (x < 0 || y < 0 || !GetCurrentPage() || x > m_rcMatFrame.right || y > m_rcMatFrame.bottom)
    return false;
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  if (!tool)
    return false;
  // The current cursor's offset is added, so the tool works with the point the cursor marks and
  // not with the raw pointer position.
  const int64_t px = x + m_nHotX, py = y + m_nHotY;
  return tool->OnPointerEvent(px, py, modifiers, static_cast<double>(px), static_cast<double>(py));
}

bool CDV_VrimControlMatUI::ForwardClick(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  const int64_t px = x + m_nHotX, py = y + m_nHotY;
  return tool && tool->OnClick(px, py, modifiers, static_cast<double>(px), static_cast<double>(py));
}

bool CDV_VrimControlMatUI::ForwardRightMouseDown(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  const int64_t px = x + m_nHotX, py = y + m_nHotY;
  return tool && tool->OnContextClick(px, py, modifiers, static_cast<double>(px), static_cast<double>(py));
}

bool CDV_VrimControlMatUI::ForwardAltClick(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  const int64_t px = x + m_nHotX, py = y + m_nHotY;
  return tool && tool->OnAltClick(px, py, modifiers, static_cast<double>(px), static_cast<double>(py));
}

bool CDV_VrimControlMatUI::ForwardGestureBegin(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  return tool && tool->OnGestureBegin(x + m_nHotX, y + m_nHotY, modifiers);
}

bool CDV_VrimControlMatUI::ForwardGestureEnd(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  // The tool that ran the gesture hears of its end before the swap below; the saved tool would
  // otherwise get an end without a beginning.
  const bool handled = tool && tool->OnGestureEnd(x + m_nHotX, y + m_nHotY, modifiers);
  // Runs whether or not a tool handled the event, also in an output preview, so a temporary zoom
  // can't outlast its gesture.
  if (m_pZoomSavedTool) {
    m_pCurrentTool = m_pZoomSavedTool;
    m_pZoomSavedTool = nullptr;
  }
  return handled;
}

bool CDV_VrimControlMatUI::ForwardMagnify(int64_t x, int64_t y, uint64_t modifiers, double magnification)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  return tool && tool->OnMagnify(x + m_nHotX, y + m_nHotY, modifiers, magnification);
}

bool CDV_VrimControlMatUI::ForwardMagnifyEnd(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  return tool && tool->OnMagnifyEnd(x + m_nHotX, y + m_nHotY, modifiers);
}

bool CDV_VrimControlMatUI::ForwardRotateBegin(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  return tool && tool->OnRotateBegin(x + m_nHotX, y + m_nHotY, modifiers);
}

bool CDV_VrimControlMatUI::ForwardRotateEnd(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  return tool && tool->OnRotateEnd(x + m_nHotX, y + m_nHotY, modifiers);
}

bool CDV_VrimControlMatUI::ForwardRotate(int64_t x, int64_t y, uint64_t modifiers, double degrees)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  return tool && tool->OnRotate(x + m_nHotX, y + m_nHotY, modifiers, degrees);
}

bool CDV_VrimControlMatUI::ForwardRotateFinish(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* tool = PassThroughTool(x, y);
  return tool && tool->OnRotateFinish(x + m_nHotX, y + m_nHotY, modifiers);
}

void CDV_VrimControlMatUI::SimulatePress(int64_t x, int64_t y, int64_t word, uint64_t modifiers)
{
  // Stored before the events are sent, so that it is already in place when the handlers run.
  m_nSimulatedWord = word;
  // The move comes first, as with a real pointer, which has to reach a point before it presses
  // there.
  OnMouseMove(x, y, modifiers);
  OnMouseDown(x, y, modifiers);
}

void CDV_VrimControlMatUI::SimulateMove(int64_t x, int64_t y, int64_t word, uint64_t modifiers)
{
  m_nSimulatedWord = word;
  OnMouseMove(x, y, modifiers);
}

void CDV_VrimControlMatUI::SimulateRelease(int64_t x, int64_t y, uint64_t modifiers)
{
  OnMouseUp(x, y, modifiers);
}

void CDV_VrimControlMatUI::BeginTemporaryZoom(int64_t x, int64_t y, uint64_t modifiers)
{
  CDV_VrimToolUI* zoom = GetTool(kDV_ToolZoom);
  // A zoom already under way is left alone: a second start would save the zoom tool itself as the
  // tool to go back to.
  if (m_pZoomSavedTool || !zoom || m_bOutputPreview)
    return;
  m_nPointerX = x, m_nPointerY = y;
  m_pZoomSavedTool = m_pCurrentTool;
  m_pCurrentTool = zoom;
  zoom->OnGestureBegin(x + m_nHotX, y + m_nHotY, modifiers);
}

void CDV_VrimControlMatUI::OnGestureBegin(int64_t x, int64_t y, uint64_t modifiers)
{
  m_dPinchRest = 0.0;
  // The current tool has the first claim on the gesture; the temporary zoom starts only when it
  // declines.
  if (!GetCurrentPage() || ForwardGestureBegin(x, y, modifiers))
    return;
  BeginTemporaryZoom(x, y, modifiers);
}

void CDV_VrimControlMatUI::OnMagnifyGesture(int64_t x, int64_t y, uint64_t modifiers, double magnification)
{
  // Without a temporary zoom an unhandled magnification is dropped, not turned into steps.
  if (ForwardMagnify(x, y, modifiers, magnification) || !m_pZoomSavedTool)
    return;
  // The zoom tool left the step: the view zooms like the wheel, one step per tenth.
  m_dPinchRest += magnification;
  constexpr double kStep = 0.1;
  constexpr double kSlack = 1e-9;  // sums of tenths are not exact
  // The remainder carries over to the next event: 0.25 gives two steps and leaves 0.05, and a
  // following -0.2 makes -0.15, which is one step out with -0.05 left. The slack matters for 0.3,
  // where taking 0.1 off twice leaves slightly less than 0.1 and the third step would be missed.
  while (m_dPinchRest >= kStep - kSlack) {
    m_dPinchRest -= kStep;
    OnWheelZoom(1);
  }
  while (m_dPinchRest <= -kStep + kSlack) {
    m_dPinchRest += kStep;
    OnWheelZoom(-1);
  }
}

void CDV_VrimControlMatUI::OnRotateGesture(int64_t x, int64_t y, uint64_t modifiers, double degrees)
{
  // The answer is ignored, since the view has no rotation of its own to fall back on.
  ForwardRotate(x, y, modifiers, degrees);
}

void CDV_VrimControlMatUI::OnGestureEnd(int64_t x, int64_t y, uint64_t modifiers)
{
  // Must precede the gesture end, which puts the saved tool back; in the other order the zoom tool
  // would miss the end of its magnification.
  ForwardMagnifyEnd(x, y, modifiers);
  ForwardGestureEnd(x, y, modifiers);
  m_dPinchRest = 0.0;
}
