#include <cmath>

#include <gtest/gtest.h>

#include "geometry/CDV_BezierProximity.h"
#include "geometry/internal/CDV_PolynomialRealRoots.h"

namespace bezier_proximity_test {

namespace {

CDV_VrimBezier Make(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    CDV_VrimBezier b;
    b.Set(x0, y0, x1, y1, x2, y2, x3, y3);
    return b;
}

const CDV_VrimBezier kStraight = Make(0, 0, 0, 0, 10, 0, 10, 0);

} // namespace

TEST(BezierProximity, NearestAndFarthestPoint)
{
    struct Case
    {
        CDV_Point p;
        CDV_Point nearest;
        double t;
    } cases[] = {
        {{5, 3}, {5, 0}, 0.5},
        {{0, 0}, {0, 0}, 0.0},  // on the start
        {{15, 0}, {10, 0}, 1.0},  // beyond the end, along the end tangent
        {{-4, -1}, {0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        CDV_Point out;
        double t = -1;
        const CDV_Point r = NearestPointOnBezier(kStraight, c.p, out, &t);
        EXPECT_NEAR(out.x, c.nearest.x, 1e-9) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(out.y, c.nearest.y, 1e-9);
        EXPECT_NEAR(t, c.t, 1e-9);
        EXPECT_EQ(r, out);
    }
    // The ends tie for (5, 3): the end point is taken only when strictly farther.
    CDV_Point far;
    double t = -1;
    FarthestPointOnBezier(kStraight, CDV_Point(5, 3), far, &t);
    EXPECT_EQ(far, CDV_Point(0, 0));
    EXPECT_EQ(t, 0.0);
    FarthestPointOnBezier(kStraight, CDV_Point(4, 3), far, nullptr);
    EXPECT_EQ(far, CDV_Point(10, 0));

    // A curved case against a fine sampling.
    const CDV_VrimBezier arch = Make(0, 0, 0, 10, 10, 10, 10, 0);
    const CDV_Point p(3, 9);
    CDV_Point best;
    double bestD = 1e300;
    for (int i = 0; i <= 100000; ++i) {
        const CDV_Point q = DeCasteljau(3, &arch.p0, i / 100000.0);
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (d < bestD) {
            bestD = d;
            best = q;
        }
    }
    CDV_Point out;
    NearestPointOnBezier(arch, p, out, nullptr);
    EXPECT_NEAR(out.x, best.x, 1e-3);
    EXPECT_NEAR(out.y, best.y, 1e-3);
}

TEST(BezierProximity, IntersectLineWithSegments)
{
    struct Case
    {
        CDV_Point a, b;
        int count;
        double t;
        CDV_Point point;
    } cases[] = {
        {{5, -1}, {5, 1}, 1, 0.5, {5, 0}},  // vertical segment through the curve
        {{5, 1}, {5, 2}, 0, 0, {}},  // above the curve
        {{2, 0}, {8, 0}, 0, 0, {}},  // lying on it: every coefficient vanishes
        {{0, 5}, {10, -5}, 1, 0.5, {5, 0}},  // slanted
    };
    for (const Case& c : cases) {
        std::vector<CDV_Point> points = {CDV_Point(9, 9)};
        std::vector<double> params = {9};
        EXPECT_EQ(kStraight.IntersectLine(c.a, c.b, points, params), c.count) << c.a.y << " " << c.b.y;
        ASSERT_EQ(points.size(), static_cast<size_t>(c.count));
        ASSERT_EQ(params.size(), points.size());
        if (c.count == 1) {
            EXPECT_NEAR(params[0], c.t, 1e-9);
            EXPECT_NEAR(points[0].x, c.point.x, 1e-9);
            EXPECT_NEAR(points[0].y, c.point.y, 1e-9);
        }
    }
}

TEST(BezierProximity, IntersectSegmentSampled)
{
    CDV_VrimBezier b = kStraight;
    std::vector<CDV_Point> points;
    std::vector<double> params;
    ASSERT_EQ(b.IntersectSegmentSampled(CDV_Point(5.1, -1), CDV_Point(5.1, 1), points, params), 1);
    EXPECT_NEAR(points[0].x, 5.1, 1e-9);
    EXPECT_NEAR(points[0].y, 0.0, 1e-9);
    // About 2-unit chords: the length falls just short of 10 in single precision, so 4 chords
    // at t = 0.25, 0.5, 0.75, 1; x = 5.1 is crossed by the chord that ends at 0.75.
    EXPECT_NEAR(params[0], 0.75, 1e-9);
    CDV_VrimBezier tiny = Make(0, 0, 0, 0, 1.5, 0, 1.5, 0);  // shorter than 2 units
    EXPECT_EQ(tiny.IntersectSegmentSampled(CDV_Point(0.7, -1), CDV_Point(0.7, 1), points, params), 0);
    EXPECT_TRUE(points.empty());
}

TEST(BezierProximity, NewtonStep)
{
    const CDV_VrimBezier line = Make(0, 0, 10.0 / 3, 0, 20.0 / 3, 0, 10, 0);
    // On a uniform line one step lands on the projection.
    EXPECT_NEAR(line.NewtonStep(CDV_Point(7, 4), 0.5), 0.7, 1e-6);
    // A degenerate curve has a zero denominator: the parameter comes back unchanged.
    const CDV_VrimBezier dot = Make(2, 2, 2, 2, 2, 2, 2, 2);
    EXPECT_EQ(dot.NewtonStep(CDV_Point(7, 4), 0.3), 0.3);
}

TEST(BezierProximity, DeCasteljauAndSplit)
{
    const CDV_Point pts[6] = {{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}, {5, 2}};
    EXPECT_EQ(DeCasteljau(-1, pts, 0.5), CDV_Point(0, 0));
    EXPECT_EQ(DeCasteljau(0, pts, 0.5), CDV_Point(0, 0));
    EXPECT_EQ(DeCasteljau(1, pts, 0.25), CDV_Point(0.25, 0.5));
    CDV_Point left[6], right[6];
    const CDV_Point mid = SplitBezierN(pts, 5, left, right, 0.5);
    EXPECT_EQ(left[0], pts[0]);
    EXPECT_EQ(right[5], pts[5]);
    EXPECT_EQ(left[5], mid);
    EXPECT_EQ(right[0], mid);
    EXPECT_DOUBLE_EQ(mid.x, 2.5);
}

TEST(PolynomialRealRoots, Table)
{
    struct Case
    {
        std::vector<double> coefficients;
        std::vector<double> roots;  // sorted
    } cases[] = {
        {{-6, 2}, {3}},  // linear
        {{2, -3, 1}, {1, 2}},  // quadratic
        {{1, 0, 1}, {}},  // no real root
        {{-6, 11, -6, 1}, {1, 2, 3}},  // cubic, three roots
        {{10, 0, -60, 40}, {(1 - std::sqrt(3.0)) / 2, 0.5, (1 + std::sqrt(3.0)) / 2}},
        {{-8, 0, 0, 1}, {2}},  // one real root
        {{-6, 2, 1e-9}, {3}},  // a negligible leading coefficient is dropped
        {{0, 0, 0, 0}, {}},  // nothing left to solve
    };
    for (const Case& c : cases) {
        std::vector<double> roots = {42};
        const int n = PolynomialRealRoots(c.coefficients, roots);
        ASSERT_EQ(n, static_cast<int>(c.roots.size())) << c.coefficients.size();
        std::sort(roots.begin(), roots.end());
        for (size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-9);
    }
    // Five or six coefficients are not solved: no roots, and none left over from before.
    std::vector<double> roots = {42};
    EXPECT_EQ(PolynomialRealRoots({1, 2, 3, 4, 5}, roots), 0);
    EXPECT_TRUE(roots.empty());
    roots = {42};
    EXPECT_EQ(PolynomialRealRoots({1, 2, 3, 4, 5, 6}, roots), 0);
    EXPECT_TRUE(roots.empty());
}

TEST(SolvePolynomial, RootsComeInTheSolversOrderAndTheCoefficientsAreTrimmed)
{
    struct Case
    {
        std::vector<double> coefficients;
        std::vector<double> roots;  // in the order given
        size_t kept;                // coefficients left
    } cases[] = {
        {{2, -3, 1}, {2, 1}, 3},
        {{-2, 6, -2}, {(3 + std::sqrt(5.0)) / 2, (3 - std::sqrt(5.0)) / 2}, 3},
        {{1, 0, 1}, {}, 3},
        {{-2, 1, 0, 0}, {2}, 2},
        {{-2, 1, 1e-9, -1e-9}, {2}, 2},
        {{1, -2, 1}, {1}, 3},
        {{-6, 11, -6, 1}, {3, 1, 2}, 4},
        {{-1, 3, -3, 1}, {1, 1}, 4},  // a triple root: the discriminant is 0
        {{5}, {}, 1},
    };
    for (Case& c : cases) {
        std::vector<double> roots = {42};
        const int n = SolvePolynomial(c.coefficients, roots);
        ASSERT_EQ(n, static_cast<int>(c.roots.size())) << c.kept;
        ASSERT_EQ(roots.size(), c.roots.size());
        for (size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-9) << i;
        EXPECT_EQ(c.coefficients.size(), c.kept);
    }
    std::vector<double> roots;
    EXPECT_EQ(SolveLinear(3, 0, roots), 0);
    EXPECT_EQ(SolveQuadratic(1, 2, 0, roots), 0);
    EXPECT_EQ(SolveCubic(1, 2, 3, 0, roots), 0);
    EXPECT_TRUE(roots.empty());
}

}  // namespace bezier_proximity_test
