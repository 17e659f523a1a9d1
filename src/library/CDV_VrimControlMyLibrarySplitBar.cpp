/*
 * Turns mouse drags on a divider into horizontal moves reported to an owner. A press stores the
 * point and sets m_nSplitDragging, drag steps send the distance since the last step, and the
 * release clears the flag. BeginDrag, Drag and EndDrag pass into the same handlers.
 */
#include "library/internal/CDV_VrimControlMyLibrarySplitBar.h"

CDV_VrimControlMyLibrarySplitBar::CDV_VrimControlMyLibrarySplitBar(CDV_VrimMyLibrarySplitOwner* owner)
    : CDV_ControlSplitBar(1), m_pSplitOwner(owner)
{
}

CDV_VrimControlMyLibrarySplitBar::~CDV_VrimControlMyLibrarySplitBar() = default;

bool CDV_VrimControlMyLibrarySplitBar::OnInit()
{
  const bool loaded = CDV_ControlSplitBar::OnInit();
  m_nHeight = GetHeight();
  return loaded;
}

bool CDV_VrimControlMyLibrarySplitBar::InMargins(int64_t x) const
{
  // With no owner the width counts as 0, and a positive margin then refuses each x.
  const int64_t width = m_pSplitOwner != nullptr ? m_pSplitOwner->GetSplitAreaWidth() : 0;
  return x < kVrimSplitEdgeMargin || x > width - kVrimSplitEdgeMargin;
}

bool CDV_VrimControlMyLibrarySplitBar::OnMouseDownAt(int64_t x, int64_t y, uint64_t flags, int64_t clickCount)
{
  if (InMargins(x) || clickCount == 2)
    return false;
  OnSplitMouseDown(x, y, flags);
  return true;
}

void CDV_VrimControlMyLibrarySplitBar::OnMouseDraggedTo(int64_t x, int64_t y, uint64_t flags)
{
  // A step in the margins leaves m_nLastX alone. If it was 100, the next step outside at 120
  // reports the full 20.
  if (InMargins(x))
    return;
  OnSplitMouseDragged(x, y, flags);
}

int64_t CDV_VrimControlMyLibrarySplitBar::OnSplitMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  m_nLastX = x;
  m_nLastY = y;
  m_nSplitDragging = 1;
  return 0;
}

int64_t CDV_VrimControlMyLibrarySplitBar::OnSplitMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  m_nSplitDragging = 0;
  return 0;
}

int64_t CDV_VrimControlMyLibrarySplitBar::OnSplitMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  // Without an accepted press m_nLastX would be out of date.
  if (m_nSplitDragging == 0)
    return 0;
  const int64_t delta = x - m_nLastX;
  m_nLastX = x;
  m_nLastY = y;
  if (m_pSplitOwner != nullptr && delta != 0)
    m_pSplitOwner->OnSplitBarDragged(delta);
  return 0;
}

bool CDV_VrimControlMyLibrarySplitBar::BeginDrag(int64_t x, int64_t y)
{
  // The native view hands on no second press of a double click.
  return OnMouseDownAt(x, y, 0, 1);
}

int64_t CDV_VrimControlMyLibrarySplitBar::Drag(int64_t x, int64_t y, uint64_t modifiers)
{
  OnMouseDraggedTo(x, y, modifiers);
  return 0;
}

int64_t CDV_VrimControlMyLibrarySplitBar::EndDrag(int64_t x, int64_t y, uint64_t modifiers)
{
  // No margin test here, so a release inside the margins still ends the drag.
  return OnSplitMouseUp(x, y, modifiers);
}
