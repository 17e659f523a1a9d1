// The path list: construction, building, collection, bounds, transforms and whole-list edits.
#include "document/CDV_VrimPathList.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Handle length of a quarter circle per unit radius.
const double kKappa = 0.5522847498;
// Quadratic control points become cubic controls at two thirds of the way.
const double kTwoThirds = 2.0 / 3.0;

// An all-zero box is taken as a real point at the origin: widening (10, 10, 20, 20) by it gives
// (0, 0, 20, 20). Callers therefore seed the union from a first box instead of from an empty one.
void WidenBox(CDV_Box2d& box, const CDV_Box2d& other)
{
  box.minX = std::min(box.minX, other.minX);
  box.minY = std::min(box.minY, other.minY);
  box.maxX = std::max(box.maxX, other.maxX);
  box.maxY = std::max(box.maxY, other.maxY);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and the virtual operations

CDV_VrimPathList::CDV_VrimPathList(CDV_VrimObject* owner) : m_pOwner(owner) {}

CDV_VrimPathList::~CDV_VrimPathList()
{
  // The base class's Clear: a reference list deletes nothing here.
  CDV_VrimPathList::Clear();
}

void CDV_VrimPathList::Clear()
{
  // The subpath being built is normally not in the list yet and needs its own delete. Pen
  // operations may have listed it already, and currentInList then prevents a second delete.
  const bool current = m_pCurrentSubpath != nullptr;
  bool currentInList = false;
  if (!m_bReference)
  {
    for (CDV_VrimSubpath* s : m_vecSubpaths)
    {
      if (s == m_pCurrentSubpath)
        currentInList = true;
      delete s;
    }
    if (current && !currentInList)
      delete m_pCurrentSubpath;
  }
  else
  {
    // Only links that still name this list are cut, since a later AddSubpath to another reference
    // list may have redirected them.
    for (CDV_VrimSubpath* s : m_vecSubpaths)
      if (s && s->m_pReferenceList == this)
        s->m_pReferenceList = nullptr;
  }
  m_vecSubpaths.clear();
  m_pCurrentSubpath = nullptr;
  m_rcControlBounds = CDV_Box2d();
  m_rcBounds = CDV_Box2d();
  m_bDirty = 1;
}

bool CDV_VrimPathList::RemoveSubpath(CDV_VrimSubpath* subpath)
{
  auto it = std::find(m_vecSubpaths.begin(), m_vecSubpaths.end(), subpath);
  if (!subpath || it == m_vecSubpaths.end())
    return false;
  m_vecSubpaths.erase(it);
  // The current pointer is dropped before the delete so that it cannot dangle, and the union runs
  // after the erase so that it reads only live subpaths. The owner is told last, when the boxes
  // are up to date.
  if (subpath == m_pCurrentSubpath)
    m_pCurrentSubpath = nullptr;
  delete subpath;
  UnionSubpathBounds();
  m_bDirty = 1;
  NotifyOwner();
  return true;
}

bool CDV_VrimPathList::RemoveSubpathAt(int64_t index)
{
  CDV_VrimSubpath* s = GetSubpath(index);
  if (!s)
    return false;
  return RemoveSubpath(s);
}

void CDV_VrimPathList::ComputeContainment()
{
  // Clearing the flag first means an empty list also counts as classified.
  m_bDirty = 0;
  if (m_vecSubpaths.empty())
    return;
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->m_nContainment = CDV_VrimSubpath::kUnclassified;
  if (m_vecSubpaths.size() == 1)
  {
    // A lone subpath has nothing to lie inside, so it is outer without any geometry test.
    m_vecSubpaths[0]->m_nContainment = CDV_VrimSubpath::kOuter;
    return;
  }
  CDV_VrimSubpath::MarkInnerSubpaths(m_vecSubpaths);
}

// Deletes the subpaths marked inner and reunites the boxes. The owner is not notified here;
// AppendCopy and AppendCopyOf do that after calling it.
void CDV_VrimPathList::RemoveContainedSubpaths()
{
  if (m_bDirty)
    ComputeContainment();
  bool removed = false;
  // The reference to the pointer lets the loop null the slot itself. Compacting afterwards keeps
  // the iteration valid, which erasing inside the loop would not.
  for (CDV_VrimSubpath*& s : m_vecSubpaths)
    if (s->m_nContainment == CDV_VrimSubpath::kInner)
    {
      if (s == m_pCurrentSubpath)
        m_pCurrentSubpath = nullptr;
      delete s;
      s = nullptr;
      removed = true;
    }
  if (removed)
  {
    RemoveNullPointers(m_vecSubpaths);
    UnionSubpathBounds();
  }
}

// Despite the name, the subpaths do not recompute anything: their stored boxes are united again.
// Use RecomputeBounds when the points themselves have changed.
void CDV_VrimPathList::RecomputeOwnBounds()
{
  UpdateBoundsAndNotify();
}

bool CDV_VrimPathList::GetOwnerFillType(int& fillType) const
{
  // Without an owner fillType keeps the caller's value, so the result must be checked before it is
  // read.
  if (!m_pOwner)
    return false;
  m_pOwner->GetFillType(fillType);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Counts and access

CDV_VrimSubpath* CDV_VrimPathList::GetSubpath(int64_t index) const
{
  // The sign is tested before the cast, because a negative index would turn into a huge size_t.
  if (index < 0 || index >= static_cast<int64_t>(m_vecSubpaths.size()))
    return nullptr;
  return m_vecSubpaths[static_cast<size_t>(index)];
}

int64_t CDV_VrimPathList::IndexOfSubpath(const CDV_VrimSubpath* subpath) const
{
  for (size_t i = 0; i < m_vecSubpaths.size(); ++i)
    if (m_vecSubpaths[i] == subpath)
      return static_cast<int64_t>(i);
  return -1;
}

int64_t CDV_VrimPathList::GetTotalPointCount() const
{
  int64_t n = 0;
  for (const CDV_VrimSubpath* s : m_vecSubpaths)
    n += s->GetPointCount();
  return n;
}

int64_t CDV_VrimPathList::GetNodeCount() const
{
  int64_t n = 0;
  for (const CDV_VrimSubpath* s : m_vecSubpaths)
    n += s->GetAnchorCount();
  return n;
}

bool CDV_VrimPathList::HasMultiPointSubpath() const
{
  for (const CDV_VrimSubpath* s : m_vecSubpaths)
    if (s->GetPointCount() > 1)
      return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Building

CDV_VrimSubpath* CDV_VrimPathList::MoveTo(int flags, double x, double y)
{
  // The flags apply to the subpath that was pending, not to the new one. The new subpath joins the
  // list only when EndSubpath runs, which the next MoveTo also triggers.
  EndSubpath(flags);
  m_pCurrentSubpath = new CDV_VrimSubpath(0);
  m_pCurrentSubpath->MoveTo(x, y);
  return m_pCurrentSubpath;
}

void CDV_VrimPathList::LineTo(double x, double y)
{
  // With nothing pending, the first LineTo acts as a move and draws no segment.
  if (!m_pCurrentSubpath)
  {
    MoveTo(2, x, y);
    return;
  }
  if (m_pCurrentSubpath->m_vecPoints.empty())
    return;
  m_pCurrentSubpath->LineTo(x, y);
}

void CDV_VrimPathList::CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
  // A curve needs a start point, so unlike LineTo it does not begin a subpath but is ignored.
  if (!m_pCurrentSubpath || m_pCurrentSubpath->m_vecPoints.empty())
    return;
  m_pCurrentSubpath->CurveTo(c1x, c1y, c2x, c2y, x, y);
}

// Raises a quadratic curve to the equivalent cubic by placing each control two thirds of the way
// from its end point to the quadratic control. From (0, 0) with control (30, 60) to (60, 0), the
// cubic controls are (20, 40) and (40, 40).
void CDV_VrimPathList::QuadTo(double cx, double cy, double x, double y)
{
  if (!m_pCurrentSubpath)
    return;
  const CDV_VrimPathPoint* last = m_pCurrentSubpath->GetLastPoint();
  if (!last)
    return;
  const double px = last->m_dX, py = last->m_dY;
  CurveTo(px + kTwoThirds * (cx - px), py + kTwoThirds * (cy - py), x + kTwoThirds * (cx - x),
          y + kTwoThirds * (cy - y), x, y);
}

void CDV_VrimPathList::QuadCurveTo(double cx, double cy, double x, double y)
{
  double px = 0.0, py = 0.0;
  // Without a current point this yields (0, 0), but CurveTo then drops the segment, so no curve
  // from the origin appears.
  GetCurrentPoint(&px, &py);
  CurveTo(px + kTwoThirds * (cx - px), py + kTwoThirds * (cy - py), x + kTwoThirds * (cx - x),
          y + kTwoThirds * (cy - y), x, y);
}

void CDV_VrimPathList::AddPoint(CDV_VrimPathPoint* point)
{
  if (!point)
    return;
  if (m_pCurrentSubpath && !m_pCurrentSubpath->m_vecPoints.empty())
    m_pCurrentSubpath->AppendPolylinePoint(point);
  else
    BeginSubpathAt(point, 2);
}

bool CDV_VrimPathList::AddCurvePoints(CDV_VrimPathPoint* c1, CDV_VrimPathPoint* c2, CDV_VrimPathPoint* anchor)
{
  // On this early return the three points have not been handed on and remain the caller's.
  if (!m_pCurrentSubpath || m_pCurrentSubpath->m_vecPoints.empty())
    return false;
  return m_pCurrentSubpath->AppendCurvePoints(c1, c2, anchor);
}

CDV_VrimSubpath* CDV_VrimPathList::BeginSubpathAt(CDV_VrimPathPoint* point, int flags, size_t capacity)
{
  EndSubpath(flags);
  m_pCurrentSubpath = new CDV_VrimSubpath(0);
  // Capacity only reserves room for points and has no effect on the shape; 0 leaves growth to the
  // vector.
  if (capacity > 0)
    m_pCurrentSubpath->m_vecPoints.reserve(capacity);
  m_pCurrentSubpath->AppendFirstPoint(point);
  return m_pCurrentSubpath;
}

// Finishes the pending subpath. Flag bits are tested in the order 1, 2, 4, so 3 acts as 1 and 6 as
// 2: 1 closes, 2 closes only if the ends meet, 4 hands the subpath back. With 0 it is listed as it
// stands.
CDV_VrimSubpath* CDV_VrimPathList::EndSubpath(int flags)
{
  CDV_VrimSubpath* s = m_pCurrentSubpath;
  if (!s)
    return nullptr;
  if (flags & 1)
  {
    s->ClosePath();
  }
  else if (flags & 2)
  {
    s->CloseIfEndsMeet();
  }
  else if (flags & 4)
  {
    // The subpath is neither listed nor deleted, and the owner hears nothing; the returned pointer
    // is the only hold on it, so the caller must keep it.
    m_pCurrentSubpath = nullptr;
    return s;
  }
  // A subpath that the pen operations already placed in the list is not added twice.
  if ((m_bReference ? s->m_pReferenceList : s->m_pOwnerList) != this)
    AddSubpath(s);
  // Clearing the pointer keeps the next MoveTo from ending the same subpath again.
  m_pCurrentSubpath = nullptr;
  NotifyOwner();
  return s;
}

CDV_VrimPathPoint* CDV_VrimPathList::GetCurrentPoint(double* x, double* y) const
{
  // Missing points are reported as (0, 0), so only the returned pointer tells them from a real
  // point at the origin.
  CDV_VrimPathPoint* p = m_pCurrentSubpath ? m_pCurrentSubpath->GetLastPoint() : nullptr;
  if (x)
    *x = p ? p->m_dX : 0.0;
  if (y)
    *y = p ? p->m_dY : 0.0;
  return p;
}

CDV_VrimPathPoint* CDV_VrimPathList::GetFirstPoint(double* x, double* y) const
{
  // This is the first point of the subpath under construction, not that of the first subpath in
  // the list.
  CDV_VrimPathPoint* p = m_pCurrentSubpath ? m_pCurrentSubpath->GetFirstPoint() : nullptr;
  if (x)
    *x = p ? p->m_dX : 0.0;
  if (y)
    *y = p ? p->m_dY : 0.0;
  return p;
}

void CDV_VrimPathList::SetLastPoint(double x, double y)
{
  if (m_pCurrentSubpath)
    m_pCurrentSubpath->SetLastPoint(x, y);
}

CDV_VrimSubpath* CDV_VrimPathList::AddRectangle(const CDV_Box2d& r)
{
  MoveTo(2, r.minX, r.minY);
  LineTo(r.maxX, r.minY);
  LineTo(r.maxX, r.maxY);
  LineTo(r.minX, r.maxY);
  // Flag 1 supplies the fourth side, back to the starting corner.
  return EndSubpath(1);
}

CDV_VrimSubpath* CDV_VrimPathList::AddRoundedRectangle(const CDV_Box2d& r, double rx, double ry)
{
  const double left = r.minX, top = r.minY, right = r.maxX, bottom = r.maxY;
  // Each radius is limited to half its side so that opposite corners cannot overlap. A 100 by 20
  // box with both radii 30 keeps rx at 30 but gets ry 10.
  rx = std::min(rx, (right - left) / 2.0);
  ry = std::min(ry, (bottom - top) / 2.0);
  const double k = kKappa;
  // Starts below the top left corner and goes round by way of the top edge. With left and top 0
  // and both radii 10, the first arc runs from (0, 10) through controls near (0, 4.48) and (4.48,
  // 0) to (10, 0).
  MoveTo(2, left, top + ry);
  CurveTo(left, top + ry - k * ry, left + rx - k * rx, top, left + rx, top);
  LineTo(right - rx, top);
  CurveTo(right - rx + k * rx, top, right, top + ry - k * ry, right, top + ry);
  LineTo(right, bottom - ry);
  CurveTo(right, bottom - ry + k * ry, right - rx + k * rx, bottom, right - rx, bottom);
  LineTo(left + rx, bottom);
  CurveTo(left + rx - k * rx, bottom, left, bottom - ry + k * ry, left, bottom - ry);
  return EndSubpath(1);
}

CDV_VrimSubpath* CDV_VrimPathList::AddCircle(const CDV_Box2d& rect)
{
  // The radius comes from the width alone, while the centre uses the height too. A rectangle 10
  // wide and 20 high at the origin gives radius 5 around (5, 10), covering y from 5 to 15.
  const double r = (rect.maxX - rect.minX) / 2.0;
  const double cx = rect.minX + r;
  const double cy = rect.minY + (rect.maxY - rect.minY) / 2.0;
  const double d = kKappa * r;
  MoveTo(2, cx - r, cy);
  CurveTo(cx - r, cy - d, cx - d, cy - r, cx, cy - r);
  CurveTo(cx + d, cy - r, cx + r, cy - d, cx + r, cy);
  CurveTo(cx + r, cy + d, cx + d, cy + r, cx, cy + r);
  CurveTo(cx - d, cy + r, cx - r, cy + d, cx - r, cy);
  return EndSubpath(1);
}

CDV_VrimSubpath* CDV_VrimPathList::AddEllipse(const CDV_Box2d& rect)
{
  const double rx = (rect.maxX - rect.minX) / 2.0;
  const double ry = (rect.maxY - rect.minY) / 2.0;
  const double cx = rect.minX + rx, cy = rect.minY + ry;
  // Each axis has its own handle length, because the quarter arcs are scaled separately in x and
  // y.
  const double dx = kKappa * rx, dy = kKappa * ry;
  MoveTo(1, cx - rx, cy);
  CurveTo(cx - rx, cy - dy, cx - dx, cy - ry, cx, cy - ry);
  CurveTo(cx + dx, cy - ry, cx + rx, cy - dy, cx + rx, cy);
  CurveTo(cx + rx, cy + dy, cx + dx, cy + ry, cx, cy + ry);
  CurveTo(cx - dx, cy + ry, cx - rx, cy + dy, cx - rx, cy);
  return EndSubpath(1);
}

// ---------------------------------------------------------------------------------------------
// Collection

void CDV_VrimPathList::AddSubpath(CDV_VrimSubpath* subpath)
{
  if (!subpath)
    return;
  // Done before the boxes are read below, so that the union uses the subpath in its final form.
  subpath->RemoveLeadingControlPoints();
  // The two links are independent: a subpath can be owned by one list while a reference list shows
  // it.
  if (m_bReference)
    subpath->m_pReferenceList = this;
  else
    subpath->m_pOwnerList = this;
  const bool first = m_vecSubpaths.empty();
  m_vecSubpaths.push_back(subpath);
  // The first box is copied, not united, so the list's initial box does not pull the origin in.
  // Later subpaths whose control box is all zero add nothing.
  if (first)
  {
    m_rcControlBounds = subpath->m_rcControlBounds;
    m_rcBounds = subpath->m_rcBounds;
  }
  else if (!IsZeroBox(subpath->m_rcControlBounds))
  {
    WidenBox(m_rcControlBounds, subpath->m_rcControlBounds);
    WidenBox(m_rcBounds, subpath->m_rcBounds);
  }
  m_bDirty = 1;
}

int64_t CDV_VrimPathList::AppendCopy(const CDV_VrimPathList* other, int flags)
{
  if (!other)
    return 0;
  // The result is the size of the source list. It does not shrink when a clone fails or when flag
  // 1 removes contained subpaths afterwards.
  const int64_t count = other->GetSubpathCount();
  // A snapshot: the other list may be this one.
  const std::vector<CDV_VrimSubpath*> sources = other->m_vecSubpaths;
  for (const CDV_VrimSubpath* s : sources)
    if (CDV_VrimSubpath* copy = s->Clone(flags & 3))
      AddSubpath(copy);
  // The removal covers this whole list, so subpaths that were here before the copy can go as well.
  if (flags & 1)
    RemoveContainedSubpaths();
  m_bDirty = 1;
  NotifyOwner();
  return count;
}

bool CDV_VrimPathList::AppendCopyOf(const CDV_VrimPathList* other, int64_t index, int flags)
{
  if (!other)
    return false;
  const CDV_VrimSubpath* s = other->GetSubpath(index);
  if (!s)
    return false;
  CDV_VrimSubpath* copy = s->Clone(flags & 3);
  if (!copy)
    return false;
  // The copy is linked to this list before containment is worked out, so it is judged against the
  // subpaths already present.
  AddSubpath(copy);
  if (flags & 1)
    RemoveContainedSubpaths();
  m_bDirty = 1;
  NotifyOwner();
  return true;
}

// Lets the target show the same subpaths without copying them, and they also stay in this list. A
// reference list as target sets only its own link, which leaves ownership here.
void CDV_VrimPathList::ShareInto(CDV_VrimPathList* target, int flags)
{
  if (!target || target == this)
    return;
  // Flag 1 skips inner subpaths, which needs up-to-date marks.
  if ((flags & 1) && m_bDirty)
    ComputeContainment();
  CDV_Color color;
  color.SetFromRgbValue(0xFFFFFF);
  if (m_pOwner && !m_bReference)
    m_pOwner->GetStrokeColor(color);
  for (CDV_VrimSubpath* s : m_vecSubpaths)
  {
    if ((flags & 1) && s->m_nContainment == CDV_VrimSubpath::kInner)
      continue;
    // The colour is written into the shared subpath itself, so it is visible through this list
    // too.
    s->m_clrColor = color;
    target->AddSubpath(s);
  }
}

void CDV_VrimPathList::MoveSubpathsTo(CDV_VrimPathList* target)
{
  if (!target || target == this)
    return;
  std::vector<CDV_VrimSubpath*> moved;
  // Swapping empties this list before the target takes anything, so no subpath is held by both
  // vectors.
  moved.swap(m_vecSubpaths);
  for (CDV_VrimSubpath* s : moved)
  {
    // The old owner link has to go first: a reference list as target sets only m_pReferenceList
    // and would leave the link pointing here. Neither list's owner is notified.
    if (s->m_pOwnerList == this)
      s->m_pOwnerList = nullptr;
    target->AddSubpath(s);
  }
  m_rcControlBounds = CDV_Box2d();
  m_rcBounds = CDV_Box2d();
  m_bDirty = 1;
}

// ---------------------------------------------------------------------------------------------
// Bounds and transforms

bool CDV_VrimPathList::IsZeroBox(const CDV_Box2d& b)
{
  // The test is exact, so a single point at the origin also counts as a zero box.
  return b.minX == 0.0 && b.minY == 0.0 && b.maxX == 0.0 && b.maxY == 0.0;
}

// Unites the boxes the subpaths have stored and reads no points, so any subpath whose points
// changed must refresh its own box first.
void CDV_VrimPathList::UnionSubpathBounds()
{
  m_rcControlBounds = CDV_Box2d();
  m_rcBounds = CDV_Box2d();
  bool first = true;
  for (const CDV_VrimSubpath* s : m_vecSubpaths)
  {
    if (first)
    {
      m_rcControlBounds = s->m_rcControlBounds;
      m_rcBounds = s->m_rcBounds;
      first = false;
    }
    else
    {
      WidenBox(m_rcControlBounds, s->m_rcControlBounds);
      WidenBox(m_rcBounds, s->m_rcBounds);
    }
  }
}

void CDV_VrimPathList::NotifyOwner()
{
  // A reference list shows subpaths that belong elsewhere, so changes to it do not refresh its
  // object.
  if (m_pOwner && !m_bReference)
    m_pOwner->RefreshBounds();
}

void CDV_VrimPathList::RecomputeBounds()
{
  // The subpaths go first because the union only reads their stored boxes. The owner is not told;
  // UpdateBoundsAndNotify is the variant that does so.
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->RecomputeBounds();
  UnionSubpathBounds();
}

void CDV_VrimPathList::UpdateBoundsAndNotify()
{
  UnionSubpathBounds();
  if (m_pOwner && !m_bReference)
  {
    m_pOwner->RefreshBounds();
    m_pOwner->UpdateTextOnPathLink();
  }
}

void CDV_VrimPathList::GetBaseBounds(CDV_Box2d& rect) const
{
  // Measured afresh from the base positions, leaving m_rcBounds alone. An empty list gives a
  // default box.
  rect = CDV_Box2d();
  bool first = true;
  for (const CDV_VrimSubpath* s : m_vecSubpaths)
  {
    CDV_Box2d b;
    s->ComputeBaseTightBounds(b);
    if (first)
    {
      rect = b;
      first = false;
    }
    else
    {
      WidenBox(rect, b);
    }
  }
}

void CDV_VrimPathList::Translate(double dx, double dy)
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->Translate(dx, dy);
  UnionSubpathBounds();
  NotifyOwner();
}

void CDV_VrimPathList::ShiftPoints(bool flip, double x0, double /*ignored*/, double y0, double height)
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->Rebase(flip, x0, y0, height);
  UnionSubpathBounds();
  NotifyOwner();
}

// Changes the base positions and unites the boxes but, unlike Translate, does not notify the
// owner; a caller that needs that must do it. ApplyMatrix and ApplyPerspective behave the same
// way.
void CDV_VrimPathList::TransformBase(const double matrix[9])
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->TransformBase(matrix);
  UnionSubpathBounds();
}

void CDV_VrimPathList::ApplyMatrix(const double matrix[9])
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->TransformCurrent(matrix);
  UnionSubpathBounds();
}

void CDV_VrimPathList::ApplyMatrixToPoints(const double matrix[9])
{
  // The list's own boxes keep their previous values until UnionSubpathBounds or RecomputeBounds
  // runs.
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->TransformCurrentPoints(matrix);
}

void CDV_VrimPathList::ApplyPerspective(const double matrix[9])
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->TransformProjective(matrix);
  UnionSubpathBounds();
}

// Makes the current positions the new base. A point with base x 10 and current x 15 has base 15
// afterwards, so the earlier base can no longer be recovered from the point.
void CDV_VrimPathList::BakePositions()
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    for (CDV_VrimPathPoint* p : s->m_vecPoints)
    {
      p->m_dBaseX = p->m_dX;
      p->m_dBaseY = p->m_dY;
    }
}

// ---------------------------------------------------------------------------------------------
// Whole-list edits

int64_t CDV_VrimPathList::CloseWhereEndsMeet()
{
  int64_t n = 0;
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    if (s->CloseIfEndsMeet())
      ++n;
  return n;
}

int64_t CDV_VrimPathList::CloseOpenSubpaths()
{
  // Counts only the subpaths closed by this call; those already closed are skipped.
  int64_t n = 0;
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    if (!s->m_bClosed)
    {
      s->ClosePath();
      ++n;
    }
  return n;
}

int64_t CDV_VrimPathList::ReverseAll()
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->Reverse();
  return GetSubpathCount();
}

void CDV_VrimPathList::FlattenAll(int mode, double step, double scale)
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
  {
    // Flattening replaces the points, so each subpath refreshes its box before the union below
    // reads it. Any nonzero mode counts as true.
    s->FlattenInPlace(mode != 0, step, scale);
    s->RecomputeBounds();
  }
  UnionSubpathBounds();
}

void CDV_VrimPathList::Resmooth()
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->SimplifySubpath();
}

void CDV_VrimPathList::ClearPointSelection()
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    s->DeselectAllPoints();
}

void CDV_VrimPathList::SetFirstSubpathEditMark(int64_t value)
{
  if (!m_vecSubpaths.empty())
    m_vecSubpaths.front()->m_nEditMark = value;
}

// ---------------------------------------------------------------------------------------------
// The reference list

CDV_VrimPathListReference::CDV_VrimPathListReference(CDV_VrimObject* owner) : CDV_VrimPathList(owner)
{
  // The base destructor relies on this field: by then overrides are out of reach, and the flag is
  // what makes its Clear unlink the subpaths instead of deleting them.
  m_bReference = 1;
}

CDV_VrimPathListReference::~CDV_VrimPathListReference() = default;

// Lets go of the subpaths without deleting them; links that by now name another list are left as
// they are.
void CDV_VrimPathListReference::Clear()
{
  for (CDV_VrimSubpath* s : m_vecSubpaths)
    if (s && s->m_pReferenceList == this)
      s->m_pReferenceList = nullptr;
  m_vecSubpaths.clear();
}

bool CDV_VrimPathListReference::RemoveSubpath(CDV_VrimSubpath* subpath)
{
  auto it = std::find(m_vecSubpaths.begin(), m_vecSubpaths.end(), subpath);
  if (!subpath || it == m_vecSubpaths.end())
    return false;
  m_vecSubpaths.erase(it);
  // The subpath lives on with its owning list, so it is only unlinked, and the owner object is not
  // notified.
  if (subpath->m_pReferenceList == this)
    subpath->m_pReferenceList = nullptr;
  UnionSubpathBounds();
  return true;
}

void CDV_VrimPathListReference::RemoveContainedSubpaths()
{
  // Runs even when m_bDirty is 0. The marks are stored in the subpaths, and another list holding
  // the same ones may have written its own verdicts there.
  ComputeContainment();
  for (CDV_VrimSubpath*& s : m_vecSubpaths)
    if (s->m_nContainment == CDV_VrimSubpath::kInner)
    {
      // The link is cut while s still points to the subpath; once the slot is null this list has
      // no way to reach it.
      if (s->m_pReferenceList == this)
        s->m_pReferenceList = nullptr;
      s = nullptr;
    }
  RemoveNullPointers(m_vecSubpaths);
}
