// Scanning shapes into the scan-line classes, the line raster, and painting shapes into a
// pixel buffer.
#include "ShapeTestHelpers.h"

#include "geometry/internal/AlphaLigne.h"
#include "geometry/internal/CoverageLigne.h"
#include "geometry/internal/LineRaster.h"
#include "geometry/internal/LinearLigne.h"
#include "geometry/internal/MaskLigne.h"
#include "geometry/internal/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace shape_raster_test {

using namespace shapetest;

namespace {

// The value of a swept ramp line at x: the run containing x (0 when none).
double LineValue(const LinearLigne& line, double x)
{
    // Both ends of a run count as inside, so at a border shared by two runs the earlier one gives
    // the value. Within a run the value is interpolated: for a run over [0, 1] falling from 1 to
    // 0, x = 0.25 gives 1 + 0.25 * (0 - 1) / 1 = 0.75.
    for (int i = 0; i < line.RunCount(); i++) {
        const LinearRun& r = line.Run(i);
        if (x >= r.start && x <= r.end)
            return r.startValue + (x - r.start) * (r.endValue - r.startValue) / (r.end - r.start);
    }
    return 0.0;
}

// The right triangle (0,0), (0,2), (2,2): inside where 0 <= x <= y <= 2.
void Triangle(Shape& shape) { AddRing(shape, {{0, 0}, {0, 2}, {2, 2}}); }

// Starts a scan of the shape and brings it to `top` without recording.
struct Scan
{
    // The member initializers of pos and cur run before this body, so the start call gets defined
    // values and may overwrite them. Both are passed by reference and carry the state of the scan
    // from one call to the next, which is why the tests hand in scan.pos and scan.cur for each
    // further band.
    Scan(Shape& s, bool q, double top, double step) : shape(s), quick(q)
    {
        if (quick) {
            shape.StartQuickScan(pos, cur, step);
            shape.QuickScanTo(pos, cur, true, top, step);
        } else {
            shape.StartScan(pos, cur, step);
            shape.ScanTo(pos, cur, top, step);
        }
    }
    // The finish call has to match the start call, hence the stored flag. Declare the Scan after
    // its shape: locals are destroyed in reverse order, so the scan is then finished while the
    // shape still exists, also when an ASSERT leaves the test early.
    ~Scan()
    {
        if (quick)
            shape.FinishQuickScan();
        else
            shape.FinishScan();
    }
    Shape& shape;
    bool quick;
    double pos = 0.0;
    // Advances as the scan passes points, while pos holds the y of the last point passed. That y
    // can lie above the height the scan was asked for.
    int cur = 0;
};

// With full alpha and full opacity on a buffer filled with 0, the alpha of a painted pixel is its
// coverage scaled to 255, so the tests can read areas straight from the pixels.
SolidPaint OpaqueBlack()
{
    SolidPaint paint;
    paint.packed = 0xFF000000u;
    paint.opacity = 1.0;
    return paint;
}

uint8_t Alpha(const PixelBuffer& buffer, int x, int y) { return buffer.PixelAt(x, y) >> 24; }

// Every pixel's alpha, row by row.
std::vector<int> Alphas(const PixelBuffer& buffer)
{
    std::vector<int> out;
    // Row-major order: pixel (x, y) lands at index y * Width() + x. The expected lists in the
    // tests are written in this layout, four values to a row for the 4 x 4 buffers.
    for (int y = 0; y < buffer.Height(); y++)
        for (int x = 0; x < buffer.Width(); x++)
            out.push_back(Alpha(buffer, x, y));
    return out;
}

using Painter = std::function<int(PixelBuffer&, Shape&)>;

// The painter returns the result of the paint call unchanged, so a test can check it along with
// the pixels. The name goes into the failure messages, since several techniques share one loop.
struct Technique
{
    const char* name;
    Painter paint;
};

// The sampled painting is left out, because the tests looping over this list expect partly covered
// pixels to match the area. UnitSquareSetsExactlyOnePixel adds it to its own copy, for a square
// whose sides lie on pixel borders.
const std::vector<Technique>& ExactTechniques()
{
    static const std::vector<Technique> techniques = {
        {"ramps", [](PixelBuffer& b, Shape& s) { return b.PaintShape(&s, OpaqueBlack()); }},
        {"ramps quick", [](PixelBuffer& b, Shape& s) { return b.PaintShape(&s, OpaqueBlack(), true); }},
        {"steps", [](PixelBuffer& b, Shape& s) { return b.PaintShapeAlpha(&s, OpaqueBlack()); }},
        {"steps quick",
         [](PixelBuffer& b, Shape& s) { return b.PaintShapeAlpha(&s, OpaqueBlack(), true); }},
    };
    return techniques;
}

} // namespace

// ---- scans into lines ----

TEST(ShapeRaster, FloatLineHoldsTheCoveredHeight)
{
    // The quick and the plain scan must record the same heights, so both are held to one set of
    // expected values.
    for (bool quick : {false, true}) {
        Shape shape;
        Triangle(shape);
        Scan scan(shape, quick, 0.0, 1.0);
        LinearLigne top;
        LinearLigne bottom;
        if (quick) {
            // The second call continues from the state the first one left, so top must be recorded
            // before bottom. The returned value is the height reached, here the full 1.0.
            EXPECT_EQ(shape.QuickScanIntoFloatLine(scan.pos, scan.cur, &top, true, 1.0, 1.0), 1.0);
            shape.QuickScanIntoFloatLine(scan.pos, scan.cur, &bottom, false, 2.0, 1.0);
        } else {
            EXPECT_EQ(shape.ScanIntoFloatLine(scan.pos, scan.cur, &top, true, 1.0, 1.0), 1.0);
            shape.ScanIntoFloatLine(scan.pos, scan.cur, &bottom, false, 2.0, 1.0);
        }
        // The scan records borders; Sweep turns them into the runs that LineValue reads, so it has
        // to come after recording and before the first lookup.
        top.Sweep();
        bottom.Sweep();
        // Band [0, 1]: height 1 - x over [0, 1]; band [1, 2]: 1 over [0, 1], 2 - x over [1, 2].
        for (double x : {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0}) {
            // At x = 0.25 the triangle is inside from y = 0.25 down, which leaves 0.75 of the
            // first band. At x = 1.5 it starts at y = 1.5, so the first band holds nothing and the
            // second holds 0.5.
            EXPECT_NEAR(LineValue(top, x), x <= 1.0 ? 1.0 - x : 0.0, 1e-9) << quick << " " << x;
            EXPECT_NEAR(LineValue(bottom, x), x <= 1.0 ? 1.0 : 2.0 - x, 1e-9) << quick << " " << x;
        }
        EXPECT_EQ(LineValue(top, 2.5), 0.0);
    }
}

TEST(ShapeRaster, ScanningIntoALineOnlyGoesDown)
{
    Shape shape;
    Triangle(shape);
    // The target 3 lies below the lowest point of the triangle, so the scan ends with pos at that
    // point's y, 2.
    Scan scan(shape, false, 3.0, 1.0);
    ASSERT_EQ(scan.pos, 2.0); // the last point passed
    LinearLigne line;
    // A target equal to pos and one above it are both turned down: the call returns the position
    // it already had and records no border. Plain ScanTo differs here, as it can move back up.
    EXPECT_EQ(shape.ScanIntoFloatLine(scan.pos, scan.cur, &line, true, 2.0, 1.0), 2.0);
    EXPECT_EQ(shape.ScanIntoFloatLine(scan.pos, scan.cur, &line, true, 1.5, 1.0), 2.0);
    EXPECT_EQ(line.BorderCount(), 0);
}

TEST(ShapeRaster, BitLineMarksSpansFullAndPiecesPartial)
{
    for (bool quick : {false, true}) {
        Shape shape;
        Triangle(shape);
        Scan scan(shape, quick, 1.0, 0.75);
        // Cells 0.25 wide over [0, 3] make 12 cells, so cell k covers k * 0.25 to (k + 1) * 0.25.
        // The band [1, 1.75] has its lower end on a cell border, which makes the last partial cell
        // exactly number 6.
        MaskLigne line(0, 3, 0.25);
        line.Clear();
        if (quick)
            shape.QuickScanIntoBitLine(scan.pos, scan.cur, &line, 0, true, 1.75, 0.75);
        else
            shape.ScanIntoBitLine(scan.pos, scan.cur, &line, 0, true, 1.75, 0.75);
        // The span [0, 1) at the top of the band is full; the slanted edge crosses 1 .. 1.75.
        for (int k = 0; k < 12; k++) {
            // Full and partial exclude each other here: cells 0 to 3 are full, 4 to 6 partial, and
            // 7 to 11 neither, being right of the slanted edge throughout the band.
            EXPECT_EQ(line.IsFull(k), k < 4) << quick << " cell " << k;
            EXPECT_EQ(line.IsPartial(k), k >= 4 && k < 7) << quick << " cell " << k;
        }
    }
}

TEST(ShapeRaster, BitLineFillKinds)
{
    // Spans at the top of the band [1, 2] of two overlapping rectangles, the inner one turned
    // either way: which of the cells 0 .. 15 are full.
    struct Case
    {
        bool innerReversed;
        int fillKind;
        std::string full;
    };
    // The inner rectangle covers cells 4 to 11. Turned the same way, it raises the winding there
    // from 1 to 2: kind 0 leaves the area out as an even count, kinds 1 and 2 keep it. Turned the
    // other way, the winding is 1 - 1 = 0, which is outside for all three kinds.
    const std::vector<Case> cases = {
        {false, 0, "1111000000001111"}, {false, 1, "1111111111111111"},
        {false, 2, "1111111111111111"}, {true, 0, "1111000000001111"},
        {true, 1, "1111000000001111"},  {true, 2, "1111000000001111"},
    };
    for (const Case& c : cases) {
        Shape shape;
        AddRing(shape, Rect(0, 0, 4, 4));
        // Both rectangles reach beyond the band [1, 2] above and below, so no point falls inside
        // it and the edges crossing it are all vertical. Each cell is therefore full or untouched.
        AddRing(shape, c.innerReversed ? RectReversed(1, 0.5, 3, 3.5) : Rect(1, 0.5, 3, 3.5));
        Scan scan(shape, false, 1.0, 1.0);
        MaskLigne line(0, 4, 0.25);
        line.Clear();
        shape.ScanIntoBitLine(scan.pos, scan.cur, &line, c.fillKind, true, 2.0, 1.0);
        // Collecting the row in a string makes a failure show all 16 cells at once.
        std::string full;
        for (int k = 0; k < 16; k++)
            full += line.IsFull(k) ? '1' : '0';
        EXPECT_EQ(full, c.full) << c.innerReversed << " kind " << c.fillKind;
    }
    // A shape turned inside out is inside by the non-zero rule only.
    Shape shape;
    AddRing(shape, RectReversed(0, 0, 1, 4));
    Scan scan(shape, false, 1.0, 1.0);
    MaskLigne line(0, 1, 0.25);
    line.Clear();
    // The reversed rectangle has winding -1, which kind 2 does not accept as inside. Kind 1
    // accepts it in the next band, because -1 is not zero.
    shape.ScanIntoBitLine(scan.pos, scan.cur, &line, 2, true, 2.0, 1.0);
    EXPECT_FALSE(line.IsFull(0));
    line.Clear();
    // The target moves on to 3.0 because the scan already stands at 2.0 and recording goes
    // downward only. The rectangle is the same in both bands, so the fill kind is what makes the
    // difference.
    shape.ScanIntoBitLine(scan.pos, scan.cur, &line, 1, true, 3.0, 1.0);
    EXPECT_TRUE(line.IsFull(0));
}

TEST(ShapeRaster, CoverageLineHoldsThePiecesIntervals)
{
    for (bool quick : {false, true}) {
        Shape shape;
        Triangle(shape);
        Scan scan(shape, quick, 1.0, 0.5);
        CoverageLigne line;
        if (quick)
            shape.QuickScanIntoCoverageLine(scan.pos, scan.cur, &line, true, 1.5, 0.5);
        else
            shape.ScanIntoCoverageLine(scan.pos, scan.cur, &line, true, 1.5, 0.5);
        line.Sweep(0.0);
        // An ASSERT, because the lines below read run 0. The single run is the stretch the slanted
        // edge x = y crosses within the band, 1 to 1.5; the solid span [0, 1] left of it does not
        // show up as a run.
        ASSERT_EQ(line.RunCount(), 1) << quick;
        EXPECT_DOUBLE_EQ(line.Run(0).start, 1.0);
        EXPECT_DOUBLE_EQ(line.Run(0).end, 1.5);
    }
}

TEST(ShapeRaster, AlphaLineHoldsPixelAreas)
{
    for (bool quick : {false, true}) {
        Shape shape;
        Triangle(shape);
        Scan scan(shape, quick, 0.0, 1.0);
        AlphaLigne top(0, 4);
        AlphaLigne bottom(0, 4);
        top.Clear();
        bottom.Clear();
        if (quick) {
            shape.QuickScanIntoAlphaLine(scan.pos, scan.cur, &top, true, 1.0, 1.0);
            shape.QuickScanIntoAlphaLine(scan.pos, scan.cur, &bottom, false, 2.0, 1.0);
        } else {
            shape.ScanIntoAlphaLine(scan.pos, scan.cur, &top, true, 1.0, 1.0);
            shape.ScanIntoAlphaLine(scan.pos, scan.cur, &bottom, false, 2.0, 1.0);
        }
        // Sorting comes after the last recording into a line and before its coverage is read.
        top.SortSteps();
        bottom.SortSteps();
        // In the first row the triangle covers half of pixel 0. In the second it fills pixel 0 and
        // covers half of pixel 1, as the slanted edge runs corner to corner through each.
        const double topAreas[4] = {0.5, 0, 0, 0};
        const double bottomAreas[4] = {1, 0.5, 0, 0};
        for (int x = 0; x < 4; x++) {
            EXPECT_NEAR(top.CoverageAt(x), topAreas[x], 1e-9) << quick << " " << x;
            EXPECT_NEAR(bottom.CoverageAt(x), bottomAreas[x], 1e-9) << quick << " " << x;
        }
    }
}

// ---- line raster ----

TEST(ShapeRaster, LineRasterScansTheSubRowsTheShapeCrosses)
{
    // Four sub-rows to a row make each 0.25 high. The rectangle from y = 2.5 to 3.0 thus touches
    // sub-rows 2.5 * 4 = 10 up to 3.0 * 4 = 12, the end being exclusive, and each touched line
    // holds a height of 0.25.
    LineRaster raster(0, 10, 1, 4);
    Shape shape;
    AddRing(shape, Rect(1, 2.5, 3, 3.0));
    raster.ScanShape(&shape);
    EXPECT_EQ(raster.TouchedFirst(), 10);
    EXPECT_EQ(raster.TouchedEnd(), 12);
    raster.SweepAll();
    for (int k = 0; k < raster.LineCount(); k++) {
        const double expected = (k == 10 || k == 11) ? 0.25 : 0.0;
        EXPECT_NEAR(LineValue(*raster.Line(k), 2.0), expected, 1e-12) << k;
    }

    // Shapes above start or below end change nothing.
    LineRaster band(4, 6, 1, 2);
    // The first rectangle ends exactly where the band starts, at y = 4, and the second starts
    // exactly where it ends, at y = 6. Touching a limit must not count as crossing the band.
    Shape above, below;
    AddRing(above, Rect(0, 1, 2, 4));
    AddRing(below, Rect(0, 6, 2, 8));
    band.ScanShape(&above);
    band.ScanShape(&below);
    // An untouched raster has a reversed range, first at the end and end at 0, so a loop from
    // first to end does nothing.
    EXPECT_EQ(band.TouchedFirst(), band.EndSubRow());
    EXPECT_EQ(band.TouchedEnd(), 0);
    for (int k = 0; k < band.LineCount(); k++)
        EXPECT_EQ(band.Line(k)->BorderCount(), 0);
}

TEST(ShapeRaster, LineRasterAwayFromRowZeroPaintsItsOwnRows)
{
    // Rows 2 .. 5 with four sub-rows each; a square over pixel rows 3 and 4, columns 2 .. 3.
    LineRaster raster(2, 6, 1, 4);
    Shape shape;
    AddRing(shape, Rect(2, 3, 4, 5));
    raster.ScanShape(&shape);
    // Sub-rows count from the raster's own first row: (3 - 2) * 4 = 4 and (5 - 2) * 4 = 12.
    EXPECT_EQ(raster.TouchedFirst(), 4);
    EXPECT_EQ(raster.TouchedEnd(), 12);
    raster.SweepAll();
    PixelBuffer buffer(6, 8);
    buffer.Fill(0);
    EXPECT_EQ(buffer.PaintLineRaster(&raster, OpaqueBlack()), 5);
    // Painting has to add the raster's first row again: sub-rows 4 to 11 belong on buffer rows 3
    // and 4, not on 1 and 2. The buffer is larger than the raster, so rows outside it are checked
    // to stay 0 as well.
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 6; x++)
            EXPECT_EQ(buffer.PixelAt(x, y), (y == 3 || y == 4) && (x == 2 || x == 3) ? 0xFF000000u : 0u)
                << x << "," << y;
}

// ---- painting shapes ----

TEST(ShapeRaster, UnitSquareSetsExactlyOnePixel)
{
    // A copy, since the shared static list must stay as it is for the other tests.
    std::vector<Technique> techniques = ExactTechniques();
    techniques.push_back(
        {"samples", [](PixelBuffer& b, Shape& s) { return b.PaintShapeSampled(&s, OpaqueBlack(), 0); }});
    techniques.push_back({"samples quick", [](PixelBuffer& b, Shape& s) {
                              return b.PaintShapeSampled(&s, OpaqueBlack(), 1, true);
                          }});
    for (const Technique& t : techniques) {
        PixelBuffer buffer(4, 4);
        buffer.Fill(0);
        Shape shape;
        AddRing(shape, Rect(1, 1, 2, 2));
        EXPECT_EQ(t.paint(buffer, shape), 4) << t.name;
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++)
                EXPECT_EQ(buffer.PixelAt(x, y), x == 1 && y == 1 ? 0xFF000000u : 0u)
                    << t.name << " " << x << "," << y;
    }
}

TEST(ShapeRaster, HalfOffsetSquareGivesFourQuarterPixels)
{
    for (const Technique& t : ExactTechniques()) {
        PixelBuffer buffer(4, 4);
        buffer.Fill(0);
        Shape shape;
        AddRing(shape, Rect(0.5, 0.5, 1.5, 1.5));
        t.paint(buffer, shape);
        // Each of the four pixels is covered by 0.5 * 0.5 = 0.25, and 0.25 * 255 = 63.75 is stored
        // as 63: the fraction is dropped, not rounded. No tolerance is allowed here.
        const std::vector<int> expected = {63, 63, 0, 0, 63, 63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(Alphas(buffer), expected) << t.name;
    }
}

TEST(ShapeRaster, TechniquesAgreeOnACleanPolygon)
{
    // A self-crossing star cleaned by parity: every exact technique gives the same pixels
    // within one step of alpha, and the coverage adds up to the area.
    Shape raw;
    // Neighbouring points lie three sevenths of a turn apart, so the edges cross each other. With
    // radius 12 the star stays within about 3.7 to 28.3 and fits the 32 x 32 buffer, so no area is
    // cut off; the uneven centre gives the pixels many different partial coverages.
    const int n = 7;
    for (int i = 0; i < n; i++) {
        const double a = 2.0 * M_PI * 3 * i / n;
        raw.NewPoint(16.3 + 12 * std::cos(a), 15.7 + 12 * std::sin(a));
    }
    for (int i = 0; i < n; i++)
        raw.NewEdge(i, (i + 1) % n);
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
    const double area = Area(clean);
    std::vector<int> reference;
    for (const Technique& t : ExactTechniques()) {
        Shape shape;
        // Each technique gets a fresh copy, so nothing a paint call leaves in the shape can reach
        // the next one.
        shape.CopyFrom(&clean);
        PixelBuffer buffer(32, 32);
        buffer.Fill(0);
        t.paint(buffer, shape);
        const std::vector<int> alphas = Alphas(buffer);
        double sum = 0.0;
        for (int a : alphas)
            sum += a / 255.0;
        EXPECT_NEAR(sum, area, 0.01 * area) << t.name;
        // The first technique in the list becomes the reference. The others are compared with it
        // and not with each other, so two of them may still differ by two steps.
        if (reference.empty()) {
            reference = alphas;
            continue;
        }
        for (size_t i = 0; i < alphas.size(); i++)
            EXPECT_LE(std::abs(alphas[i] - reference[i]), 1) << t.name << " pixel " << i;
    }
}

TEST(ShapeRaster, ShapesOutsideOrCancelledDrawNothing)
{
    PixelBuffer buffer(4, 4);
    buffer.SetOrigin(10, 20);
    // A fill that is not zero lets a wrong write show up in either direction. With the origin at
    // (10, 20) the buffer covers x 10 to 14 and y 20 to 24, well away from the rectangle at 0 to
    // 5.
    buffer.Fill(0x11223344u);
    const std::vector<int> before = Alphas(buffer);
    Shape outside;
    AddRing(outside, Rect(0, 0, 5, 5));
    EXPECT_EQ(buffer.PaintShape(&outside, OpaqueBlack()), 14);
    EXPECT_EQ(buffer.PaintShapeAlpha(&outside, OpaqueBlack()), 14);
    EXPECT_EQ(buffer.PaintShapeSampled(&outside, OpaqueBlack(), 0), 14);

    Shape a, b;
    AddRing(a, Rect(10.5, 20.5, 13, 23));
    AddRing(b, Rect(10.5, 20.5, 13, 23));
    // Subtracting an equal rectangle leaves nothing, and the call returns the same value as for a
    // shape outside the buffer.
    EXPECT_EQ(buffer.PaintShapeMinusShape(&a, &b, OpaqueBlack()), 14);
    EXPECT_EQ(Alphas(buffer), before);

    // A minus a smaller square leaves a frame.
    PixelBuffer frame(4, 4);
    frame.Fill(0);
    Shape outer, inner;
    AddRing(outer, Rect(0, 0, 3, 3));
    AddRing(inner, Rect(1, 1, 2, 2));
    frame.PaintShapeMinusShape(&outer, &inner, OpaqueBlack());
    const std::vector<int> expected = {255, 255, 255, 0, 255, 0, 255, 0, 255, 255, 255, 0, 0, 0, 0, 0};
    EXPECT_EQ(Alphas(frame), expected);
}

TEST(ShapeRaster, MaskedPaintingKeepsTheRasterCoverage)
{
    LineRaster raster(0, 4, 1, 2);
    Shape mask;
    AddRing(mask, Rect(1, 1, 2, 3));
    raster.ScanShape(&mask);
    // The raster has to be swept before it can serve as a mask. Mask and shape overlap in x 1 to 2
    // and y 1 to 2, so just pixel (1, 1) is painted, although the mask also covers (1, 2) and the
    // shape all of rows 0 and 1.
    raster.SweepAll();
    PixelBuffer buffer(4, 4);
    buffer.Fill(0);
    Shape shape;
    AddRing(shape, Rect(0, 0, 4, 2));
    EXPECT_EQ(buffer.PaintShapeMasked(&shape, &raster, OpaqueBlack()), 4);
    const std::vector<int> expected = {0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Alphas(buffer), expected);
}

TEST(ShapeRaster, EveryPaintModeDrawsAndHooksAreCalled)
{
    struct Calls
    {
        // -99 is no position a pass could start at here, so a hook that was not called is told
        // apart from one called with 0.
        int passX = -99, passY = -99;
        std::vector<int> rows;
    };
    // Static, so that the hook lambdas below can use it without a capture. It keeps its contents
    // between painters, which is why it is reset before each one.
    static Calls calls;
    calls = Calls();
    HookPaint hook;
    hook.passStart = [](HookPaint*, int x, int y) {
        calls.passX = x;
        calls.passY = y;
    };
    hook.rowValue = [](HookPaint*, int row) {
        calls.rows.push_back(row);
        return row;
    };
    GradientStop stops[2];
    stops[0].position = 0.0;
    stops[0].alpha = 255.0;
    stops[0].factor = 1.0;
    // Copied after the first stop is filled in. With equal alpha and factor at both ends the
    // gradient is opaque throughout, so the expected 255 does not depend on where a pixel falls in
    // it.
    stops[1] = stops[0];
    stops[1].position = 1.0;
    LinearGradientPaint linear;
    linear.stopCount = 2;
    linear.stops.assign(stops, stops + 2);
    RadialGradientPaint radial;
    radial.stopCount = 2;
    radial.stops.assign(stops, stops + 2);

    // The order matters: the first three painters use the hook, and the check i < 3 below relies
    // on that.
    const std::vector<Painter> painters = {
        [&](PixelBuffer& b, Shape& s) { return b.PaintShape(&s, hook); },
        [&](PixelBuffer& b, Shape& s) { return b.PaintShapeAlpha(&s, hook, true); },
        [&](PixelBuffer& b, Shape& s) { return b.PaintShapeSampled(&s, hook, 0); },
        [&](PixelBuffer& b, Shape& s) { return b.PaintShape(&s, linear); },
        [&](PixelBuffer& b, Shape& s) { return b.PaintShapeAlpha(&s, radial); },
        [&](PixelBuffer& b, Shape& s) { return b.PaintShapeSampled(&s, linear, 0, true); },
    };
    for (size_t i = 0; i < painters.size(); i++) {
        calls = Calls();
        PixelBuffer buffer(4, 4);
        buffer.Fill(0);
        Shape shape;
        AddRing(shape, Rect(1, 1, 3, 2));
        painters[i](buffer, shape);
        EXPECT_EQ(Alpha(buffer, 1, 1), 255) << i;
        EXPECT_EQ(Alpha(buffer, 2, 1), 255) << i;
        EXPECT_EQ(Alpha(buffer, 1, 2), 0) << i;
        if (i < 3) {
            // The pass starts at the first painted pixel, (1, 1), not at the buffer's corner. Rows
            // are counted from there, so the single row of the rectangle is reported once, as 0.
            EXPECT_EQ(calls.passX, 1) << i;
            EXPECT_EQ(calls.passY, 1) << i;
            EXPECT_EQ(calls.rows, std::vector<int>{0}) << i;
        }
    }
}

}  // namespace shape_raster_test
