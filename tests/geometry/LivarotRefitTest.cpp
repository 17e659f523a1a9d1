// LivarotPath refitting: RefitCurves, FitCubic and MergeCommands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/LivarotPath.h"

namespace livarot_refit_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

void AddPolyline(LivarotPath& path, const std::vector<std::pair<double, double>>& points)
{
    bool first = true;
    for (const auto& p : points) {
        path.AddPoint(p.first, p.second, first);
        first = false;
    }
}

std::string Kinds(const LivarotPath& path)
{
    static const char letters[] = "MLCBAZIF";
    std::string out;
    for (int i = 0; i < path.CommandCount(); i++)
        out += letters[path.Command(i).Kind()];
    return out;
}

// Largest distance from the points first ... last of `polyline` to the cubic command i of
// `path` (sampled densely).
double Deviation(const LivarotPath& path, int i, const std::vector<LivarotPoint>& points)
{
    double worst = 0.0;
    for (const LivarotPoint& q : points) {
        double best = 1e300;
        for (int k = 0; k <= 2000; k++) {
            LivarotPoint p;
            path.EvalPoint(i, k / 2000.0, p);
            best = std::min(best, Length(p - q));
        }
        worst = std::max(worst, best);
    }
    return worst;
}

} // namespace

TEST(LivarotRefit, ThreePointsGiveTheirDifferences)
{
    for (double tolerance : {0.0001, 0.2, 50.0}) {
        LivarotPath path;
        AddPolyline(path, {{0, 0}, {2, 5}, {7, 1}});
        path.RefitCurves(tolerance);
        ASSERT_EQ(Kinds(path), "MC") << tolerance;
        const PathCommand& c = path.Command(1);
        EXPECT_EQ(c.Point(), LivarotPoint(7, 1));
        EXPECT_EQ(c.StartDerivative(), LivarotPoint(2, 5));
        EXPECT_EQ(c.EndDerivative(), LivarotPoint(5, -4));
    }
}

TEST(LivarotRefit, SmallSubpaths)
{
    LivarotPath two;
    AddPolyline(two, {{0, 0}, {3, 4}});
    two.RefitCurves(0.2);
    EXPECT_EQ(Kinds(two), "ML");
    EXPECT_EQ(two.Command(1).Point(), LivarotPoint(3, 4));

    // A one-point buffer leaves the commands as they were.
    LivarotPath one;
    one.MoveTo(5, 5);
    one.LineTo(6, 6);
    one.ResetPoints(0);
    one.AddPoint(1, 1, true);
    one.RefitCurves(0.2);
    EXPECT_EQ(Kinds(one), "ML");

    // A one-point subpath among others gives nothing.
    LivarotPath mixed;
    mixed.AddPoint(0, 0, true);
    mixed.AddPoint(9, 9, true);
    mixed.AddPoint(10, 9, false);
    mixed.RefitCurves(0.2);
    EXPECT_EQ(Kinds(mixed), "ML");
    EXPECT_EQ(mixed.Command(0).Point(), LivarotPoint(9, 9));
}

TEST(LivarotRefit, CollinearPointsBecomeOneStraightCurve)
{
    LivarotPath path;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 10; i++)
        points.push_back({i * 1.0, i * 0.5});
    AddPolyline(path, points);
    path.RefitCurves(0.01);
    ASSERT_EQ(Kinds(path), "MC");
    const PathCommand& c = path.Command(1);
    EXPECT_EQ(c.Point(), LivarotPoint(10, 5));
    EXPECT_NEAR(Cross(c.StartDerivative(), LivarotPoint(2, 1)), 0.0, 1e-9);
    EXPECT_NEAR(Cross(c.EndDerivative(), LivarotPoint(2, 1)), 0.0, 1e-9);
    EXPECT_GT(Dot(c.StartDerivative(), LivarotPoint(2, 1)), 0.0);
}

TEST(LivarotRefit, CornerEndsARun)
{
    LivarotPath path;
    AddPolyline(path, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    path.AddCornerPoint();
    path.AddPoint(3, 1, false);
    path.AddPoint(3, 2, false);
    path.AddPoint(3, 3, false);
    path.RefitCurves(0.01);
    ASSERT_GE(path.CommandCount(), 3);
    bool meets = false;
    for (int i = 1; i < path.CommandCount(); i++)
        if (path.Command(i).Point() == LivarotPoint(3, 0))
            meets = true;
    EXPECT_TRUE(meets) << Kinds(path);
    EXPECT_EQ(path.Command(path.CommandCount() - 1).Point(), LivarotPoint(3, 3));
}

TEST(LivarotRefit, ClosedRings)
{
    struct Case
    {
        double endOffset;
        bool closed;
    };
    for (const Case& c : {Case{0.000001, true}, Case{0.001, false}}) {
        LivarotPath path;
        AddPolyline(path, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {c.endOffset, 0}});
        path.RefitCurves(0.01);
        const std::string kinds = Kinds(path);
        EXPECT_EQ(kinds.back() == 'Z', c.closed) << kinds;
    }
}

TEST(LivarotRefit, EveryEmittedCurveFitsItsOwnRun)
{
    // A dense circle followed by a wave: runs of many lengths; every curve must lie within the
    // tolerance of the points it replaces.
    LivarotPath source;
    source.MoveTo(10, 0);
    for (int k = 1; k <= 4; k++) {
        const double a0 = (k - 1) * kPi / 2.0;
        const double a1 = k * kPi / 2.0;
        const double h = 4.0 / 3.0 * std::tan((a1 - a0) / 4.0) * 10.0;
        source.CurveTo(10 * std::cos(a1), 10 * std::sin(a1), -3 * h * std::sin(a0),
                       3 * h * std::cos(a0), -3 * h * std::sin(a1), 3 * h * std::cos(a1));
    }
    source.CurveTo(40, 0, 30, 40, 30, -40);
    const double tolerance = 0.2;
    source.FlattenEvenly(tolerance);
    std::vector<LivarotPoint> points;
    for (int i = 0; i < source.PointCount(); i++)
        points.push_back(source.Point(i).Point());
    source.RefitCurves(tolerance);
    ASSERT_GE(source.CommandCount(), 2);
    // Walk the emitted commands; each one's end point is a polyline point.
    size_t at = 0;
    for (int i = 1; i < source.CommandCount(); i++) {
        const PathCommand& cmd = source.Command(i);
        if (cmd.Kind() == kPathCloseSubpath)
            continue;
        size_t end = at + 1;
        while (end < points.size() && points[end] != cmd.Point())
            end++;
        ASSERT_LT(end, points.size()) << i;
        if (cmd.Kind() == kPathCurveTo) {
            const std::vector<LivarotPoint> run(points.begin() + static_cast<long>(at),
                                                points.begin() + static_cast<long>(end) + 1);
            EXPECT_LT(Deviation(source, i, run), 2 * tolerance) << i;
        }
        at = end;
    }
    EXPECT_EQ(at, points.size() - 1);
}

TEST(LivarotRefit, FitCubicLeavesTheResultAloneOnFailure)
{
    LivarotPath path;
    AddPolyline(path, {{0, 0}, {1, 3}, {2, -3}, {3, 3}, {4, 0}});
    PathCommand result;
    result.x = 123;
    EXPECT_FALSE(path.FitCubic(0.01, result));
    EXPECT_EQ(result.x, 123);
    EXPECT_EQ(result.startDx, 0);

    LivarotPath two;
    AddPolyline(two, {{0, 0}, {1, 1}});
    EXPECT_TRUE(two.FitCubic(0.01, result));
    EXPECT_EQ(result.x, 123); // two points: nothing to fit

    LivarotPath arc;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 8; i++)
        points.push_back({10 * std::cos(i * kPi / 16), 10 * std::sin(i * kPi / 16)});
    AddPolyline(arc, points);
    ASSERT_TRUE(arc.FitCubic(0.1, result));
    EXPECT_NEAR(result.x, 0, 1e-12);
    EXPECT_NEAR(result.y, 10, 1e-12);
    // The start derivative points along the circle's tangent at (10, 0).
    EXPECT_NEAR(result.startDx / result.startDy, 0.0, 0.05);
}

TEST(LivarotRefit, CurveCarriesTheFitOfItsOwnRun)
{
    // The five points fit within the tolerance at first, but the refined fit is worse, so the
    // run ends at the fourth point: the curve must carry the fit of those four points.
    const std::vector<std::pair<double, double>> points = {
        {0.36, 0.99}, {0.84, -0.21}, {1.79, -0.67}, {2.74, 0.98}, {4.03, -0.51}};
    LivarotPath all;
    AddPolyline(all, points);
    PathCommand untouched;
    EXPECT_FALSE(all.FitCubic(1.0, untouched));
    EXPECT_EQ(untouched.startDx, 0.0);
    EXPECT_EQ(untouched.endDx, 0.0);

    LivarotPath four;
    AddPolyline(four, {points.begin(), points.begin() + 4});
    PathCommand expected;
    ASSERT_TRUE(four.FitCubic(1.0, expected));

    all.RefitCurves(1.0);
    ASSERT_EQ(Kinds(all), "MCL");
    const PathCommand& c = all.Command(1);
    EXPECT_EQ(c.Point(), LivarotPoint(2.74, 0.98));
    EXPECT_EQ(c.StartDerivative(), expected.StartDerivative());
    EXPECT_EQ(c.EndDerivative(), expected.EndDerivative());
    EXPECT_EQ(all.Command(2).Point(), LivarotPoint(4.03, -0.51));
}

TEST(LivarotRefit, MergeCommands)
{
    // Short collinear lines merge into one curve; the close and the subpath stay.
    LivarotPath path;
    path.MoveTo(0, 0);
    for (int i = 1; i <= 6; i++)
        path.LineTo(i, 0);
    path.LineTo(6, 6);
    path.CloseSubpath();
    path.MergeCommands(0.05);
    const std::string kinds = Kinds(path);
    EXPECT_EQ(kinds.front(), 'M');
    EXPECT_EQ(kinds.back(), 'Z');
    EXPECT_LT(path.CommandCount(), 9);
    bool reachesCorner = false;
    for (int i = 0; i < path.CommandCount(); i++)
        if (path.Command(i).Point() == LivarotPoint(6, 0))
            reachesCorner = true;
    EXPECT_TRUE(reachesCorner) << kinds;

    // Fewer than three commands: unchanged.
    LivarotPath small;
    small.MoveTo(0, 0);
    small.LineTo(1, 0);
    small.MergeCommands(0.05);
    EXPECT_EQ(Kinds(small), "ML");
}

}  // namespace livarot_refit_test
