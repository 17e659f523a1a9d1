// Rounding the corners of lines and cubics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/CDV_VrimPathList.h"
#include "effects/fx/CDV_VrimFxRoundCorners.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace fx_round_corners_test {

namespace {

constexpr double kArc = 0.5522847498;

struct Pt
{
    double x;
    double y;
    bool c;
};

std::vector<Pt> PointsOf(const CDV_VrimPathList& list, size_t index = 0)
{
    std::vector<Pt> out;
    for (const CDV_VrimPathPoint* p : list.m_vecSubpaths.at(index)->m_vecPoints)
        out.push_back({p->m_dX, p->m_dY, p->IsControlPoint()});
    return out;
}

std::unique_ptr<CDV_VrimPathList> Polygon(const std::vector<std::pair<double, double>>& pts, bool closed)
{
    auto list = std::make_unique<CDV_VrimPathList>();
    list->MoveTo(0, pts[0].first, pts[0].second);
    for (size_t i = 1; i < pts.size(); ++i)
        list->LineTo(pts[i].first, pts[i].second);
    list->EndSubpath(closed ? 1 : 0);
    return list;
}

int CountCubics(const std::vector<Pt>& pts)
{
    int n = 0;
    for (size_t i = 0; i < pts.size(); ++i)
        if (pts[i].c && (i == 0 || !pts[i - 1].c))
            ++n;
    return n;
}

std::unique_ptr<CDV_VrimPathList> Round(const CDV_VrimPathList& in, double radius)
{
    CDV_VrimFxRoundCorners fx;
    fx.m_settings.m_dRadius = radius;
    return std::unique_ptr<CDV_VrimPathList>(fx.RoundPathList(&in));
}

}  // namespace

TEST(FxRoundCorners, TwoInchSquareGetsFourQuarterCirclesAndStraightMiddles)
{
    // 2 in = 192 units, radius 0.1 in = 9.6 units.
    auto square = Polygon({{0, 0}, {192, 0}, {192, 192}, {0, 192}, {0, 0}}, true);
    auto out = Round(*square, 0.1);
    ASSERT_EQ(out->m_vecSubpaths.size(), 1u);
    EXPECT_TRUE(out->m_vecSubpaths[0]->m_bClosed);
    const std::vector<Pt> pts = PointsOf(*out);
    EXPECT_EQ(CountCubics(pts), 4);
    // Each arc: B, handles K = 0.5523 R from B and F towards the corner, F; and each straight
    // part between two arcs is 192 − 2 × 9.6 = 172.8 units (1.8 in).
    int lines = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i].c)
            continue;
        if (pts[i - 1].c) {
            // End of an arc: its handles lie K from the ends, at right angles.
            const Pt& b = pts[i - 3];
            const Pt& h1 = pts[i - 2];
            const Pt& h2 = pts[i - 1];
            const Pt& f = pts[i];
            EXPECT_NEAR(std::hypot(h1.x - b.x, h1.y - b.y), kArc * 9.6, 1e-9);
            EXPECT_NEAR(std::hypot(h2.x - f.x, h2.y - f.y), kArc * 9.6, 1e-9);
            EXPECT_NEAR(std::fabs(b.x - f.x), 9.6, 1e-9);
            EXPECT_NEAR(std::fabs(b.y - f.y), 9.6, 1e-9);
        } else {
            EXPECT_NEAR(std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y), 172.8, 1e-9);
            ++lines;
        }
    }
    EXPECT_EQ(lines, 4);
    // The subpath ends where it starts.
    EXPECT_NEAR(pts.front().x, pts.back().x, 1e-9);
    EXPECT_NEAR(pts.front().y, pts.back().y, 1e-9);
    // Nothing stays at a sharp corner.
    for (const Pt& p : pts)
        EXPECT_FALSE((p.x == 0 || p.x == 192) && (p.y == 0 || p.y == 192)) << p.x << "," << p.y;
}

TEST(FxRoundCorners, SquareDrawnLeftwardRoundsToo)
{
    // Heading left the directions sit at ±180 degrees.
    auto square = Polygon({{192, 0}, {0, 0}, {0, 192}, {192, 192}, {192, 0}}, true);
    auto out = Round(*square, 0.1);
    EXPECT_EQ(CountCubics(PointsOf(*out)), 4);
    auto open = Polygon({{300, 10}, {100, 0}, {0, 100}}, false);
    EXPECT_EQ(CountCubics(PointsOf(*Round(*open, 0.1))), 1);
}

TEST(FxRoundCorners, TurnOfFiveDegreesStaysSharpTwentyIsRounded)
{
    struct Case
    {
        double degrees;
        int arcs;
    };
    for (const Case& c : {Case{5.0, 0}, Case{20.0, 1}, Case{9.0, 0}, Case{90.0, 1}}) {
        const double a = c.degrees / 57.29577951308232;
        auto line = Polygon({{0, 0}, {100, 0}, {100 + 100 * std::cos(a), 100 * std::sin(a)}}, false);
        auto out = Round(*line, 0.1);
        const std::vector<Pt> pts = PointsOf(*out);
        EXPECT_EQ(CountCubics(pts), c.arcs) << c.degrees;
        // The open ends are never moved.
        EXPECT_EQ(pts.front().x, 0.0);
        EXPECT_NEAR(pts.back().x, 100 + 100 * std::cos(a), 1e-9);
    }
}

TEST(FxRoundCorners, TriangleRoundsAllThreeCorners)
{
    auto tri = Polygon({{0, 0}, {200, 0}, {100, 150}, {0, 0}}, true);
    auto out = Round(*tri, 0.1);
    const std::vector<Pt> pts = PointsOf(*out);
    EXPECT_EQ(CountCubics(pts), 3);
    EXPECT_TRUE(out->m_vecSubpaths[0]->m_bClosed);
    // The output starts at the end of the last arc.
    EXPECT_TRUE(pts[pts.size() - 2].c);
    EXPECT_NEAR(pts.front().x, pts.back().x, 1e-9);
    EXPECT_NEAR(pts.front().y, pts.back().y, 1e-9);
}

TEST(FxRoundCorners, CornersCloserThanTwoRadiiLeaveTheSecondSharp)
{
    // Corners 14 units apart with R = 9.6: the second one's search meets the first arc.
    auto path = Polygon({{0, 0}, {100, 0}, {100, 14}, {200, 14}}, false);
    EXPECT_EQ(CountCubics(PointsOf(*Round(*path, 0.1))), 1);
    // Far apart both are rounded.
    auto wide = Polygon({{0, 0}, {100, 0}, {100, 50}, {200, 50}}, false);
    EXPECT_EQ(CountCubics(PointsOf(*Round(*wide, 0.1))), 2);
}

TEST(FxRoundCorners, SharpJoinBetweenCurvesIsRoundedAndTheNextCurveShortened)
{
    auto list = std::make_unique<CDV_VrimPathList>();
    list->MoveTo(0, 0, 0);
    list->CurveTo(30, 0, 70, 0, 100, 0);
    list->CurveTo(100, 30, 100, 70, 100, 100);
    list->EndSubpath(0);
    auto out = Round(*list, 0.1);
    const std::vector<Pt> pts = PointsOf(*out);
    ASSERT_EQ(CountCubics(pts), 3);
    // The curve after the arc starts at the arc's end, 9.6 below the corner.
    ASSERT_EQ(pts.size(), 10u);
    EXPECT_NEAR(pts[6].x, 100.0, 1e-6);
    EXPECT_NEAR(pts[6].y, 9.6, 0.05);
    EXPECT_NEAR(pts[9].y, 100.0, 1e-9);
    EXPECT_NEAR(pts[3].x, 90.4, 0.05);
}

TEST(FxRoundCorners, EmptyListGivesEmptyResultAndNoListGivesNone)
{
    CDV_VrimFxRoundCorners fx;
    CDV_VrimPathList empty;
    std::unique_ptr<CDV_VrimPathList> out(fx.RoundPathList(&empty));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetSubpathCount(), 0);
    EXPECT_EQ(fx.RoundPathList(nullptr), nullptr);
    EXPECT_TRUE(fx.RefitResults());
}

}  // namespace fx_round_corners_test
