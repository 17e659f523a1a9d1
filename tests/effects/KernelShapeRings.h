// A clean Shape of the polygon kernel read back as Clipper rings, and the area it encloses.
#pragma once

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace kernelrings {

// Appends a traced contour as simple loops: a contour that passes a touching point twice is cut
// there, so that every corner joins two edges of the same loop (as the kernel pairs them).
inline void AppendLoops(const ClipperLib::Path& contour, ClipperLib::Paths& rings)
{
    ClipperLib::Path stack;
    for (const ClipperLib::IntPoint& p : contour) {
        auto seen = std::find(stack.begin(), stack.end(), p);
        if (seen != stack.end()) {
            rings.emplace_back(seen, stack.end());
            stack.erase(seen + 1, stack.end());
            continue;
        }
        stack.push_back(p);
    }
    if (stack.size() > 2)
        rings.push_back(stack);
}

// The closed contours of a clean Shape as Clipper rings in units of 1/scale.
inline ClipperLib::Paths ShapeRings(Shape* shape, double scale)
{
    LivarotPath path;
    shape->WriteToPath(&path);
    ClipperLib::Paths contours;
    for (int i = 0; i < path.CommandCount(); ++i) {
        const PathCommand& c = path.Command(i);
        if (c.Kind() == kPathMoveTo)
            contours.emplace_back();
        if ((c.Kind() == kPathMoveTo || c.Kind() == kPathLineTo) && !contours.empty())
            contours.back().emplace_back(static_cast<ClipperLib::cInt>(std::llround(c.x * scale)),
                                         static_cast<ClipperLib::cInt>(std::llround(c.y * scale)));
    }
    ClipperLib::Paths rings;
    for (ClipperLib::Path& contour : contours) {
        // The closing point repeats the first.
        if (contour.size() > 1 && contour.front() == contour.back())
            contour.pop_back();
        AppendLoops(contour, rings);
    }
    return rings;
}

// The area enclosed by a clean Shape (holes subtracted).
inline double ShapeArea(const Shape& shape)
{
    double twice = 0.0;
    for (int i = 0; i < shape.EdgeCount(); ++i) {
        const ShapeEdge& e = shape.Edge(i);
        if (e.start < 0 || e.end < 0)
            continue;
        const ShapePoint& p = shape.Point(e.start);
        const ShapePoint& q = shape.Point(e.end);
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2.0;
}

}  // namespace kernelrings
