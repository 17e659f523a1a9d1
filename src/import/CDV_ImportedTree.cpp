#include "import/CDV_ImportedTree.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRange.h"
#include "document/objects/CDV_VrimVisibleArea.h"

namespace {

// Runs `visit` on each child with the child detached from `parent` meanwhile.
template <typename Visit>
void ForEachDetachedChild(CDV_VrimObject* parent, Visit visit)
{
  std::vector<CDV_VrimObject*> children;
  children.swap(parent->m_vecChildren);
  for (size_t i = 0; i < children.size(); ++i)
  {
    VrimFetchWithPointsAhead(children, i);
    CDV_VrimObject* child = children[i];
    child->SetParent(nullptr);
    visit(child);
    child->SetParent(parent);
  }
  children.swap(parent->m_vecChildren);
}

}  // namespace

void RefreshImportedBounds(CDV_VrimObject* o)
{
  if (o->GetChildCount() == 0)
  {
    o->RecomputeBoundsFromPaths();
    return;
  }
  ForEachDetachedChild(o, [](CDV_VrimObject* child) { RefreshImportedBounds(child); });
  o->UniteChildBounds();
}

int64_t LeaveOutOfRangeAndRefreshBounds(CDV_VrimObject* root, const CDV_VrimObjectRange& range)
{
  // Each object that stays is measured once what it holds is done with, while its points are at
  // hand: a leaf (or a container left empty) from its points, out of its container meanwhile so
  // that the container's union is not taken for it; a container as the union of its children.
  const auto measure = [](CDV_VrimObject* o) {
    if (o->GetChildCount() > 0)
    {
      o->UniteChildBounds();
      return;
    }
    CDV_VrimObject* above = o->GetParent();
    o->SetParent(nullptr);
    o->RecomputeBoundsFromPaths();
    o->SetParent(above);
  };
  const int64_t count = range.LeaveOutChildren(root, {}, {}, measure);
  measure(root);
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

namespace {

// Whether the matrix only scales each axis by a positive factor and moves: a box it maps is
// the box of what it maps.
bool ScalesAndMoves(const double m[9])
{
  return m[1] == 0.0 && m[3] == 0.0 && m[0] > 0.0 && m[4] > 0.0 && m[2] == 0.0 && m[5] == 0.0 && m[8] == 1.0;
}

CDV_Box2d MappedBox(const CDV_Box2d& b, const double m[9])
{
  return CDV_Box2d{b.minX * m[0] + m[6], b.minY * m[4] + m[7], b.maxX * m[0] + m[6], b.maxY * m[4] + m[7]};
}

void BakeAndRefresh(CDV_VrimObject* o, const double m[9], bool boxesCurrent)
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
  // What a clipped group shows is measured through its clip (a walk over all it holds, with the
  // parts its edge cuts): where its boxes were current and the matrix only scales and moves, its
  // new boxes are the old ones moved, and that walk is not made a second time.
  const bool mapped = boxesCurrent && ScalesAndMoves(m) && VrimIsClipContainer(o);
  const CDV_Box2d exact = o->m_rcBounds, control = o->m_rcControlBounds;
  ForEachDetachedChild(o, [m, boxesCurrent](CDV_VrimObject* child) { BakeAndRefresh(child, m, boxesCurrent); });
  if (mapped)
  {
    o->m_rcBounds = MappedBox(exact, m);
    o->m_rcControlBounds = MappedBox(control, m);
  }
  else
    o->UniteChildBounds();
}

}  // namespace

void BakeAndRefreshImportedTree(CDV_VrimObject* o, const double m[9], bool boxesCurrent)
{
  BakeAndRefresh(o, m, boxesCurrent);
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
