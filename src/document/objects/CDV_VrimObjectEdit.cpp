// Object path-editing and hit-test helpers: they pick the path list that stands for the object
// (GetPathList(4)) or its own, apply the object's rules (locked objects are never hit; blackout
// styles ignore holes) and forward to the path list.
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_BezierProximity.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

bool EditIsBlackout(int style)
{
    return style == 2 || style == 3;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Whole-list edits

void CDV_VrimObject::ReverseSubpaths()
{
    // The count is taken before the reversal so that an object without subpaths does not raise the
    // change counter.
    const bool any = m_pathList.GetSubpathCount() > 0;
    m_pathList.ReverseAll();
    if (any)
        ++g_nChangeCount;
}

void CDV_VrimObject::CloseOpenSubpaths()
{
    // The path list reports how many subpaths it closed; a result of 0 means nothing was open and
    // the counter stays as it was.
    if (m_pathList.CloseOpenSubpaths() > 0)
        ++g_nChangeCount;
}

void CDV_VrimObject::RemoveHoles()
{
    m_pathList.RemoveContainedSubpaths();
}

// Shifts the whole subtree, children first and then the object's own path list, with the same
// arguments at each level; the value named ignored is handed on as well.
void CDV_VrimObject::ShiftPoints(bool flipY, double dx, double ignored, double dy, double height)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->ShiftPoints(flipY, dx, ignored, dy, height);
    m_pathList.ShiftPoints(flipY, dx, ignored, dy, height);
}

bool CDV_VrimObject::RemoveSubpath(CDV_VrimSubpath* subpath)
{
    if (!subpath)
        return false;
    return m_pathList.RemoveSubpath(subpath);
}

// ---------------------------------------------------------------------------------------------
// Hit tests

bool CDV_VrimObject::FindNearestSegment(CDV_VrimSegmentHit* hit, double* distance, double x, double y,
                                        double tolerance, double /*unused*/)
{
    // On a locked object, or one without a path list, the method returns before anything is
    // written, so the caller must not read hit or distance after false.
    if (IsLocked())
        return false;
    CDV_VrimPathList* list = GetPathList(4);
    if (!list)
        return false;
    // The position arrives in inches and is scaled to path units, while the tolerance goes on as
    // given and so is not in inches. With 72 units per inch, for example, x = 2 would be searched
    // at 144.
    return list->FindNearestSegment(hit, EditIsBlackout(m_nStyle) ? 1 : 0, distance, g_dUnitsPerInch * x,
                                    g_dUnitsPerInch * y, tolerance);
}

bool CDV_VrimObject::HitTestOutline(CDV_VrimSegmentHit* segment, int flags, double x, double y, double zoom,
                                    double tolerance)
{
    CDV_VrimPathList* list = GetPathList(4);
    if (!list)
        return false;
    // Of the caller's flags only bit 4 gets through, since bit 1 belongs to the style: it makes
    // the path list ignore holes. Flags 7 give 5 with style 2 or 3, and 4 with any other style.
    const int f = (flags & 4) | (EditIsBlackout(m_nStyle) ? 1 : 0);
    return list->HitTestOutline(segment, f, g_dUnitsPerInch * x, g_dUnitsPerInch * y, zoom, tolerance);
}

int64_t CDV_VrimObject::CollectPointsInRect(std::vector<CDV_VrimPathPoint*>& points, double x, double y, double w,
                                            double h)
{
    CDV_VrimPathList* list = GetPathList(4);
    if (!list)
        return 0;
    // The point queries use 0x10 to ignore holes, where the segment queries use 1. The rectangle
    // is passed on unscaled, so it has to be in path units already.
    return list->CollectPointsInRect(points, EditIsBlackout(m_nStyle) ? 0x10 : 0, x, y, w, h);
}

CDV_VrimPathPoint* CDV_VrimObject::FindPointAt(int flags, double x, double y)
{
    CDV_VrimPathList* list = GetPathList(4);
    if (!list)
        return nullptr;
    // The style can add 0x10 but does not take it away: a caller that sets the bit has holes
    // ignored for other styles too. x and y are in path units here.
    return list->FindPointAt(flags | (EditIsBlackout(m_nStyle) ? 0x10 : 0), x, y);
}

CDV_VrimPathPoint* CDV_VrimObject::FindNearestPoint(int flags, double* distance, double x, double y)
{
    // As in the segment search, a locked object gives no result and distance is left unwritten.
    if (IsLocked())
        return nullptr;
    CDV_VrimPathList* list = GetPathList(4);
    if (!list)
        return nullptr;
    return list->FindNearestPoint(flags | (EditIsBlackout(m_nStyle) ? 0x10 : 0), distance, x, y);
}

void CDV_VrimObject::ClearPointSelection()
{
    if (CDV_VrimPathList* list = GetPathList(4))
        list->ClearPointSelection();
}

// Adds the point to the selection without clearing the others; call ClearPointSelection first for
// a single selection. Null is ignored.
void CDV_VrimObject::SelectPoint(CDV_VrimPathPoint* point)
{
    if (point)
        point->m_bSelected = 1;
}

// Copies the stored bounds without recalculating them. Each output may be null if it is not
// wanted; note the argument order left, right, top, bottom.
void CDV_VrimObject::GetBoundsRect(double* left, double* right, double* top, double* bottom) const
{
    if (left)
        *left = m_rcBounds.minX;
    if (right)
        *right = m_rcBounds.maxX;
    // Top is the smaller y value and bottom the larger one, so y grows downwards.
    if (top)
        *top = m_rcBounds.minY;
    if (bottom)
        *bottom = m_rcBounds.maxY;
}

CDV_VrimObject* CDV_VrimObject::FindTopLevelAncestor(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    // The climb ends one level below the root: for root > A > B > C, both C and A give A. An
    // object without a parent, the root included, gives itself.
    while (object->m_pParent && object->m_pParent->m_nKind != kVrimKindRoot)
        object = object->m_pParent;
    return object;
}

// ---------------------------------------------------------------------------------------------
// Inserting a node

bool CDV_VrimObject::InsertPointOnSegment(CDV_VrimPathPoint* a, CDV_VrimPathPoint* b, double x, double y)
{
    // Both ends of the segment must be given, in path order: a first, b after it. The new points
    // go into the subpath of a, which owns the vector that is changed below.
    if (!a || !b)
        return false;
    CDV_VrimSubpath* s = a->m_pSubpath;
    if (!s)
        return false;
    const CDV_Point q(g_dUnitsPerInch * x, g_dUnitsPerInch * y);
    std::vector<CDV_VrimPathPoint*>& pts = s->m_vecPoints;
    CDV_VrimPathPoint* c1 = a->m_pNext;
    // A control point after a means a cubic segment, which must read a, c1, c2, b; any other
    // sequence is refused before a point is changed. Without a control point the segment is
    // treated as a straight line.
    if (c1 && c1->IsControlPoint()) {
        CDV_VrimPathPoint* c2 = c1->m_pNext;
        if (!c2 || !c2->IsControlPoint() || c2->m_pNext != b)
            return false;
        CDV_VrimBezier curve;
        curve.Set(a->m_dX, a->m_dY, c1->m_dX, c1->m_dY, c2->m_dX, c2->m_dY, b->m_dX, b->m_dY);
        CDV_Point nearest;
        double t = 0.5;
        NearestPointOnBezier(curve, q, nearest, &t);
        CDV_VrimBezier first, second;
        // Splitting at t keeps the shape of the curve: the two old handles are shortened, and the
        // new node gets one handle on each side. With x values 0, 10, 20, 30 and t = 0.5 the
        // halves are 0, 5, 10, 15 and 15, 20, 25, 30, so c1 moves to 5, c2 to 25, and d2, m, d1
        // are made at 10, 15, 20.
        curve.SplitAt(first, second, t);
        c1->SetBoth(first.p1.x, first.p1.y);
        c2->SetBoth(second.p2.x, second.p2.y);
        CDV_VrimPathPoint* d2 = new CDV_VrimPathPoint(first.p2.x, first.p2.y, CDV_VrimPathPoint::kControl);
        CDV_VrimPathPoint* m = new CDV_VrimPathPoint(first.p3.x, first.p3.y, CDV_VrimPathPoint::kAnchor);
        CDV_VrimPathPoint* d1 = new CDV_VrimPathPoint(second.p1.x, second.p1.y, CDV_VrimPathPoint::kControl);
        const size_t at = CDV_VrimSubpath::FindPointIn(pts, c1);
        if (at >= pts.size()) {
            delete d2;
            delete m;
            delete d1;
            return false;
        }
        CDV_VrimPathPoint* added[3] = {d2, m, d1};
        // Inserting right after c1 gives the vector the order a, c1, d2, m, d1, c2, b, the same
        // order that the links get below. Vector and links describe one sequence and must be
        // changed together.
        pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(at + 1), added, added + 3);
        // Relinks the seven points in a row. The outer links, to the point before a and the point
        // after b, are left alone, so the rest of the subpath stays connected.
        CDV_VrimPathPoint* chain[7] = {a, c1, d2, m, d1, c2, b};
        for (int i = 0; i < 7; ++i) {
            chain[i]->m_pSubpath = s;
            if (i > 0)
                chain[i]->m_pPrev = chain[i - 1];
            if (i < 6)
                chain[i]->m_pNext = chain[i + 1];
        }
        return true;
    }
    CDV_Point nearest;
    double d2 = 0.0;
    const CDV_Point pa(a->m_dX, a->m_dY), pb(b->m_dX, b->m_dY);
    // When no nearest point can be computed, the new node is placed on a.
    if (!NearestPointOnSegment(q, pa, pb, nearest, d2))
        nearest = pa;
    const size_t at = CDV_VrimSubpath::FindPointIn(pts, a);
    if (at >= pts.size())
        return false;
    CDV_VrimPathPoint* m = new CDV_VrimPathPoint(nearest.x, nearest.y, CDV_VrimPathPoint::kAnchor);
    pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(at + 1), m);
    // The new node takes over the old successor of a, which may be null at the end of an open
    // subpath. a->m_pNext has to be read for this before it is overwritten in the last step.
    m->m_pSubpath = s;
    m->m_pPrev = a;
    m->m_pNext = a->m_pNext;
    if (a->m_pNext)
        a->m_pNext->m_pPrev = m;
    a->m_pNext = m;
    return true;
}
