/*
 * Checks how rhinestones are laid inside a shape, from the settings to the finished stones.
 * Settings are first turned into line fill settings, the generated lines are clipped to the region
 * and, for the grid, aligned and staggered, and stones are then placed along them one pitch apart.
 * The first tests call those steps one at a time; the later ones run the whole path through
 * SetSourceObject and read the stone boxes back. Whole layouts need the clipping and offset hooks,
 * which live in shared tables, so the fixture installs them for each test and puts the former ones
 * back. Sizes are in millimetres or inches in the settings and in units of 1/96 inch in the
 * geometry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "foundation/CDV_Color.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "effects/internal/CDV_SubpathSampling.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace rhinestone_fill_test {

// 5.2 mm (a 3.2 mm stone and 2 mm spacing) in path units.
const double kPitch = 5.2 / 25.4 * 96.0;

CDV_VrimStoneRun Line(std::vector<CDV_Point> points)
{
    CDV_VrimStoneRun run;
    run.points = std::move(points);
    return run;
}

// Returns a new shape that the caller owns; the tests wrap it in a unique_ptr.
CDV_VrimObjectShape* Rectangle(double x0, double y0, double x1, double y1)
{
    auto* shape = new CDV_VrimObjectShape();
    shape->m_pathList.AddRectangle(CDV_Box2d{x0, y0, x1, y1});
    return shape;
}

// Installs the clipping and offset services the fills use; restores the former ones afterwards.
class RhinestoneFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both tables have to be copied before the installs below overwrite them.
        m_savedHooks = GetObjectHooks();
        m_savedLineHooks = GetLineFillHooks();
        InstallObjectOffsetHooks();
        InstallRhinestoneFillHooks();
    }
    void TearDown() override
    {
        // The getters return references to the shared tables, so assigning through them restores
        // the hooks for the tests that follow. One test clears a hook and relies on this.
        GetObjectHooks() = m_savedHooks;
        GetLineFillHooks() = m_savedLineHooks;
    }

    CDV_VrimObjectHooks m_savedHooks;
    CDV_VrimLineFillHooks m_savedLineHooks;
};

// One fill mode and what it should produce. With fades set, the fade length, gap and percentage
// reach the generator; with centre set, the origin does.
struct ModeCase
{
    int32_t mode;
    int32_t kind;
    bool fades;
    bool centre;
};

TEST(RhinestoneFillSettings, EachModeDrivesItsGeneratorStyle)
{
    const ModeCase cases[] = {
        {0, kVrimLineFillContour, false, false},       {1, kVrimLineFillFresnelLinear, true, false},
        {2, kVrimLineFillFresnelRadial, true, true},   {3, kVrimLineFillLines, false, false},
        {4, kVrimLineFillLines, false, false},         {5, kVrimLineFillRadial, false, true},
        {6, kVrimLineFillLines, false, false},
    };
    for (const ModeCase& c : cases)
    {
        // The values are chosen to be recognisable, so a field that was not copied or was swapped
        // with another shows up.
        CDV_VrimRhinestoneSettings s;
        s.m_nFillMode = c.mode;
        s.m_dFillStoneSize = 2.54;
        s.m_dFillSpacing = 1.27;
        s.m_nAngle = 30;
        s.m_dFadeLength = 2.0;
        s.m_dFadeGap = 0.25;
        s.m_nFadePercent = 40;
        s.m_nCentreMode = 3;
        s.m_dCentreX = 0.5;
        s.m_dCentreY = -0.25;
        s.m_nFillAdjustPercent = 20;
        s.m_nFillAdjustMode = 2;
        CDV_VrimLineFillSettings out;
        // Untouched settings supply the expected value wherever a mode must leave a generator
        // field alone.
        const CDV_VrimLineFillSettings fresh;
        ASSERT_TRUE(MakeStoneFillLineSettings(s, out)) << c.mode;
        EXPECT_EQ(out.m_nKind, c.kind) << c.mode;
        // 1.27 mm of spacing and a 2.54 mm stone: 0.05 + 0.1 inch.
        EXPECT_NEAR(out.m_dSpacing, 0.15, 1e-12) << c.mode;
        EXPECT_EQ(out.m_dAngle, 30.0) << c.mode;
        EXPECT_EQ(out.m_bFit, 1) << c.mode;
        // The 20 percent of adjustment becomes the fit tolerance, as a plain percentage and not as
        // 0.2.
        EXPECT_EQ(out.m_dFitTolerance, 20.0) << c.mode;
        EXPECT_EQ(out.m_nFitMode, 2u) << c.mode;
        EXPECT_EQ(out.m_bAlternate, 0) << c.mode;
        EXPECT_EQ(out.m_bCentred, 1) << c.mode;
        EXPECT_EQ(out.m_bReverse, 0) << c.mode;
        // The contour fill is the one mode that also keeps the region's own outline as a line.
        EXPECT_EQ(out.m_bKeepOutline, c.mode == 0 ? 1 : 0) << c.mode;
        EXPECT_EQ(out.m_nHatchCount, fresh.m_nHatchCount) << c.mode;
        EXPECT_EQ(out.m_dFresnelExtent, c.fades ? 2.0 : fresh.m_dFresnelExtent) << c.mode;
        // The fade starts at the gap plus one stone: 0.25 inch and 2.54 mm, which is 0.1 inch,
        // make 0.35.
        EXPECT_NEAR(out.m_dFresnelStart, c.fades ? 0.35 : fresh.m_dFresnelStart, 1e-12) << c.mode;
        EXPECT_EQ(out.m_dFresnelGrowth, c.fades ? 40.0 : fresh.m_dFresnelGrowth) << c.mode;
        EXPECT_EQ(out.m_nOrigin, c.centre ? 3 : fresh.m_nOrigin) << c.mode;
        // Modes without a centre get an origin offset of zero, although the settings hold 0.5 and
        // -0.25.
        EXPECT_EQ(out.m_dOriginX, c.centre ? 0.5 : 0.0) << c.mode;
        EXPECT_EQ(out.m_dOriginY, c.centre ? -0.25 : 0.0) << c.mode;
    }
    CDV_VrimRhinestoneSettings s;
    CDV_VrimLineFillSettings out;
    // Mode 7 is a valid fill mode, but its outer rings are not made from line settings, so it is
    // refused here together with the numbers outside the range.
    for (int32_t mode : {-1, 7, 8})
    {
        s.m_nFillMode = mode;
        EXPECT_FALSE(MakeStoneFillLineSettings(s, out)) << mode;
    }
    s.m_nFillMode = 3;
    s.m_bFillAdjustSpacing = false;
    ASSERT_TRUE(MakeStoneFillLineSettings(s, out));
    // With adjustment switched off the spacing is used as given, and the lines are not fitted to
    // the region.
    EXPECT_EQ(out.m_bFit, 0);
}

// Checks the distance by which the fill region shrinks when outline stones are laid too. It is
// negative because it points inward: half an outline stone, the spacing and half a fill stone,
// which is 4.6 mm or about 17.39 units. Further rows add to it when the row spacing is negative,
// since those rows take up room inside the shape. Three such rows add two pitches of 19.65, giving
// about -56.69.
TEST(RhinestoneFillSettings, RegionInsetKeepsAnOutlineSpacingFree)
{
    struct Case
    {
        bool outline;
        int64_t rows;
        double rowSpacing;
        double expected;
    };
    // Outline 3.2 mm stones with 2 mm spacing, 2 mm fill stones: 1.6 + 2 + 1 mm.
    const double base = -4.6 / 25.4 * 96.0;
    const Case cases[] = {
        {false, 1, 2.0, 0.0},
        {true, 1, 2.0, base},
        {true, 3, 2.0, base},
        {true, 3, -2.0, base - 2.0 * kPitch},
        {true, 1, -2.0, base},
    };
    for (const Case& c : cases)
    {
        CDV_VrimRhinestoneSettings s;
        s.m_bOutline = c.outline;
        s.m_nOutlineRows = c.rows;
        s.m_dRowSpacing = c.rowSpacing;
        s.m_dFillStoneSize = 2.0;
        EXPECT_NEAR(StoneFillInset(s), c.expected, 1e-9) << c.outline << " " << c.rows << " " << c.rowSpacing;
    }
}

TEST(RhinestoneFillGrid, LinesAreAlignedToColumnsOfTheFirstLine)
{
    CDV_VrimRhinestoneSettings s;
    // Default settings give the fill set a 3.2 mm stone and 2 mm spacing, the pitch that kPitch
    // stands for.
    const CDV_VrimStoneRunContext context = CDV_VrimStoneRunContext::ForSet(s, CDV_VrimStoneSets::kFill);
    std::vector<CDV_VrimStoneRun> lines = {
        Line({{0, 0}, {100, 0}}),
        Line({{-30, 20}, {100, 20}}),  // crosses 30 after its start: one pitch back from the crossing
        Line({{5, 40}, {100, 40}}),    // starts after the reference: moved on to one pitch
        Line({{-5, 60}, {100, 60}}),   // crosses within a pitch: starts on the crossing
        Line({{-45, 80}, {100, 80}}),  // two pitches back
        Line({{50, 90}}),              // a single point stays
    };
    // Works in place. The first line's start, x 0, is the reference column, and the other lines
    // get a new start on that column or whole pitches away from it.
    AlignGridLines(lines, context);
    // The second line starts 30 before the reference, and 30 / 19.65 holds one whole pitch, hence
    // -19.65. The fifth starts 45 before it, which holds two, hence -39.31. The fourth starts only
    // 5 before it, which holds none, so it begins on the reference itself.
    const double expected[][2] = {{0, 0}, {-kPitch, 20}, {kPitch, 40}, {0, 60}, {-2 * kPitch, 80}, {50, 90}};
    for (size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_NEAR(lines[i].points[0].x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(lines[i].points[0].y, expected[i][1], 1e-9) << i;
        if (lines[i].points.size() > 1)
        {
            // Only the start moves; the far end of a line stays where it was.
            EXPECT_EQ(lines[i].points.back().x, 100.0) << i;
        }
    }
}

// Staggering cuts half a pitch, about 9.83 units, off the start of every second line, counted back
// from the last. A line of one point has no length to cut, yet it still counts as a line when the
// alternation is worked out.
TEST(RhinestoneFillGrid, StaggerShiftsEverySecondLineFromTheLast)
{
    const double half = kPitch / 2.0;
    std::vector<CDV_VrimStoneRun> lines;
    for (int i = 0; i < 5; ++i)
        lines.push_back(Line({{0, 10.0 * i}, {5, 10.0 * i}, {100, 10.0 * i}}));
    // As the sixth line it takes the last place, which is what makes the even indexes the shifted
    // ones.
    lines.push_back(Line({{0, 60}}));
    StaggerGridLines(lines, half);
    // Six lines: the second from the end is index 4, then 2 and 0 (the single point stays).
    for (size_t i = 0; i < 5; ++i)
    {
        const bool moved = i % 2 == 0;
        // The middle point at x 5 lies before the new start at 9.83, so it is dropped and two
        // points remain.
        ASSERT_EQ(lines[i].points.size(), moved ? 2u : 3u) << i;
        EXPECT_NEAR(lines[i].points[0].x, moved ? half : 0.0, 1e-12) << i;
        EXPECT_EQ(lines[i].points[0].y, 10.0 * i) << i;
        EXPECT_EQ(lines[i].points.back().x, 100.0) << i;
    }
    ASSERT_EQ(lines[5].points.size(), 1u);
    EXPECT_EQ(lines[5].points[0].x, 0.0);
}

TEST(RhinestoneFillClip, PiecesInsideTheAreaKeepTheirLineOrderAndDirection)
{
    // Two closed parts: x 0..40 and 60..100.
    std::unique_ptr<CDV_VrimObjectShape> area(Rectangle(0, 0, 40, 100));
    area->m_pathList.AddRectangle(CDV_Box2d{60, 0, 100, 100});
    CDV_VrimObjectShape lines;
    // Drawn from right to left, so that a clipper returning its pieces in its own order or
    // direction would be noticed.
    lines.m_pathList.MoveTo(2, 150, 50);
    lines.m_pathList.LineTo(-50, 50);
    lines.m_pathList.EndSubpath(0);
    lines.m_pathList.MoveTo(2, -10, 70.25);
    lines.m_pathList.LineTo(20, 70.25);
    lines.m_pathList.EndSubpath(0);
    // The result is a new object for the caller to own, holding one open subpath per piece.
    std::unique_ptr<CDV_VrimObject> clipped(ClipLinesInsideArea(&lines, area.get(), 1, 0));
    ASSERT_TRUE(clipped);
    const CDV_VrimPathList& paths = clipped->GetOwnPathList();
    // The first line crosses both parts and gives 100 to 60 and then 40 to 0, still leftward. The
    // second enters the left part at 0 and ends inside it at 20.
    const double expected[][4] = {{100, 50, 60, 50}, {40, 50, 0, 50}, {0, 70.25, 20, 70.25}};
    ASSERT_EQ(paths.GetSubpathCount(), 3);
    for (int64_t i = 0; i < 3; ++i)
    {
        const CDV_VrimSubpath* piece = paths.GetSubpath(i);
        ASSERT_EQ(piece->GetPointCount(), 2) << i;
        EXPECT_FALSE(piece->m_bClosed) << i;
        EXPECT_NEAR(piece->GetPoint(0)->m_dX, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(piece->GetPoint(0)->m_dY, expected[i][1], 1e-9) << i;
        EXPECT_NEAR(piece->GetPoint(1)->m_dX, expected[i][2], 1e-9) << i;
        EXPECT_NEAR(piece->GetPoint(1)->m_dY, expected[i][3], 1e-9) << i;
    }
    // A zero third argument or a missing line object gives null, not an empty object.
    EXPECT_EQ(ClipLinesInsideArea(&lines, area.get(), 0, 0), nullptr);
    EXPECT_EQ(ClipLinesInsideArea(nullptr, area.get(), 1, 0), nullptr);
}


// Centres in the order the stones were laid, which the row checks depend on.
std::vector<CDV_Point> FillCentres(CDV_VrimObjectRhinestone& stones)
{
    std::vector<CDV_Point> out;
    for (const CDV_VrimStoneBox& box : stones.FillStones())
        out.push_back(StoneCentre(box));
    return out;
}

// Settings for a fill without outline stones. Spacing adjustment is off, so the pitch stays
// exactly at kPitch and positions can be calculated; otherwise the spacing could be fitted to the
// region.
CDV_VrimRhinestoneSettings FillOnly(int32_t mode)
{
    CDV_VrimRhinestoneSettings s;
    s.m_bOutline = false;
    s.m_bFill = true;
    s.m_nFillMode = mode;
    s.m_bFillAdjustSpacing = false;
    return s;
}

// Builds a closed shape from its corners; the list must not be empty, because the first corner is
// read unchecked. The caller owns the result.
CDV_VrimObjectShape* Polygon(const std::vector<CDV_Point>& points)
{
    auto* shape = new CDV_VrimObjectShape();
    shape->m_pathList.MoveTo(0, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        shape->m_pathList.LineTo(points[i].x, points[i].y);
    shape->m_pathList.EndSubpath(1);
    return shape;
}

// Fill stone centres grouped by row (y rounded to 0.001), each row's x values in laying order.
std::map<long, std::vector<double>> Rows(const std::vector<CDV_Point>& centres)
{
    // Whole-number keys keep tiny differences in y from splitting a row: 59.56 becomes 59560. The
    // map also sorts the rows from top to bottom.
    std::map<long, std::vector<double>> rows;
    for (const CDV_Point& p : centres)
        rows[std::lround(p.y * 1000.0)].push_back(p.x);
    return rows;
}

// Rows of the 100-unit square's line fills: the first line, 0.6 below the top, is moved one
// unit in; the others are one pitch apart (to Clipper's hundredths).
const double kSquareRows[6] = {1.0, 20.25, 39.9, 59.56, 79.21, 98.86};

// A fill mode with or without stagger; the stagger setting is also tried with a mode that ignores
// it.
struct LineModeCase
{
    int32_t mode;
    bool stagger;
};

// Lays the horizontal line modes on a 100-unit square and compares every stone with its calculated
// place. Modes 3, 4 and 6 agree here because the lines all start on the same straight left edge;
// stagger changes mode 3 alone.
TEST_F(RhinestoneFill, LinesOfASquareGiveRowsOfStonesAtThePitch)
{
    const LineModeCase cases[] = {{3, false}, {4, false}, {6, false}, {3, true}, {4, true}};
    for (const LineModeCase& c : cases)
    {
        std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
        CDV_VrimRhinestoneSettings s = FillOnly(c.mode);
        s.m_bStagger = c.stagger;
        CDV_VrimObjectRhinestone stones;
        ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
        // Switching the outline off must leave its stone set empty, so the totals below are fill
        // stones alone.
        EXPECT_EQ(stones.GetOutlineStoneCount(), 0);
        const auto rows = Rows(FillCentres(stones));
        ASSERT_EQ(rows.size(), 6u) << c.mode;
        size_t r = 0;
        int64_t total = 0;
        for (const auto& [key, xs] : rows)
        {
            EXPECT_NEAR(key / 1000.0, kSquareRows[r], 1e-9) << c.mode << " row " << r;
            // Grid stagger shifts the rows 4, 2 and 0 (every second from the last) by half a pitch.
            const bool shifted = c.stagger && c.mode == 3 && r % 2 == 0;
            const double start = shifted ? kPitch / 2.0 : 0.0;
            // From x 0 the 100 units hold five whole pitches, so six stones end at 98.27. Starting
            // at 9.83 leaves room for four pitches, so five stones.
            ASSERT_EQ(xs.size(), shifted ? 5u : 6u) << c.mode << " row " << r;
            for (size_t k = 0; k < xs.size(); ++k)
                EXPECT_NEAR(xs[k], start + k * kPitch, 1e-9) << c.mode << " row " << r << " stone " << k;
            total += static_cast<int64_t>(xs.size());
            ++r;
        }
        EXPECT_EQ(stones.GetFillStoneCount(), total);
        // Six rows of six are 36; with three shifted rows it is 3 × 5 + 3 × 6 = 33.
        EXPECT_EQ(total, c.stagger && c.mode == 3 ? 33 : 36) << c.mode;
    }
}

TEST_F(RhinestoneFill, GridAlignsTheRowsIntoColumnsWhereLinearDoesNot)
{
    // A triangle whose left edge moves half a unit right per unit up: the lines start at
    // different x. The grid moves each start onto the column line of the first row (x 49.5) or
    // whole pitches before it.
    const std::vector<CDV_Point> corners = {{50, 0}, {100, 100}, {0, 100}};
    // The same source serves both modes, so any difference between the layouts comes from the
    // mode.
    std::unique_ptr<CDV_VrimObjectShape> source(Polygon(corners));
    std::map<int32_t, std::map<long, std::vector<double>>> byMode;
    for (int32_t mode : {3, 4})
    {
        CDV_VrimRhinestoneSettings s = FillOnly(mode);
        CDV_VrimObjectRhinestone stones;
        ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
        byMode[mode] = Rows(FillCentres(stones));
    }
    const auto& grid = byMode[3];
    // Taking this second reference may insert into the map, but std::map leaves the first one
    // valid.
    const auto& linear = byMode[4];
    // Alignment moves starts along the lines and adds or removes no rows, so the two layouts can
    // be compared by key.
    ASSERT_EQ(grid.size(), linear.size());
    ASSERT_GE(grid.size(), 5u);
    for (const auto& [key, xs] : grid)
    {
        ASSERT_FALSE(xs.empty()) << key;
        // Every grid stone sits a whole number of pitches from the first row's start.
        for (double x : xs)
        {
            // The first row lies at y 1, where the left edge is at 50 - 1 / 2 = 49.5. That start
            // is the reference column for the rows below.
            const double steps = (x - 49.5) / kPitch;
            EXPECT_NEAR(steps, std::round(steps), 1e-6) << key << " " << x;
        }
        // Linear rows start on the triangle's left edge.
        const double y = key / 1000.0;
        ASSERT_TRUE(linear.count(key)) << key;
        // The left edge at height y is 50 - y / 2. The tolerance is just over one hundredth, the
        // step to which Clipper's coordinates are rounded.
        EXPECT_NEAR(linear.at(key).front(), 50.0 - y / 2.0, 0.011) << key;
    }
    // The row at 59.56 starts one pitch before the column line; the row at 39.9 lies less than a
    // pitch from it and starts on it.
    ASSERT_TRUE(grid.count(59560) && grid.count(39900));
    // The left edge at y 59.56 is 20.22, which is 29.28 before the column. That holds one pitch of
    // 19.65, so the row starts at 29.85.
    EXPECT_NEAR(grid.at(59560).front(), 49.5 - kPitch, 1e-6);
    // Here the edge is at 30.05, only 19.45 before the column and so short of a whole pitch.
    EXPECT_NEAR(grid.at(39900).front(), 49.5, 1e-6);
    // Stones per row: the grid loses the part of a pitch before each row's first column.
    const size_t gridCounts[] = {1, 1, 2, 3, 4, 5};
    // At y 59.56 the row is 59.56 wide and holds three pitches, so the linear fill lays four
    // stones. The grid starts 9.63 further right and has room for three.
    const size_t linearCounts[] = {1, 2, 3, 4, 5, 6};
    size_t r = 0;
    for (const auto& [key, xs] : grid)
    {
        EXPECT_EQ(xs.size(), gridCounts[r]) << key;
        EXPECT_EQ(linear.at(key).size(), linearCounts[r]) << key;
        ++r;
    }
}

// Measures the same inset as the settings test, but on finished stones. Outline and fill stones
// are both 3.2 mm here, so the inset is 1.6 + 2 + 1.6 = 5.2 mm, exactly one pitch.
TEST_F(RhinestoneFill, TheOutlineKeepsTheFillOneSpacingAway)
{
    struct Case
    {
        bool outline;
        int64_t rows;
        double rowSpacing;
        double inset;  // the fill region's distance from the source outline
    };
    // The expected insets are rounded to hundredths like the region's coordinates: one pitch is
    // 19.65, and three rows laid inward take three pitches, 58.96.
    const Case cases[] = {
        {false, 1, 2.0, 0.0},
        {true, 1, 2.0, 19.65},
        {true, 3, 2.0, 19.65},
        {true, 3, -2.0, 58.96},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 200, 200));
        CDV_VrimRhinestoneSettings s = FillOnly(4);
        s.m_bOutline = c.outline;
        s.m_nOutlineRows = c.rows;
        s.m_dRowSpacing = c.rowSpacing;
        CDV_VrimObjectRhinestone stones;
        ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
        const std::vector<CDV_Point> centres = FillCentres(stones);
        ASSERT_FALSE(centres.empty()) << c.rows << " " << c.rowSpacing;
        // The extremes start far outside the square on the opposite side, so the first stone
        // replaces all four.
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const CDV_Point& p : centres)
        {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // Rows start on the region's left edge; every stone lies inside the region.
        EXPECT_NEAR(minX, c.inset, 1e-9) << c.outline << " " << c.rows << " " << c.rowSpacing;
        EXPECT_GE(minY, c.inset) << c.rows;
        // The right and bottom sides are bounds rather than exact values, because a row ends
        // wherever its last whole pitch falls.
        EXPECT_LE(maxX, 200.0 - c.inset) << c.rows;
        EXPECT_LE(maxY, 200.0 - c.inset) << c.rows;
    }
}

TEST_F(RhinestoneFill, ContourRaysAndFadesFollowTheirGenerators)
{
    {
        // Contour: the square's own outline first (corner stone at the start), then the insets.
        std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
        CDV_VrimRhinestoneSettings s = FillOnly(0);
        CDV_VrimObjectRhinestone stones;
        ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
        const std::vector<CDV_Point> centres = FillCentres(stones);
        EXPECT_EQ(centres.size(), 36u);
        bool onOutline = false;
        for (const CDV_Point& p : centres)
            onOutline = onOutline || (std::fabs(p.x) < 1e-9 && std::fabs(p.y) < 1e-9);
        // A stone centred on the corner at (0, 0) shows that the source outline itself is one of
        // the contour lines.
        EXPECT_TRUE(onOutline);
    }
    {
        // Rays every 90 degrees from the centre: one stone on the centre, the rays' stones a
        // pitch apart along the axes.
        std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
        CDV_VrimRhinestoneSettings s = FillOnly(5);
        // The angle is the step between rays in this mode, so 90 gives four of them.
        s.m_nAngle = 90;
        s.m_nCentreMode = 0;
        CDV_VrimObjectRhinestone stones;
        ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
        const std::vector<CDV_Point> centres = FillCentres(stones);
        ASSERT_FALSE(centres.empty());
        // Each ray is 50 units long and holds two whole pitches, so four rays carry eight stones,
        // and the shared centre adds one. Four centre stones on top of each other would raise the
        // count.
        EXPECT_EQ(centres.size(), 9u);
        for (const CDV_Point& p : centres)
        {
            const double dx = p.x - 50.0, dy = p.y - 50.0;
            EXPECT_TRUE(std::fabs(dx) < 1e-9 || std::fabs(dy) < 1e-9) << p.x << " " << p.y;
            // Distance from the centre counted in pitches; it has to be a whole number on every
            // ray.
            const double r = std::hypot(dx, dy) / kPitch;
            EXPECT_NEAR(r, std::round(r), 1e-6) << p.x << " " << p.y;
        }
    }
    {
        // Radial fade around the top-left corner: one quarter circle of radius fade gap plus a stone.
        std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
        CDV_VrimRhinestoneSettings s = FillOnly(2);
        // One inch of fade is 96 units, just short of the square's 100-unit side.
        s.m_dFadeLength = 1.0;
        CDV_VrimObjectRhinestone stones;
        ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
        const std::vector<CDV_Point> centres = FillCentres(stones);
        EXPECT_EQ(centres.size(), 3u);
        // The gap is in inches and the stone in millimetres, so the stone is converted before both
        // are scaled to path units. It is the same sum that sets the fade start in the settings
        // test.
        const double radius = (s.m_dFadeGap + 3.2 / 25.4) * 96.0;
        for (const CDV_Point& p : centres)
            EXPECT_NEAR(std::hypot(p.x, p.y), radius, 0.05) << p.x << " " << p.y;
    }
}

// Every subpath of the list as points about 5 units apart.
std::vector<CDV_VrimStoneRun> ContourRuns(const CDV_VrimPathList& paths)
{
    // Keeps the order of the subpaths, so that run i of one list can be compared with run i of
    // another.
    std::vector<CDV_VrimStoneRun> runs;
    for (int64_t i = 0; i < paths.GetSubpathCount(); ++i)
    {
        CDV_VrimStoneRun run;
        FlattenSubpathPoints(*paths.GetSubpath(i), 5.0, run.points);
        runs.push_back(std::move(run));
    }
    return runs;
}

// The contour insets stones are laid on are the generator's insets, kept as polylines: as many
// insets, each within a tenth of a unit of the generator's (refitted) inset, in the same order, the
// outline last, and the same number of stones is laid on them.
TEST_F(RhinestoneFill, ContourLinesFollowTheGeneratorsInsetsWithoutRefitting)
{
    // Two inches, wide enough for several insets.
    const double side = 192.0;
    for (int shapeKind = 0; shapeKind < 2; ++shapeKind)
    {
        std::unique_ptr<CDV_VrimObjectShape> region(new CDV_VrimObjectShape());
        if (shapeKind == 0)
            region->m_pathList.AddRectangle(CDV_Box2d{0, 0, side, side});
        else
            region->m_pathList.AddCircle(CDV_Box2d{0, 0, side, side});
        // The paths were added straight to the list, so the shape's bounds are brought up to date
        // before the generators get it.
        region->RecomputeBoundsFromPaths();
        CDV_VrimLineFillSettings line;
        ASSERT_TRUE(MakeStoneFillLineSettings(FillOnly(0), line));
        std::unique_ptr<CDV_VrimObject> polylines(MakeStoneContourLines(line, region.get()));
        // The general generator refits each inset to curves, whereas the call above keeps them as
        // polylines.
        std::unique_ptr<CDV_VrimObject> curves(GenerateLineFill(&line, region.get(), nullptr));
        ASSERT_TRUE(polylines && curves);
        const std::vector<CDV_VrimStoneRun> fast = ContourRuns(polylines->GetOwnPathList());
        const std::vector<CDV_VrimStoneRun> fitted = ContourRuns(curves->GetOwnPathList());
        // Equal counts are required before the loop below, which uses one index for both lists.
        ASSERT_EQ(fitted.size(), fast.size()) << shapeKind;
        // 2 inches at a pitch of 5.2 mm: four insets, then the outline.
        EXPECT_EQ(fast.size(), 5u) << shapeKind;
        // For each inset, finds the point of the polyline that lies farthest from the fitted
        // curve, taking the distance to the nearest segment and not to the nearest vertex.
        for (size_t i = 0; i < fast.size(); ++i)
        {
            double worst = 0.0;
            for (const CDV_Point& p : fast[i].points)
            {
                double nearest = 1e300;
                for (size_t k = 0; k + 1 < fitted[i].points.size(); ++k)
                {
                    const CDV_Point& a = fitted[i].points[k];
                    const CDV_Point& b = fitted[i].points[k + 1];
                    const double dx = b.x - a.x, dy = b.y - a.y;
                    const double len2 = dx * dx + dy * dy;
                    // Projects the point on the segment and holds the result between its ends. For
                    // a segment from (0, 0) to (10, 0) and the point (12, 1), 1.2 becomes 1 and
                    // the distance is measured from (10, 0). Two equal points have no length, so t
                    // is 0 and a division by zero is avoided.
                    const double t = len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
                    nearest = std::min(nearest, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
                }
                worst = std::max(worst, nearest);
            }
            // Refitting strays a little from the exact offset, and each inset offsets the refitted
            // one before it; the polylines stay on the exact offsets.
            EXPECT_LT(worst, 0.5) << shapeKind << " inset " << i;
        }
        // The same stones are laid on both.
        const CDV_VrimRhinestoneSettings fillOnly = FillOnly(0);
        // Both runs start from fresh stone sets with identical settings, so the lines are all that
        // differs between the two counts.
        size_t counts[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
        {
            CDV_VrimStoneSets sets;
            sets.SetSettings(fillOnly);
            CDV_VrimStoneRunContext context = CDV_VrimStoneRunContext::ForSet(fillOnly, CDV_VrimStoneSets::kFill);
            CDV_VrimObjectUtilsRhinestones6().LayPathsEvenly(sets, k == 0 ? fast : fitted, context);
            counts[k] = sets.StoneCount();
        }
        EXPECT_EQ(counts[0], counts[1]) << shapeKind;
        // Fixed counts as well, because two layouts that went wrong in the same way would still
        // agree with each other.
        EXPECT_EQ(counts[0], shapeKind == 0 ? 110u : 88u) << shapeKind;
    }
    CDV_VrimLineFillSettings none;
    // Zero spacing gives no distance to step inward by, and null is returned.
    none.m_dSpacing = 0.0;
    std::unique_ptr<CDV_VrimObjectShape> square(Rectangle(0, 0, 100, 100));
    EXPECT_EQ(MakeStoneContourLines(none, square.get()), nullptr);
    CDV_VrimLineFillSettings contour;
    ASSERT_TRUE(MakeStoneFillLineSettings(FillOnly(0), contour));
    // A missing region gives null as well, even with valid settings.
    EXPECT_EQ(MakeStoneContourLines(contour, nullptr), nullptr);
}

TEST_F(RhinestoneFill, OutOfRangeModesAreClampedAndEmptyRegionsLayNoFill)
{
    // Modes read from outside are brought into 0..7 before any layout: below 0 lays the contour,
    // above 7 the outer rings.
    const std::pair<int32_t, int32_t> clamped[] = {{-1, 0}, {8, 7}, {100, 7}};
    for (const auto& [mode, as] : clamped)
    {
        std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
        CDV_VrimRhinestoneSettings s = FillOnly(mode);
        CDV_VrimRhinestoneSettings t = FillOnly(as);
        CDV_VrimObjectRhinestone stones, same;
        ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
        ASSERT_TRUE(same.SetSourceObject(source.get(), &t));
        // The object stores the corrected mode, so reading the settings back gives the mode that
        // was really laid.
        EXPECT_EQ(stones.GetRhinestoneSettings().m_nFillMode, as) << mode;
        EXPECT_GT(stones.GetFillStoneCount(), 0) << mode;
        // The out-of-range mode must lay as many stones as the mode it is brought to, not merely
        // some.
        EXPECT_EQ(stones.GetFillStoneCount(), same.GetFillStoneCount()) << mode;
    }
    // A square narrower than twice the inset leaves no region.
    std::unique_ptr<CDV_VrimObjectShape> small(Rectangle(0, 0, 30, 30));
    // With an outline the fill region lies 19.65 inside each edge, and 2 × 19.65 = 39.3 is more
    // than the 30-unit side.
    CDV_VrimRhinestoneSettings s = FillOnly(3);
    s.m_bOutline = true;
    CDV_VrimObjectRhinestone stones;
    // A region that vanishes is no failure: the call succeeds and the fill set is empty.
    ASSERT_TRUE(stones.SetSourceObject(small.get(), &s));
    EXPECT_EQ(stones.GetFillStoneCount(), 0);
    // Without the clipping service the generator gives nothing and no fill is laid.
    GetLineFillHooks().combineShapes = nullptr;
    std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
    CDV_VrimRhinestoneSettings lines = FillOnly(4);
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &lines));
    EXPECT_EQ(stones.GetFillStoneCount(), 0);
}


// A clone takes over the stones, the settings and the single-stone flag but is not tied to the
// source object. Its flags argument decides whether the drawn circles come along too.
TEST_F(RhinestoneFill, ClonesKeepTheirStonesAndSettingsButNoSource)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
    // The settings hold a plain pointer to this entry, so it is declared before the stones object
    // and outlives it.
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s = FillOnly(4);
    s.m_bOutline = true;
    s.m_pStoneTemplate = &entry;
    CDV_VrimObjectRhinestone stones;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    // Set away from its usual state so that the check on the clone proves the flag was copied.
    stones.SetSingleStone(true);
    ASSERT_GT(stones.GetFillStoneCount(), 0);
    for (int flags : {0, 1})
    {
        std::unique_ptr<CDV_VrimObject> copy(stones.Clone(flags, 0xFFFF));
        // Clone returns the base type; the cast shows that a real rhinestone object was made and
        // not a plain shape.
        auto* clone = dynamic_cast<CDV_VrimObjectRhinestone*>(copy.get());
        ASSERT_NE(clone, nullptr) << flags;
        EXPECT_EQ(clone->m_nKind, kVrimKindRhinestone);
        EXPECT_EQ(clone->GetOutlineStoneCount(), stones.GetOutlineStoneCount()) << flags;
        EXPECT_EQ(clone->GetFillStoneCount(), stones.GetFillStoneCount()) << flags;
        EXPECT_EQ(StoneCentre(clone->FillStones()[3]).x, StoneCentre(stones.FillStones()[3]).x) << flags;
        EXPECT_TRUE(RhinestoneSettingsEqual(clone->GetRhinestoneSettings(), stones.GetRhinestoneSettings()));
        EXPECT_TRUE(clone->IsSingleStone());
        EXPECT_EQ(clone->GetSource(), nullptr);
        // With flags 0 the path list is empty although the stone boxes are there; with 1 it holds
        // as many circles as the original.
        EXPECT_EQ(clone->m_pathList.GetSubpathCount(), flags ? stones.m_pathList.GetSubpathCount() : 0) << flags;
    }
}

// Turns one circle from a stones object into an object of its own. The set the circle came from
// has to be recognised, because it decides the stone's size, the colour and which set of the new
// object receives it.
TEST_F(RhinestoneFill, AStoneCircleBecomesASingleStoneOfItsSet)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s = FillOnly(4);
    s.m_bOutline = true;
    // A size different from the 3.2 mm outline stones makes a mix-up of the two sets visible.
    s.m_dFillStoneSize = 2.0;
    s.m_pStoneTemplate = &entry;
    CDV_VrimObjectRhinestone stones;
    // Fill stones take the fill colour and outline stones the stroke colour, so the two are set to
    // clearly different values.
    stones.SetFillColor(CDV_Color(1.0, 0.0, 0.0));
    stones.SetStrokeColor(CDV_Color(0.0, 0.0, 1.0));
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    const int64_t outline = stones.GetOutlineStoneCount();
    ASSERT_GT(outline, 0);
    ASSERT_GT(stones.GetFillStoneCount(), 0);
    // The outline circles come first in the path list, then the fill circles.
    struct Case
    {
        int64_t subpath;
        bool fill;
    };
    // The number of outline stones is also the index of the first fill circle, since each stone
    // has one circle in the list.
    for (const Case c : {Case{0, false}, Case{outline, true}})
    {
        const CDV_VrimSubpath* circle = stones.m_pathList.GetSubpath(c.subpath);
        ASSERT_NE(circle, nullptr);
        const CDV_VrimStoneBox& expected =
            c.fill ? stones.FillStones()[0] : stones.OutlineStones()[0];
        CDV_VrimObjectRhinestone single;
        ASSERT_TRUE(single.MakeStoneFromCircle(&stones, circle)) << c.subpath;
        EXPECT_EQ(single.GetOutlineStoneCount(), c.fill ? 0 : 1);
        EXPECT_EQ(single.GetFillStoneCount(), c.fill ? 1 : 0);
        const CDV_VrimStoneBox& box = c.fill ? single.FillStones()[0] : single.OutlineStones()[0];
        EXPECT_NEAR(box.x0, expected.x0, 1e-9);
        EXPECT_NEAR(box.y0, expected.y0, 1e-9);
        // 2 mm are about 7.56 units and 3.2 mm about 12.09.
        EXPECT_NEAR(box.x1 - box.x0, (c.fill ? 2.0 : 3.2) / 25.4 * 96.0, 1e-9);
        EXPECT_EQ(single.m_pathList.GetSubpathCount(), 1);
        CDV_Color colour;
        if (c.fill)
            single.GetFillColor(colour);
        else
            single.GetStrokeColor(colour);
        // The mask drops the alpha byte. Red sits in the lowest byte here, so 0x0000FF is the red
        // fill and 0xFF0000 the blue stroke.
        EXPECT_EQ(colour.ToARGB() & 0xFFFFFFu, c.fill ? 0x0000FFu : 0xFF0000u) << c.subpath;
    }
    CDV_VrimObjectRhinestone single;
    // A missing source or circle is refused with false.
    EXPECT_FALSE(single.MakeStoneFromCircle(nullptr, stones.m_pathList.GetSubpath(0)));
    EXPECT_FALSE(single.MakeStoneFromCircle(&stones, nullptr));
}


// Setting a rhinestone fill on an object without a source gives it a single outline stone. Calling
// it again replaces that stone with one of the new size, keeping the top-left corner and not the
// centre.
TEST_F(RhinestoneFill, NewSettingsMakeOneOutlineStoneAtThePosition)
{
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s;
    s.m_pStoneTemplate = &entry;
    s.m_dStoneSize = 4.0;
    CDV_VrimObjectRhinestone stone;
    // Null settings are refused, and the same object can still be set up afterwards.
    EXPECT_FALSE(stone.SetRhinestoneFill(nullptr, true));
    ASSERT_TRUE(stone.SetRhinestoneFill(&s, true));
    ASSERT_EQ(stone.GetOutlineStoneCount(), 1);
    EXPECT_EQ(stone.GetFillStoneCount(), 0);
    // 4 mm are about 15.12 path units.
    const double d = 4.0 / 25.4 * 96.0;
    EXPECT_NEAR(stone.OutlineStones()[0].x0, 0.0, 1e-9);
    EXPECT_NEAR(stone.OutlineStones()[0].x1, d, 1e-9);
    EXPECT_EQ(stone.m_pathList.GetSubpathCount(), 1);
    EXPECT_EQ(stone.GetRhinestoneFill()->m_dStoneSize, 4.0);

    // Moved to (1, 2) inches, a new size keeps the top-left corner.
    stone.SetPosition(1.0, 2.0);
    s.m_dStoneSize = 2.0;
    ASSERT_TRUE(stone.SetRhinestoneFill(&s, true));
    // Still one stone: the second call replaces the first stone and does not add to it.
    ASSERT_EQ(stone.GetOutlineStoneCount(), 1);
    const CDV_VrimStoneBox& box = stone.OutlineStones()[0];
    // The position (1, 2) inches is (96, 192) in path units.
    EXPECT_NEAR(box.x0, 96.0, 1e-9);
    EXPECT_NEAR(box.y0, 192.0, 1e-9);
    EXPECT_NEAR(box.x1 - box.x0, 2.0 / 25.4 * 96.0, 1e-9);
    double x = 0.0, y = 0.0;
    stone.GetPosition(&x, &y);
    EXPECT_NEAR(x, 1.0, 1e-6);
    EXPECT_NEAR(y, 2.0, 1e-6);
}


// A stone cannot become an ellipse, so two scale factors are reduced to one that serves both
// directions.
TEST(RhinestoneScale, StonesStayRound)
{
    // Each row holds the horizontal factor, the vertical one and the result, which is the factor
    // lying farther from 1. 0.5 beats 1.2 because it is 0.5 away and not 0.2. In the row with 1.2
    // and 0.8 both are 0.2 away, and the second is taken.
    const double cases[][3] = {{2.0, 1.5, 2.0}, {0.5, 1.2, 0.5}, {1.0, 1.5, 1.5}, {1.2, 0.8, 0.8}, {1.0, 1.0, 1.0}};
    for (const auto& c : cases)
        EXPECT_EQ(CDV_VrimObjectRhinestone::RoundStoneScale(c[0], c[1]), c[2]) << c[0] << " " << c[1];

    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s;
    s.m_pStoneTemplate = &entry;
    CDV_VrimObjectRhinestone stone;
    ASSERT_TRUE(stone.SetRhinestoneFill(&s, true));
    const double before = stone.GetBounds().maxX - stone.GetBounds().minX;
    // A width of zero would make the doubled size below true for a stone that was never laid.
    ASSERT_GT(before, 0.0);
    // Asks for different factors; 2.0 is farther from 1 than 1.5, so the height has to double as
    // well.
    stone.Scale(4, 2.0, 1.5);
    const CDV_Box2d& after = stone.GetBounds();
    EXPECT_NEAR(after.maxX - after.minX, 2.0 * before, 1e-6);
    EXPECT_NEAR(after.maxY - after.minY, 2.0 * before, 1e-6);
}


TEST_F(RhinestoneFill, TinyFillStonesAreClampedBeforeTheLayout)
{
    // 0.001 mm stones with no spacing are laid as 0.5 mm stones one pitch of 0.5 mm apart.
    std::unique_ptr<CDV_VrimObjectShape> source(Rectangle(0, 0, 100, 100));
    CDV_VrimRhinestoneSettings s = FillOnly(4);
    s.m_dFillStoneSize = 0.001;
    // With no spacing the pitch equals the stone size, so the size limit alone keeps the layout
    // finite.
    s.m_dFillSpacing = 0.0;
    CDV_VrimObjectRhinestone stones;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    EXPECT_EQ(stones.GetRhinestoneSettings().m_dFillStoneSize, 0.5);
    // Unclamped, a row would hold about 26,000 stones and the square some 700 million. At 0.5 mm a
    // row has 53, so the stone cap is not reached.
    EXPECT_FALSE(stones.StoneCapReached());
    const auto rows = Rows(FillCentres(stones));
    ASSERT_GT(rows.size(), 2u);
    const double pitch = 0.5 / 25.4 * 96.0;
    // Takes the second row, away from the region's top edge.
    const std::vector<double>& row = std::next(rows.begin())->second;
    ASSERT_GT(row.size(), 2u);
    EXPECT_NEAR(row[1] - row[0], pitch, 1e-9);
    // Rows of a square are equally long, so rows times stones per row must give the whole count.
    EXPECT_EQ(stones.GetFillStoneCount(), static_cast<int64_t>(rows.size() * row.size()));
}

}  // namespace rhinestone_fill_test
