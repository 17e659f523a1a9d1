/*
 * Checks how stones are spaced, refused, counted and capped, using bare runs of points and no
 * document objects. A test puts its settings into the stone sets first, because pitch, diameter
 * and gap are derived from them there, and then lets the layout utilities place stones into those
 * sets. The sets decide whether a stone fits, while the run context collects one count for each
 * run laid evenly. Settings are in millimetres and results in units of 96 to the inch, so expected
 * values carry the factor 96 / 25.4. The ring tests at the end cover ring distances, ring counts
 * and the stones along one ring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/CDV_VrimObjectUtilsRhinestones6.h"

namespace rhinestone_layout_test {

namespace {

// The even layout writes its counts back into this context, so tests keep it in a named variable
// and read it after the call.
CDV_VrimStoneRunContext OutlineContext(const CDV_VrimRhinestoneSettings& s)
{
    return CDV_VrimStoneRunContext::ForSet(s, CDV_VrimStoneSets::kOutline);
}

// A regular polygon of `sides` corners whose perimeter is `perimeter`, centred on (cx, cy).
CDV_VrimStoneRun Polygon(int sides, double perimeter, double cx, double cy)
{
    // A chord of a circle is 2 x radius x sin(pi / sides), solved here for the radius. The
    // perimeter is thus measured along the straight sides, and neighbouring corners lie exactly
    // perimeter / sides apart. The first corner is not repeated at the end; the closed flag
    // supplies the last side.
    const double side = perimeter / sides;
    const double radius = side / (2.0 * std::sin(M_PI / sides));
    CDV_VrimStoneRun run;
    run.closed = true;
    for (int i = 0; i < sides; ++i)
    {
        const double a = 2.0 * M_PI * i / sides;
        run.points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    return run;
}

// The tolerance applies to x and y separately, so a match may lie anywhere in a square around the
// point. Stones are boxes, hence the step to their centres before comparing.
bool HasStoneAt(const CDV_VrimStoneVector& set, double x, double y, double tolerance)
{
    for (const CDV_VrimStoneBox& box : set.Stones())
    {
        const CDV_Point c = StoneCentre(box);
        if (std::fabs(c.x - x) <= tolerance && std::fabs(c.y - y) <= tolerance)
            return true;
    }
    return false;
}

TEST(RhinestoneLayout, DefaultOutlineMetrics)
{
    CDV_VrimStoneSets sets;
    CDV_VrimRhinestoneSettings s;
    sets.SetSettings(s);
    // Pitch is stone plus spacing: (3.2 + 2.0) / 25.4 x 96 = 19.6535 units from centre to centre.
    EXPECT_NEAR(sets.Pitch(0), 19.653543307086615, 1e-12);
    EXPECT_NEAR(sets.Diameter(0), 3.2 / 25.4 * 96.0, 1e-12);
    EXPECT_NEAR(sets.Gap(0), 2.0 / 25.4 * 96.0, 1e-12);
    EXPECT_FALSE(s.m_bFill);
    // Adjusting by half lets stones come half a gap closer.
    s.m_bAdjustSpacing = true;
    sets.SetSettings(s);
    // Only the gap used for refusing stones is halved, from 7.56 to 3.78 units. The pitch stays at
    // 19.65, so adjusting widens what is accepted without moving the nominal step.
    EXPECT_NEAR(sets.Gap(0), 1.0 / 25.4 * 96.0, 1e-12);
    EXPECT_NEAR(sets.Pitch(0), 19.653543307086615, 1e-12);
    // Outer rings keep their own same-set gap for the fill.
    s.m_nFillMode = 7;
    sets.SetSettings(s);
    EXPECT_NEAR(sets.SameSetGap(1), 96.0 * 0.1 * 0.7, 1e-12);
}

TEST(RhinestoneLayout, ClearanceRule)
{
    CDV_VrimStoneSets sets;
    sets.SetSettings(CDV_VrimRhinestoneSettings());
    const double d = sets.Diameter(0);
    const double g = sets.Gap(0);
    ASSERT_TRUE(sets.AddStone(CDV_VrimStoneSets::kOutline, nullptr, 0.0, 0.0));
    // Clearance G - 1.5 collides, G - 1.49 does not.
    EXPECT_FALSE(sets.AddStone(CDV_VrimStoneSets::kOutline, nullptr, d + g - 1.5, 0.0));
    // This stone goes on the y axis, clear of the refused position on the x axis. Its centre is
    // 12.09 + 7.56 - 1.49 = 18.16 units from the first stone, just over the limit of 18.15.
    EXPECT_TRUE(sets.AddStone(CDV_VrimStoneSets::kOutline, nullptr, 0.0, d + g - 1.49));
    // A fill stone on an outline stone is accepted; a second one on it is not.
    EXPECT_TRUE(sets.AddStone(CDV_VrimStoneSets::kFill, nullptr, 0.0, 0.0));
    EXPECT_FALSE(sets.AddStone(CDV_VrimStoneSets::kFill, nullptr, 1.0, 0.0));
    // Refused stones leave no trace: three outline attempts give two stones, and two fill attempts
    // give one.
    EXPECT_EQ(sets.Outline().Size(), 2u);
    EXPECT_EQ(sets.Fill().Size(), 1u);
}

TEST(RhinestoneLayout, ALoopOfWholePitchesClosesWithoutMismatch)
{
    CDV_VrimRhinestoneSettings s;
    CDV_VrimStoneSets sets;
    sets.SetSettings(s);
    const double p = sets.Pitch(0);
    CDV_VrimObjectUtilsRhinestones6 utils;
    CDV_VrimStoneRunContext context = OutlineContext(s);
    std::vector<CDV_VrimStoneBox> out;
    // Each side is exactly one pitch long, so the 24th step lands on the starting corner and
    // nothing is left over to spread.
    const CDV_VrimStoneRun circle = Polygon(24, 24 * p, 500.0, 500.0);
    EXPECT_NEAR(utils.LayAlongPath(sets, circle, context, out), 0.0, 1e-9);
    EXPECT_EQ(out.size(), 24u);

    // The sets are emptied so that the second layout meets no stones from before.
    sets.ClearAll();
    utils.LayPathsEvenly(sets, {circle}, context);
    ASSERT_EQ(context.counts.size(), 1u);
    EXPECT_EQ(context.counts[0], 24);
    EXPECT_EQ(sets.Outline().Size(), 24u);
}

TEST(RhinestoneLayout, CornerStonesSitOnEveryCorner)
{
    CDV_VrimRhinestoneSettings s;
    s.m_bCornerStones = true;
    s.m_bAdjustSpacing = true;
    CDV_VrimStoneSets sets;
    sets.SetSettings(s);
    CDV_VrimStoneRun square;
    square.closed = true;
    // The start is not repeated here, so the side from (0, 100) back to (0, 0) exists only through
    // the closed flag.
    square.points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    CDV_VrimObjectUtilsRhinestones6 utils;
    CDV_VrimStoneRunContext context = OutlineContext(s);
    utils.LayPathsEvenly(sets, {square}, context);
    EXPECT_TRUE(HasStoneAt(sets.Outline(), 0, 0, 1.0));
    EXPECT_TRUE(HasStoneAt(sets.Outline(), 100, 0, 1.0));
    EXPECT_TRUE(HasStoneAt(sets.Outline(), 100, 100, 1.0));
    EXPECT_TRUE(HasStoneAt(sets.Outline(), 0, 100, 1.0));
    // The square is one run, so it yields one count covering all four sides, even though corner
    // stones make each side matter separately.
    EXPECT_EQ(context.counts.size(), 1u);
    EXPECT_EQ(context.counts[0], static_cast<int64_t>(sets.Outline().Size()));
    // Six stones a side: the tighter pass closes each side first.
    EXPECT_EQ(sets.Outline().Size(), 24u);
}

// Adjust mode 1 only tightens the pitch, mode 2 only widens it.
TEST(RhinestoneLayout, AdjustModesKeepTheirDirection)
{
    for (int mode : {1, 2})
    {
        CDV_VrimRhinestoneSettings s;
        s.m_bAdjustSpacing = true;
        s.m_nAdjustMode = mode;
        CDV_VrimStoneSets sets;
        sets.SetSettings(s);
        const double p = sets.Pitch(0);
        CDV_VrimStoneRun line;
        // Half a pitch is left over on purpose. Eleven equal steps would need 18.76 units each and
        // ten would need 20.64, so the two modes have to part ways.
        line.points = {{0, 0}, {10.5 * p, 0}};
        CDV_VrimObjectUtilsRhinestones6 utils;
        CDV_VrimStoneRunContext context = OutlineContext(s);
        utils.LayPathsEvenly(sets, {line}, context);
        const auto& stones = sets.Outline().Stones();
        ASSERT_GE(stones.size(), 2u);
        // A layout at the plain pitch would satisfy both inequalities below, so at least one step
        // must really differ.
        bool changed = false;
        for (size_t i = 1; i < stones.size(); ++i)
        {
            // Subtracting neighbours relies on the set keeping its stones in the order they were
            // laid along the line.
            const double step = StoneCentre(stones[i]).x - StoneCentre(stones[i - 1]).x;
            if (mode == 1)
                EXPECT_LE(step, p + 1e-9) << i;
            else
                EXPECT_GE(step, p - 1e-9) << i;
            changed |= std::fabs(step - p) > 1e-6;
        }
        EXPECT_TRUE(changed) << mode;
    }
}

TEST(RhinestoneLayout, OutlineRowsStepByStoneAndGap)
{
    CDV_VrimRhinestoneSettings s;
    s.m_dRowSpacing = -2.0;
    s.m_nOutlineRows = 3;
    // The step takes its sign from the row spacing and its size from stone plus spacing: -(3.2 +
    // 2.0) mm is -19.65 units. Adding the signed spacing to the stone instead would give only 1.2
    // mm. The number of rows does not enter into it.
    const double step = CDV_VrimObjectUtilsRhinestones6::OutlineRowStep(s);
    EXPECT_NEAR(step, -19.65, 0.01);
    EXPECT_NEAR(2 * step, -39.3, 0.01);
    s.m_dRowSpacing = 2.0;
    EXPECT_NEAR(CDV_VrimObjectUtilsRhinestones6::OutlineRowStep(s), 19.653543307086615, 1e-9);
}

TEST(RhinestoneLayout, SplitAtCorners)
{
    CDV_VrimObjectUtilsRhinestones6 utils;
    std::vector<CDV_VrimStoneRun> pieces;
    CDV_VrimStoneRun square;
    square.closed = true;
    // This closed run does repeat its first point. The repeat must not produce a fifth, empty
    // piece, and the last piece must still run from (0, 100) to (0, 0).
    square.points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    utils.SplitAtCorners(square, pieces);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[3].points.size(), 2u);
    EXPECT_EQ(pieces[3].points[0].y, 100.0);
    EXPECT_EQ(pieces[3].points[1].y, 0.0);

    pieces.clear();
    CDV_VrimStoneRun gentle;
    // The direction changes by less than 6 degrees at each point, which counts as a curve and not
    // as a corner.
    gentle.points = {{0, 0}, {10, 0}, {20, 1}, {30, 3}, {40, 6}};
    utils.SplitAtCorners(gentle, pieces);
    EXPECT_EQ(pieces.size(), 1u);

    pieces.clear();
    CDV_VrimStoneRun shortTurn;
    // A right angle like those of the square, but with legs of 10 units instead of 100: a turn
    // between such short legs does not split the run.
    shortTurn.points = {{0, 0}, {10, 0}, {10, 10}};
    utils.SplitAtCorners(shortTurn, pieces);
    EXPECT_EQ(pieces.size(), 1u);

    pieces.clear();
    CDV_VrimStoneRun one;
    // A single point has no length to lay stones on, so it gives no piece at all.
    one.points = {{0, 0}};
    utils.SplitAtCorners(one, pieces);
    EXPECT_TRUE(pieces.empty());
}

// Tiny stones from a file are raised to the smallest size, and no layout exceeds the stone cap.
TEST(RhinestoneLayout, TinyStonesStayWithinTheCap)
{
    CDV_VrimRhinestoneSettings s;
    s.m_dStoneSize = 0.001;
    s.m_dSpacing = 0.0;
    CDV_VrimStoneSets sets;
    sets.SetSettings(s);
    EXPECT_EQ(sets.Settings().m_dStoneSize, 0.5);
    EXPECT_GE(sets.Pitch(0), 1.0);
    CDV_VrimStoneRun line;
    // The raised size of 0.5 mm gives a pitch of about 1.89 units, so this line has room for some
    // 5.3 million stones.
    line.points = {{0, 0}, {1.0e7, 0}};
    CDV_VrimObjectUtilsRhinestones6 utils;
    // The context is built from the settings held by the sets, where the size is already raised;
    // the local s still says 0.001.
    CDV_VrimStoneRunContext context = OutlineContext(sets.Settings());
    utils.LayPathsEvenly(sets, {line}, context);
    EXPECT_TRUE(sets.CapReached());
    EXPECT_EQ(sets.StoneCount(), CDV_VrimStoneSets::kMaxStones);
}

}  // namespace

namespace {

TEST(RhinestoneRings, RingDistancesStartFromTheFirstRing)
{
    CDV_VrimRhinestoneSettings s;
    const std::vector<double> d = CDV_VrimObjectUtilsRhinestones6::OuterRingDistances(s);
    const double stone = 3.2 / 25.4 * 96.0;
    ASSERT_EQ(d.size(), 6u);
    EXPECT_NEAR(d[0], 9.6 + stone, 1e-9);
    EXPECT_NEAR(d[0], 21.7, 0.01);
    for (size_t i = 1; i < d.size(); ++i)
        EXPECT_NEAR(d[i] - d[i - 1], 9.6 + stone, 1e-9) << i;
    // Six rings reach 6 x 21.69 = 130.2 units. A seventh would lie at 151.9, past the limit of
    // 144, so the list ends there.
    EXPECT_LE(d.back(), 144.0);
    EXPECT_GT(d.back() + 9.6 + stone, 144.0);
    // Growth adds (i - 1) x growth to each further step.
    s.m_dOuterGrowth = 0.1;
    const std::vector<double> g = CDV_VrimObjectUtilsRhinestones6::OuterRingDistances(s);
    ASSERT_GE(g.size(), 3u);
    // The first step is still free of growth. The second adds 0.1 x 96 = 9.6 units, making it
    // 31.29 instead of 21.69.
    EXPECT_NEAR(g[1] - g[0], 9.6 + stone, 1e-9);
    EXPECT_NEAR(g[2] - g[1], 9.6 + 9.6 + stone, 1e-9);
}

TEST(RhinestoneRings, RingCountsFallByTheStep)
{
    // The list starts with the second ring, as the first ring's own count is the argument. It
    // stops before reaching zero or less: 7 with a step of 3 gives 4 and 1, not -2.
    EXPECT_EQ(CDV_VrimObjectUtilsRhinestones6::OuterRingCounts(10, 2), (std::vector<int64_t>{8, 6, 4, 2}));
    EXPECT_EQ(CDV_VrimObjectUtilsRhinestones6::OuterRingCounts(7, 3), (std::vector<int64_t>{4, 1}));
    // A step of 0 would never count down to an end, so it gives an empty list.
    EXPECT_TRUE(CDV_VrimObjectUtilsRhinestones6::OuterRingCounts(10, 0).empty());
}

TEST(RhinestoneRings, RingStonesAtThePitch)
{
    CDV_VrimRhinestoneSettings s;
    s.m_bFill = true;
    s.m_nFillMode = 7;
    // With fill adjusting off the stones stand at the given pitch, so their centres can be
    // compared to 1e-9.
    s.m_bFillAdjustSpacing = false;
    CDV_VrimStoneSets sets;
    sets.SetSettings(s);
    CDV_VrimStoneRun line;
    line.points = {{0, 0}, {100, 0}};
    CDV_VrimObjectUtilsRhinestones6 utils;
    // An even ring: a stone on the start and every 20 units (the last one within a unit of 100).
    utils.LayRingStones(sets, {line}, 2, 20.0);
    ASSERT_EQ(sets.Fill().Size(), 6u);
    EXPECT_NEAR(StoneCentre(sets.Fill().Stones()[1]).x, 20.0, 1e-9);
    EXPECT_NEAR(StoneCentre(sets.Fill().Stones()[5]).x, 100.0, 1e-9);
    // An odd ring starts a row gap along.
    sets.ClearAll();
    CDV_VrimStoneRun far;
    far.points = {{0, 500}, {100, 500}};
    utils.LayRingStones(sets, {far}, 1, 20.0);
    ASSERT_GE(sets.Fill().Size(), 1u);
    EXPECT_NEAR(StoneCentre(sets.Fill().Stones()[0]).x, 9.6, 1e-9);
    // A pitch above half the length lays nothing.
    sets.ClearAll();
    // Half the length is 50 units, so a pitch of 60 is refused even though a stone at each end
    // would fit.
    utils.LayRingStones(sets, {line}, 0, 60.0);
    EXPECT_EQ(sets.Fill().Size(), 0u);
}

}  // namespace

}  // namespace rhinestone_layout_test
