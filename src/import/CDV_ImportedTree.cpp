#include "import/CDV_ImportedTree.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/objects/CDV_VrimObjectRange.h"
#include "document/CDV_VrimPathList.h"

namespace {

// Runs `visit` on each child with the child detached from `parent` meanwhile.
template <typename Visit>
void ForEachDetachedChild(CDV_VrimObject* parent, Visit visit)
{
  std::vector<CDV_VrimObject*> children;
  children.swap(parent->m_vecChildren);
  for (CDV_VrimObject* child : children)
  {
    child->SetParent(nullptr);
    visit(child);
    child->SetParent(parent);
  }
  children.swap(parent->m_vecChildren);
}

}  // namespace

void UniteImportedChildBounds(CDV_VrimObject* o)
{
  if (o->m_vecChildren.empty())
    return;
  CDV_VrimParentBoundsBatch::SettleOwnBounds(o);
  // The union RecomputeBoundsFromChildren takes: children without a control rectangle do not
  // count.
  bool any = false;
  CDV_Box2d control, exact;
  for (CDV_VrimObject* child : o->m_vecChildren)
  {
    const CDV_Box2d& c = child->GetControlBounds();
    if (IsEmptyRect(c))
      continue;
    const CDV_Box2d& e = child->GetBoundsInternal();
    if (!any)
    {
      control = c;
      exact = e;
      any = true;
      continue;
    }
    control = {std::min(control.minX, c.minX), std::min(control.minY, c.minY), std::max(control.maxX, c.maxX),
               std::max(control.maxY, c.maxY)};
    exact = {std::min(exact.minX, e.minX), std::min(exact.minY, e.minY), std::max(exact.maxX, e.maxX),
             std::max(exact.maxY, e.maxY)};
  }
  o->m_rcControlBounds = any ? control : CDV_Box2d();
  o->m_rcBounds = any ? exact : CDV_Box2d();
}

void RefreshImportedBounds(CDV_VrimObject* o)
{
  if (o->GetChildCount() == 0)
  {
    o->RecomputeBoundsFromPaths();
    return;
  }
  ForEachDetachedChild(o, [](CDV_VrimObject* child) { RefreshImportedBounds(child); });
  UniteImportedChildBounds(o);
}

int64_t LeaveOutOfRangeAndRefreshBounds(CDV_VrimObject* parent, const CDV_VrimObjectRange& range)
{
  // The walk of CDV_VrimObjectRange::LeaveOutChildren; each object is measured once it has been
  // judged and what it holds is done with, while its points are at hand.
  std::vector<CDV_VrimObject*> gone;
  int64_t count = 0;
  for (int64_t i = 0; i < parent->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = parent->GetChild(i);
    if (!child)
      continue;
    if (!range.OwnNumbersInRange(child))
    {
      gone.push_back(child);
      count += std::max<int64_t>(1, CDV_VrimObjectRange::CountLeaves(child));
      continue;
    }
    if (child->GetChildCount() == 0)
    {
      // Out of its container meanwhile, so that the container's union is not taken for it.
      child->SetParent(nullptr);
      child->RecomputeBoundsFromPaths();
      child->SetParent(parent);
      continue;
    }
    const int64_t inside = LeaveOutOfRangeAndRefreshBounds(child, range);
    count += inside;
    if (inside > 0 && child->GetChildCount() == 0 && child->GetOwnPathList().GetSubpathCount() == 0)
      gone.push_back(child);
  }
  if (!gone.empty())
    parent->DeleteChildren(gone);
  if (parent->GetChildCount() == 0)
  {
    CDV_VrimObject* above = parent->GetParent();
    parent->SetParent(nullptr);
    parent->RecomputeBoundsFromPaths();
    parent->SetParent(above);
  }
  else
    UniteImportedChildBounds(parent);
  return count;
}

void AttachImportedChild(CDV_VrimObject* parent, CDV_VrimObject* child, int64_t index)
{
  std::vector<CDV_VrimObject*>& list = parent->m_vecChildren;
  child->SetParent(parent);
  if (index < 0 || index >= static_cast<int64_t>(list.size()))
    list.push_back(child);
  else
    list.insert(list.begin() + index, child);
}

void DetachImportedChild(CDV_VrimObject* child)
{
  CDV_VrimObject* parent = child->GetParent();
  if (!parent)
    return;
  // The child is nearly always the last one added: the search starts from the back, so moving
  // each new child of a large group costs no walk over the group.
  std::vector<CDV_VrimObject*>& list = parent->m_vecChildren;
  auto it = std::find(list.rbegin(), list.rend(), child);
  if (it != list.rend())
    list.erase(std::next(it).base());
  child->SetParent(nullptr);
}

void BakeImportedMatrix(CDV_VrimObject* o, const double m[9])
{
  if (o->m_nKind == kVrimKindImage)
    o->Transform(m, 4);
  else
    o->ApplyMatrix(m, 2);
}

void BakeImportedTree(CDV_VrimObject* o, const double m[9])
{
  if (o->GetChildCount() == 0)
  {
    BakeImportedMatrix(o, m);
    return;
  }
  ForEachDetachedChild(o, [m](CDV_VrimObject* child) { BakeImportedTree(child, m); });
}

void BakeAndRefreshImportedTree(CDV_VrimObject* o, const double m[9])
{
  if (o->GetChildCount() == 0)
  {
    if (o->m_nKind == kVrimKindShape)
      o->ApplyMatrix(m, 2 | 16);
    else
      BakeImportedMatrix(o, m);
    o->RecomputeBoundsFromPaths();
    return;
  }
  ForEachDetachedChild(o, [m](CDV_VrimObject* child) { BakeAndRefreshImportedTree(child, m); });
  UniteImportedChildBounds(o);
}

void BakeImportedTreeWithGradients(CDV_VrimObject* o, const double m[9])
{
  if (o->GetChildCount() == 0)
  {
    CDV_VrimGradient* gradient = nullptr;
    o->GetGradient(gradient);
    if (gradient)
      gradient->Transform(m, 4);
    BakeImportedMatrix(o, m);
    return;
  }
  ForEachDetachedChild(o, [m](CDV_VrimObject* child) { BakeImportedTreeWithGradients(child, m); });
}

CDV_ImportMatrix MultiplyImportMatrices(const CDV_ImportMatrix& a, const CDV_ImportMatrix& b)
{
  CDV_ImportMatrix r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i * 3 + j] = a[i * 3] * b[j] + a[i * 3 + 1] * b[3 + j] + a[i * 3 + 2] * b[6 + j];
  return r;
}

bool IsFiniteImportMatrix(const CDV_ImportMatrix& m)
{
  return std::all_of(m.begin(), m.end(), [](double v) { return std::isfinite(v); });
}
