// Stroking the polyline of a kernel path, and outlining its commands with curves.
#include "ShapeTestHelpers.h"

#include "geometry/internal/LineRaster.h"
#include "geometry/LivarotPath.h"
#include "geometry/internal/PixelBuffer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace livarot_stroke_test {

using namespace shapetest;

namespace {

// An axis-aligned box grown point by point. It starts inside out, so the first Add sets all four
// sides; with nothing added, left stays above right and a comparison with real bounds fails. With
// y down, top is the smaller y.
struct Bounds
{
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    void Add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

void ExpectBounds(const Bounds& b, double left, double top, double right, double bottom,
                  double within, const std::string& what)
{
    EXPECT_NEAR(b.left, left, within) << what;
    EXPECT_NEAR(b.top, top, within) << what;
    EXPECT_NEAR(b.right, right, within) << what;
    EXPECT_NEAR(b.bottom, bottom, within) << what;
}

// Goes by the edges rather than the point list, so a point that no edge uses does not widen the
// box.
Bounds ShapeBounds(const Shape& shape)
{
    Bounds b;
    for (int i = 0; i < shape.EdgeCount(); i++) {
        b.Add(shape.Point(shape.Edge(i).start).x, shape.Point(shape.Edge(i).start).y);
        b.Add(shape.Point(shape.Edge(i).end).x, shape.Point(shape.Edge(i).end).y);
    }
    return b;
}

// The path's flattened points.
Bounds PathBounds(LivarotPath& path)
{
    // Flattening replaces the path's stored polyline, which is why the path is not const. The box
    // then follows points along the curves, not their control points.
    path.Flatten(0.01);
    Bounds b;
    for (int i = 0; i < path.PointCount(); i++)
        b.Add(path.Point(i).x, path.Point(i).y);
    return b;
}

// Counts of the commands by kind.
std::vector<int> KindCounts(const LivarotPath& path)
{
    // Kind() is used directly as the index, so the eight slots have to cover its whole range.
    std::vector<int> counts(8, 0);
    for (int i = 0; i < path.CommandCount(); i++)
        counts[static_cast<size_t>(path.Command(i).Kind())]++;
    return counts;
}

// The flattened path filled with the non-zero rule.
void FillFlattened(LivarotPath& path, Shape& clean)
{
    path.Flatten(0.05);
    Shape raw;
    path.AddToShape(&raw, 0, false, true, false);
    // A fatal assertion in a helper returns from the helper alone; the calling test goes on with
    // whatever is in `clean`.
    ASSERT_EQ(clean.BuildClean(&raw, kFillWinding, false), kShapeOk);
}

// A curve and a line after it.
void Wave(LivarotPath& path)
{
    path.MoveTo(20, 100);
    // CurveTo takes the end point, then the start and end derivatives, which are three times the
    // control arms. Here the control points are (20, 100 - 240 / 3) = (20, 20) and (100 - 120 / 3,
    // 100) = (60, 100), so the curve leaves straight up and arrives level.
    path.CurveTo(100, 100, 0, -240, 120, 0);
    path.LineTo(180, 30);
}

// A circle of four quarter arcs, clockwise on screen (y down).
void Circle(LivarotPath& path, double cx, double cy, double r)
{
    // The arcs run from the right through the bottom, left and top. The last one ends on the very
    // expression the first started from, so closing adds no length.
    path.MoveTo(cx + r, cy);
    path.ArcTo(false, false, cx, cy + r, r, r, 0);
    path.ArcTo(false, false, cx - r, cy, r, r, 0);
    path.ArcTo(false, false, cx, cy - r, r, r, 0);
    path.ArcTo(false, false, cx + r, cy, r, r, 0);
    path.CloseSubpath();
}

// The closed 10 by 10 square at the origin, flattened.
void FlatSquare(LivarotPath& path)
{
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.LineTo(10, 10);
    path.LineTo(0, 10);
    path.CloseSubpath();
    // The polyline strokes read the flattened points, not the commands, so the square is handed
    // over already flattened.
    path.Flatten(0.1);
}

SolidPaint OpaqueBlack()
{
    SolidPaint paint;
    // Alpha sits in the top byte and the colour is zero, so a painted pixel's coverage can be read
    // back with a shift by 24.
    paint.packed = 0xFF000000u;
    return paint;
}

} // namespace

// ---- strokes of the polyline ----

TEST(LivarotStroke, ClosedSquareGivesTwoRings)
{
    LivarotPath path;
    FlatSquare(path);
    Shape stroke;
    // The half-width is 1 and the miter limit 10. A right-angle tip lies sqrt 2 from its corner,
    // well under the limit, so the corners stay sharp and the outer ring is a full 12 by 12 square
    // around an 8 by 8 hole.
    path.StrokeToShape(&stroke, true, LivarotPath::kJoinMiter, LivarotPath::kCapRound, false, 1.0,
                       10.0);
    EXPECT_TRUE(stroke.IsBalanced(true));
    EXPECT_NEAR(Area(stroke), 12 * 12 - 8 * 8, 1e-9);
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&stroke, kFillWinding, false), kShapeOk);
    ExpectBounds(ShapeBounds(clean), -1, -1, 11, 11, 1e-9, "square");
    EXPECT_NEAR(Area(clean), 80, 1e-9);
    // The first point is on the source outline itself, in the middle of the band; the second is in
    // the hole.
    EXPECT_TRUE(Inside(clean, 0, 5));
    EXPECT_FALSE(Inside(clean, 5, 5));
}

TEST(LivarotStroke, OpenSegmentWithButtCapsIsOneRingOfFourPoints)
{
    // A point within the square root of 0.001 of another counts as the same point.
    for (bool nearRepeat : {false, true}) {
        LivarotPath path;
        path.MoveTo(0, 0);
        // The squared distance from the start is 0.0004 + 0.0001 = 0.0005, below 0.001. If the
        // point were kept, the ring would have more than four points and the sides would tilt away
        // from the area of 10 x 2.
        if (nearRepeat)
            path.LineTo(0.02, 0.01);
        path.LineTo(10, 0);
        path.Flatten(0.1);
        Shape stroke;
        path.StrokeToShape(&stroke, false, LivarotPath::kJoinRound, LivarotPath::kCapButt, false,
                           1.0, 4.0);
        EXPECT_EQ(stroke.PointCount(), 4) << nearRepeat;
        EXPECT_EQ(stroke.EdgeCount(), 4) << nearRepeat;
        EXPECT_TRUE(stroke.IsBalanced(true));
        EXPECT_NEAR(Area(stroke), 20, 1e-9);
    }
}

TEST(LivarotStroke, CapsAndDashes)
{
    // Expected areas come from length times the width of 2, plus the caps. A square cap adds 1 x 2
    // and a pointed one a triangle of area 1, hence 18, 22 and 20 for the undashed segment. In the
    // dashed square case just the path's start is capped: 4 + 4 for the two dashes and 2 for that
    // cap make 10, and the right side stays at 7.
    struct Case
    {
        int cap;
        // Each entry is a gap flag and a length: {false, 2}, {true, 3} draws 2 units, then skips
        // 3.
        std::vector<DashEntry> dashes;
        double area;
        double left, right;
    };
    // The segment (0, 0) - (9, 0), half-width 1.
    const std::vector<Case> cases = {
        {LivarotPath::kCapButt, {}, 18, 0, 9},
        {LivarotPath::kCapSquare, {}, 22, -1, 10},
        {LivarotPath::kCapPointed, {}, 20, -1, 10},
        // Dashes [0, 2] and [5, 7]; the path ends in a gap (no end cap).
        {LivarotPath::kCapSquare, {{false, 2}, {true, 3}}, 10, -1, 7},
        // A zero-length entry is skipped.
        {LivarotPath::kCapButt, {{false, 0}, {false, 2}, {true, 3}}, 8, 0, 7},
        // No entry has a length: the first holds everywhere.
        {LivarotPath::kCapButt, {{false, 0}, {true, 0}}, 18, 0, 9},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        const Case& c = cases[i];
        LivarotPath path;
        path.MoveTo(0, 0);
        path.LineTo(9, 0);
        path.Flatten(0.1);
        Shape stroke;
        // An empty list is passed as a count of 0 with a null pointer, which must give the plain
        // stroke.
        path.DashedStrokeToShape(&stroke, false, LivarotPath::kJoinBevel, c.cap,
                                 static_cast<int>(c.dashes.size()), 1.0, 4.0,
                                 c.dashes.empty() ? nullptr : c.dashes.data(), false);
        EXPECT_TRUE(stroke.IsBalanced(true)) << i;
        EXPECT_NEAR(Area(stroke), c.area, 1e-9) << i;
        ExpectBounds(ShapeBounds(stroke), c.left, -1, c.right, 1, 1e-9, std::to_string(i));
    }
    // A pattern that starts with a gap and has no length draws nothing.
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(9, 0);
    path.Flatten(0.1);
    Shape stroke;
    // The counterpart of the last case above: the first entry again holds along the whole path,
    // but here it is a gap.
    const DashEntry gap[1] = {{true, 0}};
    path.DashedStrokeToShape(&stroke, false, 0, 0, 1, 1.0, 4.0, gap, false);
    EXPECT_EQ(stroke.EdgeCount(), 0);
}

TEST(LivarotStroke, DashedRingJoinsAtItsStart)
{
    // Dash 3, gap 4, dash 3 along a perimeter of 40: the dashes sit 3 either side of every
    // corner, the last one running on into the first through the starting corner.
    LivarotPath path;
    FlatSquare(path);
    // The pattern is 10 long, exactly one side, so it restarts at each corner. Along a side it
    // covers 0 to 3 and 7 to 10, and the second dash meets the next side's first one at the
    // corner.
    const DashEntry dashes[3] = {{false, 3}, {true, 4}, {false, 3}};
    Shape stroke;
    path.DashedStrokeToShape(&stroke, true, LivarotPath::kJoinMiter, LivarotPath::kCapButt, 3, 1.0,
                             10.0, dashes, false);
    EXPECT_TRUE(stroke.IsBalanced(true));
    // Four L-shaped dashes, each two arms of 3 x 2 with a mitred corner.
    EXPECT_NEAR(Area(stroke), 4 * 12, 1e-9);
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&stroke, kFillWinding, false), kShapeOk);
    ExpectBounds(ShapeBounds(clean), -1, -1, 11, 11, 1e-9, "dashed ring");
    // These two points lie just either side of the starting corner, where the last dash has to
    // join the first. The third, at (5, 0), is in the middle of the gap from 3 to 7.
    EXPECT_TRUE(Inside(clean, 0, 0.5));
    EXPECT_TRUE(Inside(clean, 0.5, 0));
    EXPECT_FALSE(Inside(clean, 5, 0));
}

TEST(LivarotStroke, StrokeToRasterCoversTheStroke)
{
    LivarotPath path;
    path.MoveTo(0, 1);
    path.LineTo(6, 1);
    path.LineTo(6, 5);
    path.Flatten(0.1);
    LineRaster raster(0, 8, 1, 4);
    // The stroke covers x 0 to 7 by y 0 to 2, and x 5 to 7 by y 0 to 5. Its edges fall on whole
    // pixels, so a pixel is either full or empty. The miter matters: a bevel from (6, 0) to (7, 1)
    // would leave pixel (6, 0) half covered.
    path.StrokeToRaster(&raster, false, LivarotPath::kJoinMiter, LivarotPath::kCapButt, 1.0, 10.0);
    raster.SweepAll();
    raster.CapAll();
    PixelBuffer buffer(9, 8);
    buffer.Fill(0);
    EXPECT_EQ(buffer.PaintLineRaster(&raster, OpaqueBlack()), 5);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 9; x++) {
            const bool inside = (y <= 1 && x <= 6) || (x >= 5 && x <= 6 && y <= 4);
            EXPECT_EQ(buffer.PixelAt(x, y), inside ? 0xFF000000u : 0u) << x << "," << y;
        }
}

// ---- outlines with curves ----

TEST(LivarotOutline, FewerThanThreeCommandsGiveAnEmptyTarget)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    LivarotPath target;
    target.MoveTo(5, 5);
    target.LineTo(6, 6);
    path.OutlineToPath(&target, 1.0, 0, 0, 4.0);
    EXPECT_EQ(target.CommandCount(), 2); // untouched
    // The corner is the third command, which is enough for an outline. The null target before it
    // must simply be survived. The final count is 6 rather than 8, so the outline replaces what
    // the target held.
    path.AddCorner();
    path.OutlineToPath(nullptr, 1.0, 0, 0, 4.0);
    path.OutlineToPath(&target, 1.0, 0, 0, 4.0);
    EXPECT_EQ(target.CommandCount(), 6);
}

TEST(LivarotOutline, StraightOpenSegmentWithButtCapsIsOneClosedSubpath)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    // Adds no geometry the test looks for; it brings the path to the three commands that an
    // outline needs.
    path.AddCorner();
    LivarotPath target;
    path.OutlineToPath(&target, 1.0, LivarotPath::kJoinRound, LivarotPath::kCapButt, 4.0);
    ASSERT_EQ(target.CommandCount(), 6);
    const std::vector<int> counts = KindCounts(target);
    EXPECT_EQ(counts[kPathMoveTo], 1);
    EXPECT_EQ(counts[kPathLineTo], 4);
    EXPECT_EQ(target.Command(5).Kind(), kPathCloseSubpath);
    // The ring runs along the y = 1 side, across the end, back along y = -1 and across the start.
    // The fourth line already returns to the first point, and the close follows as a command of
    // its own.
    const double corners[5][2] = {{0, 1}, {10, 1}, {10, -1}, {0, -1}, {0, 1}};
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(target.Command(i).x, corners[i][0]) << i;
        EXPECT_DOUBLE_EQ(target.Command(i).y, corners[i][1]) << i;
    }
    // The other caps reach a half-width beyond the ends.
    for (int cap : {LivarotPath::kCapSquare, LivarotPath::kCapRound, LivarotPath::kCapPointed}) {
        LivarotPath capped;
        path.OutlineToPath(&capped, 1.0, 0, cap, 4.0);
        ExpectBounds(PathBounds(capped), -1, -1, 11, 1, 0.001, "cap " + std::to_string(cap));
    }
}

TEST(LivarotOutline, CurvesRememberTheirSourceStretch)
{
    // Form 0 outlines both sides, form 1 offsets one side and form 2 offsets it in reverse. The
    // source mixes a cubic, a line, a quadratic run and an arc.
    for (int form = 0; form < 3; form++) {
        LivarotPath path;
        Wave(path);
        path.BeginQuadRun(200, 100);
        path.AddRunPoint(190, 60);
        path.AddRunPoint(220, 80);
        path.EndQuadRun(0, 0);
        path.ArcTo(false, true, 260, 100, 40, 40, 0);
        LivarotPath target;
        if (form == 0)
            path.OutlineToPath(&target, 6.0, LivarotPath::kJoinRound, LivarotPath::kCapRound, 4.0);
        else if (form == 1)
            path.OffsetToPath(&target, 6.0, LivarotPath::kJoinMiter, 4.0);
        else
            path.OffsetReversedToPath(&target, 6.0, LivarotPath::kJoinBevel, 4.0);
        int curves = 0;
        for (int i = 0; i < target.CommandCount(); i++) {
            const PathCommand& c = target.Command(i);
            if (c.Kind() != kPathCurveTo)
                continue;
            curves++;
            // `associated` is an index into the source path's commands, and tStart to tEnd is the
            // stretch of that command the curve stands for.
            EXPECT_GE(c.associated, 0) << form << " " << i;
            EXPECT_LT(c.associated, path.CommandCount()) << form << " " << i;
            EXPECT_GE(c.tStart, 0.0) << form << " " << i;
            // The stretch must be ascending and not empty even where the emitted curve runs
            // against the source, as in the reversed form.
            EXPECT_LT(c.tStart, c.tEnd) << form << " " << i;
            EXPECT_LE(c.tEnd, 1.0) << form << " " << i;
        }
        // Without this the test would pass when no curve came out, since the loop would have
        // checked nothing.
        EXPECT_GT(curves, 3) << form;
    }
}

TEST(LivarotOutline, OffsetCirclesKeepTheirDistance)
{
    // A circle of radius 10 drawn with four arcs, and the same with four cubics.
    for (bool cubic : {false, true}) {
        LivarotPath path;
        if (cubic) {
            // The usual control arm for a quarter circle is about 0.5523 of the radius, here
            // 5.523. The last factor of 3 turns it into the derivative CurveTo expects, about
            // 16.57.
            const double k = 4.0 / 3.0 * (std::sqrt(2.0) - 1.0) * 10.0 * 3.0;
            path.MoveTo(10, 0);
            path.CurveTo(0, 10, 0, k, -k, 0);
            path.CurveTo(-10, 0, -k, 0, 0, -k);
            path.CurveTo(0, -10, 0, -k, k, 0);
            path.CurveTo(10, 0, k, 0, 0, k);
            path.CloseSubpath();
        } else {
            Circle(path, 0, 0, 10);
        }
        LivarotPath target;
        path.OutlineToPath(&target, 2.0, LivarotPath::kJoinRound, LivarotPath::kCapButt, 4.0);
        // A closed source gives two separate rings, one at radius 10 - 2 = 8 and one at 10 + 2 =
        // 12.
        EXPECT_EQ(KindCounts(target)[kPathMoveTo], 2) << cubic;
        // Much finer than the 0.02 allowed below, so the check measures the offset curves and not
        // the flattening.
        target.Flatten(0.001);
        int inner = 0, outer = 0;
        for (int i = 0; i < target.PointCount(); i++) {
            const double r = std::hypot(target.Point(i).x, target.Point(i).y);
            if (std::fabs(r - 8.0) < 0.02)
                inner++;
            else if (std::fabs(r - 12.0) < 0.02)
                outer++;
            else
                ADD_FAILURE() << cubic << " point at radius " << r;
        }
        EXPECT_GT(inner, 10);
        EXPECT_GT(outer, 10);
    }
}

TEST(LivarotOutline, MiterJoinsByLimit)
{
    // A right-angle turn offset on its outer side: the tip at distance sqrt 2 from the corner,
    // or cut at 1.2 (the cut points lie on the two offset lines).
    struct Case
    {
        double limit;
        std::vector<std::pair<double, double>> joinPoints;
    };
    // The tip would be 1.414 from the corner. The bevel's midpoint is 0.707 away, so a cut at 1.2
    // lies 0.493 further along the bisector, which is 0.493 x sqrt 2 = 0.697 along each offset
    // line. The cut points are thus (10.697, -1) and (11, -0.697), and their midpoint is 1.2 from
    // (10, 0).
    const double cut = 1.0 + (1.2 - std::sqrt(2.0) / 2.0) * std::sqrt(2.0) - 1.0;
    const std::vector<Case> cases = {
        {10.0, {{11, -1}}},
        {1.2, {{10 + cut, -1}, {11, -cut}}},
    };
    for (const Case& c : cases) {
        LivarotPath path;
        path.MoveTo(0, 0);
        path.LineTo(10, 0);
        path.LineTo(10, 10);
        LivarotPath target;
        // The negative distance selects the side at y = -1, which is the outer side of this turn.
        path.OffsetToPath(&target, -1.0, LivarotPath::kJoinMiter, c.limit);
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < target.CommandCount(); i++)
            points.emplace_back(target.Command(i).x, target.Command(i).y);
        // Each of the two offset segments gives its two end points, and the join points come
        // between them, starting at index 2.
        ASSERT_EQ(points.size(), 4 + c.joinPoints.size()) << c.limit;
        EXPECT_DOUBLE_EQ(points[0].first, 0);
        EXPECT_DOUBLE_EQ(points[0].second, -1);
        EXPECT_DOUBLE_EQ(points[1].first, 10);
        EXPECT_DOUBLE_EQ(points[1].second, -1);
        for (size_t k = 0; k < c.joinPoints.size(); k++) {
            EXPECT_NEAR(points[2 + k].first, c.joinPoints[k].first, 1e-9) << c.limit;
            EXPECT_NEAR(points[2 + k].second, c.joinPoints[k].second, 1e-9) << c.limit;
        }
        EXPECT_DOUBLE_EQ(points.back().first, 11);
        EXPECT_DOUBLE_EQ(points.back().second, 10);
    }
}

TEST(LivarotOutline, RoundJoinsBulgeOutwards)
{
    // The outer side of a right-angle turn goes round the corner at the half-width.
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.LineTo(10, 10);
    LivarotPath target;
    path.OffsetToPath(&target, -1.0, LivarotPath::kJoinRound, 4.0);
    ASSERT_EQ(KindCounts(target)[kPathArcTo], 1);
    target.Flatten(0.01);
    int round = 0;
    for (int i = 0; i < target.PointCount(); i++) {
        const double x = target.Point(i).x;
        const double y = target.Point(i).y;
        // The strict comparisons leave out the two straight offsets and the arc's end points (10,
        // -1) and (11, 0). An arc bulging inwards would pass about 0.41 from the corner instead of
        // 1 and fail.
        if (x > 10.0 && y < 0.0) {
            EXPECT_NEAR(std::hypot(x - 10.0, y), 1.0, 0.001) << x << "," << y;
            round++;
        }
    }
    EXPECT_GT(round, 3);
}

TEST(LivarotOutline, RenderedStrokeAndRing)
{
    // A wave outlined with round caps and joins, and a ring, painted into one buffer and
    // written as a grey map.
    LivarotPath wave;
    Wave(wave);
    LivarotPath outline;
    wave.OutlineToPath(&outline, 6.0, LivarotPath::kJoinRound, LivarotPath::kCapRound, 4.0);
    Shape stroke;
    FillFlattened(outline, stroke);

    LivarotPath circles;
    // Radius 25 with a half-width of 5 gives a ring between radii 20 and 30.
    Circle(circles, 150, 85, 25);
    LivarotPath ringPath;
    circles.OutlineToPath(&ringPath, 5.0, LivarotPath::kJoinRound, LivarotPath::kCapButt, 4.0);
    Shape ring;
    FillFlattened(ringPath, ring);
    const double ringArea = M_PI * (30.0 * 30.0 - 20.0 * 20.0);
    // The area is about 1571, and the 1% margin (about 16) takes up the loss from replacing arcs
    // with chords.
    EXPECT_NEAR(Area(ring), ringArea, 0.01 * ringArea);

    PixelBuffer buffer(200, 120);
    buffer.Fill(0);
    buffer.PaintShape(&stroke, OpaqueBlack());
    buffer.PaintShapeAlpha(&ring, OpaqueBlack());
    EXPECT_EQ(buffer.PixelAt(20, 90) >> 24, 255u);  // on the stroke's first stretch
    // The wave's final line passes about 21.6 from the ring's centre and is 6 wide to each side,
    // so it does not reach this pixel and the hole is tested on its own.
    EXPECT_EQ(buffer.PixelAt(150, 85) >> 24, 0u);   // the ring's hole
    EXPECT_EQ(buffer.PixelAt(150, 110) >> 24, 255u); // on the ring
    // This is the wave's first control point; the curve is pulled towards it but stays far below.
    EXPECT_EQ(buffer.PixelAt(20, 20) >> 24, 0u);

    vrimtest::TempDir dir;
    // A binary PGM header of 3 + 8 + 4 = 15 bytes, followed by one byte per pixel, row by row from
    // the top. Alpha is inverted so that the strokes come out dark on white.
    std::string pgm = "P5\n200 120\n255\n";
    for (int y = 0; y < 120; y++)
        for (int x = 0; x < 200; x++)
            pgm += static_cast<char>(255 - (buffer.PixelAt(x, y) >> 24));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("render.pgm"), pgm));
    // Opaque pixels are written as zero bytes, so the size check also shows that the data is not
    // cut at the first of them.
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("render.pgm")).size(), 15 + 200u * 120u);
}

}  // namespace livarot_stroke_test
