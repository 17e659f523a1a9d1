// Subpath point removal and trimming.
#include <algorithm>

#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace subpathwalk;

namespace {

// Anchors closer than this on each axis are duplicates.
const double kDuplicate = 0.1;

}  // namespace

int CDV_VrimSubpath::RemoveDuplicatePoints()
{
    if (m_vecPoints.size() < 2)
        return 0;
    std::vector<int> doomed;
    const CDV_VrimPathPoint* ref = m_vecPoints[0];
    size_t i = 1;
    while (i < m_vecPoints.size()) {
        CDV_VrimPathPoint* p = m_vecPoints[i];
        if (p->IsControlPoint()) {
            if (i + 2 >= m_vecPoints.size())
                break;
            ref = m_vecPoints[i + 2];
            i += 3;
            continue;
        }
        if (WithinOnEachAxis(p->m_dX, p->m_dY, ref->m_dX, ref->m_dY, kDuplicate))
            doomed.push_back(static_cast<int>(i));
        else
            ref = p;
        ++i;
    }
    DeletePointsAt(doomed);
    if (m_bClosed && !m_vecPoints.empty())
        CopyPositions(m_vecPoints.back(), m_vecPoints.front());
    return static_cast<int>(doomed.size());
}

void CDV_VrimSubpath::RemoveLeadingControlPoints()
{
    const size_t first = FirstAnchorIndex(m_vecPoints);
    if (first == 0)
        return;
    std::vector<int> doomed;
    for (size_t i = 0; i < first; ++i)
        doomed.push_back(static_cast<int>(i));
    DeletePointsAt(doomed);
}

bool CDV_VrimSubpath::PopFrontPoint()
{
    if (m_vecPoints.empty() || !m_vecPoints.front())
        return false;
    DestroyPoint(m_vecPoints.front());
    m_vecPoints.erase(m_vecPoints.begin());
    if (!m_vecPoints.empty())
        m_vecPoints.front()->m_pPrev = nullptr;
    return true;
}

bool CDV_VrimSubpath::PopBackPoint()
{
    if (m_vecPoints.empty() || !m_vecPoints.back())
        return false;
    DestroyPoint(m_vecPoints.back());
    m_vecPoints.pop_back();
    if (!m_vecPoints.empty())
        m_vecPoints.back()->m_pNext = nullptr;
    return true;
}

void CDV_VrimSubpath::DropFirstCurve()
{
    if (m_vecPoints.size() < 4)
        return;
    DeletePointsAt({0, 1, 2});
}

CDV_VrimPathPoint* CDV_VrimSubpath::DetachLastPoint()
{
    if (m_vecPoints.empty())
        return nullptr;
    CDV_VrimPathPoint* last = m_vecPoints.back();
    m_vecPoints.pop_back();
    if (last == m_pActivePoint)
        m_pActivePoint = nullptr;
    if (last == m_pPrevActivePoint)
        m_pPrevActivePoint = nullptr;
    if (last->m_pPrev)
        last->m_pPrev->m_pNext = nullptr;
    last->m_pPrev = nullptr;
    last->m_pSubpath = nullptr;
    return GetLastPoint();
}

int CDV_VrimSubpath::TrimBefore(CDV_VrimPathPoint* point)
{
    const int at = IndexOf(point);
    if (at <= 0)
        return 0;
    std::vector<int> doomed;
    for (int i = 0; i < at; ++i)
        doomed.push_back(i);
    DeletePointsAt(doomed);
    RecomputeBounds();
    return at;
}

void CDV_VrimSubpath::DeleteAfter(CDV_VrimPathPoint* point)
{
    const int at = IndexOf(point);
    if (at < 0)
        return;
    while (GetPointCount() > at + 1)
        PopBackPoint();
    point->m_pNext = nullptr;
}

bool CDV_VrimSubpath::RemoveLastSegment()
{
    if (m_vecPoints.size() < 2)
        return false;
    CDV_VrimPathPoint* last = m_vecPoints.back();
    CDV_VrimPathPoint* prev = last->m_pPrev;
    if (!prev)
        return false;
    if (prev->IsControlPoint()) {
        if (!prev->m_pPrev || !prev->m_pPrev->IsControlPoint() || m_vecPoints.size() < 3)
            return false;
        PopBackPoint();
        PopBackPoint();
        PopBackPoint();
    } else {
        PopBackPoint();
    }
    return true;
}

void CDV_VrimSubpath::DeselectAllPoints()
{
    for (CDV_VrimPathPoint* p : m_vecPoints)
        p->m_bSelected = 0;
}

bool CDV_VrimSubpath::IsFirstPointOf(const std::vector<CDV_VrimPathPoint*>& points, const CDV_VrimPathPoint* point)
{
    return !points.empty() && points.front() == point;
}

bool CDV_VrimSubpath::IsLastPointOf(const std::vector<CDV_VrimPathPoint*>& points, const CDV_VrimPathPoint* point)
{
    return !points.empty() && points.back() == point;
}

size_t CDV_VrimSubpath::FindPointIn(const std::vector<CDV_VrimPathPoint*>& points, const CDV_VrimPathPoint* point)
{
    return static_cast<size_t>(std::find(points.begin(), points.end(), point) - points.begin());
}

void CDV_VrimSubpath::DeleteSubpaths(std::vector<CDV_VrimSubpath*>& subpaths)
{
    for (CDV_VrimSubpath* s : subpaths)
        delete s;
    subpaths.clear();
}
