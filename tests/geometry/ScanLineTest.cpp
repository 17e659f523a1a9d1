// The scan-line classes: ramp lines, pixel run lines, bit lines, coverage steps, coverage
// intervals and the line raster.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DumpTestHelpers.h"
#include "geometry/internal/AlphaLigne.h"
#include "geometry/internal/CoverageLigne.h"
#include "geometry/internal/IntLigne.h"
#include "geometry/internal/LineRaster.h"
#include "geometry/internal/LinearLigne.h"
#include "geometry/internal/MaskLigne.h"
#include "geometry/internal/PixelBuffer.h"
#include "support/TestSupport.h"

namespace scan_line_test {

namespace {

using dumptest::DumpText;

struct RunSpec
{
    double start, end, startValue, endValue;
};

// The count is checked with ASSERT so that the loop cannot read past the runs. A failure leaves
// only this helper, and the calling test goes on.
void ExpectRuns(const LinearLigne& line, const std::vector<RunSpec>& expected)
{
    ASSERT_EQ(line.RunCount(), static_cast<int>(expected.size())) << DumpText(line);
    for (size_t i = 0; i < expected.size(); i++) {
        const LinearRun& r = line.Run(static_cast<int>(i));
        EXPECT_DOUBLE_EQ(r.start, expected[i].start) << "run " << i;
        EXPECT_DOUBLE_EQ(r.end, expected[i].end) << "run " << i;
        EXPECT_NEAR(r.startValue, expected[i].startValue, 1e-12) << "run " << i;
        EXPECT_NEAR(r.endValue, expected[i].endValue, 1e-12) << "run " << i;
    }
}

// The expected positions are cast to int, so they must be whole pixels: a fraction would be cut
// off without notice.
void ExpectRuns(const IntLigne& line, const std::vector<RunSpec>& expected)
{
    ASSERT_EQ(line.RunCount(), static_cast<int>(expected.size())) << DumpText(line);
    for (size_t i = 0; i < expected.size(); i++) {
        const IntRun& r = line.Run(static_cast<int>(i));
        EXPECT_EQ(r.start, static_cast<int>(expected[i].start)) << "run " << i;
        EXPECT_EQ(r.end, static_cast<int>(expected[i].end)) << "run " << i;
        EXPECT_NEAR(r.startValue, expected[i].startValue, 1e-12) << "run " << i;
        EXPECT_NEAR(r.endValue, expected[i].endValue, 1e-12) << "run " << i;
    }
}

} // namespace

// ---- LinearLigne ----

TEST(LinearLigneTest, OverlappingRampsSweepToSums)
{
    LinearLigne line;
    // The first argument is a border to start searching from, or -1 for none. After it come the
    // start position and value, then the end position and value.
    EXPECT_GE(line.AddRamp(-1, 0, 1, 4, 1), 0);
    EXPECT_GE(line.AddRamp(-1, 2, 1, 6, 1), 0);
    line.Sweep();
    ExpectRuns(line, {{0, 2, 1, 1}, {2, 4, 2, 2}, {4, 6, 1, 1}});
}

TEST(LinearLigneTest, RisingRampKeepsItsSlope)
{
    LinearLigne line;
    line.AddRamp(-1, 0, 0, 2, 1);
    line.Sweep();
    ExpectRuns(line, {{0, 2, 0, 1}});
    // The value rises by 1 over a length of 2, hence 0.5. A ramp of zero length is refused with
    // -1, as no slope could be formed for it.
    EXPECT_DOUBLE_EQ(line.Run(0).slope, 0.5);
    EXPECT_EQ(line.AddRamp(-1, 3, 0, 3, 1), -1);
}

TEST(LinearLigneTest, EndBordersPrecedeStartBordersAtOnePosition)
{
    // A hint may change where the search for the place begins but not the resulting order, so the
    // same borders are added with and without hints and pass the same checks.
    for (bool useHint : {false, true}) {
        LinearLigne line;
        const int firstEnd = line.AddRamp(-1, 0, 1, 2, 1);
        line.AddRamp(useHint ? firstEnd : -1, 2, 1, 4, 1);
        line.AddRampEndFirst(useHint ? firstEnd : -1, 1, 1, 2, 1, 0);
        line.AddRamp(useHint ? 0 : -1, 2, 1, 3, 1);
        // Walk the ordered list: positions never decrease, and at position 2 no end border
        // follows a start border.
        double last = -1;
        bool startSeenAt2 = false;
        int visited = 0;
        for (int i = line.OrderedFirst(); i >= 0; i = line.Border(i).next) {
            const LinearBord& b = line.Border(i);
            EXPECT_GE(b.position, last);
            last = b.position;
            if (b.position == 2) {
                if (b.start)
                    startSeenAt2 = true;
                else
                    EXPECT_FALSE(startSeenAt2) << "hint " << useHint;
            }
            visited++;
        }
        // Reaching every border through the links shows that no insertion dropped part of the
        // list.
        EXPECT_EQ(visited, line.BorderCount());
    }
}

TEST(LinearLigneTest, CombineOperationsTable)
{
    LinearLigne a;
    a.AddRunBetween(0, 4, 1, 1);
    LinearLigne b;
    b.AddRunBetween(2, 6, 2, 2);
    // On the overlap 2..4 the values are 1 and 2. Operation 0 gives their sum 3, operation 1 gives
    // 2 = 1 x 2, operation 2 gives 1 - 2 = -1 and operation 3 leaves the overlap out. Where only b
    // has a run, operations 1 and 2 give nothing.
    const std::vector<std::vector<RunSpec>> expected = {
        {{0, 2, 1, 1}, {2, 4, 3, 3}, {4, 6, 2, 2}},
        {{2, 4, 2, 2}},
        {{0, 2, 1, 1}, {2, 4, -1, -1}},
        {{0, 2, 1, 1}, {4, 6, 2, 2}},
    };
    for (int op = 0; op < 4; op++) {
        SCOPED_TRACE(op);
        LinearLigne result;
        result.Combine(a, b, op);
        ExpectRuns(result, expected[static_cast<size_t>(op)]);
    }
    LinearLigne empty;
    LinearLigne result;
    // With an empty line, operation 1 has no overlap to keep, while operation 3 returns the other
    // line unchanged. The result object is reused, and each call replaces its runs.
    result.Combine(a, empty, 1);
    EXPECT_EQ(result.RunCount(), 0);
    result.Combine(empty, b, 3);
    ExpectRuns(result, {{2, 6, 2, 2}});
}

TEST(LinearLigneTest, CapRaiseSplitAndRunsAbove)
{
    LinearLigne source;
    // The source rises from 0 to 2 over 0..4, so it reaches the level 1 at x = 2. Each cut in the
    // next checks falls there.
    source.AddRunBetween(0, 4, 0, 2);
    LinearLigne capped;
    // With true, the part above the level is held flat at 1. With false, in the second call, that
    // part is dropped.
    capped.CapAt(source, true, 1);
    ExpectRuns(capped, {{0, 2, 0, 1}, {2, 4, 1, 1}});
    capped.CapAt(source, false, 1);
    ExpectRuns(capped, {{0, 2, 0, 1}});
    LinearLigne raised;
    raised.RaiseTo(source, true, 1);
    ExpectRuns(raised, {{0, 2, 1, 1}, {2, 4, 1, 2}});

    LinearLigne split;
    split.CopyRuns(source);
    LinearLigne upper;
    // The line itself keeps the part below the level and the part above moves into upper. The call
    // changes the line in place, so it works on a copy of the source.
    split.SplitAt(1, &upper);
    ExpectRuns(split, {{0, 2, 0, 1}});
    ExpectRuns(upper, {{2, 4, 1, 2}});

    LinearLigne twoRuns;
    twoRuns.AddRunBetween(0, 2, 2, 2);
    twoRuns.AddRunBetween(2, 3, 2, 0);
    LinearLigne above;
    // The second run falls from 2 to 0 over 2..3 and passes 1 at x = 2.5. The answer marks where
    // the line is above the level with a flat 1, and the two touching runs come out as one.
    above.RunsAbove(twoRuns, 1);
    ExpectRuns(above, {{0, 2.5, 1, 1}});
}

TEST(LinearLigneTest, DumpFormat)
{
    // Under a locale with a decimal comma the dump must still print points, or its text would
    // depend on the user's settings.
    vrimtest::ScopedCommaLocale comma;
    LinearLigne line;
    line.AddRamp(-1, 0, 1, 2, 1);
    line.Sweep();
    EXPECT_EQ(DumpText(line), "2 : \n(0.000000 1.000000 0.000000 1) (2.000000 1.000000 0.000000 0) \n"
                              "1 : \n(0.000000 1.000000 -> 2.000000 1.000000) \n");
}

// ---- IntLigne ----

TEST(IntLigneTest, RampsSweepToSums)
{
    IntLigne line;
    line.AddRamp(0, 4, 1, 1);
    line.AddRamp(2, 6, 1, 1);
    line.Sweep();
    ExpectRuns(line, {{0, 2, 1, 1}, {2, 4, 2, 2}, {4, 6, 1, 1}});
    // A run that starts and ends on the same pixel is empty and refused with -1.
    EXPECT_EQ(line.AddRun(3, 3, 1, 1), -1);
}

TEST(IntLigneTest, FromLinearCutsAtPixelBoundaries)
{
    struct Case
    {
        std::vector<RunSpec> linear;
        std::vector<RunSpec> expected;
    };
    // Pixel 0 is covered from 0.5 to 1 and gets 0.5, pixels 1 and 2 are full, and pixel 3 gets
    // 0.25. In the second case two pieces inside one pixel add up: 0.25 + 0.25 = 0.5. The third
    // starts and ends on pixel borders and stays one run.
    const Case cases[] = {
        {{{0.5, 3.25, 1, 1}}, {{0, 1, 0.5, 0.5}, {1, 3, 1, 1}, {3, 4, 0.25, 0.25}}},
        {{{0.25, 0.5, 1, 1}, {0.5, 0.75, 1, 1}}, {{0, 1, 0.5, 0.5}}},
        {{{1, 3, 1, 1}}, {{1, 3, 1, 1}}},
    };
    for (const Case& c : cases) {
        LinearLigne linear;
        for (const RunSpec& r : c.linear)
            linear.AddRunBetween(r.start, r.end, r.startValue, r.endValue);
        IntLigne line;
        line.FromLinear(linear);
        ExpectRuns(line, c.expected);
    }
}

TEST(IntLigneTest, FromMasks)
{
    // Cells of 0.25 make four to a pixel, so the span 1..2 fills all cells of pixel 1 and gives
    // the value 1.
    MaskLigne full(0, 8, 0.25);
    full.AddEdge(true, 1.0, 2.0);
    IntLigne line;
    line.FromMask(full);
    ExpectRuns(line, {{1, 2, 1, 1}});

    MaskLigne l0(0, 8, 0.25), l1(0, 8, 0.25), l2(0, 8, 0.25), l3(0, 8, 0.25);
    for (MaskLigne* l : {&l0, &l1, &l2, &l3})
        l->AddEdge(false, 0.1, 0.4); // cells 0 and 1 partial
    const MaskLigne* lines[] = {&l0, &l1, &l2, &l3};
    // Two of the four cells in pixel 0 are marked in every line, 8 of 16 in all, which gives 0.5.
    // A partly covered cell counts in full here, as the span itself is only 0.3 wide. The runs
    // left from FromMask are replaced.
    line.FromMasks(4, lines);
    ExpectRuns(line, {{0, 1, 0.5, 0.5}});
}

TEST(IntLigneTest, CombineAndDump)
{
    vrimtest::ScopedCommaLocale comma;
    IntLigne a, b, result;
    a.AddRun(0, 4, 1, 1);
    b.AddRun(2, 6, 0.5, 0.5);
    // Operation 2 subtracts on the overlap, 1 - 0.5 = 0.5, and drops b's tail 4..6. Operation 1
    // multiplies instead and keeps the overlap alone.
    result.Combine(a, b, 2);
    ExpectRuns(result, {{0, 2, 1, 1}, {2, 4, 0.5, 0.5}});
    result.Combine(a, b, 1);
    ExpectRuns(result, {{2, 4, 0.5, 0.5}});
    EXPECT_EQ(DumpText(result), "1 : \n(2 0.500000 -> 4 0.500000) \n");
}

TEST(IntLigneTest, PaintsRunsIntoARow)
{
    IntLigne line;
    line.AddRun(1, 3, 1, 1);
    // Of this run only pixel 5 lies in the row of six. The paint has to stop at the row's end.
    line.AddRun(5, 9, 1, 1); // past the row's end
    PixelBuffer buffer(6, 1);
    buffer.Fill(0);
    SolidPaint paint;
    paint.packed = 0xFF000000u;
    line.Paint(buffer.Row(0, 0, 6), paint);
    const uint32_t expected[] = {0, 0xFF000000u, 0xFF000000u, 0, 0, 0xFF000000u};
    for (int x = 0; x < 6; x++)
        EXPECT_EQ(buffer.PixelAt(x, 0), expected[x]) << x;
}

// ---- MaskLigne ----

TEST(MaskLigneTest, SpansMarkCells)
{
    struct Case
    {
        bool full;
        double x0, x1;
        uint32_t fullWord, partialWord;
    };
    // The leftmost cell is the highest bit of a word. The span 1..2 marks cells 4 to 7, giving
    // 0x0F000000, and 2..8 marks cells 8 to 31. The span 0.1..0.2 fills no cell, so it sets the
    // partial bit of cell 0 even when a full span is asked for.
    const Case cases[] = {
        {true, 1.0, 2.0, 0x0F000000u, 0},
        {false, 1.0, 2.0, 0, 0x0F000000u},
        {true, 0.1, 0.2, 0, 0x80000000u},
        {false, 0.1, 0.2, 0, 0x80000000u},
        {true, 2.0, 8.0, 0x00FFFFFFu, 0},
        {true, 20.0, 30.0, 0, 0}, // right of the line
    };
    for (const Case& c : cases) {
        MaskLigne line(0, 16, 0.25);
        line.Clear();
        line.AddEdge(c.full, c.x0, c.x1);
        line.AddEdge(c.full, c.x0, c.x1); // twice gives the same bits
        // 16 pixels of four cells are 64 cells, which is two words of 32 bits.
        ASSERT_EQ(line.WordCount(), 2);
        EXPECT_EQ(line.FullWord(0), c.fullWord) << c.x0;
        EXPECT_EQ(line.PartialWord(0), c.partialWord) << c.x0;
        EXPECT_EQ(line.FullWord(1), 0u) << c.x0;
        EXPECT_EQ(line.PartialWord(1), 0u) << c.x0;
    }
    MaskLigne line(0, 16, 0.25);
    line.Clear();
    line.AddEdge(true, 20.0, 30.0);
    // The touched range is not cut to the line: it reaches 30 although the line ends at 16 and no
    // bit was set.
    EXPECT_EQ(line.TouchedEnd(), 30);
    EXPECT_EQ(DumpText(line), " 00000000 00000000\n 00000000 00000000\n\n");
}

// ---- AlphaLigne ----

TEST(AlphaLigneTest, SharesOfALongPiece)
{
    AlphaLigne line(0, 10);
    // The last argument is the height gained per pixel of x, here 1 over a width of 3.
    line.AddEdge(0.5, 0.0, 3.5, 1.0, 1.0 / 3.0);
    line.SortSteps();
    // Each step is the change in coverage from the pixel before. In pixel 0 the edge rises 1/6
    // over half a pixel, which leaves an area of 1/6 x 1/4 = 1/24. Pixel 1 has coverage 1/6 + 1/6
    // = 1/3, so its step is 1/3 - 1/24 = 7/24. All steps add up to the edge's height of 1.
    const double expected[] = {1.0 / 24, 7.0 / 24, 1.0 / 3, 7.0 / 24, 1.0 / 24};
    ASSERT_EQ(line.StepCount(), 5);
    double total = 0;
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(line.Step(i).x, i);
        EXPECT_NEAR(line.Step(i).value, expected[i], 1e-12);
        total += line.Step(i).value;
    }
    EXPECT_NEAR(total, 1.0, 1e-12);

    AlphaLigne clipped(2, 10);
    clipped.AddEdge(0.5, 0.0, 3.5, 1.0, 1.0 / 3.0);
    // The line starts at x = 2, so the shares of pixels 0 and 1 go into the left value: 1/24 +
    // 7/24 = 1/3. Adding pixel 2's own step of 1/3 gives the coverage of 2/3 checked next.
    EXPECT_NEAR(clipped.LeftValue(), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(clipped.CoverageAt(2), 2.0 / 3.0, 1e-12);
    ASSERT_EQ(clipped.StepCount(), 3);
}

TEST(AlphaLigneTest, SmallCases)
{
    AlphaLigne line(0, 10);
    line.AddEdge(1.0, 0.5, 3.0, 0.5, 1.0); // horizontal: nothing
    EXPECT_EQ(line.StepCount(), 0);
    EXPECT_DOUBLE_EQ(line.LeftValue(), 0.0);
    // The edge stays inside pixel 2 and its mean x is 2.5, so half of its height counts there. The
    // other half comes at pixel 3, from where the coverage is complete.
    line.AddEdge(2.25, 0.0, 2.75, 1.0, 2.0);
    line.SortSteps();
    ASSERT_EQ(line.StepCount(), 2);
    EXPECT_EQ(line.Step(0).x, 2);
    EXPECT_DOUBLE_EQ(line.Step(0).value, 0.5);
    EXPECT_EQ(line.Step(1).x, 3);
    EXPECT_DOUBLE_EQ(line.Step(1).value, 0.5);

    AlphaLigne left(5, 10);
    // An edge wholly left of the line makes no step, but its full height of 0.75 must still count
    // for every pixel to its right.
    left.AddEdge(1.0, 0.0, 2.0, 0.75, 0.75);
    EXPECT_EQ(left.StepCount(), 0);
    EXPECT_DOUBLE_EQ(left.LeftValue(), 0.75);

    AlphaLigne right(0, 3);
    // The edge runs on to x = 6.5 while the line ends at 3, so no step may be stored at 3 or
    // beyond.
    right.AddEdge(0.5, 0.0, 6.5, 1.0, 1.0 / 6.0);
    for (int i = 0; i < right.StepCount(); i++)
        EXPECT_LT(right.Step(i).x, 3);
}

TEST(AlphaLigneTest, PaintsCoverageAndDumps)
{
    vrimtest::ScopedCommaLocale comma;
    AlphaLigne line(0, 4);
    line.AddEdge(1.0, 0.0, 1.0, 1.0, 0.0); // left side of a unit square at x 1..2
    // Going up reverses the sign, so this edge takes away from pixel 2 on what the first one added
    // at pixel 1. Only the pixel between them stays covered.
    line.AddEdge(2.0, 1.0, 2.0, 0.0, 0.0); // right side, going up
    line.SortSteps();
    PixelBuffer buffer(4, 1);
    buffer.Fill(0);
    SolidPaint paint;
    paint.packed = 0xFF000000u;
    line.Paint(buffer.Row(0, 0, 4), paint);
    EXPECT_EQ(buffer.PixelAt(0, 0), 0u);
    EXPECT_EQ(buffer.PixelAt(1, 0), 0xFF000000u);
    EXPECT_EQ(buffer.PixelAt(2, 0), 0u);
    // Each vertical edge on a pixel border stores its whole height at its own pixel and a zero
    // step at the next. The zero steps are kept, which makes four.
    EXPECT_EQ(DumpText(line), "4 steps\n(1 1.000000) (2 0.000000) (2 -1.000000) (3 0.000000) \n");
}

// ---- CoverageLigne ----

TEST(CoverageLigneTest, SweepJoinsTouchingIntervals)
{
    struct Case
    {
        std::vector<std::pair<double, double>> intervals;
        double tolerance;
        std::vector<std::pair<double, double>> runs;
    };
    // A gap of 0.00005 is closed even with tolerance 0, while a gap of 0.5 closes only when the
    // tolerance is as large as the gap. The last case is added out of order and comes back sorted.
    const Case cases[] = {
        {{{0, 2}, {2, 5}}, 0, {{0, 5}}},
        {{{0, 1}, {1.00005, 2}}, 0, {{0, 2}}},
        {{{0, 1}, {1.5, 2}}, 0, {{0, 1}, {1.5, 2}}},
        {{{0, 1}, {1.5, 2}}, 0.5, {{0, 2}}},
        {{{3, 4}, {0, 1}}, 0, {{0, 1}, {3, 4}}},
    };
    for (const Case& c : cases) {
        CoverageLigne line;
        for (const auto& i : c.intervals)
            EXPECT_GE(line.AddInterval(i.first, i.second), 0);
        line.Sweep(c.tolerance);
        ASSERT_EQ(line.RunCount(), static_cast<int>(c.runs.size())) << DumpText(line);
        for (size_t k = 0; k < c.runs.size(); k++) {
            EXPECT_DOUBLE_EQ(line.Run(static_cast<int>(k)).start, c.runs[k].first);
            EXPECT_DOUBLE_EQ(line.Run(static_cast<int>(k)).end, c.runs[k].second);
        }
    }
    CoverageLigne line;
    // An interval without length is refused with -1 and not stored.
    EXPECT_EQ(line.AddInterval(2, 2), -1);
}

TEST(CoverageLigneTest, CombineTableAndDump)
{
    vrimtest::ScopedCommaLocale comma;
    CoverageLigne a, b;
    a.AddInterval(0, 4);
    // The intervals become runs only through Sweep, so both lines are swept before they are
    // combined.
    a.Sweep(0);
    b.AddInterval(2, 6);
    b.Sweep(0);
    // Intervals carry no values, so the operations differ from those of LinearLigne. Operations 0
    // and 3 both give the union 0..6, 1 gives the overlap, and 2 leaves the whole of a, overlap
    // included.
    const char* expected[] = {
        "1 : \n(0.000000 -> 6.000000) \n",
        "1 : \n(2.000000 -> 4.000000) \n",
        "1 : \n(0.000000 -> 4.000000) \n",
        "1 : \n(0.000000 -> 6.000000) \n",
    };
    for (int op = 0; op < 4; op++) {
        CoverageLigne result;
        result.Combine(a, b, op, 0);
        EXPECT_EQ(DumpText(result), expected[op]) << op;
    }
}

// ---- LineRaster ----

TEST(LineRasterTest, Geometry)
{
    // Ten rows of four sub-rows make 40 lines, each 1/4 high.
    LineRaster raster(0, 10, 1, 4);
    EXPECT_EQ(raster.LineCount(), 40);
    EXPECT_EQ(raster.EndSubRow(), 40);
    // An untouched raster has its first touched line at the end and its touched end at 0. A loop
    // from first to end then runs zero times.
    EXPECT_EQ(raster.TouchedFirst(), 40); // empty
    EXPECT_EQ(raster.TouchedEnd(), 0);
    EXPECT_DOUBLE_EQ(raster.SubRowHeight(), 0.25);

    // An empty row range and zero sub-rows are both raised to one, so there is at least one line
    // to work with.
    LineRaster single(5, 5, 0, 0);
    EXPECT_EQ(single.End(), 6);
    EXPECT_EQ(single.LineCount(), 1);

    // Sub-rows count from start, whatever start is.
    LineRaster offset(7, 9, 1, 2);
    EXPECT_EQ(offset.LineCount(), 4);
    EXPECT_EQ(offset.FirstSubRow(), 0);
    EXPECT_EQ(offset.EndSubRow(), 4);
    // The touched range is half-open: 1 is the first sub-row in it and 3 is the one after the
    // last. Clear puts the first back to the end, which is 4 here.
    offset.Touch(1, 3);
    EXPECT_EQ(offset.TouchedFirst(), 1);
    EXPECT_EQ(offset.TouchedEnd(), 3);
    offset.Clear();
    EXPECT_EQ(offset.TouchedFirst(), 4);
}

TEST(LineRasterTest, CapAllCapsAtTheSubRowHeight)
{
    LineRaster raster(0, 1, 1, 2);
    ASSERT_EQ(raster.LineCount(), 2);
    // The ramp rises from 0 to 2 over 0..4 and reaches the sub-row height of 0.5 at x = 1, where
    // the expected run is split.
    raster.Line(0)->AddRamp(-1, 0, 0, 4, 2);
    // Capping works on runs, so the ramps have to be swept first. With each sub-row held to 0.5,
    // the two of one row add up to 1 at most.
    raster.SweepAll();
    raster.CapAll();
    ExpectRuns(*raster.Line(0), {{0, 1, 0, 0.5}, {1, 4, 0.5, 0.5}});
    EXPECT_EQ(raster.Line(1)->RunCount(), 0);
}

}  // namespace scan_line_test
