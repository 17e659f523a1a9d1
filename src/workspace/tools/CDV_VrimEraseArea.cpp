/*
 * Applies an eraser stroke to the shapes of a page through Clipper's polygon operations.
 * BuildSweptArea merges the stroke's stamps into one area, which EraseArea subtracts from each
 * shape it meets and EraseAreaInverted adds to the topmost one it meets. Both collect the
 * candidate shapes first, let OutlineMetByArea convert and test each outline, and write a new
 * outline back only after the clipping has succeeded.
 */
#include "workspace/tools/internal/CDV_VrimEraseArea.h"

#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectStroke.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"

namespace {

// A round stamp is a polygon with a corner every 11.25 degrees; at radius 10 its sides run at most
// about 0.05 inside the true circle.
constexpr int kEraseCircleSides = 32;
constexpr double kErasePi = 3.14159265358979323846;

void AddEraseStamp(const CDV_Box2d& b, bool square, ClipperLib::Paths& out)
{
  ClipperLib::Path path;
  if (square) {
    path = {{ToClipperUnits(b.minX), ToClipperUnits(b.minY)},
            {ToClipperUnits(b.maxX), ToClipperUnits(b.minY)},
            {ToClipperUnits(b.maxX), ToClipperUnits(b.maxY)},
            {ToClipperUnits(b.minX), ToClipperUnits(b.maxY)}};
  } else {
    // The radius comes from the width alone. A box from 0 to 10 both ways gives centre (5, 5),
    // radius 5 and a first corner at (10, 5).
    const double cx = (b.minX + b.maxX) / 2, cy = (b.minY + b.maxY) / 2, r = (b.maxX - b.minX) / 2;
    for (int i = 0; i < kEraseCircleSides; ++i) {
      const double a = 2.0 * kErasePi * i / kEraseCircleSides;
      path.push_back({ToClipperUnits(cx + r * std::cos(a)), ToClipperUnits(cy + r * std::sin(a))});
    }
  }
  out.push_back(std::move(path));
}

bool ExecuteErase(ClipperLib::ClipType type, const ClipperLib::Paths& closed, const ClipperLib::Paths& open,
             const ClipperLib::Paths& clip, ClipperLib::Paths& closedOut, ClipperLib::Paths& openOut)
{
  // The results are emptied before the inputs are read, so they must not be the same vectors as
  // the inputs.
  closedOut.clear();
  openOut.clear();
  // Clipper reports errors such as coordinates out of range by throwing; callers see these as a
  // plain false.
  try {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(closed, ClipperLib::ptSubject, true);
    if (!open.empty())
      clipper.AddPaths(open, ClipperLib::ptSubject, false);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    // Clipper accepts open subject paths only when the result goes to a PolyTree, so closed and
    // open paths are pulled out of the tree afterwards.
    ClipperLib::PolyTree tree;
    if (!clipper.Execute(type, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
      return false;
    ClipperLib::ClosedPathsFromPolyTree(tree, closedOut);
    ClipperLib::OpenPathsFromPolyTree(tree, openOut);
    return true;
  } catch (...) {
    return false;
  }
}

// The shapes an eraser works on, topmost first: visible, unlocked shapes, searched through
// containers.
void CollectErasableShapes(CDV_VrimObject* container, std::vector<CDV_VrimObject*>& out)
{
  const std::vector<CDV_VrimObject*>& children = container->m_vecChildren;
  // Children are walked from last to first, which gives the topmost-first order that
  // EraseAreaInverted relies on.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    CDV_VrimObject* child = *it;
    // Skipping a hidden or locked container also leaves out everything inside it.
    if (!child || !child->IsVisible() || child->IsLocked())
      continue;
    if (child->m_nKind == kVrimKindShape)
      out.push_back(child);
    else if (child->IsContainerKind())
      CollectErasableShapes(child, out);
  }
}

bool EraseBoxesMeet(const CDV_Box2d& a, const ClipperLib::IntRect& b)
{
  // The object's box is scaled by 100 to match the area's integer units. Touching edges count as
  // meeting: a maxX of 2.5 becomes 250 and meets an area whose left is 250.
  return a.minX * 100 <= static_cast<double>(b.right) && a.maxX * 100 >= static_cast<double>(b.left) &&
         a.minY * 100 <= static_cast<double>(b.bottom) && a.maxY * 100 >= static_cast<double>(b.top);
}

ClipperLib::IntRect EraseAreaBounds(const ClipperLib::Paths& area)
{
  ClipperLib::IntRect all{0, 0, 0, 0};
  // The first box is taken whole; merging it with the zero rectangle would stretch the bounds to
  // the origin.
  bool first = true;
  for (const ClipperLib::Path& path : area) {
    ClipperLib::IntRect box;
    if (!IntPathBounds(path, box))
      continue;
    if (first) {
      all = box;
      first = false;
      continue;
    }
    all.left = std::min(all.left, box.left), all.top = std::min(all.top, box.top);
    all.right = std::max(all.right, box.right), all.bottom = std::max(all.bottom, box.bottom);
  }
  return all;
}

// Open pieces of which one ends where another begins become one piece: an outline cut open at
// the area comes back from the clipping in pieces that may split at its first point.
void JoinOpenPieces(ClipperLib::Paths& open)
{
  bool joined = true;
  // The search restarts after each join because the erase shifts the indices and the longer piece
  // may now fit another. Each join removes one piece, so the loop ends.
  while (joined) {
    joined = false;
    for (size_t i = 0; i < open.size() && !joined; ++i)
      for (size_t j = 0; j < open.size() && !joined; ++j) {
        // Only an end that equals a start joins, and no piece is reversed. A piece is not joined
        // to itself, even when its own ends meet.
        if (i == j || open[i].empty() || open[j].empty() || !(open[i].back() == open[j].front()))
          continue;
        // The shared point is skipped: (0,0)-(5,0) and (5,0)-(9,0) become (0,0)-(5,0)-(9,0).
        open[i].insert(open[i].end(), open[j].begin() + 1, open[j].end());
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
  }
}

// The shape's outline takes the paths (baked: its transform becomes the identity).
void ReplaceErasedOutline(CDV_VrimObject* shape, const ClipperLib::Paths& closed, const ClipperLib::Paths& open)
{
  ClipperShapeParams params;
  shape->GetOwnPathList().Clear();
  AppendClipperPathsRaw(closed, shape, true);
  AppendClipperPathsRaw(open, shape, false);
  RefitAndFinishShape(shape, params);
}

// Deletes the object, and each container above it that it leaves empty.
void DeleteErasedUpward(CDV_VrimObject* object, CDV_VrimObject* root)
{
  // Stopping at the root keeps the page's root even when its last child goes.
  while (object && object != root) {
    // The parent is fetched first, because the object is gone after the removal.
    CDV_VrimObject* parent = object->GetParent();
    if (!parent || !parent->RemoveChild(object, true, nullptr))
      return;
    if (!parent->m_vecChildren.empty())
      return;
    object = parent;
  }
}

// The shape's outline (closed polygons and open lines) when the area meets it; false when the
// area passes it by. Without `asPolygons` closed outlines come as lines that run round to their
// start.
bool OutlineMetByArea(CDV_VrimObject* shape, const ClipperLib::Paths& area, const ClipperLib::IntRect& reach,
                      bool asPolygons, ClipperLib::Paths& closed, ClipperLib::Paths& open)
{
  closed.clear();
  open.clear();
  // The cheap box test spares distant shapes the conversion and clipping.
  if (!EraseBoxesMeet(shape->GetBounds(), reach))
    return false;
  ClipperShapeParams params;
  ObjectToClipperPaths(shape, closed, open, params);
  if (!asPolygons) {
    for (ClipperLib::Path& path : closed) {
      // Repeating the first point keeps the closing side: a square of 4 corners becomes an open
      // line of 5 points.
      if (!path.empty())
        path.push_back(path.front());
      open.push_back(std::move(path));
    }
    closed.clear();
  }
  // Overlapping boxes do not prove contact, so a trial intersection decides. Its result is
  // discarded, and a failed clipping counts as not met.
  ClipperLib::Paths touchedClosed, touchedOpen;
  return ExecuteErase(ClipperLib::ctIntersection, closed, open, area, touchedClosed, touchedOpen) &&
         (!touchedClosed.empty() || !touchedOpen.empty());
}

}  // namespace

bool BuildSweptArea(const CDV_VrimObjectShapeFreehandBrush& stroke, ClipperLib::Paths& area)
{
  area.clear();
  ClipperLib::Paths stamps;
  const bool square = stroke.m_nNibShape != 0;
  for (const CDV_Box2d& b : stroke.m_vecStamps)
    AddEraseStamp(b, square, stamps);
  // Pending stamps belong to the swept area as much as the ones already in m_vecStamps.
  for (const CDV_Box2d& b : stroke.m_vecPendingStamps)
    AddEraseStamp(b, square, stamps);
  if (stamps.empty())
    return false;
  try {
    // The union turns overlapping stamps into common outlines, so later operations work on one
    // area.
    ClipperLib::Clipper clipper;
    clipper.AddPaths(stamps, ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, area, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  } catch (...) {
    area.clear();
  }
  return !area.empty();
}

// Answers how many shapes were changed or deleted. With keepClosed, a cut polygon closes again
// along the edge of the area; without it, the outline is left as open lines.
int64_t EraseArea(CDV_VrimPage* page, const ClipperLib::Paths& area, bool keepClosed)
{
  if (!page || !page->GetRoot() || area.empty())
    return 0;
  const ClipperLib::IntRect reach = EraseAreaBounds(area);
  std::vector<CDV_VrimObject*> shapes;
  // Collecting before any change keeps deletions from disturbing the walk. The pointers still to
  // come stay valid, since only the erased shape and containers left empty are deleted.
  CollectErasableShapes(page->GetRoot(), shapes);
  int64_t changed = 0;
  for (CDV_VrimObject* shape : shapes) {
    ClipperLib::Paths closed, open;
    if (!OutlineMetByArea(shape, area, reach, keepClosed, closed, open))
      continue;
    ClipperLib::Paths keptClosed, keptOpen;
    // A shape whose clipping fails keeps its outline and is not counted.
    if (!ExecuteErase(ClipperLib::ctDifference, closed, open, area, keptClosed, keptOpen))
      continue;
    ++changed;
    JoinOpenPieces(keptOpen);
    if (keptClosed.empty() && keptOpen.empty()) {
      DeleteErasedUpward(shape, page->GetRoot());
      continue;
    }
    ReplaceErasedOutline(shape, keptClosed, keptOpen);
  }
  return changed;
}

// Changes at most one shape, so the answer is 0 or 1.
int64_t EraseAreaInverted(CDV_VrimPage* page, const ClipperLib::Paths& area)
{
  if (!page || !page->GetRoot() || area.empty())
    return 0;
  const ClipperLib::IntRect reach = EraseAreaBounds(area);
  std::vector<CDV_VrimObject*> shapes;
  CollectErasableShapes(page->GetRoot(), shapes);
  for (CDV_VrimObject* shape : shapes) {
    ClipperLib::Paths closed, open;
    // Closed outlines are kept as polygons here, because the union needs filled areas to merge
    // with.
    if (!OutlineMetByArea(shape, area, reach, true, closed, open))
      continue;
    ClipperLib::Paths unitedClosed, unitedOpen;
    // A failure on the topmost shape met ends the call; the shapes below it are not tried.
    if (!ExecuteErase(ClipperLib::ctUnion, closed, open, area, unitedClosed, unitedOpen))
      return 0;
    ReplaceErasedOutline(shape, unitedClosed, unitedOpen);
    return 1;
  }
  return 0;
}
