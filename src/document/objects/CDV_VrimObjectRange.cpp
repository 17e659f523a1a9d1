/*
 * Tests an object's numbers against limits in document units and removes from a tree the objects
 * that fail. The constructor turns the limits from inches into units once, and the tests then
 * compare against those. The walk checks a child before going into it, so a failing container goes
 * with its whole content, while a passing one is searched further. The page walk is the same one
 * started at the page's root, with the selection cleaned before objects are deleted.
 */
#include "document/objects/CDV_VrimObjectRange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Whether the value lies within the limit either side of 0; false for infinities and NaN.
bool Within(double value, double limit)
{
  // Comparisons with NaN are false, so the test is written to pass on true.
  return std::fabs(value) <= limit;
}

}  // namespace

CDV_VrimObjectRange::CDV_VrimObjectRange(double unitsPerInch)
{
  const double units = unitsPerInch > 0.0 ? unitsPerInch : GetUnitsPerInch();
  m_dFarthest = kDV_ObjectFarthestInches * units;
  m_dWidest = kDV_ObjectWidestInches * units;
}

bool CDV_VrimObjectRange::OwnNumbersInRange(CDV_VrimObject* object) const
{
  // The matrix entries need only be finite; no size limit applies to them.
  const double* matrix = object->GetMatrix();
  for (int i = 0; i < 9; ++i)
    if (!std::isfinite(matrix[i]))
      return false;
  const CDV_VrimPathList& paths = object->GetOwnPathList();
  for (int64_t i = 0; i < paths.GetSubpathCount(); ++i)
  {
    const CDV_VrimSubpath* subpath = paths.GetSubpath(i);
    for (const CDV_VrimPathPoint* point : subpath->m_vecPoints)
      if (!Within(point->m_dX, m_dFarthest) || !Within(point->m_dY, m_dFarthest) ||
          !Within(point->m_dBaseX, m_dFarthest) || !Within(point->m_dBaseY, m_dFarthest))
        return false;
  }
  // A group's box and stroke are not tested here; the walk examines its children one by one.
  if (object->IsGroup())
    return true;
  const CDV_Box2d& box = object->GetBounds();
  if (!Within(box.minX, m_dFarthest) || !Within(box.maxX, m_dFarthest) || !Within(box.minY, m_dFarthest) ||
      !Within(box.maxY, m_dFarthest))
    return false;
  // The position limit alone does not bound the size: a box from -60,000 to 60,000 inches lies
  // near enough to the origin, but at 120,000 inches across it is refused.
  if (!(box.maxX - box.minX <= m_dWidest) || !(box.maxY - box.minY <= m_dWidest))
    return false;
  double stroke = 0.0;
  object->GetStrokeWidth(stroke);
  return Within(stroke, m_dWidest);
}

int64_t CDV_VrimObjectRange::LeaveOutChildren(CDV_VrimObject* parent,
                                              const std::function<bool(CDV_VrimObject*)>& consider,
                                              const std::function<void(CDV_VrimObject*)>& leaving,
                                              const std::function<void(CDV_VrimObject*)>& kept) const
{
  // Deleting waits until the loop is over, so that the indexes stay valid while the children are
  // walked.
  std::vector<CDV_VrimObject*> gone;
  int64_t count = 0;
  for (int64_t i = 0; i < parent->GetChildCount(); ++i)
  {
    VrimFetchWithPointsAhead(parent->m_vecChildren, static_cast<size_t>(i));
    CDV_VrimObject* child = parent->GetChild(i);
    if (!child || (consider && !consider(child)))
      continue;
    if (!OwnNumbersInRange(child))
    {
      gone.push_back(child);
      // An out-of-range group without leaves still counts as one, so the answer shows that
      // something went.
      count += std::max<int64_t>(1, CountLeaves(child));
      continue;
    }
    if (child->GetChildCount() == 0)
    {
      if (kept)
        kept(child);
      continue;
    }
    // The filter is not passed down: it chooses among the direct children alone.
    const int64_t inside = LeaveOutChildren(child, {}, leaving, kept);
    count += inside;
    // A container goes only if this walk took something out of it; one that was empty before
    // stays.
    if (inside > 0 && child->GetChildCount() == 0 && child->GetOwnPathList().GetSubpathCount() == 0)
      gone.push_back(child);
    else if (kept)
      kept(child);
  }
  if (leaving)
    for (CDV_VrimObject* object : gone)
      leaving(object);
  if (!gone.empty())
    parent->DeleteChildren(gone);
  return count;
}

int64_t CDV_VrimObjectRange::LeaveOutOfPage(CDV_VrimPage* page, const std::function<bool(CDV_VrimObject*)>& consider,
                                            const std::function<void(CDV_VrimObject*)>& leaving) const
{
  CDV_VrimObject* root = page ? page->GetRoot() : nullptr;
  if (!root)
    return 0;
  CDV_VrimSelection* selection = page->GetSelection();
  return LeaveOutChildren(root, consider, [selection, &leaving](CDV_VrimObject* object) {
    if (selection)
    {
      // Both calls come before the deletion, so that the selection does not keep objects that are
      // about to go.
      selection->DeselectObject(object);
      selection->RemoveDescendants(object);
    }
    if (leaving)
      leaving(object);
  });
}

int64_t CDV_VrimObjectRange::CountLeaves(CDV_VrimObject* object)
{
  // An object with children counts for its leaves and not for itself: a group of two paths and an
  // empty group gives 2.
  if (object->GetChildCount() == 0)
    return object->IsGroup() ? 0 : 1;
  int64_t count = 0;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* child = object->GetChild(i))
      count += CountLeaves(child);
  return count;
}
