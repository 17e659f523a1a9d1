// The evenly stepped samples of a cubic, shared by its length, flattening and intersection
// walks and by the subpath walks that sample cubics.
#pragma once

#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimBezier.h"

// Hands visit(point, t) the cubic's points at t = 1/n, 2/n, ... 1: t is summed step by step
// (held at 1) and evaluated in single precision. Nothing when n is not positive.
template <class Visit>
void ForEachBezierStep(const CDV_VrimBezier& bz, int n, Visit&& visit)
{
    if (n <= 0)
        return;
    const double dt = 1.0 / n;
    double t = 0.0;
    for (int i = 0; i < n; ++i) {
        t += dt;
        if (t > 1.0)
            t = 1.0;
        CDV_Point point;
        CDV_VrimBezier::BezierPointAt(point, bz.p0, bz.p1, bz.p2, bz.p3, static_cast<float>(t));
        visit(point, t);
    }
}
