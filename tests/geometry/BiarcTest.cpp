#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/CDV_Biarc.h"

namespace biarc_test {

namespace {

// The usual cubic of a quarter circle of radius r about (0, 0), from (r, 0) to (0, r).
bool FitQuarter(std::vector<BiarcPiece>& out, double r)
{
    const double k = 0.5523 * r;
    return FitBiarcsToBezier(out, r, 0, r, k, k, r, 0, r);
}

class BiarcTest : public testing::Test
{
protected:
    void TearDown() override { SetBiarcFitMode(1); }  // the module-wide settings start in mode 1
};

TEST_F(BiarcTest, QuarterCircleGivesTwoCounterclockwiseArcs)
{
    SetBiarcFitMode(1);
    std::vector<BiarcPiece> out;
    ASSERT_TRUE(FitQuarter(out, 100.0));
    ASSERT_EQ(out.size(), 2u);
    for (const BiarcPiece& p : out) {
        EXPECT_EQ(p.kind, 1);
        EXPECT_EQ(p.clockwise, 0);
        EXPECT_GT(p.sweep, 0.0);
        EXPECT_NEAR(p.centre.x, 0.0, 0.5);
        EXPECT_NEAR(p.centre.y, 0.0, 0.5);
    }
    EXPECT_EQ(out[0].start, CDV_Point(100, 0));
    EXPECT_EQ(out[0].end, out[1].start);
    EXPECT_EQ(out[1].end, CDV_Point(0, 100));
    EXPECT_NEAR(out[0].sweep + out[1].sweep, std::numbers::pi / 2, 1e-3);
}

TEST_F(BiarcTest, ShortArcsByMode)
{
    struct Case
    {
        unsigned mode;
        int64_t kind;
    } cases[] = {{1, 0}, {0, 0}, {2, 1}};
    for (const Case& c : cases) {
        SetBiarcFitMode(c.mode);
        std::vector<BiarcPiece> out;
        ASSERT_TRUE(FitQuarter(out, 10.0));
        ASSERT_EQ(out.size(), 2u) << c.mode;
        EXPECT_EQ(out[0].kind, c.kind) << c.mode;
        EXPECT_EQ(out[1].kind, c.kind) << c.mode;
        EXPECT_EQ(out[0].end, out[1].start);
    }
    // Modes above 2 leave the settings alone.
    SetBiarcFitMode(2);
    SetBiarcFitMode(7);
    EXPECT_TRUE(GetBiarcFitSettings().keepShortArcs);
    EXPECT_EQ(GetBiarcFitSettings().minimumHandle, 0.001);
}

TEST_F(BiarcTest, LineCases)
{
    SetBiarcFitMode(1);
    struct Case
    {
        double c[8];
    } cases[] = {
        {{5, 5, 5, 5, 5, 5, 5, 5}},  // all points equal
        {{0, 0, 0.5, 0.5, 7.5, 0.5, 8, 0}},  // shorter than 10, handles below a quarter chord
        {{0, 0, 10, 0, 20, 0, 30, 0}},  // straight, tangents along the chord
    };
    for (const Case& c : cases) {
        std::vector<BiarcPiece> out;
        ASSERT_TRUE(FitBiarcsToBezier(out, c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6], c.c[7]));
        ASSERT_EQ(out.size(), 1u) << c.c[6];
        EXPECT_EQ(out[0].kind, 0);
        EXPECT_EQ(out[0].clockwise, 1);
        EXPECT_EQ(out[0].sweep, 0.0);
        EXPECT_EQ(out[0].start, CDV_Point(c.c[0], c.c[1]));
        EXPECT_EQ(out[0].end, CDV_Point(c.c[6], c.c[7]));
    }
}

TEST_F(BiarcTest, PiecesChainFromStartToEnd)
{
    SetBiarcFitMode(2);
    // An S curve needs subdivision; the pieces still join end to start.
    std::vector<BiarcPiece> out = {BiarcPiece()};
    ASSERT_TRUE(FitBiarcsToBezier(out, 0, 0, 200, 0, -100, 100, 100, 100));
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out.front().start, CDV_Point(0, 0));
    EXPECT_EQ(out.back().end, CDV_Point(100, 100));
    for (size_t i = 1; i < out.size(); ++i)
        EXPECT_EQ(out[i].start, out[i - 1].end);
    for (const BiarcPiece& p : out) {
        if (p.kind == 1) {
            EXPECT_EQ(p.clockwise, p.sweep < 0.0 ? 1 : 0);
        }
    }
}

TEST_F(BiarcTest, WrapAngle)
{
    const double pi = std::numbers::pi;
    struct Case
    {
        double x, p, expected;
    } cases[] = {
        {0.5, 2 * pi, 0.5},
        {2 * pi + 0.5, 2 * pi, 0.5},
        {-0.5, 2 * pi, 2 * pi - 0.5},
        {-2 * pi, 2 * pi, 2 * pi},  // an exact negative multiple gives p
        {0.5, -2 * pi, -(2 * pi - 0.5)},  // the sign of p
        {-pi / 2, pi, pi / 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WrapAngle(c.x, c.p), c.expected, 1e-12) << c.x << " " << c.p;
}

TEST_F(BiarcTest, ArcConstructionAndDistance)
{
    CDV_Point centre;
    double sweep = 0;
    // Counterclockwise quarter from (10, 0) to (0, 10) with the tangent point (10, 10).
    ASSERT_TRUE(ArcFromTangentPoint(CDV_Point(10, 0), CDV_Point(10, 10), CDV_Point(0, 10), centre, sweep));
    EXPECT_NEAR(centre.x, 0.0, 1e-9);
    EXPECT_NEAR(centre.y, 0.0, 1e-9);
    EXPECT_NEAR(sweep, std::numbers::pi / 2, 1e-9);
    // The same arc walked the other way is clockwise.
    ASSERT_TRUE(ArcFromTangentPoint(CDV_Point(0, 10), CDV_Point(10, 10), CDV_Point(10, 0), centre, sweep));
    EXPECT_NEAR(sweep, -std::numbers::pi / 2, 1e-9);
    // A tangent point at the chord's middle makes no arc; nor does a centre beyond 1,000,000.
    EXPECT_FALSE(ArcFromTangentPoint(CDV_Point(0, 0), CDV_Point(5, 0), CDV_Point(10, 0), centre, sweep));
    EXPECT_FALSE(ArcFromTangentPoint(CDV_Point(0, 0), CDV_Point(5, 1e-6), CDV_Point(10, 0), centre, sweep));

    BiarcArc arc;
    arc.start = CDV_Point(10, 0);
    arc.end = CDV_Point(0, 10);
    arc.centre = CDV_Point(0, 0);
    arc.sweep = std::numbers::pi / 2;
    CDV_Point nearest;
    EXPECT_NEAR(DistanceToArc(CDV_Point(20, 20), arc, nearest), std::hypot(20, 20) - 10, 1e-9);
    // Beyond the sweep, on the far side of the circle: measured to the nearer end.
    EXPECT_NEAR(DistanceToArc(CDV_Point(-5, -20), arc, nearest), std::hypot(15, 20), 1e-9);
    EXPECT_EQ(nearest, CDV_Point(10, 0));
}

}  // namespace

}  // namespace biarc_test
