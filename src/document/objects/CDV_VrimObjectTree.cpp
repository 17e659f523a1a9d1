// The object tree: the child list, z-order moves, kind tests, walks up the tree, collecting and
// the path object through which an object can serve as a path.
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "document/internal/objects/CDV_VrimChildRemovalRun.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// Layout mode of a text object that follows a path.
const int kTextModeOnPath = 2;

void GrowRect(CDV_Box2d& box, const CDV_Box2d& other)
{
  box.minX = std::min(box.minX, other.minX);
  box.minY = std::min(box.minY, other.minY);
  box.maxX = std::max(box.maxX, other.maxX);
  box.maxY = std::max(box.maxY, other.maxY);
}

// True when `outer` holds `inner`; an empty `inner` is held by anything.
bool Holds(const CDV_Box2d& outer, const CDV_Box2d& inner)
{
  if (IsEmptyRect(inner))
    return true;
  return !IsEmptyRect(outer) && outer.minX <= inner.minX && outer.minY <= inner.minY && outer.maxX >= inner.maxX &&
         outer.maxY >= inner.maxY;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Child list

void CDV_VrimObject::SetParent(CDV_VrimObject* parent)
{
  m_pParent = parent;
}

bool CDV_VrimObject::InsertChild(CDV_VrimObject* child, int64_t index)
{
  if (!child)
    return false;
  // Every listed child names this object as its parent, so only such a child needs the search
  // of the list (filling a container with N new objects then costs N steps, not N squared).
  if (child->m_pParent == this && IndexOfChild(child) >= 0)
    return true;
  // The tree stays a tree: an object never becomes its own ancestor, and a child listed by
  // another container must leave it first.
  if (child == this || child->IsAncestorOf(this))
    return false;
  if (child->m_pParent && child->m_pParent != this && child->m_pParent->IndexOfChild(child) >= 0)
    return false;

  if (child->m_nKind == kVrimKindClippingGroup)
    SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, child);
  if (!IsFolderKind() && m_nKind != kVrimKindRoot)
    child->SetLayerColorRecursive(m_clrLayer);
  child->SetParent(this);
  child->SetPageRecursive(m_pPage);

  // A print-and-cut pair counts other rectangles in a union than the ones a new child adds, so
  // a union still waiting from a removal is taken before the pair joins, as it was at once.
  if (child->IsPrintCutGroup() && CDV_VrimParentBoundsBatch::SettleOwnBounds(this))
    BoundsAfterRemovalNow();
  if (index < 0)
    index = 0;
  if (index >= GetChildCount())
    m_vecChildren.push_back(child);
  else
    m_vecChildren.insert(m_vecChildren.begin() + index, child);

  if (VrimIsClipContainer(this))
  {
    // What a clipped container shows depends on all of its children: measured again whole.
    child->RecomputeBoundsFromChildren();
    if (!CDV_VrimParentBoundsBatch::DeferOwnBounds(this))
    {
      UnionOfChildren(m_rcControlBounds, m_rcBounds, true);
      UpdateParentBounds();
    }
  }
  else if (!(child->IsContainerKind() && child->m_vecChildren.empty()))
  {
    // The bounds are the union of the children's: the new child's subtree is brought up to
    // date and the union grows by it alone, so that filling a container with N objects
    // costs N steps rather than N squared.
    child->RecomputeBoundsFromChildren();
    const CDV_Box2d& control = child->GetControlBounds();
    const CDV_Box2d oldControl = m_rcControlBounds, oldExact = m_rcBounds;
    if (m_vecChildren.size() == 1 || IsEmptyRect(m_rcControlBounds))
    {
      const bool counts = !IsEmptyRect(control);
      m_rcControlBounds = counts ? control : CDV_Box2d();
      m_rcBounds = counts ? child->GetBoundsInternal() : CDV_Box2d();
    }
    else if (!IsEmptyRect(control))
    {
      GrowRect(m_rcControlBounds, control);
      GrowRect(m_rcBounds, child->GetBoundsInternal());
    }
    // Filling a group among many siblings would otherwise take the parent's union over all
    // of them for every new child.
    if (Holds(m_rcControlBounds, oldControl) && Holds(m_rcBounds, oldExact))
      GrowParentBounds();
    else
      UpdateParentBounds();
  }
  Invalidate();
  return true;
}

void CDV_VrimObject::GrowParentBounds()
{
  CDV_VrimObject* node = this;
  for (CDV_VrimObject* parent = m_pParent; parent; node = parent, parent = parent->m_pParent)
  {
    if (CDV_VrimParentBoundsBatch::Defer(parent, true))
      return;
    // The union reads a child's control rectangle through GetControlBounds: only a child
    // whose rectangle that is can be added as it stands.
    const CDV_Box2d& control = node->GetControlBounds();
    if (&control != &node->m_rcControlBounds)
    {
      node->UpdateParentBounds();
      return;
    }
    if (IsEmptyRect(control))
      return;
    if (IsEmptyRect(parent->m_rcControlBounds))
    {
      parent->m_rcControlBounds = control;
      parent->m_rcBounds = node->m_rcBounds;
    }
    else
    {
      GrowRect(parent->m_rcControlBounds, control);
      GrowRect(parent->m_rcBounds, node->m_rcBounds);
    }
  }
}

bool CDV_VrimObject::AddChild(CDV_VrimObject* child)
{
  return InsertChild(child, GetChildCount());
}

bool CDV_VrimObject::RemoveFromParent()
{
  if (!m_pParent)
    return false;
  return m_pParent->RemoveChild(this, false, nullptr);
}

bool CDV_VrimObject::RemoveChild(CDV_VrimObject* child, bool deleteChild, int64_t* outIndex)
{
  if (!child)
    return false;
  const bool clipping = child->m_nKind == kVrimKindClippingGroup;
  // Within a removal run the list is compacted once, when the run ends, and the rectangles and
  // change marks follow then.
  int64_t i = -1;
  const bool deferred = CDV_VrimChildRemovalRun::Remove(this, child, i);
  if (!deferred)
    i = IndexOfChild(child);
  if (i >= 0)
  {
    if (!deferred)
      m_vecChildren.erase(m_vecChildren.begin() + i);
    if (deleteChild)
    {
      child->m_pParent = nullptr;
      delete child;
    }
    else
    {
      double M[9];
      SetIdentityMatrix(M);
      GetAncestorMatrix(this, M);
      child->Transform(M, 4);
      child->SetParent(nullptr);
    }
    if (outIndex)
      *outIndex = i;
    if (!deferred)
      BoundsAfterRemoval();
  }
  if (!deferred)
  {
    Invalidate();
    RefreshParentBounds();
  }
  if (clipping)
    SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
  return true;
}

void CDV_VrimObject::BoundsAfterRemoval()
{
  // Inside a bounds batch the union over the remaining children is taken once, when the batch
  // closes: removing many children of a large page one by one would otherwise union the page
  // again for every one.
  if (!m_vecChildren.empty() && CDV_VrimParentBoundsBatch::DeferOwnBounds(this))
    return;
  BoundsAfterRemovalNow();
}

void CDV_VrimObject::BoundsAfterRemovalNow()
{
  CDV_VrimParentBoundsBatch::SettleOwnBounds(this);
  // The container's own rectangles no longer include the removed children.
  if (!m_vecChildren.empty())
  {
    CDV_Box2d control, exact;
    UnionOfChildren(control, exact, false);
    m_rcControlBounds = control;
    m_rcBounds = exact;
  }
  else if (m_pathList.GetSubpathCount() > 0)
  {
    m_rcControlBounds = m_pathList.m_rcControlBounds;
    m_rcBounds = m_pathList.m_rcBounds;
  }
  else
  {
    m_rcControlBounds = CDV_Box2d();
    m_rcBounds = CDV_Box2d();
  }
}

void CDV_VrimObject::DeleteChildren(const std::vector<CDV_VrimObject*>& children)
{
  if (children.empty())
    return;
  std::unordered_set<const CDV_VrimObject*> doomed(children.begin(), children.end());
  bool clipping = false;
  for (const CDV_VrimObject* child : doomed)
    clipping = clipping || (child && child->m_nKind == kVrimKindClippingGroup);
  std::vector<CDV_VrimObject*> kept;
  std::vector<CDV_VrimObject*> gone;
  kept.reserve(m_vecChildren.size());
  for (CDV_VrimObject* child : m_vecChildren)
    (doomed.count(child) ? gone : kept).push_back(child);
  m_vecChildren.swap(kept);
  for (CDV_VrimObject* child : gone)
  {
    child->m_pParent = nullptr;
    delete child;
  }
  if (!gone.empty())
    BoundsAfterRemoval();
  Invalidate();
  RefreshParentBounds();
  if (clipping)
    SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
}

void CDV_VrimObject::RemoveAllChildren(bool deleteChildren)
{
  if (!m_vecChildren.empty())
  {
    double M[9];
    SetIdentityMatrix(M);
    GetAncestorMatrix(this, M);
    std::vector<CDV_VrimObject*> children;
    children.swap(m_vecChildren);
    for (CDV_VrimObject* child : children)
    {
      if (deleteChildren)
      {
        child->m_pParent = nullptr;
        delete child;
      }
      else
      {
        child->Transform(M, 4);
        child->SetParent(nullptr);
      }
    }
  }
  SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
  CDV_VrimParentBoundsBatch::SettleOwnBounds(this);
  m_rcBoundsWithStroke = CDV_Box2d();
  m_rcBounds = CDV_Box2d();
  m_rcControlBounds = CDV_Box2d();
  m_vecChildren.clear();
  Invalidate();
  RefreshParentBounds();
}

void CDV_VrimObject::RemoveEmptyContainers(bool deleteChildren)
{
  const std::vector<CDV_VrimObject*> children = m_vecChildren;
  for (CDV_VrimObject* child : children)
  {
    if (!child->IsContainerKind())
      continue;
    if (child->m_vecChildren.empty())
      RemoveChild(child, deleteChildren, nullptr);
    else
      child->RemoveEmptyContainers(deleteChildren);
  }
}

bool CDV_VrimObject::ReplaceChild(CDV_VrimObject* oldChild, CDV_VrimObject* newObject)
{
  if (!oldChild || !newObject)
    return false;
  const int64_t i = IndexOfChild(oldChild);
  if (i < 0)
    return false;
  if (!InsertChild(newObject, i))
    return false;
  RemoveChild(oldChild, false, nullptr);
  return true;
}

int64_t CDV_VrimObject::IndexOfChild(const CDV_VrimObject* child)
{
  if (!child)
    return -1;
  return IndexOfChildPtr(child);
}

int64_t CDV_VrimObject::IndexOfChildPtr(const void* pointer)
{
  int64_t index = -1;
  if (CDV_VrimChildRemovalRun::IndexOf(this, pointer, index))
    return index;
  for (size_t i = 0; i < m_vecChildren.size(); ++i)
    if (static_cast<const void*>(m_vecChildren[i]) == pointer)
      return static_cast<int64_t>(i);
  return -1;
}

CDV_VrimObject* CDV_VrimObject::GetChild(int64_t index)
{
  if (index < 0 || index >= GetChildCount())
    return nullptr;
  return m_vecChildren[static_cast<size_t>(index)];
}

CDV_VrimObject* CDV_VrimObject::FindChildById(int64_t id, int64_t* outIndex)
{
  for (size_t i = 0; i < m_vecChildren.size(); ++i)
    if (m_vecChildren[i]->m_nId == id)
    {
      if (outIndex)
        *outIndex = static_cast<int64_t>(i);
      return m_vecChildren[i];
    }
  return nullptr;
}

namespace {

bool SubtreeHolds(const std::vector<CDV_VrimObject*>& children, const CDV_VrimObject* object)
{
  for (const CDV_VrimObject* child : children)
    if (child == object || SubtreeHolds(child->m_vecChildren, object))
      return true;
  return false;
}

}  // namespace

bool CDV_VrimObject::IsAncestorOf(const CDV_VrimObject* object)
{
  if (!object)
    return false;
  for (const CDV_VrimObject* a = object->m_pParent; a; a = a->m_pParent)
    if (a == this)
      return true;
  // The parent links may not be set yet on objects that a reader is still assembling; the
  // child lists decide then.
  return SubtreeHolds(m_vecChildren, object);
}

bool CDV_VrimObject::CanHaveChildren()
{
  return true;
}

CDV_VrimObject* CDV_VrimObject::GetClippingChild()
{
  return Rare().m_pClippingChild;
}

void CDV_VrimObject::UpdateTextOnPathLink()
{
  if (!m_pParent || m_pParent->m_nKind != kVrimKindTextOnPath)
    return;
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  if (hooks.relinkTextOnPath)
    hooks.relinkTextOnPath(m_pParent);
}

// ---------------------------------------------------------------------------------------------
// Z-order

bool CDV_VrimObject::MoveChildIndex(int64_t from, int64_t to)
{
  if (from == to)
    return false;
  CDV_VrimObject* child = m_vecChildren[static_cast<size_t>(from)];
  m_vecChildren.erase(m_vecChildren.begin() + from);
  m_vecChildren.insert(m_vecChildren.begin() + to, child);
  ++g_nChangeCount;
  return true;
}

void CDV_VrimObject::BringToFront()
{
  if (!m_pParent)
    return;
  const int64_t i = m_pParent->IndexOfChild(this);
  const int64_t last = m_pParent->GetChildCount() - 1;
  if (i >= 0 && i < last)
    m_pParent->MoveChildIndex(i, last);
}

void CDV_VrimObject::BringForward()
{
  if (!m_pParent)
    return;
  const int64_t i = m_pParent->IndexOfChild(this);
  const int64_t last = m_pParent->GetChildCount() - 1;
  if (i >= 0 && i < last)
    m_pParent->MoveChildIndex(i, i + 1);
}

void CDV_VrimObject::SendBackward()
{
  if (!m_pParent)
    return;
  const int64_t i = m_pParent->IndexOfChild(this);
  if (i >= 1)
    m_pParent->MoveChildIndex(i, i - 1);
}

void CDV_VrimObject::SendToBack()
{
  if (!m_pParent)
    return;
  const int64_t i = m_pParent->IndexOfChild(this);
  if (i >= 1)
    m_pParent->MoveChildIndex(i, 0);
}

int CDV_VrimObject::HideNamedParts()
{
  static const char* const kNames[] = {"Pieces", "Piece", "Embellishments", "Embellishment"};
  for (CDV_VrimObject* child : m_vecChildren)
    for (const char* name : kNames)
      if (std::strcmp(child->m_strName.GetBuffer(), name) == 0)
      {
        child->SetVisible(false);
        break;
      }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Kind tests

bool CDV_VrimObject::IsContainerKind() const
{
  return m_nKind == 1 || m_nKind == 16 || m_nKind == 19 || m_nKind == 23 || m_nKind == 24;
}

bool CDV_VrimObject::IsGroup()
{
  return false;
}

bool CDV_VrimObject::IsVectorKind()
{
  return !(m_nKind == kVrimKindRhinestone || m_nKind == kVrimKindImage || m_nKind == kVrimKindPierce);
}

bool CDV_VrimObject::CanBeCut()
{
  if (!IsVisible() || Rare().m_pPathObject || m_nCutDrawType == 4 || m_nCutDrawType == 9)
    return false;
  if (Rare().m_pRhinestoneObject)
    return Rare().m_pRhinestoneObject->CanBeCut();
  const CDV_VrimPathList* list = GetPathList(0xFFFF);
  return list && list->HasMultiPointSubpath();
}

bool CDV_VrimObject::IsPrintable()
{
  return IsVisible() && !Rare().m_pPathObject && m_nCutDrawType != 3 && m_nCutDrawType != 5;
}

bool CDV_VrimObject::HasStrokeToDraw()
{
  return IsVisible() && !Rare().m_pPathObject && GetPathList(0xFFFF) && m_nStrokeType != 0;
}

bool CDV_VrimObject::HasFillToDraw()
{
  return IsVisible() && !Rare().m_pPathObject && GetPathList(0xFFFF) && m_nFillType != 0;
}

bool CDV_VrimObject::IsRegionSelectable()
{
  return true;
}

// ---------------------------------------------------------------------------------------------
// Walks up the tree

CDV_VrimObject* CDV_VrimObject::GetTopLevelAncestor()
{
  if (!m_pParent || m_pParent->m_nKind == kVrimKindRoot)
    return nullptr;
  CDV_VrimObject* a = m_pParent;
  while (a->m_pParent && a->m_pParent->m_nKind != kVrimKindRoot)
    a = a->m_pParent;
  return a;
}

CDV_VrimObject* CDV_VrimObject::GetTopLevelGroup()
{
  if (!m_pParent || m_pParent->m_nKind == kVrimKindRoot || !m_pParent->IsGroup())
    return nullptr;
  return GetTopLevelAncestor();
}

CDV_VrimObject* CDV_VrimObject::GetEnclosingFolder()
{
  for (CDV_VrimObject* a = m_pParent; a; a = a->m_pParent)
    if (a->m_nKind == kVrimKindFolder)
      return a;
  return nullptr;
}

int64_t CDV_VrimObject::GetDepth()
{
  int64_t depth = 0;
  for (const CDV_VrimObject* a = m_pParent; a; a = a->m_pParent)
    if (a->m_nKind != kVrimKindRoot)
      ++depth;
  return depth;
}

CDV_VrimObject* CDV_VrimObject::GetPreviousSibling(int64_t* outIndex)
{
  if (!m_pParent)
    return nullptr;
  const int64_t i = m_pParent->IndexOfChild(this);
  if (i < 0)
    return nullptr;
  if (i == 0)
  {
    if (outIndex)
      *outIndex = 0;
    return nullptr;
  }
  if (outIndex)
    *outIndex = i - 1;
  return m_pParent->m_vecChildren[static_cast<size_t>(i - 1)];
}

bool CDV_VrimObject::GetTextOnPathPair(CDV_VrimObject** text, CDV_VrimObject** path)
{
  if (text)
    *text = nullptr;
  if (path)
    *path = nullptr;
  if (m_vecChildren.size() != 2)
    return false;
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  for (int i = 0; i < 2; ++i)
  {
    CDV_VrimObject* candidate = m_vecChildren[i];
    if (candidate->m_nKind == kVrimKindText && hooks.getTextMode && hooks.getTextMode(candidate) == kTextModeOnPath)
    {
      if (text)
        *text = candidate;
      if (path)
        *path = m_vecChildren[1 - i];
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Collecting

void CDV_VrimObject::CollectCuttable(std::vector<CDV_VrimObject*>& out)
{
  if (CanBeCut())
    out.push_back(this);
}

void CDV_VrimObject::CollectPrintable(std::vector<CDV_VrimObject*>& out)
{
  if (IsPrintable())
    out.push_back(this);
}

void CDV_VrimObject::CollectStroked(std::vector<CDV_VrimObject*>& out)
{
  if (HasStrokeToDraw())
    out.push_back(this);
}

void CDV_VrimObject::CollectFilled(std::vector<CDV_VrimObject*>& out)
{
  if (HasFillToDraw())
    out.push_back(this);
}

void CDV_VrimObject::CollectVisibleImages(std::vector<CDV_VrimObject*>& out)
{
  if (m_bVisible == 1 && m_nKind == kVrimKindImage)
    out.push_back(this);
}

void CDV_VrimObject::CollectVisible(std::vector<CDV_VrimObject*>& out)
{
  if (IsVisible())
    out.push_back(this);
}

void CDV_VrimObject::CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags)
{
  if ((!(flags & 1) || m_nKind != kVrimKindImage) && IsVisible())
    out.push_back(this);
}

void CDV_VrimObject::CollectLeaves(std::vector<CDV_VrimObject*>& out, int flags)
{
  if ((flags & 2) && IsLocked())
    return;
  if ((flags & 1) && !IsVisible())
    return;
  if (m_vecChildren.empty() || ((flags & 4) && VrimIsClipContainer(this)))
  {
    out.push_back(this);
    return;
  }
  for (CDV_VrimObject* child : m_vecChildren)
    child->CollectLeaves(out, flags);
}

void CDV_VrimObject::SortObjectPointers(std::vector<CDV_VrimObject*>& objects)
{
  std::sort(objects.begin(), objects.end(),
            [](const CDV_VrimObject* a, const CDV_VrimObject* b) { return a->m_nOrder < b->m_nOrder; });
}

// ---------------------------------------------------------------------------------------------
// Path object

bool CDV_VrimObject::HasSingleSubpath()
{
  const CDV_VrimPathList* list = GetPathList(0xFFFF);
  return list && list->GetSubpathCount() == 1;
}

bool CDV_VrimObject::EnsurePathObject(bool replace)
{
  if (!HasSingleSubpath())
    return false;
  if (Rare().m_pPathObject && !replace)
    return true;
  if (Rare().m_pPathObject)
  {
    delete Rare().m_pPathObject;
    SetRare(&CDV_VrimObjectRareFields::m_pPathObject, nullptr);
  }
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  if (!hooks.newPathObject)
    return false;
  SetRare(&CDV_VrimObjectRareFields::m_pPathObject, hooks.newPathObject(this));
  return Rare().m_pPathObject != nullptr;
}
