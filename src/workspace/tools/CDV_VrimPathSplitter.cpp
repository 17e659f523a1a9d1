#include "workspace/tools/CDV_VrimPathSplitter.h"

#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// What a shape made from the source takes over: stroke, fill, names and state.
constexpr int kSplitAttributes = kVrimCopyStroke | kVrimCopyFill | kVrimCopyNames | kVrimCopyState;

using Points = std::vector<const CDV_VrimPathPoint*>;

// The points of the subpath with the closing point of a closed subpath marked as its first node.
struct SDV_Walk
{
  Points points;
  bool closed = false;
  // The last point repeats the first one (a closed subpath's closing point).
  bool closingRepeat = false;
};

SDV_Walk WalkOf(const CDV_VrimSubpath& subpath)
{
  SDV_Walk walk;
  for (const CDV_VrimPathPoint* point : subpath.m_vecPoints)
    walk.points.push_back(point);
  walk.closed = subpath.m_bClosed;
  if (walk.points.size() >= 2)
  {
    const CDV_VrimPathPoint* first = walk.points.front();
    const CDV_VrimPathPoint* last = walk.points.back();
    walk.closingRepeat = walk.closed && last->IsAnchor() && last->m_dX == first->m_dX && last->m_dY == first->m_dY;
  }
  return walk;
}

// The walks of the subpaths of two or more points, in order.
std::vector<SDV_Walk> WalksOf(const CDV_VrimPathList& list)
{
  std::vector<SDV_Walk> walks;
  for (int64_t s = 0; s < list.GetSubpathCount(); ++s)
    if (const CDV_VrimSubpath* subpath = list.GetSubpath(s); subpath && subpath->GetPointCount() >= 2)
      walks.push_back(WalkOf(*subpath));
  return walks;
}

// The index of the node that ends the segment starting at the node `from`: the next point when
// it is a node, else the node after two control points; 0 when the curve lacks a point.
size_t SegmentEnd(const Points& p, size_t from)
{
  if (from + 1 < p.size() && p[from + 1]->IsAnchor())
    return from + 1;
  if (from + 3 < p.size() && !p[from + 2]->IsAnchor() && p[from + 3]->IsAnchor())
    return from + 3;
  return 0;
}

// Whether the point at the index is a selected node; the closing point is selected with the
// first one.
bool IsSelectedNode(const SDV_Walk& walk, size_t index)
{
  const CDV_VrimPathPoint* point = walk.points[index];
  if (!point->IsAnchor())
    return false;
  if (walk.closingRepeat && index + 1 == walk.points.size())
    return walk.points.front()->m_bSelected == 1;
  return point->m_bSelected == 1;
}

// A new open shape of the source's attributes and ids, named after it with the suffix.
CDV_VrimObjectShape* NewPiece(CDV_VrimObject* source, int number)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  source->CopyAttributesTo(shape, kSplitAttributes);
  shape->MergeIdListA(source);
  shape->MergeIdListB(source);
  const char* name = source->m_strName.GetBuffer();
  shape->SetName((std::string(name ? name : "") + FormatCLocale(" (Split %d)", number)).c_str());
  return shape;
}

// Writes the points as one subpath: leading control points skipped, a move to the first node,
// a line to each further node and a curve for each control, control, node triple. False when a
// curve lacks a point.
bool WritePoints(CDV_VrimPathList& list, const Points& points, bool close)
{
  size_t i = 0;
  while (i < points.size() && !points[i]->IsAnchor())
    ++i;
  if (i >= points.size())
    return true;
  list.MoveTo(0, points[i]->m_dX, points[i]->m_dY);
  for (++i; i < points.size();)
  {
    const CDV_VrimPathPoint* p = points[i];
    if (p->IsAnchor())
    {
      list.LineTo(p->m_dX, p->m_dY);
      ++i;
      continue;
    }
    if (i + 2 >= points.size() || points[i + 1]->IsAnchor() || !points[i + 2]->IsAnchor())
      return false;
    list.CurveTo(p->m_dX, p->m_dY, points[i + 1]->m_dX, points[i + 1]->m_dY, points[i + 2]->m_dX, points[i + 2]->m_dY);
    i += 3;
  }
  list.EndSubpath(close ? 1 : 0);
  return true;
}

int64_t PointCount(CDV_VrimObject* shape)
{
  return shape ? shape->GetOwnPathList().GetTotalPointCount() : 0;
}

}  // namespace

CDV_VrimPathSplitter::~CDV_VrimPathSplitter()
{
  DeleteAll();
}

void CDV_VrimPathSplitter::DeleteAll()
{
  for (CDV_VrimObject* shape : m_vecResults)
    delete shape;
  m_vecResults.clear();
  delete m_pPiece1;
  delete m_pPiece2;
  delete m_pPiece0;
  m_pPiece1 = m_pPiece2 = m_pPiece0 = nullptr;
}

std::vector<CDV_VrimObject*> CDV_VrimPathSplitter::TakeResults()
{
  std::vector<CDV_VrimObject*> results;
  results.swap(m_vecResults);
  for (CDV_VrimObject** piece : {&m_pPiece1, &m_pPiece2, &m_pPiece0})
    if (*piece)
    {
      results.push_back(*piece);
      *piece = nullptr;
    }
  return results;
}

bool CDV_VrimPathSplitter::HasTwoSelectedNodes(const CDV_VrimPathList& list)
{
  for (const SDV_Walk& walk : WalksOf(list))
  {
    const size_t nodes = walk.closingRepeat ? walk.points.size() - 1 : walk.points.size();
    int selected = 0;
    for (size_t i = 0; i < nodes; ++i)
      selected += IsSelectedNode(walk, i) ? 1 : 0;
    if (selected >= 2)
      return true;
  }
  return false;
}

int CDV_VrimPathSplitter::SplitObject(CDV_VrimObject* object)
{
  DeleteAll();
  if (!object)
    return kVrimSplitNoObject;
  CDV_VrimPathList* list = object->GetPathList(0xFFFF);
  if (!list)
    return kVrimSplitNoObject;
  const int code = HasTwoSelectedNodes(*list) ? SplitAtNodes(object, *list) : SplitSegments(object, *list);
  if (code != kVrimSplitDone)
    DeleteAll();
  return code;
}

int CDV_VrimPathSplitter::SplitSegments(CDV_VrimObject* source, CDV_VrimPathList& list)
{
  int number = 1;
  for (const SDV_Walk& walk : WalksOf(list))
  {
    const Points& p = walk.points;
    size_t i = 0;
    while (i < p.size() && !p[i]->IsAnchor())
      ++i;
    while (i + 1 < p.size())
    {
      // One segment from the node at i: a line to the next node or a curve over two controls.
      const size_t end = SegmentEnd(p, i);
      if (end == 0)
        return kVrimSplitIncompleteCurve;
      CDV_VrimObjectShape* shape = NewPiece(source, number++);
      WritePoints(shape->GetOwnPathList(), Points(p.begin() + static_cast<std::ptrdiff_t>(i),
                                                  p.begin() + static_cast<std::ptrdiff_t>(end) + 1),
                  false);
      shape->RecomputeBoundsFromPaths();
      m_vecResults.push_back(shape);
      i = end;
    }
  }
  return kVrimSplitDone;
}

bool CDV_VrimPathSplitter::UnjoinSegments(CDV_VrimObject* object)
{
  // A clip path or a clipping group clips by its closed outlines: it stays joined.
  if (!object || VrimIsClipOutline(object))
    return false;
  bool changed = false;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    changed = UnjoinSegments(object->GetChild(i)) || changed;
  if (object->GetChildCount() > 0 || object->m_nKind != kVrimKindShape)
    return changed;
  CDV_VrimPathList& list = object->GetOwnPathList();
  CDV_VrimPathList pieces;
  bool split = false;
  for (int64_t s = 0; s < list.GetSubpathCount(); ++s)
  {
    const CDV_VrimSubpath* subpath = list.GetSubpath(s);
    if (!subpath)
      continue;
    SDV_Walk walk = WalkOf(*subpath);
    Points& p = walk.points;
    size_t i = 0;
    while (i < p.size() && !p[i]->IsAnchor())
      ++i;
    // A closed subpath without its closing point: the segment back to the first node counts.
    if (walk.closed && !walk.closingRepeat && i < p.size() && p.size() >= 2)
      p.push_back(p[i]);
    std::vector<std::pair<size_t, size_t>> segments;
    for (size_t from = i; from + 1 < p.size();)
    {
      const size_t end = SegmentEnd(p, from);
      if (end == 0)
        return changed;
      segments.emplace_back(from, end);
      from = end;
    }
    if (segments.size() < 2)
    {
      WritePoints(pieces, Points(subpath->m_vecPoints.begin(), subpath->m_vecPoints.end()), walk.closed);
      continue;
    }
    split = true;
    for (const auto& [from, end] : segments)
      WritePoints(pieces, Points(p.begin() + static_cast<std::ptrdiff_t>(from),
                                 p.begin() + static_cast<std::ptrdiff_t>(end) + 1),
                  false);
  }
  if (!split)
  {
    pieces.Clear();
    return changed;
  }
  list.Clear();
  pieces.MoveSubpathsTo(&list);
  object->RecomputeBoundsFromPaths();
  ++g_nChangeCount;
  return true;
}

int CDV_VrimPathSplitter::SplitAtNodes(CDV_VrimObject* source, CDV_VrimPathList& list)
{
  m_pPiece1 = NewPiece(source, 1);
  m_pPiece2 = NewPiece(source, 2);
  m_pPiece0 = NewPiece(source, 0);
  CDV_VrimPathList& rest = m_pPiece1->GetOwnPathList();
  CDV_VrimPathList& stretch = m_pPiece2->GetOwnPathList();
  CDV_VrimPathList& untouched = m_pPiece0->GetOwnPathList();
  for (const SDV_Walk& walk : WalksOf(list))
  {
    const Points& p = walk.points;
    Points buffer;
    // 0 before the first selected node, 1 between the two, 2 after the second.
    int stage = 0;
    bool any = false;
    for (size_t i = 0; i < p.size(); ++i)
    {
      const bool selected = IsSelectedNode(walk, i);
      if (stage == 0)
      {
        buffer.push_back(p[i]);
        if (!selected)
          continue;
        any = true;
        stage = 1;
        if (buffer.size() >= 2 && !WritePoints(rest, buffer, false))
          return kVrimSplitIncompleteCurve;
        buffer.clear();
        stretch.MoveTo(0, p[i]->m_dX, p[i]->m_dY);
        continue;
      }
      if (stage == 1)
      {
        // One segment into the stretch (from the node before i).
        const size_t end = SegmentEnd(p, i - 1);
        if (end == 0)
          return kVrimSplitIncompleteCurve;
        if (end == i)
          stretch.LineTo(p[i]->m_dX, p[i]->m_dY);
        else
          stretch.CurveTo(p[i]->m_dX, p[i]->m_dY, p[i + 1]->m_dX, p[i + 1]->m_dY, p[end]->m_dX, p[end]->m_dY);
        i = end;
        if (IsSelectedNode(walk, end))
        {
          stage = 2;
          buffer.push_back(p[end]);
        }
        continue;
      }
      // After the second node only the closing point of a closed subpath may be selected.
      if (selected && !(walk.closingRepeat && i + 1 == p.size()))
        return kVrimSplitTooManyNodes;
      buffer.push_back(p[i]);
    }
    if (stage >= 1)
      stretch.EndSubpath(0);
    if (any && buffer.size() >= 2 && !WritePoints(rest, buffer, false))
      return kVrimSplitIncompleteCurve;
    if (!any && buffer.size() >= 2 && !WritePoints(untouched, buffer, walk.closed))
      return kVrimSplitIncompleteCurve;
  }
  if (PointCount(m_pPiece2) < 2 || PointCount(m_pPiece1) <= 1)
    return kVrimSplitTooShort;
  if (PointCount(m_pPiece0) <= 1)
  {
    delete m_pPiece0;
    m_pPiece0 = nullptr;
  }
  for (CDV_VrimObject* piece : {m_pPiece1, m_pPiece2, m_pPiece0})
    if (piece)
      piece->RecomputeBoundsFromPaths();
  return kVrimSplitDone;
}
