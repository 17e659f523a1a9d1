// Nearest and farthest points of a cubic, the Newton step and the line intersections.
#include "geometry/CDV_BezierProximity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/internal/CDV_BezierSteps.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/internal/CDV_PolynomialRealRoots.h"

namespace {

// An interval with a single sign change that was halved this often is 2^−64 wide; its middle is
// then taken as the root.
const int kMaxDepth = 64;
// 2^−65: the flatness tolerance of the root finder.
const double kEpsilon = 1.0 / 36893488147419103232.0;

// z[j][i] = C(3, i)·C(2, j) / C(5, i + j).
const double kWeights[3][4] = {
    {1.0, 0.6, 0.3, 0.1},
    {0.4, 0.6, 0.6, 0.4},
    {0.1, 0.3, 0.6, 1.0},
};

double Dot(const CDV_Point& a, const CDV_Point& b)
{
    return a.x * b.x + a.y * b.y;
}

double SquaredDistance(const CDV_Point& a, const CDV_Point& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// (B(t) − P)·B′(t) as a Bézier of degree 5 in one variable: x = k/5, y the weights.
void DistanceQuintic(const CDV_Point v[4], const CDV_Point& p, CDV_Point w[6])
{
    // c holds the control points of B(t) − P, d those of the derivative B′(t).
    CDV_Point c[4];
    CDV_Point d[3];
    for (int i = 0; i < 4; ++i)
        c[i] = CDV_Point(v[i].x - p.x, v[i].y - p.y);
    for (int i = 0; i < 3; ++i)
        d[i] = CDV_Point(3.0 * (v[i + 1].x - v[i].x), 3.0 * (v[i + 1].y - v[i].y));
    // Evenly spaced x values make x equal to t along the graph, so after any split the first and
    // last x are the parameter interval covered.
    for (int k = 0; k < 6; ++k)
        w[k] = CDV_Point(k / 5.0, 0.0);
    // Each product of a cubic and a quadratic term adds to the weight i + j; w[1], for example, is
    // 0.6·c[1]·d[0] + 0.4·c[0]·d[1].
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            w[i + j].y += Dot(d[j], c[i]) * kWeights[j][i];
}

// A Bézier graph crosses the axis at most as often as its control polygon does, and the two counts
// differ by an even number. So 0 changes mean no root and 1 means exactly one. A weight of 0
// counts as positive: 1, 0, −2, −1, 3, 4 has two changes.
int CountSignChanges(const CDV_Point w[6])
{
    int changes = 0;
    bool negative = w[0].y < 0.0;
    for (int i = 1; i < 6; ++i) {
        const bool next = w[i].y < 0.0;
        if (next != negative)
            ++changes;
        negative = next;
    }
    return changes;
}

bool ControlPolygonFlatEnough(const CDV_Point w[6])
{
    // a·x + b·y + c = 0 is the line through the first and last control point; above and below
    // become the extreme values of the inner points against it.
    const double a = w[0].y - w[5].y;
    const double b = w[5].x - w[0].x;
    const double c = w[0].x * w[5].y - w[5].x * w[0].y;
    double above = 0.0;
    double below = 0.0;
    for (int i = 1; i < 5; ++i) {
        const double value = a * w[i].x + b * w[i].y + c;
        if (value > above)
            above = value;
        else if (value < below)
            below = value;
    }
    // Where the two parallels through the extreme points cut the x axis; the root lies between
    // them. The caller has found one sign change, so w[0].y and w[5].y differ and a is not 0.
    const double i1 = (c - above) / -a;
    const double i2 = (c - below) / -a;
    const double error = std::max(i1, i2) - std::min(i1, i2);
    return error < kEpsilon;
}

// Halves the interval until each part holds no root or a single one that is narrowed down enough.
// The left half goes first, so the roots are appended in rising order.
void FindQuinticRoots(const CDV_Point w[6], int depth, std::vector<double>& roots)
{
    switch (CountSignChanges(w)) {
    case 0:
        return;
    case 1:
        if (depth >= kMaxDepth) {
            roots.push_back((w[0].x + w[5].x) / 2.0);
            return;
        }
        if (ControlPolygonFlatEnough(w)) {
            // Where the chord from first to last control point meets the axis: from (0.2, −1) to
            // (0.6, 3) this is 0.2 + 1·0.4/4 = 0.3.
            roots.push_back(w[0].x - w[0].y * (w[5].x - w[0].x) / (w[5].y - w[0].y));
            return;
        }
        break;
    default:
        break;
    }
    CDV_Point left[6];
    CDV_Point right[6];
    SplitBezierN(w, 5, left, right, 0.5);
    FindQuinticRoots(left, depth + 1, roots);
    FindQuinticRoots(right, depth + 1, roots);
}

// Inside the curve an extreme distance needs (B(t) − P)·B′(t) = 0, which holds for minima and
// maxima alike, so one list of roots serves both searches. The two ends need not meet that
// condition and are compared separately. Squared distances give the same order without a root.
CDV_Point ExtremePoint(const CDV_VrimBezier& curve, const CDV_Point& p, CDV_Point& out, double* outT,
                       bool nearest)
{
    const CDV_Point v[4] = {curve.p0, curve.p1, curve.p2, curve.p3};
    std::vector<double> roots;
    {
        CDV_Point w[6];
        DistanceQuintic(v, p, w);
        FindQuinticRoots(w, 0, roots);
    }
    auto better = [nearest](double candidate, double best) {
        return nearest ? candidate < best : candidate > best;
    };
    double t = 0.0;
    double best = SquaredDistance(p, v[0]);
    for (double root : roots) {
        const CDV_Point point = SplitBezierN(v, 3, nullptr, nullptr, root);
        const double distance = SquaredDistance(p, point);
        if (better(distance, best)) {
            best = distance;
            t = root;
        }
    }
    if (better(SquaredDistance(p, v[3]), best))
        t = 1.0;
    out = SplitBezierN(v, 3, nullptr, nullptr, t);
    if (outT)
        *outT = t;
    return out;
}

// Expects a point already on the line through a and b, so the box decides whether it lies on the
// segment. For a horizontal or vertical segment the box has no thickness and rounding could push
// the point out, so only the other axis is tested.
bool WithinSegmentBox(const CDV_Point& a, const CDV_Point& b, const CDV_Point& point)
{
    const bool inX = std::min(a.x, b.x) <= point.x && point.x <= std::max(a.x, b.x);
    const bool inY = std::min(a.y, b.y) <= point.y && point.y <= std::max(a.y, b.y);
    if (a.y == b.y)
        return inX;
    if (a.x == b.x)
        return inY;
    return inX && inY;
}

} // namespace

CDV_Point DeCasteljau(int degree, const CDV_Point* points, double t)
{
    if (degree < 0)
        return CDV_Point(0.0, 0.0);
    CDV_Point temp[4];
    // temp has room for four points, so a higher degree is cut to 3.
    const int n = std::min(degree, 3);
    for (int i = 0; i <= n; ++i)
        temp[i] = points[i];
    // Works in place: going upwards, temp[j + 1] still holds the previous round when temp[j] is
    // replaced.
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= n - i; ++j) {
            temp[j].x = (1.0 - t) * temp[j].x + t * temp[j + 1].x;
            temp[j].y = (1.0 - t) * temp[j].y + t * temp[j + 1].y;
        }
    return temp[0];
}

CDV_Point SplitBezierN(const CDV_Point* points, int degree, CDV_Point* left, CDV_Point* right, double t)
{
    if (degree < 0)
        return CDV_Point(0.0, 0.0);
    const int n = std::min(degree, 5);
    CDV_Point temp[6][6];
    // The points are copied first, so left or right may be the input array itself.
    for (int j = 0; j <= n; ++j)
        temp[0][j] = points[j];
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= n - i; ++j) {
            temp[i][j].x = (1.0 - t) * temp[i - 1][j].x + t * temp[i - 1][j + 1].x;
            temp[i][j].y = (1.0 - t) * temp[i - 1][j].y + t * temp[i - 1][j + 1].y;
        }
    // The left part is the first column of the triangle and the right part its diagonal; left[n]
    // and right[0] are both temp[n][0], so the halves meet exactly.
    if (left)
        for (int j = 0; j <= n; ++j)
            left[j] = temp[j][0];
    if (right)
        for (int j = 0; j <= n; ++j)
            right[j] = temp[n - j][j];
    return temp[n][0];
}

CDV_Point NearestPointOnBezier(const CDV_VrimBezier& curve, const CDV_Point& p, CDV_Point& out, double* outT)
{
    return ExtremePoint(curve, p, out, outT, true);
}

CDV_Point FarthestPointOnBezier(const CDV_VrimBezier& curve, const CDV_Point& p, CDV_Point& out, double* outT)
{
    return ExtremePoint(curve, p, out, outT, false);
}

// One Newton step for (Q(u) − P)·Q′(u) = 0. On the evenly spaced line from (0, 0) to (3, 0) with P
// = (2, 5) and u = 0.5, the numerator is −0.5·3 = −1.5 and the denominator 9, giving u = 0.667.
// The result is not clamped and can leave [0, 1].
double CDV_VrimBezier::NewtonStep(const CDV_Point& point, double u) const
{
    const CDV_Point v[4] = {p0, p1, p2, p3};
    CDV_Point q;
    PointAt(q, false, u);
    CDV_Point q1[3];
    CDV_Point q2[2];
    for (int i = 0; i < 3; ++i)
        q1[i] = CDV_Point(3.0 * (v[i + 1].x - v[i].x), 3.0 * (v[i + 1].y - v[i].y));
    for (int j = 0; j < 2; ++j)
        q2[j] = CDV_Point(2.0 * (q1[j + 1].x - q1[j].x), 2.0 * (q1[j + 1].y - q1[j].y));
    const CDV_Point d1 = DeCasteljau(2, q1, u);
    const CDV_Point d2 = DeCasteljau(1, q2, u);
    const CDV_Point diff(q.x - point.x, q.y - point.y);
    const double numerator = Dot(diff, d1);
    const double denominator = Dot(d1, d1) + Dot(diff, d2);
    // No step can be computed, so the parameter comes back unchanged.
    if (denominator == 0.0)
        return u;
    return u - numerator / denominator;
}

int CDV_VrimBezier::IntersectSegmentSampled(const CDV_Point& a, const CDV_Point& b, std::vector<CDV_Point>& points,
                                            std::vector<double>& params)
{
    points.clear();
    params.clear();
    points.reserve(3);
    params.reserve(3);
    const double half = GetLengthApprox() * 0.5;
    // Written as a negation so that a NaN length also ends here, with both lists empty.
    if (!(half >= 1.0))
        return 0;
    // One step for every two units of approximate length, so 100 units give 50 steps; the cap
    // keeps the cast within int.
    const int n = half >= 1e9 ? 1000000000 : static_cast<int>(half);
    CDV_Point previous = p0;
    ForEachBezierStep(*this, n, [&](const CDV_Point& point, double t) {
        if (point.x != previous.x || point.y != previous.y) {
            CDV_Point crossing;
            if (IntersectSegmentsOfPoints(a, b, previous, point, crossing, false) == 1) {
                points.push_back(crossing);
                // This is the parameter passed with the chord's far end, not that of the crossing
                // itself, so it is only as fine as the step.
                params.push_back(t);
            }
        }
        previous = point;
    });
    return static_cast<int>(points.size());
}

int CDV_VrimBezier::IntersectLine(const CDV_Point& a, const CDV_Point& b, std::vector<CDV_Point>& points,
                                  std::vector<double>& params) const
{
    points.clear();
    params.clear();
    points.reserve(3);
    params.reserve(3);
    // The line through a and b is n·X + k = 0: a = (0, 1) and b = (4, 1) give n = (0, 4), k = −4,
    // that is 4y − 4 = 0. Putting the cubic in for X leaves a polynomial in t, with its
    // coefficients listed from the constant term up.
    const CDV_Point n(a.y - b.y, b.x - a.x);
    const double k = a.x * b.y - a.y * b.x;
    const CDV_Point c3(-p0.x + 3.0 * p1.x - 3.0 * p2.x + p3.x, -p0.y + 3.0 * p1.y - 3.0 * p2.y + p3.y);
    const CDV_Point c2(3.0 * p0.x - 6.0 * p1.x + 3.0 * p2.x, 3.0 * p0.y - 6.0 * p1.y + 3.0 * p2.y);
    const CDV_Point c1(-3.0 * p0.x + 3.0 * p1.x, -3.0 * p0.y + 3.0 * p1.y);
    const std::vector<double> coefficients = {Dot(n, p0) + k, Dot(n, c1), Dot(n, c2), Dot(n, c3)};
    std::vector<double> roots;
    PolynomialRealRoots(coefficients, roots);
    const CDV_Point v[4] = {p0, p1, p2, p3};
    for (double t : roots) {
        // A crossing at an end point can come out of the solver a rounding step outside [0, 1]:
        // it still belongs to the curve.
        constexpr double kEndTolerance = 1e-9;
        if (!(t >= -kEndTolerance && t <= 1.0 + kEndTolerance))
            continue;
        t = std::clamp(t, 0.0, 1.0);
        const CDV_Point point = DeCasteljau(3, v, t);
        // The roots belong to the endless line; this keeps the crossings on the segment from a to
        // b.
        if (WithinSegmentBox(a, b, point)) {
            points.push_back(point);
            params.push_back(t);
        }
    }
    return static_cast<int>(points.size());
}

double Vector2dSquaredLength(const dvgeom::CDV_Vector2d& v)
{
    return v.x * v.x + v.y * v.y;
}

dvgeom::CDV_Vector2d Vector2dDifference(const dvgeom::CDV_Vector2d& a, const dvgeom::CDV_Vector2d& b)
{
    return dvgeom::CDV_Vector2d(a.x - b.x, a.y - b.y);
}

double Vector2dDot(const dvgeom::CDV_Vector2d& a, const dvgeom::CDV_Vector2d& b)
{
    return a.x * b.x + a.y * b.y;
}

// Also the step from the point type to the vector type; a factor of 1 only converts.
dvgeom::CDV_Vector2d Vector2dScaled(const CDV_Point& p, double factor)
{
    return dvgeom::CDV_Vector2d(p.x * factor, p.y * factor);
}
