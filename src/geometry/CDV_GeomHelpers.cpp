#include "geometry/CDV_GeomHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

const double kRadToDeg = 57.29577951308232;
const double kDegToRad = 0.017453292519943295;

}  // namespace

double PointDistance(const CDV_Point& a, const CDV_Point& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

void Midpoint(const CDV_Point& a, const CDV_Point& b, CDV_Point& out)
{
    out.x = a.x + (b.x - a.x) * 0.5;
    out.y = a.y + (b.y - a.y) * 0.5;
}

void SegmentMidpoint(double x0, double y0, double x1, double y1, double& outX, double& outY)
{
    outX = x0 + (x1 - x0) * 0.5;
    outY = y0 + (y1 - y0) * 0.5;
}

void PolarPoint(const CDV_Point& p, CDV_Point& out, double angle, double distance)
{
    const double a = angle * kDegToRad;
    out.x = p.x + distance * std::cos(a);
    out.y = p.y + distance * std::sin(a);
}

double LineAngleDegrees(double x0, double y0, double x1, double y1)
{
    return std::atan2(y1 - y0, x1 - x0) * kRadToDeg;
}

double DirectionDegrees(const CDV_Point& a, const CDV_Point& b)
{
    return LineAngleDegrees(a.x, a.y, b.x, b.y);
}

double AngleBetweenSegments(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& d)
{
    return DirectionDegrees(c, d) - DirectionDegrees(a, b);
}

double AngleBetweenLinesDegrees(double x0, double y0, double x1, double y1, double x2, double y2,
                                double x3, double y3)
{
    return LineAngleDegrees(x2, y2, x3, y3) - LineAngleDegrees(x0, y0, x1, y1);
}

int IntersectSegments(double& outX, double& outY, bool infinite, double x0, double y0, double x1,
                      double y1, double x2, double y2, double x3, double y3)
{
    const double d1x = x1 - x0, d1y = y1 - y0;
    const double den = (y3 - y2) * d1x - (x3 - x2) * d1y;
    const double ua = (x3 - x2) * (y0 - y2) - (y3 - y2) * (x0 - x2);
    const double ub = d1x * (y0 - y2) - d1y * (x0 - x2);
    if (den == 0.0)
        return (ua == 0.0 || ub == 0.0) ? 2 : -1;
    const double ta = ua / den, tb = ub / den;
    if (infinite || (ta >= 0.0 && ta <= 1.0 && tb >= 0.0 && tb <= 1.0)) {
        outX = x0 + ta * d1x;
        outY = y0 + ta * d1y;
        return 1;
    }
    return 0;
}

int IntersectSegmentsOfPoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c,
                              const CDV_Point& d, CDV_Point& out, bool infinite)
{
    return IntersectSegments(out.x, out.y, infinite, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}

namespace {

// The point of segment ab (direction dx, dy; squared length len2, not 0) nearest to q.
CDV_Point ClampedProjection(const CDV_Point& q, const CDV_Point& a, const CDV_Point& b, double dx,
                            double dy, double len2)
{
    const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2;
    if (t < 0.0)
        return a;
    if (t > 1.0)
        return b;
    return CDV_Point(a.x + t * dx, a.y + t * dy);
}

}  // namespace

bool NearestPointOnSegment(const CDV_Point& q, const CDV_Point& a, const CDV_Point& b,
                           CDV_Point& nearest, double& squaredDistance)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0.0) {
        nearest = a;
        squaredDistance = 0.0;
        return false;
    }
    nearest = ClampedProjection(q, a, b, dx, dy, len2);
    const double ex = nearest.x - q.x, ey = nearest.y - q.y;
    squaredDistance = ex * ex + ey * ey;
    return true;
}

double PointSegmentDistance(const CDV_Point& q, const CDV_Point& a, const CDV_Point& b, CDV_Point* nearest)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0.0)
        return PointDistance(q, a);
    const CDV_Point n = ClampedProjection(q, a, b, dx, dy, len2);
    if (nearest)
        *nearest = n;
    return PointDistance(q, n);
}

void OffsetPointPerpendicular(const CDV_Point& p, const CDV_Point& q, CDV_Point& out, bool side, double d)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0) {
        out = p;
        return;
    }
    const double ux = dx / len, uy = dy / len;
    const double s = side ? d : -d;
    out.x = p.x + uy * s;
    out.y = p.y - ux * s;
}

CDV_Point& OffsetPointAlongDirection(const CDV_Point& p, const CDV_Point& q, const CDV_Point& r,
                                     CDV_Point& out, double d)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0) {
        out = r;
        return out;
    }
    out = CDV_Point(r.x + d * dx / len, r.y + d * dy / len);
    return out;
}

namespace {

struct CircleQuadratic
{
    double A, B, disc;
};

CircleQuadratic MakeCircleQuadratic(const CDV_Point& a, const CDV_Point& b, const CDV_Point& centre,
                                    double radius)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double mx = a.x - centre.x, my = a.y - centre.y;
    const double A = dx * dx + dy * dy;
    const double B = 2.0 * (mx * dx + my * dy);
    const double C = mx * mx + my * my - radius * radius;
    return {A, B, B * B - 4.0 * A * C};
}

CDV_Point PointAtParam(const CDV_Point& a, const CDV_Point& b, double t)
{
    return CDV_Point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

}  // namespace

int LineCircleIntersections(const CDV_Point& a, const CDV_Point& b, const CDV_Point& centre,
                            std::vector<CDV_Point>& out, double radius)
{
    const CircleQuadratic q = MakeCircleQuadratic(a, b, centre, radius);
    // A line through two equal points has no direction.
    if (q.A == 0.0 || q.disc < 0.0)
        return 0;
    if (std::fabs(q.disc) < 1e-9) {
        out.push_back(PointAtParam(a, b, -q.B / (2.0 * q.A)));
        return 1;
    }
    const double root = std::sqrt(q.disc);
    out.push_back(PointAtParam(a, b, (-q.B - root) / (2.0 * q.A)));
    out.push_back(PointAtParam(a, b, (root - q.B) / (2.0 * q.A)));
    return 2;
}

int SegmentCircleIntersections(const CDV_Point& a, const CDV_Point& b, const CDV_Point& centre,
                               std::vector<CDV_Point>& out, double radius)
{
    out.clear();
    const CircleQuadratic q = MakeCircleQuadratic(a, b, centre, radius);
    if (q.A == 0.0 || q.disc < 0.0)
        return 0;
    const double root = std::sqrt(q.disc);
    const double t1 = (-q.B - root) / (2.0 * q.A);
    if (t1 >= 0.0 && t1 <= 1.0)
        out.push_back(PointAtParam(a, b, t1));
    if (root > 0.0) {
        const double t2 = (root - q.B) / (2.0 * q.A);
        if (t2 >= 0.0 && t2 <= 1.0)
            out.push_back(PointAtParam(a, b, t2));
    }
    return static_cast<int>(out.size());
}

bool CircleThroughThreePoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, CDV_Point& centre)
{
    const double g = 2.0 * (c.x * (a.y - b.y) + a.x * (b.y - c.y) + b.x * (c.y - a.y));
    if (std::fabs(g) < 1e-9)
        return false;
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    centre.x = (c2 * (a.y - b.y) + a2 * (b.y - c.y) + b2 * (c.y - a.y)) / g;
    centre.y = (c2 * (b.x - a.x) + b2 * (a.x - c.x) + a2 * (c.x - b.x)) / g;
    return true;
}

bool IsPointNearLine(const CDV_Point& a, const CDV_Point& p, const CDV_Point& q, double tolerance)
{
    return tolerance > std::fabs((q.y - a.y) * (p.x - a.x) - (q.x - a.x) * (p.y - a.y));
}

double AngleAtVertex360(const CDV_Point& a, const CDV_Point& v, const CDV_Point& b)
{
    const double ax = a.x - v.x, ay = a.y - v.y;
    const double bx = b.x - v.x, by = b.y - v.y;
    double c = (ax * bx + ay * by) / (std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by));
    c = std::clamp(c, -1.0, 1.0);
    const double angle = std::acos(c) * 180.0 / 3.141592653589793;
    if (by * ax - bx * ay < 0.0)
        return 360.0 - angle;
    return angle;
}

void BisectorFoot(const CDV_Point& p, const CDV_Point& o, const CDV_Point& q, CDV_Point& out)
{
    const double lp = PointDistance(p, o);
    const double lq = PointDistance(q, o);
    const double sum = lp + lq;
    if (sum == 0.0) {
        out = o;
        return;
    }
    out.x = (lq * p.x + lp * q.x) / sum;
    out.y = (lq * p.y + lp * q.y) / sum;
}

void PointAtAngleFromChord(const CDV_Point& a, const CDV_Point& b, bool side, CDV_Point& out, double angle)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0) {
        out = b;
        return;
    }
    const double nx = side ? dy / len : -dy / len;
    const double ny = side ? -dx / len : dx / len;
    const double k = std::tan(angle * kDegToRad) * len;
    out.x = b.x + k * nx;
    out.y = b.y + k * ny;
}

void FitLineLeastSquares(const std::vector<double>& xs, const std::vector<double>& ys, std::vector<double>& out)
{
    const size_t n = std::min(xs.size(), ys.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        sx += xs[i];
        sy += ys[i];
        sxx += xs[i] * xs[i];
        sxy += xs[i] * ys[i];
    }
    const double dn = static_cast<double>(n);
    const double den = dn * sxx - sx * sx;
    if (den != 0.0) {
        const double slope = (dn * sxy - sx * sy) / den;
        const double intercept = (sxx * sy - sx * sxy) / den;
        for (size_t i = 0; i < n; ++i)
            out.push_back(slope * xs[i] + intercept);
    } else if (&out != &ys) {
        out = ys;
    }
}
