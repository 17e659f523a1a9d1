// Object state flags: selection, visibility, lock and clip mode, with their rules for subtrees
// and for the objects an object generates for itself (dash, lattice and rhinestone objects).
// Selection is not a document change; visibility, lock and clip changes are counted.
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/objects/CDV_VrimVisibleArea.h"

bool CDV_VrimObject::IsSelected()
{
  if (Rare().m_pFillOwner)
    return Rare().m_pFillOwner->IsSelected();
  return m_bSelected != 0;
}

void CDV_VrimObject::SetSelected(bool selected, bool withChildren)
{
  m_bSelected = selected ? 1 : 0;
  if (Rare().m_pDash)
    Rare().m_pDash->SetSelected(selected, false);
  if (Rare().m_pLatticeObject)
    Rare().m_pLatticeObject->SetSelected(selected, false);
  if (Rare().m_pRhinestoneObject)
    Rare().m_pRhinestoneObject->SetSelected(selected, false);
  if (withChildren)
    for (CDV_VrimObject* child : m_vecChildren)
      child->SetSelected(selected, true);
}

void CDV_VrimObject::ToggleVisible()
{
  if (m_bVisible == 0 && !IsVisibleInTree())
    return;
  m_bVisible = m_bVisible ? 0 : 1;
  ++g_nChangeCount;
  for (CDV_VrimObject* child : m_vecChildren)
    child->ToggleVisible();
}

void CDV_VrimObject::SetLocked(bool locked)
{
  const uint8_t value = locked ? 1 : 0;
  if (value != m_bLocked)
  {
    m_bLocked = value;
    ++g_nChangeCount;
  }
  for (CDV_VrimObject* child : m_vecChildren)
    child->SetLocked(locked);
}

void CDV_VrimObject::ToggleLocked()
{
  m_bLocked = m_bLocked ? 0 : 1;
  ++g_nChangeCount;
  for (CDV_VrimObject* child : m_vecChildren)
    child->ToggleLocked();
}

int CDV_VrimObject::GetClip(int& out)
{
  out = m_nClip;
  return 0;
}

void CDV_VrimObject::SetClip(int clip)
{
  if (clip == m_nClip)
    return;
  m_nClip = clip;
  ++g_nChangeCount;
  // What the container shows, and so its rectangles, follow its clip.
  if (!m_vecChildren.empty() && !CDV_VrimParentBoundsBatch::DeferOwnBounds(this))
  {
    UniteChildBounds();
    UpdateParentBounds();
  }
}
