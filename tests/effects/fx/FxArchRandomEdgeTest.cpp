// The arch mapping and the random edge roughening.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxArch.h"
#include "effects/internal/fx/CDV_VrimFxRandomEdge.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace fx_arch_random_edge_test {

namespace {

struct XY
{
    double x;
    double y;
};

std::vector<XY> PointsOf(const CDV_VrimPathList& list)
{
    // Flattens the subpaths in their order into one list, so the limits between subpaths are lost.
    std::vector<XY> out;
    for (const CDV_VrimSubpath* sp : list.m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : sp->m_vecPoints)
            out.push_back({p->m_dX, p->m_dY});
    return out;
}

bool Contains(const std::vector<XY>& points, double x, double y)
{
    // Compares exactly, without a tolerance: it is meant for points that must come through the
    // mapping unchanged.
    for (const XY& p : points)
        if (p.x == x && p.y == y)
            return true;
    return false;
}

// Default ellipse 3 × 2 inches: rx 144, ry 96 path units.
struct ArchFixture : ::testing::Test
{
    // The quarter lengths have to be built before the mapping is used; each test gets a fresh
    // effect.
    void SetUp() override { fx.BuildQuarters(); }
    CDV_VrimFxArch fx;
};

TEST_F(ArchFixture, BottomMiddleGoesToTheEllipseTop)
{
    // Starting from 1 shows that the zero expected for x was really written.
    double x = 1.0, y = 1.0;
    ASSERT_TRUE(fx.MapToArch(x, y, 0.0, 0.0));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, -96.0);
    // The normal at the top is vertical: a vertical line through the middle stays vertical.
    ASSERT_TRUE(fx.MapToArch(x, y, 0.0, -50.0));
    EXPECT_EQ(x, 0.0);
    // With a vertical normal, 50 units above the bottom edge stay 50 units above the ellipse: -96
    // - 50 = -146.
    EXPECT_EQ(y, -146.0);
    // Just beside the middle the normal is almost vertical. The result must agree with the exact
    // middle and not jump.
    ASSERT_TRUE(fx.MapArchPoint(x, y, 1e-9, -50.0));
    EXPECT_NEAR(x, 0.0, 1e-6);
    EXPECT_NEAR(y, -146.0, 1e-6);
}

TEST_F(ArchFixture, QuarterLengthsReachTheSideExtremes)
{
    double x = 0.0, y = 0.0;
    // The x of a point is the distance walked along the ellipse from its top. Quarter 1 leads from
    // the top to the right extreme, quarter 0 to the left one.
    ASSERT_TRUE(fx.MapToArch(x, y, fx.m_dQuarterLength[1], 0.0));
    EXPECT_NEAR(x, 144.0, 1e-3);
    EXPECT_NEAR(y, 0.0, 1e-3);
    // Above the bottom edge the point moves outwards, here to the right.
    ASSERT_TRUE(fx.MapToArch(x, y, fx.m_dQuarterLength[1], -10.0));
    // The normal points straight right at this extreme, so 10 units of height become 144 + 10 =
    // 154.
    EXPECT_NEAR(x, 154.0, 1e-3);
    EXPECT_NEAR(y, 0.0, 1e-3);
    // A negative x walks the other way round, to the left.
    ASSERT_TRUE(fx.MapToArch(x, y, -fx.m_dQuarterLength[0], 0.0));
    EXPECT_NEAR(x, -144.0, 1e-3);
    EXPECT_NEAR(y, 0.0, 1e-3);
    // Half the perimeter on, the walk is at the bottom point.
    ASSERT_TRUE(fx.MapToArch(x, y, fx.m_dQuarterLength[1] + fx.m_dQuarterLength[2], 0.0));
    EXPECT_NEAR(x, 0.0, 1e-3);
    EXPECT_NEAR(y, 96.0, 1e-3);
}

TEST_F(ArchFixture, LongWalksGoRoundAgainAndNonFinitePointsHaveNoImage)
{
    const double perimeter =
        fx.m_dQuarterLength[0] + fx.m_dQuarterLength[1] + fx.m_dQuarterLength[2] + fx.m_dQuarterLength[3];
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    ASSERT_TRUE(fx.MapToArch(x0, y0, 37.0, -5.0));
    // Three full rounds more must end at the same place, up to rounding.
    ASSERT_TRUE(fx.MapToArch(x1, y1, 37.0 + 3.0 * perimeter, -5.0));
    EXPECT_NEAR(x1, x0, 1e-6);
    EXPECT_NEAR(y1, y0, 1e-6);
    // Taking off one perimeter at a time would never end here, since 1e300 minus a few hundred is
    // still 1e300 in a double. Only a finite result is asked for, as the position itself has no
    // precision left.
    ASSERT_TRUE(fx.MapToArch(x1, y1, 1e300, 0.0));
    EXPECT_TRUE(std::isfinite(x1) && std::isfinite(y1));
    // NaN and infinity are reported by the return value, so callers must check it before they use
    // the outputs.
    EXPECT_FALSE(fx.MapToArch(x1, y1, NAN, 0.0));
    EXPECT_FALSE(fx.MapToArch(x1, y1, 3.0, INFINITY));
}

TEST(FxArch, MapperMeasuresFromTheBottomMiddle)
{
    CDV_VrimFxArch fx;
    fx.BuildQuarters();
    CDV_VrimPathList line;
    line.MoveTo(0, 150.0, 192.0);  // the bottom middle of a box 1..2 × 1..2 inches
    line.LineTo(150.0, 191.0);
    line.EndSubpath(0);
    // The anchor comes from the box passed in, not from the line: (1 + 2.125) / 2 × 96 = 150
    // across and 2 × 96 = 192 down.
    std::unique_ptr<CDV_VrimPathList> out(fx.m_mapper.TranslatePathList(&line, CDV_Box2d{1.0, 1.0, 2.125, 2.0}));
    ASSERT_TRUE(out);
    EXPECT_DOUBLE_EQ(fx.m_mapper.m_centre.x, 150.0);
    EXPECT_DOUBLE_EQ(fx.m_mapper.m_centre.y, 192.0);
    const std::vector<XY> points = PointsOf(*out);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].x, 150.0);
    EXPECT_DOUBLE_EQ(points[0].y, 96.0);
    // The second point lies one unit above the anchor and so lands one unit above the ellipse's
    // top at 96.
    EXPECT_DOUBLE_EQ(points[1].y, 95.0);
}

TEST(FxArch, SizeSettersRefuseZero)
{
    CDV_VrimFxArchSettings s;
    // This free function sets the arch width. A refused value leaves the old one, as the defaults
    // 3 and 2 below show.
    EXPECT_FALSE(SetPositiveValue(s, 0.0));
    EXPECT_FALSE(s.SetArchHeight(-2.0));
    EXPECT_EQ(s.m_dArchWidth, 3.0);
    EXPECT_EQ(s.m_dArchHeight, 2.0);
    EXPECT_TRUE(SetPositiveValue(s, 4.5));
    EXPECT_EQ(s.m_dArchWidth, 4.5);
}

struct CornerCase
{
    // Signed change of direction in degrees.
    double turn;
    bool corner;
};

TEST(FxRandomEdge, CornerTurnTable)
{
    // Values half a degree either side of each limit. Positive turns count as corners from about
    // 30 to 100 degrees, negative ones from about 30 to 110, so the sign matters. Going straight
    // on and turning right back are no corners.
    const CornerCase cases[] = {{90.0, true},   {30.5, true},   {29.5, false}, {99.5, true},
                                {100.5, false}, {-109.5, true}, {-110.5, false}, {-30.5, true},
                                {-29.5, false}, {10.0, false},  {180.0, false}, {0.0, false}};
    for (const CornerCase& c : cases) {
        const double a = c.turn * 3.141592653589793 / 180.0;
        // The path runs along x from p to q, then 10 units on in the turned direction; a turn of
        // 90 degrees puts n at (10, 10).
        const CDV_Point p(0.0, 0.0), q(10.0, 0.0), n(10.0 + 10.0 * std::cos(a), 10.0 * std::sin(a));
        EXPECT_EQ(IsRandomEdgeCorner(p, q, n), c.corner) << c.turn;
    }
}

TEST(FxRandomEdge, SettersRefuseNegativesAndAZeroStep)
{
    CDV_VrimFxRandomEdgeSettings s;
    EXPECT_FALSE(s.SetFrequency(0.0));
    EXPECT_FALSE(s.SetFrequency(-1.0));
    EXPECT_EQ(s.m_dFrequency, 0.1);
    EXPECT_FALSE(s.SetMaximum(-0.1));
    // Zero is allowed as the maximum, where it means no roughening, but refused as the frequency.
    EXPECT_TRUE(s.SetMaximum(0.0));
    EXPECT_EQ(s.m_dMaximum, 0.0);
    EXPECT_TRUE(s.SetFrequency(0.01));
}

std::vector<XY> Roughen(bool reversed, uint32_t seed, double maximum)
{
    CDV_VrimPathList square;
    // A square of one inch. With the step of 9.6 units set below, each side is about ten steps
    // long.
    square.AddRectangle(CDV_Box2d{0.0, 0.0, 96.0, 96.0});
    if (reversed)
        square.ReverseAll();
    CDV_VrimTranslateCurve_Random mapper;
    mapper.m_dStep = 9.6;
    mapper.m_dMaximum = maximum;
    // Seeding a new mapper on each call makes the result depend on the arguments alone.
    mapper.SetSeed(seed);
    std::unique_ptr<CDV_VrimPathList> out(mapper.TranslatePathList(&square, CDV_Box2d{0.0, 0.0, 1.0, 1.0}));
    // A null result becomes an empty list, which the size check in the next test rejects.
    return out ? PointsOf(*out) : std::vector<XY>{};
}

TEST(FxRandomEdge, SquareKeepsItsCornersAndIsPushedToOneSide)
{
    for (bool reversed : {false, true}) {
        const std::vector<XY> points = Roughen(reversed, 7u, 9.6);
        // Four sides of about ten steps should give around 40 points; an unchanged square would
        // have far fewer.
        ASSERT_GT(points.size(), 30u) << reversed;
        for (const XY c : {XY{0.0, 0.0}, XY{96.0, 0.0}, XY{96.0, 96.0}, XY{0.0, 96.0}})
            EXPECT_TRUE(Contains(points, c.x, c.y)) << reversed << " " << c.x << "," << c.y;
        int pushed = 0;
        for (const XY& p : points) {
            // A push outwards would leave the square. The limits hold for both directions of
            // travel, so the side must not depend on how the path runs.
            EXPECT_GE(p.x, 0.0);
            EXPECT_LE(p.x, 96.0);
            EXPECT_GE(p.y, 0.0);
            EXPECT_LE(p.y, 96.0);
            const bool onSide = p.x == 0.0 || p.x == 96.0 || p.y == 0.0 || p.y == 96.0;
            if (!onSide)
                ++pushed;
        }
        // The untouched square would also pass the limits above, so enough points must really have
        // left the sides.
        EXPECT_GT(pushed, 10) << reversed;
    }
}

TEST(FxRandomEdge, SeedRepeatsAndMaximumZeroKeepsTheSidesStraight)
{
    const std::vector<XY> a = Roughen(false, 42u, 9.6);
    const std::vector<XY> b = Roughen(false, 42u, 9.6);
    // Must hold before the loop, which indexes both lists with the size of the first.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
    }
    for (const XY& p : Roughen(false, 3u, 0.0)) {
        // Points along a side are calculated, so they are compared with a tiny tolerance here
        // instead of exactly.
        const bool onSide = std::fabs(p.x) < 1e-9 || std::fabs(p.x - 96.0) < 1e-9 || std::fabs(p.y) < 1e-9 ||
                            std::fabs(p.y - 96.0) < 1e-9;
        EXPECT_TRUE(onSide) << p.x << "," << p.y;
    }
}

}  // namespace

}  // namespace fx_arch_random_edge_test
