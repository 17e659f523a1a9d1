// Internal helpers of the subpath code: box arithmetic and the segment walk.
#pragma once

#include <cmath>
#include <vector>

#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace subpathwalk {

inline void CollapseBox(CDV_Box2d& box, double x, double y)
{
    box.minX = box.maxX = x;
    box.minY = box.maxY = y;
}

inline void WidenBox(CDV_Box2d& box, double x, double y)
{
    if (x < box.minX)
        box.minX = x;
    if (x > box.maxX)
        box.maxX = x;
    if (y < box.minY)
        box.minY = y;
    if (y > box.maxY)
        box.maxY = y;
}

inline void WidenBox(CDV_Box2d& box, const CDV_Box2d& other)
{
    WidenBox(box, other.minX, other.minY);
    WidenBox(box, other.maxX, other.maxY);
}

inline CDV_Point Current(const CDV_VrimPathPoint* p)
{
    return CDV_Point(p->m_dX, p->m_dY);
}

inline CDV_Point Base(const CDV_VrimPathPoint* p)
{
    return CDV_Point(p->m_dBaseX, p->m_dBaseY);
}

// Puts `to` where `from` is, in current and base positions.
inline void CopyPositions(CDV_VrimPathPoint* to, const CDV_VrimPathPoint* from)
{
    to->m_dX = from->m_dX;
    to->m_dY = from->m_dY;
    to->m_dBaseX = from->m_dBaseX;
    to->m_dBaseY = from->m_dBaseY;
}

// The cubic of a segment, from current or base positions.
inline CDV_VrimBezier MakeCubic(const CDV_VrimPathPoint* a, const CDV_VrimPathPoint* c1,
                                const CDV_VrimPathPoint* c2, const CDV_VrimPathPoint* b, bool base = false)
{
    CDV_VrimBezier bz;
    if (base)
        bz.Set(a->m_dBaseX, a->m_dBaseY, c1->m_dBaseX, c1->m_dBaseY, c2->m_dBaseX, c2->m_dBaseY, b->m_dBaseX,
               b->m_dBaseY);
    else
        bz.Set(a->m_dX, a->m_dY, c1->m_dX, c1->m_dY, c2->m_dX, c2->m_dY, b->m_dX, b->m_dY);
    return bz;
}

// Index of the first point that is not a control point, or the size when none.
inline size_t FirstAnchorIndex(const std::vector<CDV_VrimPathPoint*>& points)
{
    size_t i = 0;
    while (i < points.size() && points[i]->IsControlPoint())
        ++i;
    return i;
}

// One segment of a walk: a straight segment start–end, or a cubic start, c1, c2, end.
struct Segment
{
    bool cubic = false;
    CDV_VrimPathPoint* start = nullptr;
    CDV_VrimPathPoint* c1 = nullptr;
    CDV_VrimPathPoint* c2 = nullptr;
    CDV_VrimPathPoint* end = nullptr;
    size_t endIndex = 0;
};

// Walks the segments after the point at startIndex. A control point starts a cubic of it
// and the next two points; fewer than three remaining points end the walk. fn returns
// false to stop early.
template <class Fn>
void ForEachSegment(const std::vector<CDV_VrimPathPoint*>& points, size_t startIndex, Fn fn)
{
    if (startIndex >= points.size())
        return;
    CDV_VrimPathPoint* prev = points[startIndex];
    size_t i = startIndex + 1;
    while (i < points.size()) {
        Segment s;
        s.start = prev;
        if (points[i]->IsControlPoint()) {
            if (i + 2 >= points.size())
                return;
            s.cubic = true;
            s.c1 = points[i];
            s.c2 = points[i + 1];
            s.end = points[i + 2];
            s.endIndex = i + 2;
            i += 3;
        } else {
            s.end = points[i];
            s.endIndex = i;
            i += 1;
        }
        prev = s.end;
        if (!fn(s))
            return;
    }
}

inline bool WithinOnEachAxis(double ax, double ay, double bx, double by, double limit)
{
    return std::fabs(ax - bx) < limit && std::fabs(ay - by) < limit;
}

}  // namespace subpathwalk
