// Subpath construction, copying, point appending, segment builders, closing rules, bounds
// and accessors.
#include "geometry/CDV_VrimSubpath.h"

#include <algorithm>
#include <cmath>

#include "geometry/CDV_GeomHelpers.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimBezier.h"

using namespace subpathwalk;

namespace {

// Handle length of a quarter circle per unit radius.
const double kCircleHandle = 0.5522847498;
// A quadratic control point becomes cubic controls at two thirds of the way.
const double kQuadFactor = 0.6666666666666666;
// Ends closer than this on each axis meet.
const double kEndsMeet = 0.5;
// Trailing anchors closer than this on each axis are duplicates.
const double kDuplicate = 0.1;
// ClosePath moves the last anchor instead of appending one within this distance.
const double kCloseSnap = 0.01;

// The tight box of the points from their current or base positions.
void TightBoundsOf(const std::vector<CDV_VrimPathPoint*>& points, bool base, CDV_Box2d& out)
{
    out = CDV_Box2d();
    const size_t first = FirstAnchorIndex(points);
    if (first >= points.size())
        return;
    const CDV_Point p0 = base ? Base(points[first]) : Current(points[first]);
    CollapseBox(out, p0.x, p0.y);
    ForEachSegment(points, first, [&](const Segment& s) {
        if (s.cubic) {
            CDV_Box2d cb;
            MakeCubic(s.start, s.c1, s.c2, s.end, base).GetTightBounds(cb);
            WidenBox(out, cb);
        } else {
            const CDV_Point e = base ? Base(s.end) : Current(s.end);
            WidenBox(out, e.x, e.y);
        }
        return true;
    });
}

}  // namespace

CDV_VrimSubpath::CDV_VrimSubpath(int64_t kind) : m_nContainment(kind) {}

CDV_VrimSubpath::~CDV_VrimSubpath()
{
    DeleteAllPoints();
}

CDV_VrimSubpath* CDV_VrimSubpath::Clone(int flags) const
{
    if ((flags & 1) && m_nContainment == kInner)
        return nullptr;
    CDV_VrimSubpath* copy = new CDV_VrimSubpath(m_nContainment);
    for (const CDV_VrimPathPoint* p : m_vecPoints)
        copy->AppendPoint(p->Copy((flags & 2) != 0));
    copy->m_nEditMark = m_nEditMark;
    copy->m_bClosed = m_bClosed;
    copy->m_bPierce = m_bPierce;
    copy->m_rcControlBounds = m_rcControlBounds;
    copy->m_rcBounds = m_rcBounds;
    return copy;
}

CDV_VrimSubpath* CDV_VrimSubpath::CloneAtBase() const
{
    CDV_VrimSubpath* copy = new CDV_VrimSubpath(0);
    for (const CDV_VrimPathPoint* p : m_vecPoints)
        copy->AppendPoint(new CDV_VrimPathPoint(p->m_dBaseX, p->m_dBaseY, p->m_nType, p->m_nNodeType));
    copy->m_clrColor = m_clrColor;
    copy->m_bClosed = m_bClosed;
    copy->m_bPierce = m_bPierce;
    copy->m_nEditMark = m_nEditMark;
    copy->m_rcControlBounds = m_rcControlBounds;
    copy->m_rcBounds = m_rcBounds;
    return copy;
}

void CDV_VrimSubpath::DeleteAllPoints()
{
    for (CDV_VrimPathPoint* p : m_vecPoints)
        delete p;
    m_vecPoints.clear();
    m_pActivePoint = m_pPrevActivePoint = nullptr;
}

void CDV_VrimSubpath::MovePointsTo(CDV_VrimSubpath* target)
{
    if (!target || target == this)
        return;
    target->DeleteAllPoints();
    target->m_vecPoints = std::move(m_vecPoints);
    m_vecPoints.clear();
    for (CDV_VrimPathPoint* p : target->m_vecPoints)
        p->m_pSubpath = target;
    m_pActivePoint = m_pPrevActivePoint = nullptr;
}

void CDV_VrimSubpath::AssignCopies(const std::vector<CDV_VrimPathPoint*>& points, int flags)
{
    // Copy first: the given points may be this subpath's own.
    std::vector<CDV_VrimPathPoint*> copies;
    copies.reserve(points.size());
    for (const CDV_VrimPathPoint* p : points)
        if (p)
            copies.push_back(p->Copy((flags & 2) != 0));
    DeleteAllPoints();
    for (CDV_VrimPathPoint* p : copies)
        AppendPoint(p);
}

void CDV_VrimSubpath::AppendPoint(CDV_VrimPathPoint* point)
{
    if (!point)
        return;
    point->m_pSubpath = this;
    point->m_pNext = nullptr;
    point->m_pPrev = nullptr;
    if (!m_vecPoints.empty()) {
        CDV_VrimPathPoint* last = m_vecPoints.back();
        last->m_pNext = point;
        point->m_pPrev = last;
    }
    m_vecPoints.push_back(point);
    if (m_vecPoints.size() == 1)
        CollapseBox(m_rcControlBounds, point->m_dX, point->m_dY);
    else
        WidenBox(m_rcControlBounds, point->m_dX, point->m_dY);
}

void CDV_VrimSubpath::AppendFirstPoint(CDV_VrimPathPoint* point)
{
    if (!point)
        return;
    AppendPoint(point);
    CollapseBox(m_rcControlBounds, point->m_dX, point->m_dY);
    m_rcBounds = m_rcControlBounds;
}

void CDV_VrimSubpath::AppendPolylinePoint(CDV_VrimPathPoint* point)
{
    if (!point)
        return;
    CDV_VrimPathPoint* last = GetLastPoint();
    AppendPoint(point);
    if (last) {
        WidenBox(m_rcControlBounds, last->m_dX, last->m_dY);
        WidenBox(m_rcControlBounds, point->m_dX, point->m_dY);
    } else {
        CollapseBox(m_rcControlBounds, point->m_dX, point->m_dY);
    }
    m_rcBounds = m_rcControlBounds;
}

int CDV_VrimSubpath::InsertPointBefore(int pos, CDV_VrimPathPoint* point)
{
    if (!point)
        return -1;
    const int size = GetPointCount();
    if (pos < 0)
        pos = 0;
    if (pos >= size) {
        AppendPoint(point);
        return GetPointCount() - 1;
    }
    CDV_VrimPathPoint* at = m_vecPoints[pos];
    CDV_VrimPathPoint* before = at->m_pPrev;
    point->m_pSubpath = this;
    point->m_pPrev = before;
    point->m_pNext = at;
    if (before)
        before->m_pNext = point;
    at->m_pPrev = point;
    m_vecPoints.insert(m_vecPoints.begin() + pos, point);
    WidenBox(m_rcControlBounds, point->m_dX, point->m_dY);
    return pos;
}

void CDV_VrimSubpath::InsertPointsAtStart(const std::vector<CDV_VrimPathPoint*>& points)
{
    if (points.empty())
        return;
    if (m_vecPoints.empty()) {
        for (CDV_VrimPathPoint* point : points)
            InsertPointBefore(GetPointCount(), point);
        return;
    }
    CDV_VrimPathPoint* at = m_vecPoints.front();
    CDV_VrimPathPoint* before = at->m_pPrev;
    for (size_t i = 0; i < points.size(); ++i) {
        CDV_VrimPathPoint* point = points[i];
        point->m_pSubpath = this;
        point->m_pPrev = i == 0 ? before : points[i - 1];
        point->m_pNext = i + 1 < points.size() ? points[i + 1] : at;
        WidenBox(m_rcControlBounds, point->m_dX, point->m_dY);
    }
    if (before)
        before->m_pNext = points.front();
    at->m_pPrev = points.back();
    m_vecPoints.insert(m_vecPoints.begin(), points.begin(), points.end());
}

void CDV_VrimSubpath::MoveTo(double x, double y)
{
    AppendPoint(new CDV_VrimPathPoint(x, y, CDV_VrimPathPoint::kAnchor, 0));
    CollapseBox(m_rcControlBounds, x, y);
    m_rcBounds = m_rcControlBounds;
}

void CDV_VrimSubpath::LineTo(double x, double y)
{
    CDV_VrimPathPoint* last = GetLastPoint();
    AppendPoint(new CDV_VrimPathPoint(x, y, CDV_VrimPathPoint::kAnchor, 0));
    if (last) {
        WidenBox(m_rcControlBounds, last->m_dX, last->m_dY);
        WidenBox(m_rcControlBounds, x, y);
    } else {
        CollapseBox(m_rcControlBounds, x, y);
    }
    m_rcBounds = m_rcControlBounds;
}

void CDV_VrimSubpath::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (m_vecPoints.empty())
        return;
    AppendCurvePoints(new CDV_VrimPathPoint(x1, y1, CDV_VrimPathPoint::kControl, 0),
                      new CDV_VrimPathPoint(x2, y2, CDV_VrimPathPoint::kControl, 0),
                      new CDV_VrimPathPoint(x3, y3, CDV_VrimPathPoint::kAnchor, 0));
}

void CDV_VrimSubpath::QuadTo(double qx, double qy, double x, double y)
{
    CDV_VrimPathPoint* last = GetLastPoint();
    if (!last)
        return;
    const double px = last->m_dX, py = last->m_dY;
    CurveTo(px + kQuadFactor * (qx - px), py + kQuadFactor * (qy - py), x + kQuadFactor * (qx - x),
            y + kQuadFactor * (qy - y), x, y);
}

bool CDV_VrimSubpath::AppendCurvePoints(CDV_VrimPathPoint* c1, CDV_VrimPathPoint* c2, CDV_VrimPathPoint* end)
{
    if (m_vecPoints.empty() || !c1 || !c2 || !end)
        return false;
    AppendPoint(c1);
    AppendPoint(c2);
    AppendPoint(end);
    m_rcBounds = m_rcControlBounds;
    return true;
}

void CDV_VrimSubpath::SetLastPoint(double x, double y)
{
    if (CDV_VrimPathPoint* last = GetLastPoint())
        last->SetBoth(x, y);
}

void CDV_VrimSubpath::AddRectangle(const CDV_Box2d& r)
{
    MoveTo(r.minX, r.minY);
    LineTo(r.maxX, r.minY);
    LineTo(r.maxX, r.maxY);
    LineTo(r.minX, r.maxY);
    LineTo(r.minX, r.minY);
}

void CDV_VrimSubpath::AddDiamond(const CDV_Box2d& r)
{
    const double cx = (r.minX + r.maxX) / 2.0, cy = (r.minY + r.maxY) / 2.0;
    MoveTo(cx, r.minY);
    LineTo(r.maxX, cy);
    LineTo(cx, r.maxY);
    LineTo(r.minX, cy);
    LineTo(cx, r.minY);
}

void CDV_VrimSubpath::AddCircle(const CDV_Box2d& rect)
{
    const double r = (rect.maxX - rect.minX) / 2.0;
    const double cx = (rect.minX + rect.maxX) / 2.0, cy = (rect.minY + rect.maxY) / 2.0;
    const double d = kCircleHandle * r;
    MoveTo(cx - r, cy);
    CurveTo(cx - r, cy - d, cx - d, cy - r, cx, cy - r);
    CurveTo(cx + d, cy - r, cx + r, cy - d, cx + r, cy);
    CurveTo(cx + r, cy + d, cx + d, cy + r, cx, cy + r);
    CurveTo(cx - d, cy + r, cx - r, cy + d, cx - r, cy);
}

CDV_VrimPathPoint* CDV_VrimSubpath::GetFirstPoint() const
{
    return m_vecPoints.empty() ? nullptr : m_vecPoints.front();
}

CDV_VrimPathPoint* CDV_VrimSubpath::GetLastPoint() const
{
    return m_vecPoints.empty() ? nullptr : m_vecPoints.back();
}

CDV_VrimPathPoint* CDV_VrimSubpath::GetPoint(int index) const
{
    if (index < 0 || index >= GetPointCount())
        return nullptr;
    return m_vecPoints[index];
}

CDV_VrimPathPoint* CDV_VrimSubpath::GetAnchor(int n) const
{
    if (n < 0)
        return nullptr;
    for (CDV_VrimPathPoint* p : m_vecPoints)
        if (!p->IsControlPoint() && n-- == 0)
            return p;
    return nullptr;
}

CDV_VrimPathPoint* CDV_VrimSubpath::GetAnchorFromEnd(int n) const
{
    if (n < 0)
        return nullptr;
    for (auto it = m_vecPoints.rbegin(); it != m_vecPoints.rend(); ++it)
        if (!(*it)->IsControlPoint() && n-- == 0)
            return *it;
    return nullptr;
}

int CDV_VrimSubpath::GetAnchorCount() const
{
    int n = 0;
    for (const CDV_VrimPathPoint* p : m_vecPoints)
        if (!p->IsControlPoint())
            ++n;
    if (m_bClosed && n > 0)
        --n;
    return n;
}

bool CDV_VrimSubpath::HasAtMostOneAnchor() const
{
    size_t i = (m_bClosed && !m_vecPoints.empty()) ? 1 : 0;
    int n = 0;
    for (; i < m_vecPoints.size(); ++i)
        if (!m_vecPoints[i]->IsControlPoint() && ++n >= 2)
            return false;
    return true;
}

bool CDV_VrimSubpath::IsClosedOrEndsMeet() const
{
    if (m_bClosed)
        return true;
    const CDV_VrimPathPoint* f = GetFirstPoint();
    const CDV_VrimPathPoint* l = GetLastPoint();
    if (!f || !l)
        return false;
    return WithinOnEachAxis(f->m_dBaseX, f->m_dBaseY, l->m_dBaseX, l->m_dBaseY, kEndsMeet);
}

bool CDV_VrimSubpath::CloseIfEndsMeet()
{
    m_bClosed = false;
    CDV_VrimPathPoint* first = GetFirstPoint();
    CDV_VrimPathPoint* last = GetLastPoint();
    if (!first || !last)
        return false;
    const double ax = last->m_dBaseX, ay = last->m_dBaseY;
    if (!WithinOnEachAxis(first->m_dBaseX, first->m_dBaseY, ax, ay, kEndsMeet))
        return false;
    m_bClosed = true;
    // Trailing anchors that duplicate the end collapse into one.
    while (last->m_pPrev && !last->m_pPrev->IsControlPoint() &&
           WithinOnEachAxis(last->m_pPrev->m_dBaseX, last->m_pPrev->m_dBaseY, ax, ay, kDuplicate)) {
        PopBackPoint();
        last = GetLastPoint();
    }
    // A degenerate closing curve whose second control lies on its start is dropped.
    CDV_VrimPathPoint* c2 = last->m_pPrev;
    if (c2 && c2->IsControlPoint() && c2->m_pPrev && c2->m_pPrev->IsControlPoint()) {
        CDV_VrimPathPoint* start = c2->m_pPrev->m_pPrev;
        if (start && !start->IsControlPoint() &&
            WithinOnEachAxis(c2->m_dBaseX, c2->m_dBaseY, start->m_dX, start->m_dY, kDuplicate)) {
            PopBackPoint();
            PopBackPoint();
            PopBackPoint();
        }
    }
    return true;
}

void CDV_VrimSubpath::ClosePath()
{
    if (m_bClosed)
        return;
    CDV_VrimPathPoint* f = GetAnchor(0);
    CDV_VrimPathPoint* l = GetAnchorFromEnd(0);
    if (!f || !l || f == l)
        return;
    if (PointDistance(Current(l), Current(f)) > kCloseSnap) {
        CDV_VrimPathPoint* p = new CDV_VrimPathPoint(f->m_dX, f->m_dY, CDV_VrimPathPoint::kAnchor, 0);
        p->m_dBaseX = f->m_dBaseX;
        p->m_dBaseY = f->m_dBaseY;
        AppendPoint(p);
    } else {
        CopyPositions(l, f);
    }
    m_bClosed = true;
}

void CDV_VrimSubpath::RecomputeBounds()
{
    m_rcControlBounds = CDV_Box2d();
    m_rcBounds = CDV_Box2d();
    const size_t first = FirstAnchorIndex(m_vecPoints);
    if (first >= m_vecPoints.size())
        return;
    const CDV_VrimPathPoint* a = m_vecPoints[first];
    CollapseBox(m_rcControlBounds, a->m_dX, a->m_dY);
    CollapseBox(m_rcBounds, a->m_dX, a->m_dY);
    ForEachSegment(m_vecPoints, first, [&](const Segment& s) {
        if (s.cubic) {
            WidenBox(m_rcControlBounds, s.c1->m_dX, s.c1->m_dY);
            WidenBox(m_rcControlBounds, s.c2->m_dX, s.c2->m_dY);
            WidenBox(m_rcControlBounds, s.end->m_dX, s.end->m_dY);
            CDV_Box2d cb;
            MakeCubic(s.start, s.c1, s.c2, s.end).GetTightBounds(cb);
            WidenBox(m_rcBounds, cb);
        } else {
            WidenBox(m_rcControlBounds, s.end->m_dX, s.end->m_dY);
            WidenBox(m_rcBounds, s.end->m_dX, s.end->m_dY);
        }
        return true;
    });
}

void CDV_VrimSubpath::UpdateBounds()
{
    RecomputeBounds();
    if (m_pOwnerList)
        m_pOwnerList->RecomputeOwnBounds();
}

void CDV_VrimSubpath::ComputeTightBounds(CDV_Box2d& out) const
{
    TightBoundsOf(m_vecPoints, false, out);
}

void CDV_VrimSubpath::RecomputeTightBounds()
{
    ComputeTightBounds(m_rcBounds);
}

void CDV_VrimSubpath::ComputeBaseTightBounds(CDV_Box2d& out) const
{
    TightBoundsOf(m_vecPoints, true, out);
}

bool CDV_VrimSubpath::IsFilled() const
{
    if (!m_pOwnerList)
        return false;
    int fillType = 0;
    if (!m_pOwnerList->GetOwnerFillType(fillType))
        return false;
    return fillType != 0;
}

CDV_VrimSubpathOwner* CDV_VrimSubpath::GetPathList() const
{
    return m_pReferenceList ? m_pReferenceList : m_pOwnerList;
}

double CDV_VrimSubpath::GetSubpathLength(const std::vector<CDV_VrimPathPoint*>& points)
{
    double length = 0.0;
    ForEachSegment(points, FirstAnchorIndex(points), [&](const Segment& s) {
        if (s.cubic)
            length += MakeCubic(s.start, s.c1, s.c2, s.end).GetLengthApprox();
        else
            length += PointDistance(Current(s.start), Current(s.end));
        return true;
    });
    return length;
}

int CDV_VrimSubpath::IndexOf(const CDV_VrimPathPoint* point) const
{
    for (size_t i = 0; i < m_vecPoints.size(); ++i)
        if (m_vecPoints[i] == point)
            return static_cast<int>(i);
    return -1;
}

void CDV_VrimSubpath::RelinkAll()
{
    CDV_VrimPathPoint* prev = nullptr;
    for (CDV_VrimPathPoint* p : m_vecPoints) {
        p->m_pSubpath = this;
        p->m_pPrev = prev;
        p->m_pNext = nullptr;
        if (prev)
            prev->m_pNext = p;
        prev = p;
    }
}

void CDV_VrimSubpath::DeletePointsAt(const std::vector<int>& indexes)
{
    std::vector<int> sorted = indexes;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        const int i = *it;
        if (i < 0 || i >= GetPointCount())
            continue;
        DestroyPoint(m_vecPoints[i]);
        m_vecPoints.erase(m_vecPoints.begin() + i);
    }
    RelinkAll();
}

void CDV_VrimSubpath::DestroyPoint(CDV_VrimPathPoint* point)
{
    if (point == m_pActivePoint)
        m_pActivePoint = nullptr;
    if (point == m_pPrevActivePoint)
        m_pPrevActivePoint = nullptr;
    delete point;
}
