// Pen-tool path building: the subpath under construction ends with a provisional segment
// from the current pen anchor to the cursor.
#include <algorithm>
#include <cmath>

#include "geometry/CDV_GeomHelpers.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace subpathwalk;

namespace {

const double kRadToDeg = 57.29577951308232;
// Share of the shorter neighbouring distance used by the tangent construction.
const double kTangentShare = 0.8;
// A nearly straight provisional cubic (controls within this of the axis) becomes a line.
const double kStraighten = 1.0;
// The pen closes the path when the current anchor comes this close to the start.
const double kCloseDistance = 10.0;
// Points a path needs before the pen may close it, and before it straightens a curve.
const size_t kClosePoints = 7;
const size_t kStraightenPoints = 5;

// r + length·unit(to − from); r when from equals to.
CDV_Point Along(const CDV_Point& r, const CDV_Point& from, const CDV_Point& to, double length)
{
    CDV_Point out;
    return OffsetPointAlongDirection(from, to, r, out, length);
}

CDV_VrimPathPoint* NewPoint(double x, double y, int64_t type, uint32_t kind)
{
    return new CDV_VrimPathPoint(x, y, type, kind);
}

void MoveBoth(CDV_VrimPathPoint* p, const CDV_Point& to)
{
    p->SetBoth(to.x, to.y);
}

// Out's handle vector mirrored to the other end of the chord from c to d:
// h − P1 + P2 with L = |h − c|·cos φ, φ the angle at c between d and h.
CDV_Point MirrorAcrossChord(const CDV_Point& h, const CDV_Point& c, const CDV_Point& d)
{
    // With c = (0, 0), d = (9, 0) and h = (3, 2), L is 3, P1 is (3, 0) and P2 is (6, 0), so the
    // result is (6, 2): the same height above the chord, measured in from d.
    const double phi = AngleAtVertex(d, c, h);
    const double L = PointDistance(h, c) * std::cos(phi / kRadToDeg);
    const CDV_Point P1 = Along(c, c, d, L);
    const CDV_Point P2 = Along(d, d, c, L);
    return CDV_Point(h.x - P1.x + P2.x, h.y - P1.y + P2.y);
}

}  // namespace

double AngleAtVertex(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c)
{
    const double ab = PointDistance(a, b), bc = PointDistance(b, c), ca = PointDistance(c, a);
    // A side of length zero has no direction: no angle.
    if (ab == 0.0 || bc == 0.0)
        return 0.0;
    // Law of cosines for the angle at b: sides 3, 4 and ca = 5 give 0 and so 90 degrees. Rounding
    // can push the quotient just past 1 or -1, where acos would return NaN, hence the clamp.
    const double cosine = std::clamp((ab * ab + bc * bc - ca * ca) / (2.0 * ab * bc), -1.0, 1.0);
    return std::acos(cosine) * kRadToDeg;
}

CDV_Point PointToward(const CDV_Point& a, const CDV_Point& b, double distance)
{
    return Along(a, a, b, distance);
}

// Starts the path as a whole cubic collapsed onto one spot. The second anchor becomes the current
// one, whereas BeginPenLine picks the first; with no previous anchor yet, DragPen stops before its
// tangent construction.
void CDV_VrimSubpath::BeginPenCurve(double x, double y)
{
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 3));
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kControl, 0));
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kControl, 0));
    CDV_VrimPathPoint* second = NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 3);
    AppendPoint(second);
    m_pPrevActivePoint = nullptr;
    m_pActivePoint = second;
    second->m_bActive = 1;
    CollapseBox(m_rcControlBounds, x, y);
    CollapseBox(m_rcBounds, x, y);
}

void CDV_VrimSubpath::BeginPenLine(bool straight, double x, double y)
{
    m_pPrevActivePoint = nullptr;
    CDV_VrimPathPoint* A = NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 2);
    m_pActivePoint = A;
    A->m_bActive = 1;
    AppendPoint(A);
    if (!straight) {
        AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kControl, 0));
        AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kControl, 0));
    }
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 2));
    CollapseBox(m_rcControlBounds, x, y);
    CollapseBox(m_rcBounds, x, y);
}

void CDV_VrimSubpath::PenCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    if (m_pActivePoint)
        m_pActivePoint->m_bActive = 0;
    AppendPoint(NewPoint(c1x, c1y, CDV_VrimPathPoint::kControl, 0));
    AppendPoint(NewPoint(c2x, c2y, CDV_VrimPathPoint::kControl, 0));
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 3));
}

// The end that followed the cursor becomes the current anchor, the old current anchor becomes the
// previous one, and a new provisional line or curve is appended.
void CDV_VrimSubpath::AddPenNode(bool straight, double x, double y)
{
    m_pPrevActivePoint = m_pActivePoint;
    m_pActivePoint = GetLastPoint();
    CDV_VrimPathPoint* P = m_pActivePoint;
    if (!P)
        return;
    P->m_bActive = 1;
    const CDV_Point p = Current(P), cursor(x, y);
    if (straight) {
        P->SetNodeKind(2);
        if (m_pPrevActivePoint && P->m_pPrev && P->m_pPrev->IsControlPoint()) {
            const double d = PointDistance(p, Current(m_pPrevActivePoint));
            // The incoming handle goes on the far side of P from the cursor, so the curve runs
            // into the new line without a corner. With p = (0, 0), cursor (10, 0) and d = 9 it
            // lands on (-3, 0).
            MoveBoth(P->m_pPrev, Along(p, cursor, p, d / 3.0));
        }
        AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 2));
        return;
    }
    CDV_Point handle = cursor;
    if (P->m_nNodeType == 2 && P->m_pPrev && P->m_pPrev->IsControlPoint()) {
        const CDV_Point in = Current(P->m_pPrev);
        // Reflecting the incoming handle through P keeps the join smooth: p = (5, 5) and in = (2,
        // 4) give (8, 6).
        handle = CDV_Point(2.0 * p.x - in.x, 2.0 * p.y - in.y);
    }
    AppendPoint(NewPoint(handle.x, handle.y, CDV_VrimPathPoint::kControl, 0));
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kControl, 0));
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 2));
}

void CDV_VrimSubpath::AddPenNodeAfter(bool drop, double x, double y)
{
    if (m_pActivePoint) {
        m_pActivePoint->m_bActive = 0;
        // The loop needs the anchor to be in the list, or it would pop past it. Node type 0 then
        // makes the new handle start at the cursor instead of reflecting the old one.
        if (drop && IndexOf(m_pActivePoint) >= 0) {
            CDV_VrimPathPoint* keep = m_pActivePoint;
            while (GetLastPoint() != keep)
                PopBackPoint();
            keep->m_pNext = nullptr;
            keep->m_nNodeType = 0;
            m_pActivePoint = keep;
        }
    }
    m_pActivePoint = GetLastPoint();
    CDV_VrimPathPoint* C = m_pActivePoint;
    if (!C)
        return;
    C->m_bActive = 1;
    CDV_Point handle(x, y);
    if (C->m_nNodeType == 3 && C->m_pPrev && C->m_pPrev->IsControlPoint()) {
        const CDV_Point in = Current(C->m_pPrev);
        handle = CDV_Point(2.0 * C->m_dX - in.x, 2.0 * C->m_dY - in.y);
    }
    AppendPoint(NewPoint(handle.x, handle.y, CDV_VrimPathPoint::kControl, 0));
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kControl, 0));
    AppendPoint(NewPoint(x, y, CDV_VrimPathPoint::kAnchor, 3));
}

// Moves the provisional end to the cursor, then reshapes the handles around the current anchor C
// and, for curves, the one leaving the previous anchor R. Simple cases return early, so the order
// of the tests matters.
void CDV_VrimSubpath::DragPen(double x, double y)
{
    if (m_vecPoints.size() < 2)
        return;
    const CDV_Point cursor(x, y);
    MoveBoth(GetLastPoint(), cursor);
    CDV_VrimPathPoint* C = m_pActivePoint;
    CDV_VrimPathPoint* R = m_pPrevActivePoint;
    if (C && C->m_pNext && !C->m_pNext->IsControlPoint()) {
        if (R && C->m_pPrev && C->m_pPrev->IsControlPoint())
            MoveBoth(C->m_pPrev, Along(Current(C), Current(C->m_pNext), Current(C), PointDistance(Current(C), Current(R)) / 3.0));
        return;
    }
    MoveBoth(m_vecPoints[m_vecPoints.size() - 2], cursor);
    if (!R || !C)
        return;
    const CDV_Point c = Current(C), r = Current(R);
    const double e = PointDistance(c, cursor);

    if (C->m_pPrev && !C->m_pPrev->IsControlPoint() && r != c) {
        if ((R->m_nNodeType != 0 || C->m_pPrev != R) && C->m_pNext && C->m_pNext->IsControlPoint()) {
            // A straight segment arrives at C, so the outgoing handle prolongs it by a third of
            // the distance to the cursor: r = (0, 0), c = (10, 0) and e = 6 give (12, 0).
            MoveBoth(C->m_pNext, Along(c, r, c, e / 3.0));
            return;
        }
    }

    // Tangent construction.
    const double f = PointDistance(r, c);
    const double g = kTangentShare * std::min(f, e);
    // A and B lie equally far from c on its two legs, so the line AB gives the tangent direction
    // for In. With r = (0, 0), c = (10, 0) and cursor (10, 10), g is 8, A is (2, 0), B is (10, 8),
    // M is (6, 4) and In is about (7.64, -2.36).
    const CDV_Point A = Along(c, c, r, g);
    const CDV_Point B = Along(c, c, cursor, g);
    CDV_Point M;
    Midpoint(A, B, M);
    const CDV_Point H = Along(M, M, A, f / 3.0);
    const CDV_Point In(c.x + (H.x - M.x), c.y + (H.y - M.y));
    CDV_Point Out = Along(c, H, c, e / 3.0);
    bool skipPrevious = false;
    if (C->m_pPrev && C->m_pPrev->IsControlPoint()) {
        if (C->m_nNodeType != 0) {
            MoveBoth(C->m_pPrev, In);
        } else {
            // A node of type 0 is a corner: its incoming handle stays, the outgoing one collapses
            // onto c, and the previous segment is left alone.
            Out = c;
            skipPrevious = true;
        }
    }
    if (C->m_pNext && C->m_pNext->IsControlPoint()) {
        CDV_VrimPathPoint* outHandle = C->m_pNext;
        MoveBoth(outHandle, Out);
        // K is the second control of the segment leaving C. Setting it to the mirror image of Out
        // makes that segment symmetrical.
        CDV_VrimPathPoint* K = outHandle->m_pNext;
        if (K && K->m_pNext) {
            CDV_VrimPathPoint* D = K->m_pNext;
            MoveBoth(K, MirrorAcrossChord(Out, c, Current(D)));
        }
    }
    if (skipPrevious)
        return;
    CDV_VrimPathPoint* rNext = R->m_pNext;
    if (!rNext || !rNext->IsControlPoint())
        return;
    // If a straight segment leads into R, the handle leaving R prolongs it. If a curve leads in,
    // the handle is left as it is.
    if (R->m_pPrev) {
        CDV_VrimPathPoint* W = R->PrevAnchor();
        if (W && !R->m_pPrev->IsControlPoint())
            MoveBoth(rNext, Along(r, Current(W), r, PointDistance(r, c) / 3.0));
    } else {
        const double phi = AngleAtVertex(r, c, H);
        const double L = PointDistance(H, c) * std::cos(phi / kRadToDeg);
        const CDV_Point P1 = Along(c, c, r, L);
        const CDV_Point P2 = Along(r, r, c, L);
        MoveBoth(rNext, CDV_Point(In.x - P1.x + P2.x, In.y - P1.y + P2.y));
    }
}

void CDV_VrimSubpath::MoveHandle(CDV_VrimPathPoint* K, double x, double y)
{
    if (!K || !K->IsControlPoint())
        return;
    K->SetBoth(x, y);
    CDV_VrimPathPoint* N;
    CDV_VrimPathPoint* O;
    // N is the anchor K belongs to and O the handle on its other side. If the point before K is an
    // anchor, K leaves it; otherwise K leads into the anchor that follows.
    if (K->m_pPrev && !K->m_pPrev->IsControlPoint()) {
        N = K->m_pPrev;
        O = N->m_pPrev;
    } else {
        N = K->m_pNext;
        O = N ? N->m_pNext : nullptr;
    }
    if (!N || !O || !O->IsControlPoint())
        return;
    const CDV_Point n = Current(N), k = Current(K), o = Current(O);
    // O is turned to stay opposite K. Type 3 also copies K's length, type 2 keeps O's own, other
    // types leave O alone: n = (0, 0), k = (3, 4) and O at distance 10 give (-3, -4) for type 3
    // and (-6, -8) for type 2.
    if (N->m_nNodeType == 3)
        MoveBoth(O, Along(n, k, n, PointDistance(k, n)));
    else if (N->m_nNodeType == 2)
        MoveBoth(O, Along(n, k, n, PointDistance(o, n)));
}

void CDV_VrimSubpath::MoveLastHandle(bool flag, double x, double y)
{
    const size_t n = m_vecPoints.size();
    if (n < 3)
        return;
    // The end and its control stay together on the cursor. With flag set the control before them
    // goes there too, and MoveHandle adjusts the handle opposite.
    m_vecPoints[n - 1]->SetBoth(x, y);
    m_vecPoints[n - 2]->SetBoth(x, y);
    if (flag)
        MoveHandle(m_vecPoints[n - 3], x, y);
}

void CDV_VrimSubpath::MovePenAnchor(double dx, double dy)
{
    CDV_VrimPathPoint* C = m_pActivePoint;
    if (!C)
        return;
    C->SetBoth(C->m_dX + dx, C->m_dY + dy);
    // Neighbouring handles take the same offset, so the tangents at the anchor keep their
    // direction and length.
    for (CDV_VrimPathPoint* n : {C->m_pPrev, C->m_pNext})
        if (n && n->IsControlPoint())
            n->SetBoth(n->m_dX + dx, n->m_dY + dy);
    UpdateBounds();
}

void CDV_VrimSubpath::SetPenNodeKind(uint32_t kind)
{
    if (m_pActivePoint)
        ConvertNode(m_pActivePoint, kind);
}

// Returns the current anchor while the path stays open, and null when there is none or the path
// has just been closed.
CDV_VrimPathPoint* CDV_VrimSubpath::EndPenSegment(bool continuePath, bool closeAllowed)
{
    CDV_VrimPathPoint* C = m_pActivePoint;
    if (!C)
        return nullptr;
    WidenBox(m_rcControlBounds, C->m_dX, C->m_dY);
    if (!continuePath && m_vecPoints.size() >= kStraightenPoints) {
        CDV_VrimPathPoint* c2 = C->m_pPrev;
        CDV_VrimPathPoint* c1 = c2 ? c2->m_pPrev : nullptr;
        CDV_VrimPathPoint* S = c1 ? c1->m_pPrev : nullptr;
        if (c2 && c1 && S && c2->IsControlPoint() && c1->IsControlPoint() &&
            std::fabs(c1->m_dX - S->m_dX) <= kStraighten && std::fabs(c2->m_dY - C->m_dY) <= kStraighten) {
            // The close test below reads the point count after this removal.
            const int at = IndexOf(c1);
            DeletePointsAt({at, at + 1});
        }
    }
    CDV_VrimPathPoint* first = GetFirstPoint();
    // Each axis is compared on its own, so an offset of (9, 9) closes the path although the points
    // are about 12.7 apart.
    if (m_vecPoints.size() >= kClosePoints && first && closeAllowed &&
        std::fabs(first->m_dBaseX - C->m_dBaseX) <= kCloseDistance &&
        std::fabs(first->m_dBaseY - C->m_dBaseY) <= kCloseDistance) {
        // Set before FinishPenPath, which reads it to snap the last anchor onto the first.
        m_bClosed = true;
        FinishPenPath(true);
        return nullptr;
    }
    return C;
}

void CDV_VrimSubpath::FinishPenPath(bool drop)
{
    CDV_VrimPathPoint* C = m_pActivePoint;
    // Dropping removes the provisional points behind the current anchor. Without C in the list the
    // loop would never meet its end condition.
    if (drop && C && IndexOf(C) >= 0) {
        C->m_bActive = 0;
        while (GetLastPoint() != C)
            PopBackPoint();
        C->m_pNext = nullptr;
        if (m_bClosed) {
            CDV_VrimPathPoint* f = GetAnchor(0);
            CDV_VrimPathPoint* l = GetAnchorFromEnd(0);
            if (f && l)
                l->SetBoth(f->m_dX, f->m_dY);
        }
    }
    RecomputeBounds();
    m_pActivePoint = nullptr;
}

void CDV_VrimSubpath::ClosePenPathSmooth()
{
    CDV_VrimPathPoint* F = GetFirstPoint();
    if (F) {
        DragPen(F->m_dX, F->m_dY);
        if (F->m_nNodeType != 0) {
            CDV_VrimPathPoint* last = GetAnchorFromEnd(0);
            CDV_VrimPathPoint* handle = last ? last->m_pPrev : nullptr;
            if (handle && handle->IsControlPoint()) {
                const CDV_Point f = Current(F);
                if (F->m_pNext && F->m_pNext->IsControlPoint() && m_pPrevActivePoint && m_pActivePoint) {
                    // The closing handle goes opposite the handle leaving F, so the seam is
                    // smooth. With F at (0, 0), its handle at (0, 6) and d = 3 it lands on (0,
                    // -3).
                    const double d = PointDistance(Current(m_pPrevActivePoint), Current(m_pActivePoint)) / 3.0;
                    MoveBoth(handle, Along(f, Current(F->m_pNext), f, d));
                } else if (m_pActivePoint && m_pActivePoint->m_pNext) {
                    const CDV_Point c = Current(m_pActivePoint), n = Current(m_pActivePoint->m_pNext);
                    MoveBoth(handle, CDV_Point(last->m_dX - (n.y - c.y), last->m_dY - (n.x - c.x)));
                }
            }
        }
    }
    // No points are dropped here: the provisional segment that DragPen brought back to the start
    // becomes the closing one.
    m_bClosed = true;
    RecomputeBounds();
    m_pActivePoint = nullptr;
}
