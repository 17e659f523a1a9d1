/*
 * Supplies the default answers of a tool, where every event handler returns false so that a
 * derived tool overrides just the events it uses, and counts down the references taken by Retain.
 */
#include "workspace/CDV_VrimToolUI.h"

bool CDV_VrimToolUI::OnMouseDown(int64_t, int64_t, uint64_t, double, double)
{
  return false;
}

bool CDV_VrimToolUI::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  return false;
}

bool CDV_VrimToolUI::OnMouseMove(int64_t, int64_t, uint64_t, double, double)
{
  return false;
}

bool CDV_VrimToolUI::OnContextClick(int64_t, int64_t, uint64_t, double, double)
{
  return false;
}

bool CDV_VrimToolUI::OnDoubleClick(int64_t, int64_t, uint64_t, double, double)
{
  return false;
}

bool CDV_VrimToolUI::OnModifiersChanged(uint64_t)
{
  return false;
}

bool CDV_VrimToolUI::OnCharacter(const CDV_KeyEvent&)
{
  return false;
}

bool CDV_VrimToolUI::OnTabKey(uint64_t)
{
  return false;
}

void CDV_VrimToolUI::Release()
{
  // After two Retain calls, the first Release leaves 1 and the second reaches 0 and calls
  // OnLastRelease; a third stays at 0 without calling it again. The count is cleared before the
  // hook, so the hook already sees 0. Nothing is deleted here.
  if (m_nRefCount == 1) {
    m_nRefCount = 0;
    OnLastRelease();
  } else if (m_nRefCount < 1) {
    m_nRefCount = 0;
  } else {
    --m_nRefCount;
  }
}
