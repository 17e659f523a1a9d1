// LivarotPath refitting: RefitCurves, FitCubic and MergeCommands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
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

// Straight stretches are fitted in one go; the commands must be exactly those of the fit that
// tries every run point by point. Seeded shapes: jagged stars (long straight sides meeting at
// sharp and shallow corners), polygons whose straight sides are split into uneven collinear
// steps (tiny, repeated and backward steps among them), nearly straight wiggles, and curves.
namespace {

void AddStar(LivarotPath& path, std::mt19937& rng, int vertices, double radius, double jitter)
{
    std::uniform_real_distribution<double> angle(0.0, 2.0 * kPi);
    std::uniform_real_distribution<double> spread(-jitter, jitter);
    std::vector<double> angles(static_cast<size_t>(vertices));
    for (double& a : angles)
        a = angle(rng);
    std::sort(angles.begin(), angles.end());
    for (size_t i = 0; i < angles.size(); i++) {
        const double r = radius * (1.0 + spread(rng));
        const double x = r * std::cos(angles[i]) + 500.0;
        const double y = r * std::sin(angles[i]) - 250.0;
        if (i == 0)
            path.MoveTo(x, y);
        else
            path.LineTo(x, y);
    }
    path.CloseSubpath();
}

// Points along the sides of a polygon at uneven steps: some tiny, some repeated, a few going
// back, and sometimes a point a hair off the side.
void AddUnevenSides(LivarotPath& path, std::mt19937& rng, int sides)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<LivarotPoint> corners;
    for (int i = 0; i < sides; i++) {
        const double a = 2.0 * kPi * i / sides;
        const double r = 20.0 + 15.0 * unit(rng);
        corners.push_back({r * std::cos(a), r * std::sin(a)});
    }
    bool first = true;
    for (int i = 0; i < sides; i++) {
        const LivarotPoint from = corners[static_cast<size_t>(i)];
        const LivarotPoint to = corners[static_cast<size_t>((i + 1) % sides)];
        double f = 0.0;
        while (f < 1.0) {
            const LivarotPoint p = from + (to - from) * f;
            const double kind = unit(rng);
            LivarotPoint q = p;
            if (kind < 0.03)
                q = q + LivarotPoint(-(to - from).y, (to - from).x) * 1e-9;
            else if (kind < 0.05)
                q = q + LivarotPoint(-(to - from).y, (to - from).x) * 1e-4;
            path.AddPoint(q.x, q.y, first);
            first = false;
            if (kind > 0.97)
                path.AddPoint(q.x, q.y, false);
            const double step = unit(rng);
            if (step < 0.1)
                f += 1e-7;
            else if (step < 0.15)
                f -= 0.01;
            else
                f += 0.02 + 0.05 * step;
        }
    }
    path.AddPoint(corners[0].x, corners[0].y, false);
}

bool SameCommands(const LivarotPath& a, const LivarotPath& b, std::string& why)
{
    if (a.CommandCount() != b.CommandCount()) {
        why = "counts " + std::to_string(a.CommandCount()) + " and " +
              std::to_string(b.CommandCount());
        return false;
    }
    for (int i = 0; i < a.CommandCount(); i++) {
        const PathCommand& p = a.Command(i);
        const PathCommand& q = b.Command(i);
        const double pv[6] = {p.x, p.y, p.startDx, p.startDy, p.endDx, p.endDy};
        const double qv[6] = {q.x, q.y, q.startDx, q.startDy, q.endDx, q.endDy};
        if (p.head != q.head || std::memcmp(pv, qv, sizeof pv) != 0) {
            why = "command " + std::to_string(i);
            return false;
        }
    }
    return true;
}

} // namespace

TEST(LivarotRefit, StraightStretchesGiveTheSameCommandsAsPointByPoint)
{
    struct Case
    {
        int kind; // 0 star, 1 uneven sides, 2 curves and lines
        int size;
        double step; // FlattenEvenly step (0: the points as added)
        double tolerance;
    };
    const Case cases[] = {
        {0, 40, 0.2, 0.2},   {0, 300, 0.2, 0.2}, {0, 300, 0.05, 0.05}, {0, 120, 1.0, 0.01},
        {0, 60, 0.2, 2.0},   {1, 7, 0.0, 0.2},   {1, 12, 0.0, 0.001},  {1, 5, 0.0, 3.0},
        {2, 30, 0.2, 0.2},   {2, 30, 0.1, 0.5},
    };
    for (int seed = 1; seed <= 6; seed++) {
        for (const Case& c : cases) {
            LivarotPath built[2];
            for (LivarotPath& path : built) {
                std::mt19937 rng(static_cast<unsigned>(seed * 7919 + c.kind * 31 + c.size));
                if (c.kind == 0) {
                    AddStar(path, rng, c.size, 40.0, 0.4);
                } else if (c.kind == 1) {
                    AddUnevenSides(path, rng, c.size);
                } else {
                    std::uniform_real_distribution<double> unit(-20.0, 20.0);
                    path.MoveTo(0, 0);
                    for (int k = 0; k < c.size; k++) {
                        if (k % 3 == 0)
                            path.LineTo(unit(rng), unit(rng));
                        else
                            path.CurveTo(unit(rng), unit(rng), unit(rng), unit(rng), unit(rng),
                                         unit(rng));
                    }
                }
                if (c.step > 0.0)
                    path.FlattenEvenly(c.step);
            }
            built[1].SetRefitStraightRuns(false);
            built[0].RefitCurves(c.tolerance);
            built[1].RefitCurves(c.tolerance);
            std::string why;
            EXPECT_TRUE(SameCommands(built[0], built[1], why))
                << "seed " << seed << " kind " << c.kind << " size " << c.size << ": " << why;
        }
    }
}

// Long runs (beyond a thousand points by default: a stray coordinate flattened evenly) find their
// end by doubling and halving: on arcs and a wave the commands are those of growing every run one
// point at a time. Here runs are long from 64 points on.
TEST(LivarotRefit, VeryLongRunsEndWhereGrowingPointByPointEnds)
{
    struct Case
    {
        double sweep, wave;
    };
    for (const Case& c : {Case{kPi / 6.0, 0.0}, Case{kPi, 0.0}, Case{kPi / 2.0, 0.3}}) {
        const double r = 300.0;
        const int count = static_cast<int>(r * c.sweep / 0.5);
        std::vector<std::pair<double, double>> points;
        for (int k = 0; k <= count; k++) {
            const double a = c.sweep * k / count;
            const double rr = r + c.wave * std::sin(k * 0.05);
            points.emplace_back(rr * std::cos(a), rr * std::sin(a));
        }
        LivarotPath built[2];
        for (LivarotPath& path : built)
            AddPolyline(path, points);
        built[0].SetRefitLongRun(64);
        built[1].SetRefitLongRun(1 << 30);
        built[0].RefitCurves(0.2);
        built[1].RefitCurves(0.2);
        EXPECT_GE(built[0].CommandCount(), c.sweep > 1.0 ? 3 : 2) << c.sweep;
        std::string why;
        EXPECT_TRUE(SameCommands(built[0], built[1], why)) << c.sweep << ": " << why;
    }
}

// A stray coordinate: a segment of 3.2e19 units flattened evenly gives a million points on which
// rounding spoils every fit longer than a few points; refitting still walks the stretch once.
TEST(LivarotRefit, AHugeFlattenedSegmentIsRefitInOneWalk)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(20, 0);
    path.LineTo(20, 3.2e19);
    path.FlattenEvenly(1.0);
    ASSERT_GT(path.PointCount(), 1000000);
    path.RefitCurves(1.0);
    ASSERT_GE(path.CommandCount(), 2);
    EXPECT_EQ(path.Command(path.CommandCount() - 1).Point().y, 3.2e19);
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

// Fitting grows a run one point at a time and keeps what it measured along the run between
// trials; the commands must be exactly those of fitting every run from scratch, as below (least
// squares with chord-length parameters, one Newton step, least squares again, each error summed
// over all inner points).
namespace {

bool ReferenceSolve(const std::vector<LivarotPoint>& q, const std::vector<double>& u,
                    LivarotPoint& c1, LivarotPoint& c2)
{
    const LivarotPoint& q0 = q.front();
    const LivarotPoint& qn = q.back();
    double a11 = 0.0, a12 = 0.0, a22 = 0.0;
    LivarotPoint x1, x2;
    for (size_t i = 1; i + 1 < q.size(); i++) {
        const double t = u[i];
        const double v = 1.0 - t;
        const double b1 = 3.0 * t * v * v;
        const double b2 = 3.0 * t * t * v;
        const LivarotPoint r = q[i] - (v * v * v) * q0 - (t * t * t) * qn;
        a11 += b1 * b1;
        a12 += b1 * b2;
        a22 += b2 * b2;
        x1 += b1 * r;
        x2 += b2 * r;
    }
    const double det = a11 * a22 - a12 * a12;
    if (std::fabs(det) < 0.000001)
        return false;
    c1 = (x1 * a22 - x2 * a12) / det;
    c2 = (x2 * a11 - x1 * a12) / det;
    return true;
}

LivarotPoint ReferenceBezier(double u, const LivarotPoint& p0, const LivarotPoint& c1,
                             const LivarotPoint& c2, const LivarotPoint& p3)
{
    const double v = 1.0 - u;
    return v * v * v * p0 + 3.0 * u * v * v * c1 + 3.0 * u * u * v * c2 + u * u * u * p3;
}

double ReferenceError(const std::vector<LivarotPoint>& q, const std::vector<double>& u,
                      const LivarotPoint& c1, const LivarotPoint& c2)
{
    double error = 0.0;
    for (size_t i = 1; i + 1 < q.size(); i++) {
        const LivarotPoint d = ReferenceBezier(u[i], q.front(), c1, c2, q.back()) - q[i];
        error += Dot(d, d);
    }
    return error;
}

// True when a control point lies outside the box of q grown by half its diagonal.
bool ReferenceStrays(const std::vector<LivarotPoint>& q, const LivarotPoint& a, const LivarotPoint& b)
{
    LivarotPoint low = q[0], high = q[0];
    for (const LivarotPoint& p : q) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const double reach = 0.5 * Length(high - low);
    for (const LivarotPoint& c : {a, b}) {
        if (!(c.x >= low.x - reach && c.x <= high.x + reach && c.y >= low.y - reach && c.y <= high.y + reach))
            return true;
    }
    return false;
}

// The fit of q (four points or more) as a CurveTo record; false when the run fails.
bool ReferenceFit(const std::vector<LivarotPoint>& q, double tolerance, PathCommand& result)
{
    const size_t m = q.size();
    std::vector<double> u(m, 0.0);
    for (size_t i = 1; i < m; i++)
        u[i] = u[i - 1] + Length(q[i] - q[i - 1]);
    const double total = u[m - 1];
    if (total < 0.00001)
        return false;
    for (size_t i = 1; i + 1 < m; i++)
        u[i] /= total;
    u[m - 1] = 1.0;
    LivarotPoint c1, c2;
    if (!ReferenceSolve(q, u, c1, c2))
        return false;
    const double error = ReferenceError(q, u, c1, c2);
    if (!(error < tolerance * tolerance))
        return false;
    auto set = [&](const LivarotPoint& a, const LivarotPoint& b) {
        result.head = kPathCurveTo;
        result.x = q.back().x;
        result.y = q.back().y;
        result.startDx = 3.0 * (a.x - q.front().x);
        result.startDy = 3.0 * (a.y - q.front().y);
        result.endDx = 3.0 * (q.back().x - b.x);
        result.endDy = 3.0 * (q.back().y - b.y);
    };
    const PathCommand before = result;
    set(c1, c2);
    const PathCommand first = result;
    result = before;
    for (size_t i = 1; i + 1 < m; i++) {
        const double t = u[i];
        const double v = 1.0 - t;
        const LivarotPoint diff = ReferenceBezier(t, q.front(), c1, c2, q.back()) - q[i];
        const LivarotPoint d1 = 3.0 * v * v * (c1 - q.front()) + 6.0 * t * v * (c2 - c1) +
                                3.0 * t * t * (q.back() - c2);
        const LivarotPoint d2 = 6.0 * v * (c2 - 2.0 * c1 + q.front()) + 6.0 * t * (q.back() - 2.0 * c2 + c1);
        const double denominator = Dot(d1, d1) + Dot(diff, d2);
        if (std::fabs(2.0 * denominator) <= 0.0000001)
            continue;
        u[i] -= Dot(diff, d1) / denominator;
    }
    for (size_t i = 1; i < m; i++)
        u[i] = std::max(u[i], u[i - 1]);
    LivarotPoint n1, n2;
    if (!ReferenceSolve(q, u, n1, n2)) {
        if (ReferenceStrays(q, c1, c2))
            return false;
        result = first;
        return true;
    }
    if (!(ReferenceError(q, u, n1, n2) < error + 0.00001) || ReferenceStrays(q, n1, n2))
        return false;
    set(n1, n2);
    return true;
}

// Every run grown one point at a time from the last end, each fitted from scratch.
void ReferenceRefit(const std::vector<std::vector<LivarotPoint>>& subpaths, double tolerance,
                    LivarotPath& out)
{
    for (const std::vector<LivarotPoint>& points : subpaths) {
        const int n = static_cast<int>(points.size());
        if (n < 2)
            continue;
        out.MoveTo(points[0].x, points[0].y);
        int s = 0;
        while (s < n - 1) {
            int j = s + 1;
            PathCommand fit;
            while (j + 1 < n) {
                PathCommand trial = fit;
                const std::vector<LivarotPoint> run(points.begin() + s, points.begin() + j + 2);
                bool ok = true;
                if (run.size() == 3) {
                    trial.head = kPathCurveTo;
                    trial.x = run[2].x;
                    trial.y = run[2].y;
                    trial.startDx = run[1].x - run[0].x;
                    trial.startDy = run[1].y - run[0].y;
                    trial.endDx = run[2].x - run[1].x;
                    trial.endDy = run[2].y - run[1].y;
                } else {
                    ok = ReferenceFit(run, tolerance, trial);
                }
                if (!ok)
                    break;
                fit = trial;
                j++;
            }
            const LivarotPoint end = points[static_cast<size_t>(j)];
            if (j == s + 1)
                out.LineTo(end.x, end.y);
            else
                out.CurveTo(end.x, end.y, fit.startDx, fit.startDy, fit.endDx, fit.endDy);
            s = j;
        }
        const LivarotPoint last = points.back();
        if (std::fabs(last.x - points[0].x) < 0.00001 && std::fabs(last.y - points[0].y) < 0.00001)
            out.CloseSubpath();
    }
}

std::vector<std::vector<LivarotPoint>> Subpaths(const LivarotPath& path)
{
    std::vector<std::vector<LivarotPoint>> out;
    for (int i = 0; i < path.PointCount(); i++) {
        if (path.Point(i).kind == kPolyStartPoint || out.empty())
            out.emplace_back();
        out.back().push_back(path.Point(i).Point());
    }
    return out;
}

struct SeededCase
{
    int kind; // as AddSeededOutline
    int size;
    double step; // FlattenEvenly step (0: the points as added)
    double tolerance;
};

// Seeded outlines of every kind the refit meets: spiky stars (runs that round their tips),
// polygons with uneven collinear steps, and curves mixed with lines.
void AddSeededOutline(LivarotPath& path, int kind, int size, unsigned seed)
{
    std::mt19937 rng(seed);
    if (kind == 0) {
        AddStar(path, rng, size, 40.0, 0.4);
    } else if (kind == 1) {
        AddUnevenSides(path, rng, size);
    } else {
        std::uniform_real_distribution<double> unit(-20.0, 20.0);
        path.MoveTo(0, 0);
        for (int k = 0; k < size; k++) {
            if (k % 3 == 0)
                path.LineTo(unit(rng), unit(rng));
            else
                path.CurveTo(unit(rng), unit(rng), unit(rng), unit(rng), unit(rng), unit(rng));
        }
        path.CloseSubpath();
        // A second subpath: a polygon.
        path.MoveTo(60, 0);
        for (int k = 1; k < size; k++)
            path.LineTo(60 + unit(rng), unit(rng));
        path.CloseSubpath();
    }
}

} // namespace

TEST(LivarotRefit, GrowingRunsGiveTheFitsOfEveryRunFromScratch)
{
    const SeededCase cases[] = {
        {0, 60, 0.2, 0.2}, {0, 200, 0.05, 0.05}, {0, 40, 1.0, 2.0}, {1, 9, 0.0, 0.2},
        {1, 6, 0.0, 0.01}, {2, 24, 0.2, 0.2},    {2, 24, 0.1, 0.5},
    };
    int curves = 0;
    for (int seed = 1; seed <= 4; seed++) {
        for (const SeededCase& c : cases) {
            LivarotPath path;
            AddSeededOutline(path, c.kind, c.size, static_cast<unsigned>(seed * 104729 + c.kind * 17 + c.size));
            if (c.step > 0.0)
                path.FlattenEvenly(c.step);
            const std::vector<std::vector<LivarotPoint>> subpaths = Subpaths(path);
            LivarotPath expected;
            ReferenceRefit(subpaths, c.tolerance, expected);
            path.SetRefitStraightRuns(false);
            path.SetRefitLongRun(1 << 30);
            path.RefitCurves(c.tolerance);
            std::string why;
            EXPECT_TRUE(SameCommands(path, expected, why))
                << "seed " << seed << " kind " << c.kind << " size " << c.size << ": " << why;
            const std::string kinds = Kinds(path);
            curves += static_cast<int>(std::count(kinds.begin(), kinds.end(), 'C'));
        }
    }
    EXPECT_GT(curves, 500);
}

// The sides of spikes thinner than the tolerance (a star of many vertices: neighbours a few
// thousandths apart) make runs that double back on themselves. Given only the vertices (as when
// even flattening has reached its limit of points), fits over them passed the points and swung
// out to twice the star's radius between them; a fit whose control points stray far from its
// points is refused, and the curves stay close to the star (tips of 130 overshoot by a few).
TEST(LivarotRefit, CurvesOverSpikesThinnerThanTheToleranceStayNearThem)
{
    for (unsigned seed : {3u, 11u, 29u}) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> angle(0.0, 0.2);
        std::uniform_real_distribution<double> jitter(-0.3, 0.3);
        std::vector<double> angles(3200);
        for (double& a : angles)
            a = angle(rng);
        std::sort(angles.begin(), angles.end());
        LivarotPath path;
        path.MoveTo(0, 0);
        for (double a : angles) {
            const double r = 100.0 * (1.0 + jitter(rng));
            path.LineTo(r * std::cos(a), r * std::sin(a));
        }
        path.CloseSubpath();
        path.Flatten(0.2);
        path.RefitCurves(0.2);
        path.FlattenWithOrigins(0.03);
        double farthest = 0.0;
        for (int i = 0; i < path.PointCount(); i++)
            farthest = std::max(farthest, Length(path.Point(i).Point()));
        EXPECT_LT(farthest, 140.0) << seed;
    }
}

// Straight runs that end where the next point breaks the fit may come back as lines: only the
// kinds of those commands change, and every flattening of the path gives the same points with
// the same origins, so the polygon kernel builds the same shapes from it.
TEST(LivarotRefit, StraightRunsAsLinesFlattenToTheSamePoints)
{
    const SeededCase cases[] = {
        {0, 300, 0.2, 0.2}, {0, 1000, 0.2, 0.2}, {0, 80, 0.05, 0.05}, {0, 50, 1.0, 2.0},
        {1, 9, 0.0, 0.2},   {2, 30, 0.2, 0.2},   {2, 30, 0.1, 0.5},
    };
    int becameLines = 0;
    for (int seed = 1; seed <= 5; seed++) {
        for (const SeededCase& c : cases) {
            LivarotPath built[2];
            for (LivarotPath& path : built) {
                AddSeededOutline(path, c.kind, c.size, static_cast<unsigned>(seed * 7877 + c.kind * 13 + c.size));
                if (c.step > 0.0)
                    path.FlattenEvenly(c.step);
            }
            built[1].SetRefitStraightLines(true);
            built[0].RefitCurves(c.tolerance);
            built[1].RefitCurves(c.tolerance);
            const std::string where =
                "seed " + std::to_string(seed) + " kind " + std::to_string(c.kind) + " size " + std::to_string(c.size);
            ASSERT_EQ(built[0].CommandCount(), built[1].CommandCount()) << where;
            for (int i = 0; i < built[0].CommandCount(); i++) {
                const PathCommand& a = built[0].Command(i);
                const PathCommand& b = built[1].Command(i);
                ASSERT_EQ(a.Point(), b.Point()) << where << " command " << i;
                if (a.Kind() == kPathCurveTo && b.Kind() == kPathLineTo) {
                    becameLines++;
                    continue;
                }
                ASSERT_EQ(a.head, b.head) << where << " command " << i;
                ASSERT_EQ(a.StartDerivative(), b.StartDerivative()) << where << " command " << i;
                ASSERT_EQ(a.EndDerivative(), b.EndDerivative()) << where << " command " << i;
            }
            for (int mode = 0; mode < 2; mode++) {
                for (double t : {0.03, 0.08, 0.5, 0.6}) {
                    for (LivarotPath& path : built) {
                        if (mode == 0)
                            path.FlattenWithOrigins(t);
                        else
                            path.Flatten(t);
                    }
                    ASSERT_EQ(built[0].PointCount(), built[1].PointCount()) << where << " " << t;
                    for (int i = 0; i < built[0].PointCount(); i++) {
                        const PolyPoint& a = built[0].Point(i);
                        const PolyPoint& b = built[1].Point(i);
                        const bool same = a.kind == b.kind && a.x == b.x && a.y == b.y &&
                                          a.piece == b.piece && a.t == b.t;
                        ASSERT_TRUE(same) << where << " tolerance " << t << " point " << i;
                    }
                }
            }
        }
    }
    EXPECT_GT(becameLines, 1000);
}

}  // namespace livarot_refit_test
