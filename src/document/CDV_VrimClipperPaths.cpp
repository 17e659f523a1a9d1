/*
 * Turns subpaths into integer paths and runs Clipper on them. A caller builds each path with
 * VrimSubpathToClipperPath, hands the paths over with VrimClipperAddPaths and collects the result
 * with VrimClipperExecute. The last two turn any exception into false.
 */
#include "document/CDV_VrimClipperPaths.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Values beyond this (Clipper units) are clamped; Clipper's own limit lies far beyond.
constexpr double kClipperClamp = 1.0e15;

}  // namespace

ClipperLib::cInt VrimClipperRound(double v)
{
  if (std::isnan(v))
    return 0;
  v = std::clamp(v, -kClipperClamp, kClipperClamp);
  // The cast cuts towards zero, so half is added away from zero first: 2.5 gives 3 and -2.5 gives
  // -3. The clamp before it keeps the cast within the integer's range.
  return static_cast<ClipperLib::cInt>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

ClipperLib::cInt VrimToClipperUnits(double v)
{
  return VrimClipperRound(v * kVrimClipperScale);
}

bool VrimSubpathToClipperPath(const CDV_VrimSubpath* subpath, ClipperLib::Path& out, bool atBase, bool asRing)
{
  out.clear();
  if (!subpath)
    return false;
  std::vector<CDV_VrimPathPoint*> flat;
  // The scale goes into the flattening, so the points come back in Clipper units and are only
  // rounded below, not multiplied again.
  if (atBase)
    CDV_VrimSubpath::FlattenPointsAtBase(subpath->m_vecPoints, flat, kVrimClipperFlattenStep, kVrimClipperScale);
  else
    subpath->FlattenToVector(flat, false, kVrimClipperFlattenStep, kVrimClipperScale);
  out.reserve(flat.size());
  for (const CDV_VrimPathPoint* p : flat)
  {
    const ClipperLib::IntPoint q(VrimClipperRound(p->m_dX), VrimClipperRound(p->m_dY));
    // Neighbours that round to the same integer point are merged: 100.1 and 100.3 both become 100.
    if (out.empty() || !(out.back() == q))
      out.push_back(q);
  }
  // The flattened points belong to this function and are no longer needed once copied.
  for (CDV_VrimPathPoint* p : flat)
    delete p;
  // A closed subpath that shrank to a single point ends up empty, and the answer is still true.
  if (asRing && subpath->m_bClosed)
    while (!out.empty() && out.back() == out.front())
      out.pop_back();
  return true;
}

bool VrimIsBlackoutStyle(CDV_VrimObject* object)
{
  int style = 0;
  object->GetStyle(style);
  return style == 2 || style == 3;
}

bool VrimClipperAddPaths(ClipperLib::Clipper& clipper, const ClipperLib::Paths& paths, ClipperLib::PolyType type,
                         bool closed)
{
  try
  {
    return clipper.AddPaths(paths, type, closed);
  }
  catch (...)
  {
    return false;
  }
}

bool VrimClipperExecute(ClipperLib::Clipper& clipper, ClipperLib::ClipType type, ClipperLib::PolyFillType subjectFill,
                        ClipperLib::PolyFillType clipFill, ClipperLib::Paths& closed, ClipperLib::Paths& open,
                        bool lines)
{
  closed.clear();
  open.clear();
  try
  {
    if (!lines)
    {
      // Clipper throws when open paths are in play and the result is a plain path set, so a caller
      // that added open paths must pass `lines`.
      if (!clipper.Execute(type, closed, subjectFill, clipFill))
      {
        closed.clear();
        return false;
      }
      closed.erase(
          std::remove_if(closed.begin(), closed.end(), [](const ClipperLib::Path& ring) { return ring.size() < 3; }),
          closed.end());
      return true;
    }
    ClipperLib::PolyTree tree;
    if (!clipper.Execute(type, tree, subjectFill, clipFill))
      return false;
    ClipperLib::ClosedPathsFromPolyTree(tree, closed);
    ClipperLib::OpenPathsFromPolyTree(tree, open);
    return true;
  }
  catch (...)
  {
    // The exception may come after some paths were filled in, so both lists are emptied again.
    closed.clear();
    open.clear();
    return false;
  }
}
