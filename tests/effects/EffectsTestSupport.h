// Objects and measurements shared by the tests of the object utilities.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "document/objects/CDV_VrimChildrenInternal.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace effectstest {

// A colour from its 0x00BBGGRR value.
inline CDV_Color Rgb(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

// A text stand-in: a bare object of kind text that owns its glyphs as a text object does.
struct FakeTextObject : CDV_VrimObject
{
    FakeTextObject() { m_nKind = kVrimKindText; }
    ~FakeTextObject() override { vrim_children::DeleteAllChildren(this); }
};

// A shape holding one closed rectangle (path units).
inline CDV_VrimObjectShape* NewRect(double left, double top, double right, double bottom)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// A shape holding one closed circle made of four cubics.
inline CDV_VrimObjectShape* NewCircle(double cx, double cy, double r)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddCircle(CDV_Box2d{cx - r, cy - r, cx + r, cy + r});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// A subpath through the points (straight segments), closed when asked.
inline CDV_VrimSubpath* NewPolyline(const std::vector<CDV_Point>& points, bool closed)
{
    CDV_VrimSubpath* s = new CDV_VrimSubpath(0);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            s->MoveTo(points[i].x, points[i].y);
        else
            s->LineTo(points[i].x, points[i].y);
    }
    if (closed)
        s->ClosePath();
    s->RecomputeBounds();
    return s;
}

// A shape holding the given polylines.
inline CDV_VrimObjectShape* NewPolylineShape(const std::vector<std::vector<CDV_Point>>& lines, bool closed)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    for (const auto& line : lines)
        shape->GetOwnPathList().AddSubpath(NewPolyline(line, closed));
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// The bounding box of every point (or every anchor) of the object's own subpaths.
inline CDV_Box2d PointBox(CDV_VrimObject* object, bool anchorsOnly = false)
{
    CDV_Box2d box{1e300, 1e300, -1e300, -1e300};
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            if (anchorsOnly && p->IsControlPoint())
                continue;
            box.minX = std::min(box.minX, p->m_dX);
            box.minY = std::min(box.minY, p->m_dY);
            box.maxX = std::max(box.maxX, p->m_dX);
            box.maxY = std::max(box.maxY, p->m_dY);
        }
    return box;
}

// The shoelace area of a subpath's points (control points taken as polygon corners).
inline double PolygonArea(const CDV_VrimSubpath* s)
{
    double a = 0.0;
    const auto& p = s->m_vecPoints;
    for (size_t i = 0; i + 1 < p.size(); ++i)
        a += p[i]->m_dX * p[i + 1]->m_dY - p[i + 1]->m_dX * p[i]->m_dY;
    if (!p.empty())
        a += p.back()->m_dX * p.front()->m_dY - p.front()->m_dX * p.back()->m_dY;
    return std::fabs(a) / 2.0;
}

// Total area of an object's closed subpaths (each taken on its own; holes not subtracted).
inline double SumOfAreas(CDV_VrimObject* object)
{
    double sum = 0.0;
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
        sum += PolygonArea(s);
    return sum;
}

// Smallest and largest distance of the anchors of one subpath from a centre.
inline void RadiusRange(const CDV_VrimSubpath* s, double cx, double cy, double& lo, double& hi)
{
    lo = 1e300;
    hi = -1e300;
    for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
        if (p->IsControlPoint())
            continue;
        const double d = std::hypot(p->m_dX - cx, p->m_dY - cy);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// A root with the objects as its children, in order (the root deletes them).
inline CDV_VrimObjectRoot* NewRootWith(const std::vector<CDV_VrimObject*>& children)
{
    CDV_VrimObjectRoot* root = new CDV_VrimObjectRoot();
    for (CDV_VrimObject* child : children)
        root->AddChild(child);
    return root;
}

}  // namespace effectstest
