// Small curve steps that the record families share: length, exact box and even parameter
// stepping of a cubic Bézier.
#pragma once

#include <functional>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "geometry/CDV_Point.h"

struct CDV_VrimCubic
{
    CDV_Point p0, p1, p2, p3;

    CDV_VrimCubic() = default;
    CDV_VrimCubic(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
        : p0(x0, y0), p1(x1, y1), p2(x2, y2), p3(x3, y3)
    {
    }
    // The sum of 50 chords at parameter steps of 0.02.
    double LengthApprox() const;
    // The exact axis-aligned box (end points and inner extrema).
    CDV_VrimBuilderBounds Bounds() const;
    // B(t) by repeated linear interpolation.
    CDV_Point At(double t) const;
    // The two halves at t.
    void Split(double t, CDV_VrimCubic& left, CDV_VrimCubic& right) const;
};

// Calls `emit` with the points at t = 1/n, 2/n, ... : each t is the previous one plus 1/n,
// capped at 1; with `singlePrecision` each t is rounded to a float before use.
void StepCubic(const CDV_VrimCubic& c, long n, bool singlePrecision, const std::function<void(const CDV_Point&)>& emit);
