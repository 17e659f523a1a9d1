/*
 * Measures, splits and steps along a cubic curve. Length, box and split go through a temporary
 * CDV_VrimBezier, while At evaluates the point itself and StepCubic calls it for each step.
 */
#include "cutcommands/CDV_VrimCurveSteps.h"

#include "geometry/CDV_VrimBezier.h"

namespace {

CDV_VrimBezier ToBezier(const CDV_VrimCubic& c)
{
    CDV_VrimBezier b;
    b.SetPoints(c.p0, c.p1, c.p2, c.p3);
    return b;
}

}  // namespace

double CDV_VrimCubic::LengthApprox() const
{
    CDV_VrimBezier b = ToBezier(*this);
    return b.GetLengthApprox();
}

CDV_VrimBuilderBounds CDV_VrimCubic::Bounds() const
{
    CDV_Box2d box;
    ToBezier(*this).GetTightBounds(box);
    return CDV_VrimBuilderBounds{box.minX, box.minY, box.maxX, box.maxY};
}

CDV_Point CDV_VrimCubic::At(double t) const
{
    auto lerp = [](const CDV_Point& a, const CDV_Point& b, double u) {
        return CDV_Point(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u);
    };
    const CDV_Point a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
    const CDV_Point d = lerp(a, b, t), e = lerp(b, c, t);
    return lerp(d, e, t);
}

void CDV_VrimCubic::Split(double t, CDV_VrimCubic& left, CDV_VrimCubic& right) const
{
    CDV_VrimBezier l, r;
    ToBezier(*this).SplitAt(l, r, t);
    left = CDV_VrimCubic(l.p0.x, l.p0.y, l.p1.x, l.p1.y, l.p2.x, l.p2.y, l.p3.x, l.p3.y);
    right = CDV_VrimCubic(r.p0.x, r.p0.y, r.p1.x, r.p1.y, r.p2.x, r.p2.y, r.p3.x, r.p3.y);
}

// The start point is not emitted: n = 4 gives t = 0.25, 0.5, 0.75 and 1. A count of zero or less
// emits nothing.
void StepCubic(const CDV_VrimCubic& c, long n, bool singlePrecision, const std::function<void(const CDV_Point&)>& emit)
{
    if (n <= 0)
        return;
    const double step = 1.0 / static_cast<double>(n);
    double t = step;
    for (long k = 0; k < n; ++k) {
        const double u = singlePrecision ? static_cast<double>(static_cast<float>(t)) : t;
        emit(c.At(u));
        // Adding up rounded steps can end a hair off 1: ten steps of 0.1 reach 0.9999999999999999,
        // so the last point need not equal p3 exactly. The cap below handles sums that land above
        // 1.
        t += step;
        if (t > 1.0)
            t = 1.0;
    }
}
