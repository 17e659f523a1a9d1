// Shapes, selections and measurements shared by the shape-effect tests.
#pragma once

#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace fxtest {

// A shape with one open straight line (path units).
inline CDV_VrimObjectShape* NewLine(double x0, double y0, double x1, double y1)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    list.MoveTo(0, x0, y0);
    list.LineTo(x1, y1);
    list.EndSubpath(0);
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// A shape with one closed rectangle.
inline CDV_VrimObjectShape* NewBox(double left, double top, double right, double bottom)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// The anchors of a path list's subpath in order.
inline std::vector<CDV_Point> Anchors(const CDV_VrimPathList* list, size_t subpath = 0)
{
    std::vector<CDV_Point> out;
    if (!list || subpath >= list->m_vecSubpaths.size())
        return out;
    for (const CDV_VrimPathPoint* p : list->m_vecSubpaths[subpath]->m_vecPoints)
        if (p->IsAnchor())
            out.push_back(CDV_Point{p->m_dX, p->m_dY});
    return out;
}

// Every point of a list (anchors and control points).
inline std::vector<CDV_Point> AllPoints(const CDV_VrimPathList* list)
{
    std::vector<CDV_Point> out;
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
            out.push_back(CDV_Point{p->m_dX, p->m_dY});
    return out;
}

inline CDV_Box2d PointsBox(const std::vector<CDV_Point>& points)
{
    CDV_Box2d box{1e300, 1e300, -1e300, -1e300};
    for (const CDV_Point& p : points) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

}  // namespace fxtest
