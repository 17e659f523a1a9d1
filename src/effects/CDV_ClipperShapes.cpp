// Document objects to and from Clipper paths; unions and combinations of objects.
#include "effects/CDV_ClipperShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimClipperPaths.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/CDV_ClipperRings.h"
#include "effects/internal/CDV_VrimObjectSimplify.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// The scale into Clipper units.
const double kClipperScale = kVrimClipperScale;
// Accuracy of the refitting of result shapes.
const double kClipperRefitAccuracy = 0.1;
// Values beyond this (Clipper units) are clamped; Clipper's own limit lies far beyond.
const double kClipperClamp = 1.0e15;
// Attribute groups copied onto results: stroke and fill.
const int kClipperCopyStrokeFill = kVrimCopyStroke | kVrimCopyFill;

// A new subpath of anchors at the path's points (Clipper units back into path units).
CDV_VrimSubpath* SubpathFromClipperPath(const ClipperLib::Path& path, bool close)
{
  CDV_VrimSubpath* subpath = new CDV_VrimSubpath(0);
  for (const ClipperLib::IntPoint& p : path)
    subpath->AppendPoint(new CDV_VrimPathPoint(static_cast<double>(p.X) / kClipperScale,
                                               static_cast<double>(p.Y) / kClipperScale, CDV_VrimPathPoint::kAnchor,
                                               0));
  if (close)
    subpath->ClosePath();
  subpath->RecomputeBounds();
  return subpath;
}

bool IsEmptySet(const ClipperLib::Paths& paths)
{
  for (const ClipperLib::Path& p : paths)
    if (!p.empty())
      return false;
  return true;
}

// Executes a prepared clipper with the fill rule into closed and open paths; false (both empty)
// when Clipper refuses. Open paths need Clipper's polygon tree; without them (`lines` false) the
// rings come as a plain path set, which spares the tree's bookkeeping of which ring lies in which:
// Clipper redoes that over all rings found so far whenever one ring splits in two, so that a
// result of many thousand rings (the exclusion of a large merged drawing) took minutes.
bool ExecuteWithFill(ClipperLib::Clipper& clipper, ClipperLib::ClipType type, ClipperLib::PolyFillType fill,
                     ClipperLib::Paths& closed, ClipperLib::Paths& open, bool lines)
{
  return VrimClipperExecute(clipper, type, fill, fill, closed, open, lines);
}

// The same with the even-odd rule.
bool ExecuteEvenOdd(ClipperLib::Clipper& clipper, ClipperLib::ClipType type, ClipperLib::Paths& closed,
                    ClipperLib::Paths& open, bool lines)
{
  return ExecuteWithFill(clipper, type, ClipperLib::pftEvenOdd, closed, open, lines);
}

// AddPaths that never throws (an open path offered as clip is Clipper's one refusal by exception;
// the callers here never do that, but nothing may escape). Answers whether Clipper took any path
// (it leaves out those without an area or a length).
bool AddClipperPaths(ClipperLib::Clipper& clipper, const ClipperLib::Paths& paths, ClipperLib::PolyType type,
                     bool closed)
{
  return VrimClipperAddPaths(clipper, paths, type, closed);
}

// The same for one path.
bool AddClipperPath(ClipperLib::Clipper& clipper, const ClipperLib::Path& path, ClipperLib::PolyType type, bool closed)
{
  try
  {
    return clipper.AddPath(path, type, closed);
  }
  catch (...)
  {
    return false;
  }
}

void StorePolygons(ClipperLib::Paths*& slot, const ClipperLib::Paths& polygons)
{
  if (!slot)
    slot = new ClipperLib::Paths();
  *slot = polygons;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The parameter record

ClipperShapeParams::ClipperShapeParams() = default;

ClipperShapeParams::~ClipperShapeParams()
{
  DestroyClipperPathsPair(*this);
}

void DestroyClipperPathsPair(ClipperShapeParams& params)
{
  delete params.firstPolygons;
  params.firstPolygons = nullptr;
  delete params.secondPolygons;
  params.secondPolygons = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Conversion into Clipper paths

ClipperLib::cInt ToClipperUnits(double v)
{
  return VrimToClipperUnits(v);
}

bool SubpathToClipperPath(const CDV_VrimSubpath* subpath, ClipperLib::Path& out, const ClipperShapeParams& params)
{
  return VrimSubpathToClipperPath(subpath, out, params.useBasePositions != 0, params.closedAsPolygons != 0);
}

bool ObjectToClipperPaths(CDV_VrimObject* object, ClipperLib::Paths& closed, ClipperLib::Paths& open,
                          const ClipperShapeParams& params)
{
  if (!object)
    return false;
  CDV_VrimPathList* list = object->GetPathList(static_cast<int>(params.pathSelector));
  if (!list)
    return true;
  const bool skipInner = VrimIsBlackoutStyle(object) || (params.outerOnly & 1);
  if (skipInner)
    list->ComputeContainment();
  for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
  {
    if (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner)
      continue;
    if (s->GetPointCount() <= 1)
      continue;
    ClipperLib::Path path;
    SubpathToClipperPath(s, path, params);
    if (s->m_bClosed && params.closedAsPolygons)
      closed.push_back(std::move(path));
    else
      open.push_back(std::move(path));
  }
  return true;
}

namespace {

// The even-odd simplification as Clipper gives it, the rings' directions as they come.
void SimplifyEvenOdd(const ClipperLib::Paths& in, ClipperLib::Paths& out)
{
  out.clear();
  try
  {
    ClipperLib::SimplifyPolygons(in, out, ClipperLib::pftEvenOdd);
  }
  catch (...)
  {
    out.clear();
  }
}

}  // namespace

bool SimplifyClipperPaths(const ClipperLib::Paths& in, ClipperLib::Paths& out)
{
  SimplifyEvenOdd(in, out);
  return OrientRingsByNesting(out);
}

void MergeIdLists(std::vector<uint32_t>& into, const std::vector<uint32_t>& other)
{
  into.insert(into.end(), other.begin(), other.end());
  std::sort(into.begin(), into.end());
  into.erase(std::unique(into.begin(), into.end()), into.end());
}

// ---------------------------------------------------------------------------------------------
// Clipper paths into shapes

void AppendClipperPathsRaw(const ClipperLib::Paths& paths, CDV_VrimObject* shape, bool close)
{
  if (!shape)
    return;
  for (const ClipperLib::Path& path : paths)
    if (!path.empty())
      shape->GetOwnPathList().AddSubpath(SubpathFromClipperPath(path, close));
}

void RefitAndFinishShape(CDV_VrimObject* shape, const ClipperShapeParams& params)
{
  if (!shape)
    return;
  if (params.simplifyResult && shape->GetOwnPathList().GetSubpathCount() > 0)
  {
    CDV_VrimObjectSimplifyRecord record;
    SimplifyObjectsInPlace(record, {shape}, true, nullptr, kClipperRefitAccuracy);
  }
  double I[9];
  SetIdentityMatrix(I);
  shape->SetMatrix(I, 4);
  shape->RecomputeBoundsFromPaths();
}

void AppendClipperPath(const ClipperLib::Path& path, CDV_VrimObject* shape, const ClipperShapeParams& params,
                       bool close)
{
  if (!shape || path.empty())
    return;
  shape->GetOwnPathList().AddSubpath(SubpathFromClipperPath(path, close));
  RefitAndFinishShape(shape, params);
}

// The shape builders append every path first and refit once: refitting after each path would
// refit the earlier subpaths again and again, each time a little further from the result.
CDV_VrimObject* ShapeFromClipperPaths(const ClipperLib::Paths& closed, const ClipperLib::Paths& open,
                                      const ClipperShapeParams& params)
{
  CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
  AppendClipperPathsRaw(closed, shape, true);
  AppendClipperPathsRaw(open, shape, false);
  RefitAndFinishShape(shape, params);
  return shape;
}

CDV_VrimObject* ShapeFromClosedClipperPaths(const ClipperLib::Paths& closed, const ClipperShapeParams& params)
{
  if (closed.empty())
    return nullptr;
  return ShapeFromClipperPaths(closed, ClipperLib::Paths(), params);
}

// ---------------------------------------------------------------------------------------------
// Union and combination

namespace {

// Objects from which on a union is built region by region, and the most objects a region
// unites in one sweep.
constexpr size_t kSplitUnionMinObjects = 400;
constexpr size_t kSplitUnionLeafObjects = 64;

// One object's part of a union: its closed outline as rings that wind once around what it
// covers (outer rings the positive way, holes the other), its open lines, the box of the outline
// in Clipper units, and whether the rings' directions could be told (SimplifyClipperPaths).
struct UnionOperand
{
  ClipperLib::Paths rings;
  ClipperLib::Paths lines;
  ClipperLib::IntRect box{0, 0, 0, 0};
  bool wound = true;
  bool simpleRing = false;  // the closed outline is one simple ring, the object's one closed subpath
  bool reversed = false;    // ... which was turned round to run the positive way
  bool curved = false;      // the rings were flattened from curves (some point of a subpath is not an anchor)
};

// Whether some subpath of the object's outline holds a point other than an anchor (a curve's
// control point).
bool HasCurves(CDV_VrimObject* object, const ClipperShapeParams& params)
{
  CDV_VrimPathList* list = object->GetPathList(static_cast<int>(params.pathSelector));
  if (!list)
    return false;
  for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
      if (!p->IsAnchor())
        return true;
  return false;
}

void MakeUnionOperand(CDV_VrimObject* object, const ClipperShapeParams& params, UnionOperand& operand)
{
  ClipperLib::Paths outline;
  ObjectToClipperPaths(object, outline, operand.lines, params);
  // Most objects are one simple ring: that is its own simplification, turned the positive way.
  // (Clipper's simplification drops the points in the middle of straight runs, which its sweeps
  // drop as well.)
  if (outline.size() == 1 && IsSimpleRing(outline[0]))
  {
    operand.reversed = !ClipperLib::Orientation(outline[0]);
    if (operand.reversed)
      ClipperLib::ReversePath(outline[0]);
    operand.rings.swap(outline);
    operand.simpleRing = true;
  }
  else
  {
    operand.wound = SimplifyClipperPaths(outline, operand.rings);
  }
  operand.curved = !operand.rings.empty() && HasCurves(object, params);
  bool any = false;
  for (const ClipperLib::Path& ring : operand.rings)
  {
    ClipperLib::IntRect box;
    if (!IntPathBounds(ring, box))
      continue;
    if (!any)
    {
      operand.box = box;
      any = true;
      continue;
    }
    operand.box.left = std::min(operand.box.left, box.left);
    operand.box.top = std::min(operand.box.top, box.top);
    operand.box.right = std::max(operand.box.right, box.right);
    operand.box.bottom = std::max(operand.box.bottom, box.bottom);
  }
}

// The low and high end of a box along x (or y).
ClipperLib::cInt LowOf(const ClipperLib::IntRect& box, bool x)
{
  return x ? box.left : box.top;
}

ClipperLib::cInt HighOf(const ClipperLib::IntRect& box, bool x)
{
  return x ? box.right : box.bottom;
}

// One sweep over the closed outlines of operands[first, last) (positions in `order`) that counts
// how many operands cover each point (each operand's rings wind once around what it covers) and
// keeps where that count is above zero. Outlines Clipper does not take (none with an area) give
// an empty union: Clipper refuses a sweep over nothing.
bool SweepOperands(const std::vector<UnionOperand>& operands, const std::vector<size_t>& order, size_t first,
                   size_t last, ClipperLib::Paths& closed)
{
  closed.clear();
  ClipperLib::Paths open;
  ClipperLib::Clipper clipper;
  bool any = false;
  for (size_t k = first; k < last; ++k)
    any = AddClipperPaths(clipper, operands[order[k]].rings, ClipperLib::ptSubject, true) || any;
  return !any || ExecuteWithFill(clipper, ClipperLib::ctUnion, ClipperLib::pftPositive, closed, open, false);
}

// The union of the closed outlines of operands[first, last) (positions in `order`), region by
// region. A sweep's cost grows with the number of edges it has open at once, and one sweep over
// a wide design keeps every column of shapes open. So the operands are split at their middle
// along the longer side of their box and each half is united on its own; a ring of one half's
// union that lies apart (along the split) from every operand of the other half is a ring of the
// whole union as it stands, and only the other rings, those near the split, meet in one more
// sweep. Where the halves lie apart altogether (rows of shapes with a gap between them, the split
// in the gap) there is nothing to meet and no sweep.
//
// A region of few operands is one sweep (SweepOperands). The two halves meet as subject and clip,
// each read with the even-odd rule: the rings of one half's union do not overlap, so the rule
// gives what they cover whichever way Clipper ran them. Should Clipper refuse that sweep, the
// region is united again in one sweep over its operands.
bool UniteRegion(const std::vector<UnionOperand>& operands, std::vector<size_t>& order, size_t first, size_t last,
                 ClipperLib::Paths& closed)
{
  closed.clear();
  if (last - first <= kSplitUnionLeafObjects)
    return SweepOperands(operands, order, first, last, closed);
  ClipperLib::IntRect extent = operands[order[first]].box;
  for (size_t k = first; k < last; ++k)
  {
    const ClipperLib::IntRect& box = operands[order[k]].box;
    extent.left = std::min(extent.left, box.left);
    extent.top = std::min(extent.top, box.top);
    extent.right = std::max(extent.right, box.right);
    extent.bottom = std::max(extent.bottom, box.bottom);
  }
  const bool x = extent.right - extent.left >= extent.bottom - extent.top;
  const size_t middle = first + (last - first) / 2;
  // The order of equal centres stays that of the objects, so that the split is reproducible.
  std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first),
                   order.begin() + static_cast<std::ptrdiff_t>(last), [&operands, x](size_t a, size_t b) {
                     return LowOf(operands[a].box, x) + HighOf(operands[a].box, x) <
                            LowOf(operands[b].box, x) + HighOf(operands[b].box, x);
                   });
  ClipperLib::cInt lowReach = LowOf(operands[order[first]].box, x);  // highest end of the low half
  for (size_t k = first; k < middle; ++k)
    lowReach = std::max(lowReach, HighOf(operands[order[k]].box, x));
  ClipperLib::cInt highReach = HighOf(operands[order[middle]].box, x);  // lowest end of the high half
  for (size_t k = middle; k < last; ++k)
    highReach = std::min(highReach, LowOf(operands[order[k]].box, x));

  ClipperLib::Paths low, high, apart;
  if (!UniteRegion(operands, order, first, middle, low) || !UniteRegion(operands, order, middle, last, high))
    return false;
  ClipperLib::Clipper clipper;
  bool meeting = false;
  for (ClipperLib::Paths* half : {&low, &high})
  {
    const bool isLow = half == &low;
    for (ClipperLib::Path& ring : *half)
    {
      ClipperLib::IntRect box;
      if (!IntPathBounds(ring, box))
        continue;
      const bool near = isLow ? HighOf(box, x) >= highReach : LowOf(box, x) <= lowReach;
      if (near)
        meeting = AddClipperPath(clipper, ring, isLow ? ClipperLib::ptSubject : ClipperLib::ptClip, true) || meeting;
      else
        apart.push_back(std::move(ring));
    }
  }
  ClipperLib::Paths open;
  if (meeting && !ExecuteEvenOdd(clipper, ClipperLib::ctUnion, closed, open, false))
    return SweepOperands(operands, order, first, last, closed);
  closed.insert(closed.end(), std::make_move_iterator(apart.begin()), std::make_move_iterator(apart.end()));
  return true;
}

// One step of the fold: the operand united with the union so far (its closed and open paths), as
// subject and clip read with the even-odd rule, so that the directions of the rings play no part.
bool FoldIntoUnion(const UnionOperand& operand, ClipperLib::Paths& closed, ClipperLib::Paths& open)
{
  ClipperLib::Clipper clipper;
  AddClipperPaths(clipper, closed, ClipperLib::ptSubject, true);
  AddClipperPaths(clipper, open, ClipperLib::ptSubject, false);
  AddClipperPaths(clipper, operand.lines, ClipperLib::ptSubject, false);
  AddClipperPaths(clipper, operand.rings, ClipperLib::ptClip, true);
  return ExecuteEvenOdd(clipper, ClipperLib::ctUnion, closed, open, !open.empty() || !operand.lines.empty());
}

// The objects' operands (MakeUnionOperand); `lines` tells whether any has open lines.
std::vector<UnionOperand> MakeUnionOperands(const std::vector<CDV_VrimObject*>& objects, bool& lines)
{
  ClipperShapeParams params;
  std::vector<UnionOperand> operands(objects.size());
  lines = false;
  for (size_t i = 0; i < objects.size(); ++i)
  {
    MakeUnionOperand(objects[i], params, operands[i]);
    lines = lines || !operands[i].lines.empty();
  }
  return operands;
}

// The union of the operands, as UniteObjectsToPaths describes it.
bool UniteOperands(const std::vector<UnionOperand>& operands, bool lines, ClipperLib::Paths& closed,
                   ClipperLib::Paths& open)
{
  bool united = false;
  if (!lines && operands.size() >= kSplitUnionMinObjects)
  {
    // Objects without a closed outline add nothing.
    std::vector<size_t> order;
    for (size_t i = 0; i < operands.size(); ++i)
      if (!operands[i].rings.empty() && operands[i].wound)
        order.push_back(i);
    united = order.empty() || UniteRegion(operands, order, 0, order.size(), closed);
  }
  // Few objects, open lines among them, or regions Clipper refused: one sweep over everything.
  if (!united)
  {
    ClipperLib::Clipper clipper;
    bool swept = false, folded = false;
    for (const UnionOperand& operand : operands)
    {
      if (!operand.wound)
      {
        folded = true;
        continue;
      }
      AddClipperPaths(clipper, operand.lines, ClipperLib::ptSubject, false);
      AddClipperPaths(clipper, operand.rings, ClipperLib::ptSubject, true);
      swept = swept || !operand.lines.empty() || !operand.rings.empty();
    }
    // Clipper refuses a sweep over nothing; with only folded objects there is none to make.
    united = true;
    if (swept || !folded)
      united = ExecuteWithFill(clipper, ClipperLib::ctUnion, ClipperLib::pftPositive, closed, open, lines);
  }
  for (size_t i = 0; i < operands.size() && united; ++i)
    if (!operands[i].wound)
      united = FoldIntoUnion(operands[i], closed, open);
  return united;
}

// Which operands stand apart: one simple ring (and no lines) whose box meets no other operand's
// box, so that the union holds that ring as it is. The boxes are taken in the order of their left
// sides; each is held against the boxes seen so far that still reach it and whose tops lie close
// enough above or within it to meet it (no box is taller than the tallest).
std::vector<bool> ApartOperands(const std::vector<UnionOperand>& operands)
{
  std::vector<size_t> order;
  ClipperLib::cInt tallest = 0;
  for (size_t i = 0; i < operands.size(); ++i)
    if (!operands[i].rings.empty())
    {
      order.push_back(i);
      tallest = std::max(tallest, operands[i].box.bottom - operands[i].box.top);
    }
  std::sort(order.begin(), order.end(),
            [&operands](size_t a, size_t b) { return operands[a].box.left < operands[b].box.left; });
  std::vector<bool> meets(operands.size(), false);
  // The boxes that still reach the sweep, by their tops, and by their right sides to let go of
  // those the sweep has passed.
  using Reaching = std::multimap<ClipperLib::cInt, size_t>;
  Reaching byTop;
  std::vector<Reaching::iterator> entry(operands.size(), byTop.end());
  using Passed = std::pair<ClipperLib::cInt, size_t>;
  std::priority_queue<Passed, std::vector<Passed>, std::greater<>> byRight;
  for (const size_t i : order)
  {
    const ClipperLib::IntRect& box = operands[i].box;
    while (!byRight.empty() && byRight.top().first < box.left)
    {
      byTop.erase(entry[byRight.top().second]);
      byRight.pop();
    }
    const ClipperLib::cInt highest = box.top < std::numeric_limits<ClipperLib::cInt>::min() + tallest
                                         ? std::numeric_limits<ClipperLib::cInt>::min()
                                         : box.top - tallest;
    for (auto k = byTop.lower_bound(highest); k != byTop.end() && k->first <= box.bottom; ++k)
    {
      const ClipperLib::IntRect& other = operands[k->second].box;
      if (other.top <= box.bottom && box.top <= other.bottom)
        meets[i] = meets[k->second] = true;
    }
    entry[i] = byTop.emplace(box.top, i);
    byRight.emplace(box.right, i);
  }
  std::vector<bool> apart(operands.size(), false);
  for (const size_t i : order)
    apart[i] = !meets[i] && operands[i].simpleRing && operands[i].wound && operands[i].lines.empty();
  return apart;
}

// The union's id lists (sorted, without duplicates) and the first object's stroke and fill.
void DressUnion(CDV_VrimObject* result, const std::vector<CDV_VrimObject*>& objects)
{
  std::vector<uint32_t> idsA, idsB;
  for (CDV_VrimObject* object : objects)
  {
    idsA.insert(idsA.end(), object->m_vecIdListA->begin(), object->m_vecIdListA->end());
    idsB.insert(idsB.end(), object->m_vecIdListB->begin(), object->m_vecIdListB->end());
  }
  MergeIdLists(idsA, {});
  MergeIdLists(idsB, {});
  result->m_vecIdListA = idsA;
  result->m_vecIdListB = idsB;
  objects[0]->CopyAttributesTo(result, kClipperCopyStrokeFill);
}

// A copy of the object's one closed subpath that its operand took (at its page positions, which
// become its base), turned as its ring was.
CDV_VrimSubpath* OwnRingCopy(CDV_VrimObject* object, const UnionOperand& operand)
{
  ClipperShapeParams params;
  CDV_VrimPathList* list = object->GetPathList(static_cast<int>(params.pathSelector));
  if (!list)
    return nullptr;
  const bool skipInner = VrimIsBlackoutStyle(object);
  for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
  {
    if ((skipInner && s->m_nContainment == CDV_VrimSubpath::kInner) || s->GetPointCount() <= 1 || !s->m_bClosed)
      continue;
    CDV_VrimSubpath* copy = s->Clone(2);
    copy->m_nContainment = 0;
    if (operand.reversed)
      copy->Reverse();
    copy->RecomputeBounds();
    return copy;
  }
  return nullptr;
}

}  // namespace

// All objects go through one sweep. Each object's closed outline is first simplified with the
// even-odd rule into rings that wind once around what the object covers (outer rings one way,
// holes the other, told by how the rings nest), so the sum of the windings counts the objects
// covering a point and the union is where that count is above zero. Open paths keep the parts
// outside every closed outline. Many objects with closed outlines only are united region by
// region (UniteRegion), and in the one sweep after all should Clipper refuse a region. An object
// whose rings' directions could not be told (a sliver of a ring along another) is left out of
// the sweep and folded into its result afterwards, as subject and clip under the even-odd rule.
// An object whose outline is one simple ring (IsSimpleRing) is not simplified: the ring is what
// the simplification would give.
bool UniteObjectsToPaths(const std::vector<CDV_VrimObject*>& objects, ClipperLib::Paths& closed,
                         ClipperLib::Paths& open)
{
  closed.clear();
  open.clear();
  if (objects.size() < 2)
    return false;
  bool lines = false;
  const std::vector<UnionOperand> operands = MakeUnionOperands(objects, lines);
  return UniteOperands(operands, lines, closed, open);
}

CDV_VrimObject* ClipperUnionObjects(const std::vector<CDV_VrimObject*>& objects, bool simplify)
{
  if (objects.size() < 2)
    return nullptr;
  for (CDV_VrimObject* object : objects)
    if (!object)
      return nullptr;
  ClipperLib::Paths closed, open;
  if (!UniteObjectsToPaths(objects, closed, open))
    return nullptr;
  ClipperShapeParams params;
  params.simplifyResult = simplify ? 1 : 0;
  CDV_VrimObject* result = ShapeFromClipperPaths(closed, open, params);
  DressUnion(result, objects);
  return result;
}

CDV_VrimObject* ClipperUnionObjectsForRefit(const std::vector<CDV_VrimObject*>& objects,
                                            std::vector<CDV_VrimSubpath*>& kept)
{
  kept.clear();
  if (objects.size() < 2)
    return nullptr;
  for (CDV_VrimObject* object : objects)
    if (!object)
      return nullptr;
  bool lines = false;
  std::vector<UnionOperand> operands = MakeUnionOperands(objects, lines);
  // With open lines among the objects a line may cross any outline: nothing stands apart.
  // An outline drawn with curves that meets no other is its own union, which the refit could only
  // approximate: it keeps its curves. Every other ring is refitted, as the weld's simplify asks.
  std::vector<bool> alone(operands.size(), false);
  if (!lines)
    alone = ApartOperands(operands);
  for (size_t i = 0; i < operands.size(); ++i)
    alone[i] = alone[i] && operands[i].curved;
  bool rest = false, any = false;
  for (size_t i = 0; i < operands.size(); ++i)
  {
    if (alone[i])
      operands[i].rings.clear();
    else
      rest = rest || !operands[i].rings.empty() || !operands[i].lines.empty() || !operands[i].wound;
    any = any || alone[i];
  }
  ClipperLib::Paths closed, open;
  // Clipper refuses a sweep over nothing: when every outline stands apart there is none to make,
  // and without any outline there is no union, as ClipperUnionObjects finds.
  if (!rest && !any)
    return nullptr;
  if (rest && !UniteOperands(operands, lines, closed, open))
    return nullptr;
  ClipperShapeParams params;
  params.simplifyResult = 0;
  CDV_VrimObject* result = ShapeFromClipperPaths(closed, open, params);
  DressUnion(result, objects);
  for (size_t i = 0; i < operands.size(); ++i)
    if (alone[i])
      if (CDV_VrimSubpath* copy = OwnRingCopy(objects[i], operands[i]))
        kept.push_back(copy);
  return result;
}

CDV_VrimObject* ClipperCombineOutlines(CDV_VrimObject* a, CDV_VrimObject* b, int kind, bool simplify)
{
  ClipperShapeParams params;
  params.simplifyResult = simplify ? 1 : 0;
  return ClipperCombineOutlines(a, b, kind, params);
}

CDV_VrimObject* ClipperCombineOutlines(CDV_VrimObject* a, CDV_VrimObject* b, int kind, ClipperShapeParams& params)
{
  if (!a || !b)
    return nullptr;
  std::vector<uint32_t> idsA = a->m_vecIdListA, idsB = a->m_vecIdListB;
  MergeIdLists(idsA, b->m_vecIdListA);
  MergeIdLists(idsB, b->m_vecIdListB);

  // Both operands are read with the even-odd rule: the directions of their rings play no part.
  ClipperLib::Paths ca, la, sa, cb, lb, sb;
  params.closedAsPolygons = 1;
  ObjectToClipperPaths(a, ca, la, params);
  SimplifyEvenOdd(ca, sa);
  if (params.keepFirstPolygons)
    StorePolygons(params.firstPolygons, sa);
  // Kind 5 cuts B's outline: its closed subpaths arrive as open polylines.
  params.closedAsPolygons = (kind != kClipperCombineCutLines) ? 1 : 0;
  ObjectToClipperPaths(b, cb, lb, params);
  SimplifyEvenOdd(cb, sb);
  if (params.keepSecondPolygons)
    StorePolygons(params.secondPolygons, sb);
  if (IsEmptySet(sa) && IsEmptySet(la) && IsEmptySet(sb) && IsEmptySet(lb))
    return nullptr;

  ClipperLib::Clipper clipper;
  ClipperLib::ClipType type = ClipperLib::ctUnion;
  switch (kind)
  {
    case kClipperCombineUnion:
      AddClipperPaths(clipper, sa, ClipperLib::ptSubject, true);
      AddClipperPaths(clipper, la, ClipperLib::ptSubject, false);
      AddClipperPaths(clipper, lb, ClipperLib::ptSubject, false);
      AddClipperPaths(clipper, sb, ClipperLib::ptClip, true);
      break;
    case kClipperCombineIntersect:
    case kClipperCombineExclude: {
      const bool haveA = !ca.empty();
      AddClipperPaths(clipper, la, ClipperLib::ptSubject, false);
      AddClipperPaths(clipper, lb, ClipperLib::ptSubject, false);
      AddClipperPaths(clipper, haveA ? sb : sa, ClipperLib::ptSubject, true);
      AddClipperPaths(clipper, haveA ? sa : sb, ClipperLib::ptClip, true);
      type = kind == kClipperCombineIntersect ? ClipperLib::ctIntersection : ClipperLib::ctXor;
      break;
    }
    case kClipperCombineFrontMinusBack:
    case kClipperCombineFrontMinusBack2:
      AddClipperPaths(clipper, sa, ClipperLib::ptSubject, true);
      AddClipperPaths(clipper, la, ClipperLib::ptSubject, false);
      AddClipperPaths(clipper, sb, ClipperLib::ptClip, true);
      type = ClipperLib::ctDifference;
      break;
    case kClipperCombineBackMinusFront:
    case kClipperCombineCutLines:
      AddClipperPaths(clipper, sb, ClipperLib::ptSubject, true);
      AddClipperPaths(clipper, lb, ClipperLib::ptSubject, false);
      AddClipperPaths(clipper, sa, ClipperLib::ptClip, true);
      type = ClipperLib::ctDifference;
      break;
    default:
      // Unknown kinds unite nothing: an empty shape.
      break;
  }
  ClipperLib::Paths closed, open;
  ExecuteEvenOdd(clipper, type, closed, open, !la.empty() || !lb.empty());
  CDV_VrimObject* result = ShapeFromClipperPaths(closed, open, params);
  result->m_vecIdListA = idsA;
  result->m_vecIdListB = idsB;
  a->CopyAttributesTo(result, kClipperCopyStrokeFill);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Small facilities

bool IntPathContainsPoint(ClipperLib::cInt x, ClipperLib::cInt y, const ClipperLib::Path& path)
{
  if (path.empty())
    return false;
  bool inside = false;
  const size_t n = path.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++)
  {
    const double x1 = static_cast<double>(path[j].X), y1 = static_cast<double>(path[j].Y);
    const double x2 = static_cast<double>(path[i].X), y2 = static_cast<double>(path[i].Y);
    const double py = static_cast<double>(y);
    if ((y1 <= py && py < y2) || (y2 <= py && py < y1))
      if (static_cast<double>(x) < (py - y2) * (x1 - x2) / (y1 - y2) + x2)
        inside = !inside;
  }
  return inside;
}

bool IntPathsContainPoint(ClipperLib::cInt x, ClipperLib::cInt y, const ClipperLib::Paths& paths)
{
  int count = 0;
  for (const ClipperLib::Path& path : paths)
    if (IntPathContainsPoint(x, y, path))
      ++count;
  return (count & 1) != 0;
}

bool PathsContainPoint(double x, double y, const ClipperLib::Paths& paths)
{
  const double sx = std::clamp(x * kClipperScale, -kClipperClamp, kClipperClamp);
  const double sy = std::clamp(y * kClipperScale, -kClipperClamp, kClipperClamp);
  if (std::isnan(sx) || std::isnan(sy))
    return false;
  return IntPathsContainPoint(static_cast<ClipperLib::cInt>(sx), static_cast<ClipperLib::cInt>(sy), paths);
}

bool IntPathBounds(const ClipperLib::Path& path, ClipperLib::IntRect& box)
{
  box = ClipperLib::IntRect{0, 0, 0, 0};
  if (path.empty())
    return false;
  box.left = box.right = path[0].X;
  box.top = box.bottom = path[0].Y;
  for (const ClipperLib::IntPoint& p : path)
  {
    box.left = std::min(box.left, p.X);
    box.right = std::max(box.right, p.X);
    box.top = std::min(box.top, p.Y);
    box.bottom = std::max(box.bottom, p.Y);
  }
  return true;
}

CDV_VrimObject* FlattenedCopy(CDV_VrimObject* object)
{
  if (!object)
    return nullptr;
  // The copy serves its outline only: the generated fills are not copied, since building them
  // again would lay a fill that flattens a copy of the copy, without end.
  const int attributes = 0xFFFF & ~(kVrimCopyRhinestone | kVrimCopyLattice | kVrimCopyLineFill | kVrimCopyPierce);
  CDV_VrimObject* copy = object->Clone(kVrimCloneGeometry, attributes);
  if (!copy)
    return nullptr;
  CDV_VrimPathList& list = copy->GetOwnPathList();
  if (list.GetSubpathCount() == 0)
  {
    delete copy;
    return nullptr;
  }
  for (CDV_VrimSubpath* s : list.m_vecSubpaths)
    s->FlattenInPlace(false, 0.5, 1.0);
  copy->RecomputeBoundsFromPaths();
  return copy;
}

void CleanObjectOutline(CDV_VrimObject* object, const ClipperShapeParams& params)
{
  if (!object)
    return;
  ClipperLib::Paths closed, open, simple;
  ObjectToClipperPaths(object, closed, open, params);
  SimplifyClipperPaths(closed, simple);
  CDV_VrimPathList outline;
  for (const ClipperLib::Path& path : simple)
    if (!path.empty())
      outline.AddSubpath(SubpathFromClipperPath(path, true));
  for (const ClipperLib::Path& path : open)
    if (!path.empty())
      outline.AddSubpath(SubpathFromClipperPath(path, false));
  object->SetPaths(&outline, 0);
  object->RecomputeBoundsFromPaths();
}
