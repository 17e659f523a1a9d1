// The interactive side of the path list: hit tests, point picking and the pen-tool operations
// that keep an active point in the subpath under construction.
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Base hit tolerance of HitTest, internal units.
const double kHitTolerance = 4.0;
// FindNearestPoint's pick radius adds this to the pick tolerance (internal units).
const double kPickRadiusExtra = 6.0;
// FindPointAt: a point matches within this distance on each axis (internal units).
const double kPointMatch = 3.0;
// PenTryClose asks for at least this many points before it closes.
const size_t kPenClosePoints = 7;

// The pen marks one point of a subpath as active.
void SetActive(CDV_VrimSubpath* s, CDV_VrimPathPoint* active, CDV_VrimPathPoint* previous)
{
    // The old flag is cleared before the new one is set, so passing the point that is already
    // active leaves it flagged.
    if (s->m_pActivePoint)
        s->m_pActivePoint->m_bActive = 0;
    s->m_pActivePoint = active;
    s->m_pPrevActivePoint = previous;
    if (active)
        active->m_bActive = 1;
}

// The pen goes on from a point of one of the list's own subpaths: that subpath, turned round when
// the point is its first so that the pen works at its end; null for a point of another list.
CDV_VrimSubpath* PenSubpathToResume(const CDV_VrimPathList* list, CDV_VrimPathPoint* point)
{
    if (!point || !point->m_pSubpath || point->m_pSubpath->m_pOwnerList != list)
        return nullptr;
    CDV_VrimSubpath* s = point->m_pSubpath;
    // After the reversal the point is the last one, so the callers' PrevAnchor steps lead back
    // into the path.
    if (s->GetFirstPoint() == point)
        s->Reverse();
    return s;
}

// Copies positions, base positions and types but not the links or the selected and active flags. A
// null on either side makes it a no-op, so PopLastCurve accepts null for a record the caller
// doesn't want.
void CopyPointRecord(CDV_VrimPathPoint* to, const CDV_VrimPathPoint* from)
{
    if (!to || !from)
        return;
    to->m_dX = from->m_dX;
    to->m_dY = from->m_dY;
    to->m_dBaseX = from->m_dBaseX;
    to->m_dBaseY = from->m_dBaseY;
    to->m_nType = from->m_nType;
    to->m_nNodeType = from->m_nNodeType;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hit testing

bool CDV_VrimPathList::HitTest(int flags, double x, double y)
{
    const bool skipInner = (flags & 1) != 0;
    // The containment states are cached and hold only while m_bDirty is 0, so they are renewed
    // before the loop reads m_nContainment.
    if (skipInner && m_bDirty)
        ComputeContainment();
    double tolerance = kHitTolerance;
    if (flags & 2)
        tolerance += g_dPickTolerance;
    bool outlineOnly = false;
    if (flags & 8) {
        int fillType = 0;
        // The comma expression lets GetFillType fill fillType before the comparison. A list
        // without an owner counts as unfilled.
        outlineOnly = !m_pOwner || (m_pOwner->GetFillType(fillType), fillType == 0);
    }
    int64_t count = 0;
    for (CDV_VrimSubpath* s : m_vecSubpaths) {
        if (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner)
            continue;
        // An open or unfilled subpath takes the point on its outline; a filled one inside it, or
        // on its edge within the tolerance.
        if (s->HitTestOutline(nullptr, 0, x, y, 1.0, tolerance))
            return true;
        if (!s->m_bClosed || outlineOnly)
            continue;
        if (s->PointInPolygon(x, y))
            ++count;
    }
    // Even-odd rule: a point inside both an outer subpath and its hole counts 2 and misses. With
    // bit 0 set the hole is skipped, the count is 1 and the point hits.
    return (count & 1) != 0;
}

bool CDV_VrimPathList::HitTestOutline(CDV_VrimSegmentHit* segment, int flags, double x, double y, double zoom,
                                      double tolerance)
{
    if ((flags & 1) && m_bDirty)
        ComputeContainment();
    // The loop itself skips no subpath; the flags go on to each one. The first hit in list order
    // ends the search, whether or not a later outline is nearer.
    for (CDV_VrimSubpath* s : m_vecSubpaths)
        if (s->HitTestOutline(segment, flags, x, y, zoom, tolerance))
            return true;
    return false;
}

bool CDV_VrimPathList::FindNearestSegment(CDV_VrimSegmentHit* hit, int flags, double* distance, double x, double y,
                                          double tolerance)
{
    const bool skipInner = (flags & 1) != 0;
    if (skipInner && m_bDirty)
        ComputeContainment();
    bool found = false;
    double best = 0.0;
    for (CDV_VrimSubpath* s : m_vecSubpaths) {
        if (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner)
            continue;
        CDV_VrimSegmentHit h;
        double d = 0.0;
        if (!s->NearestSegment(&h, &d, x, y, tolerance))
            continue;
        if (!found || d < best) {
            found = true;
            best = d;
            if (hit)
                *hit = h;
            if (distance)
                *distance = d;
        }
        // The first subpath within the tolerance ends the search: with a tolerance of 5 and
        // distances of 4 and then 1, the answer is 4.
        if (d <= tolerance)
            break;
    }
    return found;
}

void CDV_VrimPathList::CollectCandidates(std::vector<CDV_VrimPathPoint*>& out, int flags)
{
    // The bits here are not those of HitTest: skipping inner subpaths is 0x10, while bit 0 has no
    // meaning.
    const bool skipInner = (flags & 0x10) != 0;
    if (skipInner && m_bDirty)
        ComputeContainment();
    for (CDV_VrimSubpath* s : m_vecSubpaths) {
        if (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner)
            continue;
        const size_t n = s->m_vecPoints.size();
        for (size_t i = 0; i < n; ++i) {
            CDV_VrimPathPoint* p = s->m_vecPoints[i];
            if (i == 0 && s->m_bClosed)
                continue;  // it coincides with the last point
            if ((flags & 0x20) && i + 1 == n)
                continue;
            if (!p->m_bEditable)
                continue;
            const bool control = p->IsControlPoint();
            // With bit 1 the active point is left out and bit 3 is ignored. Without it the anchors
            // pass, and bit 3 keeps only the selected control points. Bit 2 drops control points
            // in both cases.
            if (flags & 2) {
                if (p->m_bActive)
                    continue;
                if ((flags & 4) && control)
                    continue;
            } else if (control) {
                if (flags & 4)
                    continue;
                if ((flags & 8) && !p->m_bSelected)
                    continue;
            }
            out.push_back(p);
        }
    }
}

int64_t CDV_VrimPathList::CollectPointsInRect(std::vector<CDV_VrimPathPoint*>& points, int flags, double x, double y,
                                              double w, double h)
{
    const double k = g_dUnitsPerInch;
    const double left = x * k, top = y * k, right = (x + w) * k, bottom = (y + h) * k;
    std::vector<CDV_VrimPathPoint*> candidates;
    CollectCandidates(candidates, flags);
    for (CDV_VrimPathPoint* p : candidates)
        if (left <= p->m_dX && p->m_dX <= right && top <= p->m_dY && p->m_dY <= bottom)
            points.push_back(p);
    // This is the size of the whole vector, so entries the caller had in it before the call are
    // counted too.
    return static_cast<int64_t>(points.size());
}

CDV_VrimPathPoint* CDV_VrimPathList::FindNearestPoint(int flags, double* distance, double x, double y)
{
    // The radius is worked out in internal units and divided down because CollectPointsInRect
    // takes document units. The search area is a square: at a radius of 10 a point 9 off on both
    // axes, 12.7 away, still qualifies.
    const double r = (g_dPickTolerance + kPickRadiusExtra) / g_dUnitsPerInch;
    std::vector<CDV_VrimPathPoint*> found;
    CollectPointsInRect(found, flags, x - r, y - r, 2.0 * r, 2.0 * r);
    const double px = x * g_dUnitsPerInch, py = y * g_dUnitsPerInch;
    CDV_VrimPathPoint* best = nullptr;
    double bestDistance = 0.0;
    for (CDV_VrimPathPoint* p : found) {
        const double d = std::hypot(p->m_dX - px, p->m_dY - py);
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    // The distance is in internal units although x and y came in document units; it stays
    // untouched when nothing is found.
    if (best && distance)
        *distance = bestDistance;
    return best;
}

CDV_VrimPathPoint* CDV_VrimPathList::FindPointAt(int flags, double x, double y)
{
    const double px = x * g_dUnitsPerInch, py = y * g_dUnitsPerInch;
    std::vector<CDV_VrimPathPoint*> candidates;
    CollectCandidates(candidates, flags);
    // The first match in list order wins, not the nearest. Offsets of 3 and -3 match; 3.5 on one
    // axis does not.
    for (CDV_VrimPathPoint* p : candidates)
        if (std::fabs(p->m_dX - px) <= kPointMatch && std::fabs(p->m_dY - py) <= kPointMatch)
            return p;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pen-tool support

void CDV_VrimPathList::BeginPenSubpath(double x, double y)
{
    EndSubpath(2);
    CDV_VrimSubpath* s = new CDV_VrimSubpath(0);
    s->BeginPenCurve(x, y);
    // The pen's subpath joins the list at once, while still being drawn, so m_pCurrentSubpath
    // refers to a subpath the list already owns. FinishPenSubpath therefore only clears the
    // pointer and adds nothing.
    AddSubpath(s);
    m_pCurrentSubpath = s;
}

void CDV_VrimPathList::FinishPenSubpath(int flags)
{
    CDV_VrimSubpath* s = m_pCurrentSubpath;
    if (!s)
        return;
    // Bit 3 takes precedence: with flags 9 the path is finished but not closed, with flags 1 it is
    // closed.
    if (flags & 8) {
        s->FinishPenPath(false);
    } else {
        s->FinishPenPath(true);
        if (flags & 1)
            s->ClosePath();
    }
    // The subpath's own boxes come first, because UnionSubpathBounds only merges the stored ones.
    s->RecomputeBounds();
    // The list's boxes cover every subpath, not only the one just drawn.
    UnionSubpathBounds();
    // Cleared before the notification, so an owner that reacts to it finds no subpath under
    // construction.
    m_pCurrentSubpath = nullptr;
    NotifyOwner();
}

// Like PenMoveEnd, PenDropFirstSegment and SetActiveNodeType, this only forwards to the current
// subpath and does nothing without one.
void CDV_VrimPathList::PenCommitPoint(int flag, double x, double y)
{
    if (m_pCurrentSubpath)
        m_pCurrentSubpath->AddPenNodeAfter(flag != 0, x, y);
}

void CDV_VrimPathList::PenMoveEnd(int flag, double x, double y)
{
    if (m_pCurrentSubpath)
        m_pCurrentSubpath->MoveLastHandle(flag != 0, x, y);
}

bool CDV_VrimPathList::PenTryClose(int merge, int close)
{
    CDV_VrimSubpath* s = m_pCurrentSubpath;
    if (!s)
        return false;
    // An anchor and two cubics of three records each make 1 + 6 = 7 points and may close; one
    // cubic makes 4 and may not.
    const bool closeAllowed = (close & 1) != 0 && s->m_vecPoints.size() >= kPenClosePoints;
    // Read before EndPenSegment, which may change the active point. A null result counts as closed
    // only if there was an active point and closing was allowed.
    const bool hadActive = s->m_pActivePoint != nullptr;
    CDV_VrimPathPoint* result = s->EndPenSegment(merge != 0, closeAllowed);
    const bool closed = hadActive && result == nullptr && closeAllowed;
    UnionSubpathBounds();
    NotifyOwner();
    if (closed)
        m_pCurrentSubpath = nullptr;
    return closed;
}

void CDV_VrimPathList::PenDropFirstSegment()
{
    if (m_pCurrentSubpath)
        m_pCurrentSubpath->DropFirstCurve();
}

bool CDV_VrimPathList::PopLastCurve(CDV_VrimPathPoint* c1, CDV_VrimPathPoint* c2, CDV_VrimPathPoint* end)
{
    CDV_VrimSubpath* s = GetSubpath(0);
    if (!s)
        return false;
    // The first subpath becomes current even when the method then returns false.
    m_pCurrentSubpath = s;
    CDV_VrimPathPoint* last = s->GetLastPoint();
    if (!last)
        return false;
    // The end record is filled before the segment is checked, so the return value, not the record,
    // tells whether a curve was removed.
    CopyPointRecord(end, last);
    CDV_VrimPathPoint* k2 = last->m_pPrev;
    CDV_VrimPathPoint* k1 = k2 ? k2->m_pPrev : nullptr;
    if (!k1 || !k2 || !k1->IsControlPoint() || !k2->IsControlPoint() || !k1->m_pPrev)
        return false;
    CopyPointRecord(c2, k2);
    CopyPointRecord(c1, k1);
    CDV_VrimPathPoint* anchor = k1->m_pPrev;
    // The active point moves back before the segment goes, so it cannot be left on a removed
    // point. For A c1 c2 B c3 c4 C the caller gets c3, c4 and C, B becomes active and A previous.
    SetActive(s, anchor, anchor->PrevAnchor());
    s->RemoveLastSegment();
    return true;
}

void CDV_VrimPathList::PushCurve(const CDV_VrimPathPoint& c1, const CDV_VrimPathPoint& c2,
                                 const CDV_VrimPathPoint& end)
{
    CDV_VrimSubpath* s = GetSubpath(0);
    if (!s)
        return;
    m_pCurrentSubpath = s;
    // Only the current positions are passed on; the base positions and types that PopLastCurve
    // stored in the records are not.
    s->PenCurveTo(c1.m_dX, c1.m_dY, c2.m_dX, c2.m_dY, end.m_dX, end.m_dY);
}

void CDV_VrimPathList::ContinueFromEnd(CDV_VrimPathPoint* point, int flag)
{
    CDV_VrimSubpath* s = PenSubpathToResume(this, point);
    if (!s)
        return;
    m_pCurrentSubpath = s;
    // The given point stays the end of the path and the anchor before it becomes active: for
    // anchors A, B, C and point C, B is active and A previous. ResumeAtPoint makes C active and B
    // previous.
    CDV_VrimPathPoint* active = point->PrevAnchor();
    CDV_VrimPathPoint* previous = active ? active->PrevAnchor() : nullptr;
    SetActive(s, active, previous);
    if (flag)
        s->AddPenNode(false, point->m_dX, point->m_dY);
}

void CDV_VrimPathList::ResumeAtPoint(CDV_VrimPathPoint* point, int flag)
{
    CDV_VrimSubpath* s = PenSubpathToResume(this, point);
    if (!s)
        return;
    m_pCurrentSubpath = s;
    SetActive(s, point, point->PrevAnchor());
    // PenCommitPoint works on m_pCurrentSubpath, so this has to follow the assignment above.
    if (flag)
        PenCommitPoint(0, point->m_dX, point->m_dY);
}

bool CDV_VrimPathList::IsActivePoint(const CDV_VrimPathPoint* point) const
{
    // A null point is rejected first; otherwise it would equal the null m_pActivePoint of a
    // subpath without an active point.
    return point && m_pCurrentSubpath && m_pCurrentSubpath->m_pActivePoint == point;
}

CDV_VrimPathPoint* CDV_VrimPathList::GetActivePoint(double* x, double* y) const
{
    CDV_VrimPathPoint* p = m_pCurrentSubpath ? m_pCurrentSubpath->m_pActivePoint : nullptr;
    // Without an active point the outputs are set to 0, which is also a valid position, so callers
    // should test the returned pointer.
    if (x)
        *x = p ? p->m_dX : 0.0;
    if (y)
        *y = p ? p->m_dY : 0.0;
    return p;
}

void CDV_VrimPathList::SetActiveNodeType(uint32_t type)
{
    if (m_pCurrentSubpath)
        m_pCurrentSubpath->SetPenNodeKind(type);
}

void CDV_VrimPathList::MoveActivePointBy(double dx, double dy)
{
    // The subpath recomputes its boxes and then asks this list to update and notify.
    if (m_pCurrentSubpath)
        m_pCurrentSubpath->MovePenAnchor(dx, dy);
}
