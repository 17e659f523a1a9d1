// Object geometry and bounds: the cached rectangles and how they climb the tree, position and
// size in document units, the hit tests and the selection walks over a container's children.
#include <algorithm>
#include <cmath>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Transform flags of the position and size operations: store the result (4) and leave the
// ancestors' bounds to the UpdateBounds that follows (0x20).
const int kStoreNoRefresh = 0x24;
// Lasso flattening steps: fine for small shapes, coarse otherwise (internal units).
const double kLassoFineStep = 1.0;
const double kLassoCoarseStep = 5.0;
const double kLassoSmallShape = 10.0;

// Neither box is tested for being empty, so the callers start a union from the first box they
// take, not from a default one that would pull the result towards its own place.
void GrowRect(CDV_Box2d& box, const CDV_Box2d& other)
{
  box.minX = std::min(box.minX, other.minX);
  box.minY = std::min(box.minY, other.minY);
  box.maxX = std::max(box.maxX, other.maxX);
  box.maxY = std::max(box.maxY, other.maxY);
}

// The comparisons are inclusive: boxes spanning 0..10 and 10..20 share just an edge and still
// overlap.
bool RectsOverlap(const CDV_Box2d& a, const CDV_Box2d& b)
{
  return b.minX <= a.maxX && a.minX <= b.maxX && b.minY <= a.maxY && a.minY <= b.maxY;
}

bool PointInRect(const CDV_Box2d& r, double x, double y)
{
  return r.minX <= x && x <= r.maxX && r.minY <= y && y <= r.maxY;
}

// Even-odd crossing test of a closed polyline (the closing edge joins the last point to the
// first); an edge counts when y lies in [y1, y2) in either direction.
bool EvenOddContains(const std::vector<CDV_Point>& poly, double x, double y)
{
  const size_t n = poly.size();
  if (n < 3)
    return false;
  bool inside = false;
  // j trails i by one and starts at the last point, so the first edge tested is the closing one.
  for (size_t i = 0, j = n - 1; i < n; j = i++)
  {
    const CDV_Point& a = poly[i];
    const CDV_Point& b = poly[j];
    // The half-open range makes a vertex shared by a rising pair of edges count once. It also
    // drops horizontal edges, so the division by b.y - a.y below cannot be by zero.
    if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
    {
      // xc is where the edge meets the horizontal line through y. For an edge from (0,0) to
      // (10,10) and y = 4 it is 4: a point at x = 2 lies left of it and flips the state, one at x
      // = 6 does not.
      const double xc = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (x < xc)
        inside = !inside;
    }
  }
  return inside;
}

// One short side is enough for the fine step: a 40 by 5 shape is flattened at step 1, a 40 by 20
// one at step 5. The flattened points belong to this function, which copies their coordinates and
// deletes each one.
std::vector<CDV_Point> FlattenForLasso(const CDV_VrimSubpath* s)
{
  const CDV_Box2d& b = s->m_rcBounds;
  const double step =
      (b.maxX - b.minX < kLassoSmallShape || b.maxY - b.minY < kLassoSmallShape) ? kLassoFineStep : kLassoCoarseStep;
  std::vector<CDV_VrimPathPoint*> pts;
  s->FlattenToVector(pts, false, step, 1.0);
  std::vector<CDV_Point> out;
  out.reserve(pts.size());
  for (CDV_VrimPathPoint* p : pts)
  {
    out.emplace_back(p->m_dX, p->m_dY);
    delete p;
  }
  return out;
}

// Whether the segment crosses one of the rectangle's four edges or lies wholly inside it.
bool SegmentTouchesRect(const CDV_Box2d& r, double x1, double y1, double x2, double y2)
{
  // A segment lying wholly inside crosses no edge, so it has to be caught before the edge loop.
  if (PointInRect(r, x1, y1) && PointInRect(r, x2, y2))
    return true;
  const double edges[4][4] = {{r.minX, r.minY, r.maxX, r.minY},
                              {r.maxX, r.minY, r.maxX, r.maxY},
                              {r.maxX, r.maxY, r.minX, r.maxY},
                              {r.minX, r.maxY, r.minX, r.minY}};
  for (const auto& e : edges)
  {
    double ox = 0.0, oy = 0.0;
    if (IntersectSegments(ox, oy, false, x1, y1, x2, y2, e[0], e[1], e[2], e[3]) == 1)
      return true;
  }
  return false;
}

bool IsFolder(const CDV_VrimObject* o)
{
  return o->m_nKind == kVrimKindFolder;
}

// Does nothing for a null selection, a null object or an uninstalled hook, which lets the find
// functions pass their result on without testing it.
void AddToSelection(CDV_VrimSelection* selection, CDV_VrimObject* object, bool extend)
{
  if (!selection || !object)
    return;
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  if (hooks.addToSelection)
    hooks.addToSelection(selection, object, extend);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Position and size

void CDV_VrimObject::GetPosition(double* x, double* y)
{
  // Either pointer may be null. The cached rectangle is in internal units and the answer in
  // document units: a minX of 192 with 96 units per inch gives 2.
  if (x)
    *x = m_rcBounds.minX / g_dUnitsPerInch;
  if (y)
    *y = m_rcBounds.minY / g_dUnitsPerInch;
}

// Moves by the difference to the present corner: from left 1 to x = 3 is a translation by 2. The
// translation is told to leave the ancestors alone, so the UpdateBounds call must stay after it.
bool CDV_VrimObject::SetPosition(double x, double y)
{
  double left = 0.0, top = 0.0;
  GetPosition(&left, &top);
  Translate(kStoreNoRefresh, x - left, y - top);
  UpdateBounds();
  return true;
}

double CDV_VrimObject::GetLeft()
{
  return m_rcBounds.minX / g_dUnitsPerInch;
}

double CDV_VrimObject::GetTop()
{
  return m_rcBounds.minY / g_dUnitsPerInch;
}

// GetTop reads the same cached edge that SetPosition subtracts, so the vertical shift comes out as
// exactly zero.
bool CDV_VrimObject::SetLeft(double x)
{
  return SetPosition(x, GetTop());
}

bool CDV_VrimObject::SetTop(double y)
{
  return SetPosition(GetLeft(), y);
}

// Takes the box from GetBounds, whereas GetBoundsCenter reads the cached m_rcBounds directly.
void CDV_VrimObject::GetCenter(double* x, double* y)
{
  const CDV_Box2d& b = GetBounds();
  if (x)
    *x = (b.minX + b.maxX) / 2.0 / g_dUnitsPerInch;
  if (y)
    *y = (b.minY + b.maxY) / 2.0 / g_dUnitsPerInch;
}

int CDV_VrimObject::GetBoundsCenter(double* x, double* y)
{
  if (x)
    *x = (m_rcBounds.minX + m_rcBounds.maxX) / 2.0 / g_dUnitsPerInch;
  if (y)
    *y = (m_rcBounds.minY + m_rcBounds.maxY) / 2.0 / g_dUnitsPerInch;
  return 0;
}

const CDV_Box2d& CDV_VrimObject::GetBounds()
{
  return m_rcBounds;
}

const CDV_Box2d& CDV_VrimObject::GetControlBounds()
{
  return m_rcControlBounds;
}

// The rectangle is rebuilt on each call from the current bounds and grows by the full stroke width
// on every side: 0..10 with width 2 becomes -2..12. The reference points at a member, so the next
// call overwrites what an earlier caller still holds.
const CDV_Box2d& CDV_VrimObject::GetBoundsWithStroke()
{
  const double w = m_dStrokeWidth;
  m_rcBoundsWithStroke.minX = m_rcBounds.minX - w;
  m_rcBoundsWithStroke.minY = m_rcBounds.minY - w;
  m_rcBoundsWithStroke.maxX = m_rcBounds.maxX + w;
  m_rcBoundsWithStroke.maxY = m_rcBounds.maxY + w;
  return m_rcBoundsWithStroke;
}

double CDV_VrimObject::GetWidth()
{
  return (m_rcBounds.maxX - m_rcBounds.minX) / g_dUnitsPerInch;
}

double CDV_VrimObject::GetHeight()
{
  return (m_rcBounds.maxY - m_rcBounds.minY) / g_dUnitsPerInch;
}

void CDV_VrimObject::GetSize(double* w, double* h)
{
  if (w)
    *w = GetWidth();
  if (h)
    *h = GetHeight();
}

// The present height goes along unchanged; when the aspect ratio is kept, SetSize sees that the
// width differs and derives the height from it.
bool CDV_VrimObject::SetWidth(double w)
{
  return SetSize(w, GetHeight());
}

bool CDV_VrimObject::SetHeight(double h)
{
  return SetSize(GetWidth(), h);
}

// Turns the wanted size into scale factors. Signs are set aside first and put back at the end, so
// a negative size mirrors the object: width -4 on an object 4 wide gives a factor of -1.
bool CDV_VrimObject::SetSize(double w, double h)
{
  const double W = GetWidth(), H = GetHeight();
  double aw = std::fabs(w), ah = std::fabs(h);
  // The ratio is applied just when all four sizes are non-zero, because W and H are divisors
  // below.
  if (w != 0.0 && h != 0.0 && W != 0.0 && H != 0.0 && GetKeepAspectRatio())
  {
    // A changed width decides, otherwise the height does. For a 4 by 2 object, a request for 8 by
    // 2 becomes 8 by 4, while 4 by 6 leaves the width as it was and becomes 12 by 6.
    if (aw != W)
      ah = H * aw / W;
    else
      aw = W * ah / H;
  }
  // A zero size, present or requested, leaves that axis at factor 1: a flat line keeps its zero
  // height and no division by zero occurs.
  double sx = (W != 0.0 && aw != 0.0) ? aw / W : 1.0;
  double sy = (H != 0.0 && ah != 0.0) ? ah / H : 1.0;
  if (w < 0.0)
    sx = -sx;
  if (h < 0.0)
    sy = -sy;
  Scale(kStoreNoRefresh, sx, sy);
  UpdateBounds();
  return true;
}

int CDV_VrimObject::GetRotateType()
{
  return Rare().m_nRotateType;
}

void CDV_VrimObject::SetRotateType(int type)
{
  SetRare(&CDV_VrimObjectRareFields::m_nRotateType, type);
}

// Rotate type 1 passes 0 as the second angle, which makes the turn a skew; other types pass the
// same angle twice.
bool CDV_VrimObject::RotateAboutCenter(double angle)
{
  return SkewAboutCenter(angle, Rare().m_nRotateType == 1 ? 0.0 : angle);
}

bool CDV_VrimObject::SkewAboutCenter(double angle1, double angle2)
{
  // The turn is about the centre of the bounds; the stored rotation centre is kept.
  const CDV_Point stored = m_ptRotationCenter;
  // The centre of the bounds is lent to the member for the duration of Rotate, in document units
  // as GetBoundsCenter delivers it, and the stored one is put back before the bounds are updated.
  GetBoundsCenter(&m_ptRotationCenter.x, &m_ptRotationCenter.y);
  Rotate(kStoreNoRefresh, angle1, angle2);
  m_ptRotationCenter = stored;
  UpdateBounds();
  return true;
}

bool CDV_VrimObject::GetKeepAspectRatio()
{
  return m_bKeepAspectRatio != 0;
}

// Without the recursive flag the children keep their own setting; with it the whole subtree gets
// the value.
void CDV_VrimObject::SetKeepAspectRatio(bool value, bool recursive)
{
  m_bKeepAspectRatio = value ? 1 : 0;
  if (recursive)
    for (CDV_VrimObject* child : m_vecChildren)
      child->SetKeepAspectRatio(value, true);
}

void CDV_VrimObject::SetRotationCenter(double x, double y)
{
  m_ptRotationCenter = CDV_Point(x, y);
}

void CDV_VrimObject::ResetRotationCenter()
{
  GetBoundsCenter(&m_ptRotationCenter.x, &m_ptRotationCenter.y);
}

int CDV_VrimObject::GetHandleMode(int* out)
{
  if (out)
    *out = Rare().m_nHandleMode;
  return 0;
}

void CDV_VrimObject::SetEmFactorX(double factor)
{
  SetRare(&CDV_VrimObjectRareFields::m_dEmFactorX, factor);
}

void CDV_VrimObject::SetEmFactorY(double factor)
{
  SetRare(&CDV_VrimObjectRareFields::m_dEmFactorY, factor);
}

// ---------------------------------------------------------------------------------------------
// Bounds maintenance

void CDV_VrimObject::RefreshBounds()
{
  // Copies the rectangles the path list already holds without measuring the points again. With no
  // list the old rectangles stay, and UpdateBounds runs either way.
  const CDV_VrimPathList* list = GetPathList(0);
  if (list)
  {
    m_rcControlBounds = list->m_rcControlBounds;
    m_rcBounds = list->m_rcBounds;
  }
  UpdateBounds();
}

void CDV_VrimObject::RecomputeBoundsFromPaths()
{
  m_pathList.RecomputeBounds();
  // With a style outline the measuring is passed to that object, and this object's own rectangles
  // and parent are not touched here.
  if (Rare().m_pStyleOutline)
  {
    Rare().m_pStyleOutline->RecomputeBoundsFromPaths();
    return;
  }
  m_rcControlBounds = m_pathList.m_rcControlBounds;
  m_rcBounds = m_pathList.m_rcBounds;
  RefreshParentBounds();
}

// A null list keeps the present rectangles, but the ancestors are refreshed all the same.
void CDV_VrimObject::SetBoundsFromPathList(const CDV_VrimPathList* paths)
{
  if (paths)
  {
    m_rcControlBounds = paths->m_rcControlBounds;
    m_rcBounds = paths->m_rcBounds;
  }
  RefreshParentBounds();
}

// Works from the bottom up: containers among the children are recomputed first, so the union taken
// here reads fresh boxes. Children without children of their own are not entered; their boxes are
// used as they stand.
void CDV_VrimObject::RecomputeBoundsRecursive(bool recomputeLeaf)
{
  for (CDV_VrimObject* child : m_vecChildren)
    if (!child->m_vecChildren.empty())
      child->RecomputeBoundsRecursive(recomputeLeaf);
  if (!m_vecChildren.empty() && VrimIsClipContainer(this))
  {
    CDV_VrimParentBoundsBatch::SettleOwnBounds(this);
    UnionOfChildren(m_rcControlBounds, m_rcBounds, false);
  }
  else if (!m_vecChildren.empty())
  {
    CDV_VrimParentBoundsBatch::SettleOwnBounds(this);
    bool first = true;
    for (CDV_VrimObject* child : m_vecChildren)
    {
      // The first child seeds both boxes, since growing a leftover box could never make it
      // smaller.
      if (first)
      {
        m_rcControlBounds = child->GetControlBounds();
        m_rcBounds = child->GetBounds();
        first = false;
      }
      else
      {
        GrowRect(m_rcControlBounds, child->GetControlBounds());
        GrowRect(m_rcBounds, child->GetBounds());
      }
    }
  }
  else if (recomputeLeaf)
  {
    // The list in use may be another one than m_pathList; the comparison below keeps the same list
    // from being measured twice. Only the lists are recomputed here, m_rcBounds is not assigned.
    CDV_VrimPathList* list = GetPathList(0xFFFF);
    if (list)
      list->RecomputeBounds();
    if (list != &m_pathList)
      m_pathList.RecomputeBounds();
  }
}

// Fills the two output boxes and leaves the members alone, so callers decide where the result
// goes. The answer is false when no child had a measurable box.
bool CDV_VrimObject::UnionOfChildren(CDV_Box2d& control, CDV_Box2d& exact, bool internal)
{
  // A clipped or masked container measures what it shows.
  if (VrimIsClipContainer(this))
    return VrimVisibleBounds(this, control, exact, internal);
  bool any = false;
  for (size_t i = 0; i < m_vecChildren.size(); ++i)
  {
    VrimFetchBoundsAhead(m_vecChildren, i);
    CDV_VrimObject* child = m_vecChildren[i];
    const CDV_Box2d& c = child->GetControlBounds();
    // An empty box still has a position and would stretch the union towards it, so such children
    // are left out of both boxes.
    if (IsEmptyRect(c))
      continue;
    const CDV_Box2d& e = internal ? child->GetBoundsInternal() : child->GetBounds();
    if (!any)
    {
      control = c;
      exact = e;
      any = true;
    }
    else
    {
      GrowRect(control, c);
      GrowRect(exact, e);
    }
  }
  // Default boxes are written even when nothing was found, because RefreshParentBounds ignores the
  // answer and stores whatever it gets.
  if (!any)
  {
    control = CDV_Box2d();
    exact = CDV_Box2d();
  }
  return any;
}

// Climbs the tree one level per call: the parent's boxes are rebuilt from all of its children,
// then the parent does the same for its own parent. A full union is needed because a child that
// shrank or moved away can make the parent smaller.
void CDV_VrimObject::RefreshParentBounds()
{
  CDV_VrimObject* parent = m_pParent;
  // The climb ends at the root, or where a batch accepts the parent for later; in that case the
  // ancestors' boxes stay as they are for now.
  if (!parent || CDV_VrimParentBoundsBatch::Defer(parent))
    return;
  CDV_Box2d control, exact;
  parent->UnionOfChildren(control, exact, false);
  parent->m_rcControlBounds = control;
  parent->m_rcBounds = exact;
  if (parent->m_vecChildren.empty())
    return;
  parent->RefreshParentBounds();
}

// Null entries and objects with empty bounds are skipped. The union is collected in internal units
// and converted once at the end; with nothing to measure, out is a default box.
void CDV_VrimObject::GetObjectsBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& out)
{
  out = CDV_Box2d();
  bool any = false;
  for (CDV_VrimObject* o : objects)
  {
    if (!o)
      continue;
    const CDV_Box2d& b = o->GetBounds();
    if (IsEmptyRect(b))
      continue;
    if (!any)
    {
      out = b;
      any = true;
    }
    else
    {
      GrowRect(out, b);
    }
  }
  if (!any)
    return;
  out.minX /= g_dUnitsPerInch;
  out.minY /= g_dUnitsPerInch;
  out.maxX /= g_dUnitsPerInch;
  out.maxY /= g_dUnitsPerInch;
}

// The number is whatever CloseWhereEndsMeet answers for the list in use, and 0 when there is no
// list.
int64_t CDV_VrimObject::CountClosedSubpaths()
{
  CDV_VrimPathList* list = GetPathList(4);
  return list ? list->CloseWhereEndsMeet() : 0;
}

// ---------------------------------------------------------------------------------------------
// Geometry content

CDV_VrimPathList& CDV_VrimObject::GetOwnPathList()
{
  return m_pathList;
}

void CDV_VrimObject::SetPaths(const CDV_VrimPathList* paths, int copyFlags)
{
  // Passing the object's own list must return early, as Clear would empty the source before it is
  // copied. Null leaves the present paths in place.
  if (!paths || paths == &m_pathList)
    return;
  m_pathList.Clear();
  m_pathList.AppendCopy(paths, copyFlags);
}

// Bakes this object's points, then those of its style outline, then the children; the matrices are
// reset last, when everything below has been committed.
void CDV_VrimObject::CommitPositionsRecursive()
{
  m_pathList.BakePositions();
  if (Rare().m_pStyleOutline)
    Rare().m_pStyleOutline->GetOwnPathList().BakePositions();
  for (CDV_VrimObject* child : m_vecChildren)
    child->CommitPositionsRecursive();
  ResetMatrices(this);
}

// On a container it just forwards to the children. On a leaf, one generated source replaces the
// object's own paths, looked for in the order rhinestones, lattice, style outline; the others are
// not examined in that call. The answer is true in every case.
bool CDV_VrimObject::ExpandGeneratedGeometry()
{
  if (!m_vecChildren.empty())
  {
    for (CDV_VrimObject* child : m_vecChildren)
      child->ExpandGeneratedGeometry();
    return true;
  }
  auto takeOver = [this](CDV_VrimObject* source) {
    CDV_VrimPathList& from = source->GetOwnPathList();
    // The rectangles are copied out before the subpaths move, then given to both the path list and
    // the object, so nothing has to be measured again. The source object survives this step and is
    // deleted by the branch that called it.
    const CDV_Box2d control = from.m_rcControlBounds, exact = from.m_rcBounds;
    m_pathList.Clear();
    from.MoveSubpathsTo(&m_pathList);
    m_pathList.m_rcControlBounds = control;
    m_pathList.m_rcBounds = exact;
    m_rcControlBounds = control;
    m_rcBounds = exact;
  };
  if (Rare().m_pRhinestoneObject)
  {
    takeOver(Rare().m_pRhinestoneObject);
    Invalidate();
    m_mtxTransform.SetIdentity();
    // Each delete is followed by clearing its field, so that no later Rare() reader meets a
    // dangling pointer.
    delete Rare().m_pRhinestoneSettings;
    SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings, nullptr);
    delete Rare().m_pRhinestoneObject;
    SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject, nullptr);
    m_nStyle = 0;
  }
  else if (Rare().m_pLatticeObject)
  {
    takeOver(Rare().m_pLatticeObject);
    ++g_nChangeCount;
    // The lattice object's matrix has to be copied before that object is deleted just below.
    m_mtxTransform.Set(Rare().m_pLatticeObject->m_mtxTransform);
    delete Rare().m_pLatticeObject;
    SetRare(&CDV_VrimObjectRareFields::m_pLatticeObject, nullptr);
    delete Rare().m_pLatticeSettings;
    SetRare(&CDV_VrimObjectRareFields::m_pLatticeSettings, nullptr);
    m_nStyle = 0;
  }
  else if (Rare().m_pStyleOutline)
  {
    takeOver(Rare().m_pStyleOutline);
    Invalidate();
    delete Rare().m_pStyleOutline;
    SetRare(&CDV_VrimObjectRareFields::m_pStyleOutline, nullptr);
    m_nStyle = 0;
  }
  else
  {
    // Nothing was generated, so the geometry is unchanged and the parent refresh is skipped.
    return true;
  }
  RefreshParentBounds();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Hit tests

bool CDV_VrimObject::HitTestBounds(double x, double y, double tx, double ty)
{
  // The point arrives in document units and is converted; tx and ty are compared as given, in
  // internal units.
  const double px = x * g_dUnitsPerInch, py = y * g_dUnitsPerInch;
  CDV_Box2d box = m_rcControlBounds;
  // While a subpath is still being built, the box is stretched to take in one of its points. The
  // stretching works on a copy, so the cached bounds stay unchanged.
  if (const CDV_VrimSubpath* building = m_pathList.m_pCurrentSubpath)
    if (const CDV_VrimPathPoint* p = building->GetPoint(1))
    {
      box.minX = std::min(box.minX, p->m_dX);
      box.minY = std::min(box.minY, p->m_dY);
      box.maxX = std::max(box.maxX, p->m_dX);
      box.maxY = std::max(box.maxY, p->m_dY);
    }
  if (box.minX - tx <= px && px <= box.maxX + tx && box.minY - ty <= py && py <= box.maxY + ty)
    return true;
  // Reached after a miss, this gives boxes thinner than one unit a reach of up to one unit
  // sideways, even with zero tolerance: a vertical line at 50 with tx = 0 is hit at 50.6 but not
  // at 51.
  if (box.maxX - box.minX < 1.0)
    return box.minY - ty <= py && py <= box.maxY + ty && std::fabs(px - box.maxX) < 1.0;
  if (box.maxY - box.minY < 1.0)
    return box.minX - tx <= px && px <= box.maxX + tx && std::fabs(py - box.maxY) < 1.0;
  return false;
}

// Depth first in list order: a hit inside a child wins over the container's own box, and the first
// hit ends the search. Visibility and lock play no part here.
CDV_VrimObject* CDV_VrimObject::FindHitObject(double x, double y, double tx, double ty)
{
  for (CDV_VrimObject* child : m_vecChildren)
    if (CDV_VrimObject* hit = child->FindHitObject(x, y, tx, ty))
      return hit;
  return HitTestBounds(x, y, tx, ty) ? this : nullptr;
}

bool CDV_VrimObject::HitTestOutline(int flags, double x, double y)
{
  CDV_VrimPathList* list = GetPathList(4);
  if (!list)
    return false;
  // Styles 2 and 3 switch on bit 1 of the flags whatever the caller passed.
  if (m_nStyle == 2 || m_nStyle == 3)
    flags |= 1;
  return list->HitTest(flags, x * g_dUnitsPerInch, y * g_dUnitsPerInch);
}

bool CDV_VrimObject::BoundsOverlap(CDV_VrimObject* other)
{
  if (!other)
    return false;
  return RectsOverlap(m_rcBounds, other->m_rcBounds);
}

// The comparisons are inclusive, so an object with equal bounds counts as contained.
bool CDV_VrimObject::BoundsContain(CDV_VrimObject* other)
{
  if (!other)
    return false;
  const CDV_Box2d& a = m_rcBounds;
  const CDV_Box2d& b = other->m_rcBounds;
  return a.minX <= b.minX && b.maxX <= a.maxX && a.minY <= b.minY && b.maxY <= a.maxY;
}

// The cheap box test comes first. Then each subpath of the other object not marked inner is tested
// against each such subpath of this one, and the first that is not inside settles the answer as
// false.
bool CDV_VrimObject::ContainsPaths(CDV_VrimObject* other)
{
  if (!other || !BoundsOverlap(other))
    return false;
  CDV_VrimPathList* mine = GetPathList(4);
  CDV_VrimPathList* theirs = other->GetPathList(4);
  if (!mine || !theirs)
    return false;
  // Keeps the answer false when no pair was compared, for example when one of the lists is empty.
  bool tested = false;
  for (CDV_VrimSubpath* P : mine->m_vecSubpaths)
  {
    if (P->m_nContainment == CDV_VrimSubpath::kInner)
      continue;
    for (CDV_VrimSubpath* Q : theirs->m_vecSubpaths)
    {
      if (Q->m_nContainment == CDV_VrimSubpath::kInner)
        continue;
      // The mark is put back after the test because the loops read it to skip inner subpaths; a
      // changed mark would alter what later passes compare.
      const int64_t state = Q->m_nContainment;
      const bool inside = CDV_VrimSubpath::Contains(P, Q, false);
      Q->m_nContainment = state;
      tested = true;
      if (!inside)
        return false;
    }
  }
  return tested;
}

bool CDV_VrimObject::HitTestRect(bool contain, double x, double y, double w, double h)
{
  const double k = g_dUnitsPerInch;
  double rx = x * k, ry = y * k, rw = w * k, rh = h * k;
  // A rectangle drawn leftwards or upwards is turned round first: x = 5 with width -2 becomes
  // 3..5.
  if (rw < 0.0)
  {
    rx += rw;
    rw = -rw;
  }
  if (rh < 0.0)
  {
    ry += rh;
    rh = -rh;
  }
  const CDV_Box2d rect{rx, ry, rx + rw, ry + rh};
  const CDV_Box2d& b = GetBounds();
  // The low edges are inclusive and the high edges strict, so a box ending exactly on the right or
  // bottom edge is not contained.
  if (contain)
    return rect.minX <= b.minX && b.maxX < rect.maxX && rect.minY <= b.minY && b.maxY < rect.maxY;
  return RectsOverlap(rect, b);
}

// Flattens the shape for this one test; a pass over many objects should flatten it once and use
// the other overload.
bool CDV_VrimObject::HitTestShape(CDV_VrimSubpath* shape, bool contain)
{
  if (!shape)
    return false;
  const CDV_VrimFlatSubpath flat(shape);
  return HitTestShape(flat, contain);
}

bool CDV_VrimObject::HitTestShape(const CDV_VrimFlatSubpath& shape, bool contain)
{
  if (!shape.GetSource())
    return false;
  const CDV_Box2d& sb = shape.GetSource()->m_rcBounds;
  const CDV_Box2d& b = GetBounds();
  if (contain)
  {
    // If the object's box sticks out of the shape's box, the object cannot lie inside the shape,
    // so the costly subpath tests are skipped.
    if (!(sb.minX <= b.minX && b.maxX <= sb.maxX && sb.minY <= b.minY && b.maxY <= sb.maxY))
      return false;
  }
  else if (!RectsOverlap(sb, b))
  {
    return false;
  }
  if (!m_vecChildren.empty())
  {
    // One matching child is enough, in contain mode too; the box of the whole container has
    // already passed by then.
    for (CDV_VrimObject* child : m_vecChildren)
      if (child->HitTestShape(shape, contain))
        return true;
    return false;
  }
  CDV_VrimPathList* list = GetPathList(4);
  if (!list)
    return false;
  for (CDV_VrimSubpath* s : list->m_vecSubpaths)
  {
    if (s->m_nContainment == CDV_VrimSubpath::kInner)
      continue;
    if (contain)
    {
      // Contains may change the mark on the tested subpath, so it is restored before the result is
      // used.
      const int64_t state = s->m_nContainment;
      const bool inside = CDV_VrimSubpath::Contains(shape, s);
      s->m_nContainment = state;
      if (inside)
        return true;
    }
    else if (CDV_VrimSubpath::Intersects(s, shape))
    {
      return true;
    }
  }
  return false;
}

bool CDV_VrimObject::HitTestLasso(CDV_VrimSubpath* shape)
{
  if (!shape || !RectsOverlap(shape->m_rcBounds, GetBounds()))
    return false;
  if (!m_vecChildren.empty())
  {
    for (CDV_VrimObject* child : m_vecChildren)
      if (child->HitTestLasso(shape))
        return true;
    return false;
  }
  CDV_VrimPathList* list = GetPathList(4);
  if (!list)
    return false;
  // The lasso is flattened only for a leaf whose box it overlaps, and once for all of its
  // subpaths.
  const std::vector<CDV_Point> lasso = FlattenForLasso(shape);
  for (CDV_VrimSubpath* s : list->m_vecSubpaths)
  {
    if (s->m_nContainment == CDV_VrimSubpath::kInner)
      continue;
    const std::vector<CDV_Point> poly = FlattenForLasso(s);
    for (const CDV_Point& p : poly)
      if (EvenOddContains(lasso, p.x, p.y))
        return true;
    // The reverse test catches a small lasso drawn wholly inside a large shape, where no point of
    // the shape lies in the lasso.
    for (const CDV_Point& p : lasso)
      if (EvenOddContains(poly, p.x, p.y))
        return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Selection walks over the children

template <class Test>
int64_t CDV_VrimObject::SelectChildrenWhere(CDV_VrimSelection* selection, int flags, Test test)
{
  // A hidden or locked container yields nothing, and since nested folders come through here as
  // well, such a folder hides its whole contents from the selection.
  if (!IsVisible() || IsLocked())
    return 0;
  int64_t count = 0;
  for (auto it = m_vecChildren.rbegin(); it != m_vecChildren.rend(); ++it)
  {
    CDV_VrimObject* child = *it;
    // A folder is never tested or selected itself; its children are walked in its place and their
    // matches are added to the count.
    if (IsFolder(child))
    {
      count += child->SelectChildrenWhere(selection, flags, test);
      continue;
    }
    if (test(child))
    {
      AddToSelection(selection, child, (flags & 8) != 0);
      ++count;
    }
  }
  return count;
}

int64_t CDV_VrimObject::SelectChildrenCrossedByLine(CDV_VrimSelection* selection, int flags, double x1, double y1,
                                                    double x2, double y2)
{
  const double k = g_dUnitsPerInch;
  return SelectChildrenWhere(selection, flags, [&](CDV_VrimObject* child) {
    // The line is compared with the child's bounding box, not its outline, so crossing an empty
    // corner of the box is enough.
    return SegmentTouchesRect(child->GetBounds(), x1 * k, y1 * k, x2 * k, y2 * k);
  });
}

int64_t CDV_VrimObject::SelectChildrenInShape(CDV_VrimSelection* selection, CDV_VrimSubpath* shape, int flags)
{
  if (!shape)
    return 0;
  // With 0x100 clear the object must lie within the shape; with it set, touching is enough.
  const bool contain = (flags & 0x100) == 0;
  // The shape is flattened once for the whole pass, not once for every object tested.
  const CDV_VrimFlatSubpath flat(shape);
  return SelectChildrenWhere(selection, flags,
                             [&](CDV_VrimObject* child) { return child->HitTestShape(flat, contain); });
}

int64_t CDV_VrimObject::SelectChildrenInRect(CDV_VrimSelection* selection, int flags, double x, double y, double w,
                                             double h)
{
  const bool contain = (flags & 0x100) == 0;
  return SelectChildrenWhere(selection, flags,
                             [&](CDV_VrimObject* child) { return child->HitTestRect(contain, x, y, w, h); });
}

int64_t CDV_VrimObject::SelectRegionSelectableInRect(CDV_VrimSelection* selection, int flags, double x, double y,
                                                     double w, double h)
{
  const bool contain = (flags & 0x100) == 0;
  // The box test runs first, so IsRegionSelectable is asked only of children the rectangle
  // reaches.
  return SelectChildrenWhere(selection, flags, [&](CDV_VrimObject* child) {
    return child->HitTestRect(contain, x, y, w, h) && child->IsRegionSelectable();
  });
}

namespace {

// Walks from the last child to the first and returns the first hit. With boundsOnly the child's
// own visibility, lock and outline are not considered, but a hidden or locked container or folder
// still ends its branch.
CDV_VrimObject* TopmostHit(CDV_VrimObject* container, int flags, double x, double y, double tx, double ty,
                           bool boundsOnly)
{
  if (!container->IsVisible() || container->IsLocked())
    return nullptr;
  const std::vector<CDV_VrimObject*>& children = container->m_vecChildren;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
  {
    CDV_VrimObject* child = *it;
    if (IsFolder(child))
    {
      if (CDV_VrimObject* found = TopmostHit(child, flags, x, y, tx, ty, boundsOnly))
        return found;
      // A folder without a hit does not stop the search; the siblings below it still get their
      // turn.
      continue;
    }
    if (!boundsOnly && (!child->IsVisible() || child->IsLocked()))
      continue;
    if (!child->HitTestBounds(x, y, tx, ty))
      continue;
    // Flag 4 asks for a hit on the outline as well as the box, and 0x20 becomes outline flag 2. A
    // miss here lets the click fall through to objects further down.
    if (!boundsOnly && (flags & 4) && !child->HitTestOutline((flags & 0x20) ? 2 : 0, x, y))
      continue;
    return child;
  }
  return nullptr;
}

}  // namespace

// A miss returns null and leaves the selection as it was; flag 8 extends the selection.
CDV_VrimObject* CDV_VrimObject::FindTopmostHitChild(CDV_VrimSelection* selection, int flags, double x, double y,
                                                    double tx, double ty)
{
  CDV_VrimObject* found = TopmostHit(this, flags, x, y, tx, ty, false);
  AddToSelection(selection, found, (flags & 8) != 0);
  return found;
}

CDV_VrimObject* CDV_VrimObject::FindTopmostBoundsHitChild(CDV_VrimSelection* selection, int flags, double x, double y,
                                                          double tx, double ty)
{
  CDV_VrimObject* found = TopmostHit(this, flags, x, y, tx, ty, true);
  AddToSelection(selection, found, (flags & 8) != 0);
  return found;
}
