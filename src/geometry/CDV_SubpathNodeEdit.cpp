// Node editing: node kinds, node deletion and re-starting a closed subpath.
#include <cmath>

#include "geometry/CDV_GeomHelpers.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace subpathwalk;

namespace {

CDV_Point Lerp(const CDV_Point& a, const CDV_Point& b, double t)
{
    return CDV_Point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// The mirror of handle h of anchor a through anchor m (same length, opposite direction).
CDV_Point Mirror(const CDV_Point& h, const CDV_Point& a, const CDV_Point& m)
{
    return CDV_Point(m.x - (h.x - a.x), m.y - (h.y - a.y));
}

// p + length·unit(to − from); p when from equals to.
CDV_Point Along(const CDV_Point& p, const CDV_Point& from, const CDV_Point& to, double length)
{
    CDV_Point out;
    return OffsetPointAlongDirection(from, to, p, out, length);
}

CDV_VrimPathPoint* NewControl(const CDV_Point& p)
{
    return new CDV_VrimPathPoint(p.x, p.y, CDV_VrimPathPoint::kControl, 0);
}

}  // namespace

bool CDV_VrimSubpath::MakeNodePlain(CDV_VrimPathPoint* anchor)
{
    if (!anchor || anchor->IsControlPoint() || m_vecPoints.size() < 3 || IndexOf(anchor) < 0)
        return false;
    if (!anchor->m_pPrev || !anchor->m_pNext) {
        GetFirstPoint()->SetNodeKind(0);
        GetLastPoint()->SetNodeKind(0);
    } else {
        anchor->SetNodeKind(0);
    }
    UpdateBounds();
    return true;
}

bool CDV_VrimSubpath::ConvertNode(CDV_VrimPathPoint* A, uint32_t kind)
{
    if (!A || A->IsControlPoint() || m_vecPoints.size() < 3 || IndexOf(A) < 0)
        return false;
    const bool endNode = !A->m_pPrev || !A->m_pNext;
    CDV_VrimPathPoint* Q = endNode ? GetLastPoint() : A;
    CDV_VrimPathPoint* R = endNode ? GetFirstPoint() : A;
    CDV_VrimPathPoint* In = Q->m_pPrev;
    CDV_VrimPathPoint* Out = R->m_pNext;
    CDV_VrimPathPoint* Pa = In;
    CDV_VrimPathPoint* Na = nullptr;
    if (In && Out) {
        Pa = Q->PrevAnchor();
        Na = R->NextAnchor();
    }
    const CDV_Point q = Current(Q), r = Current(R);

    // Inserts controls at the given positions before Q (in order) or after R.
    auto insertBeforeQ = [&](const CDV_Point& first, const CDV_Point& second) {
        InsertPointBefore(IndexOf(Q), NewControl(first));
        InsertPointBefore(IndexOf(Q), NewControl(second));
    };
    auto insertAfterR = [&](const CDV_Point& first, const CDV_Point& second) {
        InsertPointBefore(IndexOf(R) + 1, NewControl(second));
        InsertPointBefore(IndexOf(R) + 1, NewControl(first));
    };

    if (kind == 0) {
        if (In && !In->IsControlPoint()) {
            const CDV_Point in = Current(In);
            insertBeforeQ(Lerp(in, q, 0.25), Lerp(in, q, 0.75));
        }
        if (Out && Out->IsControlPoint()) {
            if (m_bClosed || R != GetFirstPoint())
                Out->SetBoth(r.x, r.y);
        } else if (Out) {
            const CDV_Point out = Current(Out);
            insertAfterR(Lerp(r, out, 0.25), Lerp(r, out, 0.75));
        }
    } else if (kind == 1) {
        if (Out && Out->IsControlPoint())
            Out->SetBoth(r.x, r.y);
        if (In && In->IsControlPoint())
            In->SetBoth(q.x, q.y);
    } else if (kind == 2 || kind == 3) {
        // The chord rule: handles along the chord from the next anchor to the previous one.
        auto chordIn = [&](CDV_Point& h) {
            const CDV_Point pa = Current(Pa), na = Current(Na);
            h = Along(q, na, pa, PointDistance(pa, q) / 3.0);
        };
        auto chordOut = [&](const CDV_Point& hIn, CDV_Point& h) {
            const CDV_Point pa = Current(Pa), na = Current(Na);
            const double len = kind == 2 ? PointDistance(r, na) / 3.0 : PointDistance(hIn, q);
            h = Along(r, pa, na, len);
        };
        const bool inCtrl = In && In->IsControlPoint();
        const bool outCtrl = Out && Out->IsControlPoint();
        if (inCtrl && outCtrl) {
            const CDV_Point in = Current(In);
            if (PointDistance(in, q) != 0.0) {
                if (kind == 3) {
                    const CDV_Point m = Mirror(in, q, r);
                    Out->SetBoth(m.x, m.y);
                }
            } else if (Pa && Na) {
                CDV_Point hIn, hOut;
                chordIn(hIn);
                chordOut(hIn, hOut);
                In->SetBoth(hIn.x, hIn.y);
                Out->SetBoth(hOut.x, hOut.y);
            }
        } else if (inCtrl && Out) {
            const CDV_Point in = Current(In);
            CDV_Point hOut = Mirror(in, q, r);
            if (PointDistance(in, q) == 0.0 && Pa && Na) {
                CDV_Point hIn;
                chordIn(hIn);
                chordOut(hIn, hOut);
                In->SetBoth(hIn.x, hIn.y);
            }
            insertAfterR(hOut, Current(Out));
        } else if (outCtrl && In) {
            const CDV_Point hIn = Mirror(Current(Out), r, q);
            insertBeforeQ(Current(In), hIn);
        } else if (In && Out) {
            Pa = In;
            Na = Out;
            CDV_Point hIn, hOut;
            chordIn(hIn);
            chordOut(hIn, hOut);
            insertBeforeQ(Current(In), hIn);
            insertAfterR(hOut, Current(Out));
        }
    }
    Q->SetNodeKind(kind);
    if (R != Q)
        R->SetNodeKind(kind);
    UpdateBounds();
    return true;
}

bool CDV_VrimSubpath::DeleteNode(CDV_VrimPathPoint* A)
{
    const int at = IndexOf(A);
    if (!A || at < 0)
        return false;
    CDV_VrimPathPoint* In = A->m_pPrev;
    CDV_VrimPathPoint* Out = A->m_pNext;
    if (In && Out) {
        if (In->IsControlPoint() && Out->IsControlPoint())
            DeletePointsAt({at - 1, at, at + 1});
        else if (Out->IsControlPoint())
            DeletePointsAt({at, at + 1, at + 2});
        else if (In->IsControlPoint())
            DeletePointsAt({at - 2, at - 1, at});
        else
            DeletePointsAt({at});
    } else if (Out) {
        if (Out->IsControlPoint())
            DeletePointsAt({at, at + 1, at + 2});
        else
            DeletePointsAt({at});
        if (m_bClosed && !m_vecPoints.empty())
            CopyPositions(m_vecPoints.back(), m_vecPoints.front());
    } else if (In) {
        if (In->IsControlPoint())
            DeletePointsAt({at - 2, at - 1, at});
        else
            DeletePointsAt({at});
        if (m_bClosed && !m_vecPoints.empty()) {
            CDV_VrimPathPoint* f = m_vecPoints.front();
            const CDV_VrimPathPoint* l = m_vecPoints.back();
            f->m_dX = l->m_dX;
            f->m_dY = l->m_dY;
            f->m_dBaseX = l->m_dBaseX;
            f->m_dBaseY = l->m_dBaseY;
        }
    } else {
        DeletePointsAt({at});
    }
    return true;
}

bool CDV_VrimSubpath::DeleteNodeJoining(CDV_VrimPathPoint* P)
{
    if (!P || IndexOf(P) < 0)
        return false;
    if (!P->m_pPrev && m_bClosed)
        P = GetLastPoint();
    const int at = IndexOf(P);
    CDV_VrimPathPoint* prev = P->m_pPrev;
    CDV_VrimPathPoint* next = P->m_pNext;
    if (prev && next && prev->IsControlPoint() && next->IsControlPoint()) {
        DeletePointsAt({at - 1, at, at + 1});
    } else if (next) {
        if (prev && prev->IsControlPoint())
            DeletePointsAt({at - 2, at - 1, at});
        else
            DeletePointsAt({at});
    } else if (!prev) {
        DeletePointsAt({at});
    } else if (m_bClosed) {
        CDV_VrimPathPoint* first = GetFirstPoint();
        if (first->m_pNext && first->m_pNext->IsControlPoint())
            DeletePointsAt({0, 1, 2});
        else
            DeletePointsAt({0});
        if (CDV_VrimPathPoint* f = GetFirstPoint()) {
            f->m_pPrev = nullptr;
            if (IndexOf(P) >= 0)
                CopyPositions(P, f);
        }
    } else {
        if (prev->IsControlPoint())
            DeletePointsAt({at - 2, at - 1, at});
        else
            DeletePointsAt({at});
    }
    return true;
}

void CDV_VrimSubpath::DeleteInteriorNodes()
{
    if (m_vecPoints.size() < 3 || !GetFirstPoint() || !GetLastPoint())
        return;
    const int count = GetPointCount() - 2;
    for (int i = 0; i < count; ++i) {
        CDV_VrimPathPoint* second = GetPoint(1);
        if (!second)
            break;
        DeleteNodeJoining(second);
    }
}

bool CDV_VrimSubpath::RotateStartTo(CDV_VrimPathPoint* A)
{
    if (!A)
        return false;
    const int at = IndexOf(A);
    if (at < 0)
        return true;
    if (m_bClosed) {
        if (A == GetFirstPoint() || A == GetLastPoint())
            return true;
        std::vector<CDV_VrimPathPoint*> order;
        order.reserve(m_vecPoints.size());
        for (size_t i = at; i < m_vecPoints.size(); ++i)
            order.push_back(m_vecPoints[i]);
        for (int i = 1; i < at; ++i)
            order.push_back(m_vecPoints[i]);
        CDV_VrimPathPoint* closing = m_vecPoints[0];
        closing->m_dX = A->m_dX;
        closing->m_dY = A->m_dY;
        closing->m_dBaseX = A->m_dBaseX;
        closing->m_dBaseY = A->m_dBaseY;
        order.push_back(closing);
        m_vecPoints = std::move(order);
        RelinkAll();
    } else if (A == GetLastPoint()) {
        Reverse();
    }
    return true;
}
