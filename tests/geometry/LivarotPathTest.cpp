// LivarotPath: commands, point buffer, dumps, flattening and evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "DumpTestHelpers.h"
#include "geometry/LivarotPath.h"
#include "support/TestSupport.h"

namespace livarot_path_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

using dumptest::DumpText;

} // namespace

// ---- commands ----

TEST(LivarotPathCommands, LineToOnEmptyPathStartsWithMoveTo)
{
    LivarotPath path;
    // There is no current point to draw from, so the line turns into the MoveTo of a new subpath.
    // The result is the index of the command appended, here 0.
    EXPECT_EQ(path.LineTo(3, 4), 0);
    ASSERT_EQ(path.CommandCount(), 1);
    EXPECT_EQ(path.Command(0).Kind(), kPathMoveTo);
    EXPECT_EQ(path.Command(0).x, 3);
    EXPECT_EQ(path.Command(0).y, 4);
    EXPECT_TRUE(path.State() & LivarotPath::SubpathOpen);
    EXPECT_EQ(path.LastMoveTo(), 0);
}

TEST(LivarotPathCommands, CommandsInSubpath)
{
    struct Case
    {
        const char* script;
        // The count takes in the MoveTo itself and a close, but stops before the next MoveTo: MLM
        // gives 2 and MLLZ gives 4.
        int expected;
    };
    const Case cases[] = {
        {"MLLZ", 4},
        {"MLM", 2},
        {"MLLLM", 4},
        {"MZ", 2},
    };
    for (const Case& c : cases) {
        LivarotPath path;
        for (const char* p = c.script; *p; p++) {
            if (*p == 'M')
                path.MoveTo(0, 0);
            else if (*p == 'L')
                path.LineTo(1, 1);
            else
                path.CloseSubpath();
        }
        EXPECT_EQ(path.Command(0).CommandsInSubpath(), c.expected) << c.script;
    }
}

TEST(LivarotPathCommands, CloseWithoutSubpathAppendsNothing)
{
    LivarotPath path;
    // These calls need an open subpath. Without one they return -1 and leave the command array as
    // it was.
    EXPECT_EQ(path.CloseSubpath(), -1);
    EXPECT_EQ(path.CommandCount(), 0);
    EXPECT_EQ(path.AddCorner(), -1);
    EXPECT_EQ(path.BeginQuadRun(), -1);
    EXPECT_EQ(path.CommandCount(), 0);
    // After a close the subpath is gone again.
    path.MoveTo(0, 0);
    path.LineTo(1, 0);
    EXPECT_EQ(path.CloseSubpath(), 2);
    // The first close was command 2 and forgot the last MoveTo, so a second one has nothing to
    // close.
    EXPECT_EQ(path.CloseSubpath(), -1);
    EXPECT_EQ(path.LastMoveTo(), -1);
}

TEST(LivarotPathCommands, CloseCancelsAnOpenRun)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(5, 0);
    // The head of the run takes index 2 and its points take 3 and 4. The close cuts the array back
    // to the head and puts itself there, which is why it returns 2 and leaves three commands.
    EXPECT_EQ(path.BeginQuadRun(), 2);
    EXPECT_EQ(path.AddRunPoint(6, 1), 3);
    EXPECT_EQ(path.AddRunPoint(7, 2), 4);
    EXPECT_EQ(path.Command(2).RunPointCount(), 2);
    EXPECT_EQ(path.CloseSubpath(), 2);
    ASSERT_EQ(path.CommandCount(), 3);
    EXPECT_EQ(path.Command(2).Kind(), kPathCloseSubpath);
    // The count kept in the MoveTo must follow the cancelled run: MoveTo, line and close remain.
    EXPECT_EQ(path.Command(0).CommandsInSubpath(), 3);
    EXPECT_EQ(path.RunHead(), -1);
    EXPECT_EQ(path.State(), 0);
}

TEST(LivarotPathCommands, RunEndPoints)
{
    // The end given at the beginning is kept.
    LivarotPath a;
    a.MoveTo(0, 0);
    a.BeginQuadRun(10, 0);
    a.AddRunPoint(5, 10);
    // The end (10, 0) is already known, so (99, 99) is ignored. The call appends no command and
    // returns -1, but it does finish the run, and only the open subpath is left in the state.
    EXPECT_EQ(a.EndQuadRun(99, 99), -1);
    EXPECT_EQ(a.Command(1).x, 10);
    EXPECT_EQ(a.Command(1).y, 0);
    EXPECT_EQ(a.State(), LivarotPath::SubpathOpen);

    // A pending end is taken from the next drawing command, which then draws from there.
    LivarotPath b;
    b.MoveTo(0, 0);
    b.BeginQuadRun();
    b.AddRunPoint(5, 10);
    // One call does two things here: it fills in (10, 0) as the end of the run at command 1, then
    // appends itself as command 3.
    EXPECT_EQ(b.LineTo(10, 0), 3);
    EXPECT_EQ(b.Command(1).x, 10);
    EXPECT_EQ(b.Command(3).Kind(), kPathLineTo);

    // AddCorner drops a run whose end is still pending, and keeps one that has its end.
    LivarotPath c;
    c.MoveTo(0, 0);
    c.BeginQuadRun();
    c.AddRunPoint(5, 10);
    // Dropping the run removes its head and its point, so the corner lands on index 1, where the
    // head was. In the second path the run stays and the corner becomes command 3.
    EXPECT_EQ(c.AddCorner(), 1);
    EXPECT_EQ(c.Command(1).Kind(), kPathCorner);
    LivarotPath d;
    d.MoveTo(0, 0);
    d.BeginQuadRun(10, 0);
    d.AddRunPoint(5, 10);
    EXPECT_EQ(d.AddCorner(), 3);
}

TEST(LivarotPathCommands, CommandArrayGrowsToTwiceCountPlusOne)
{
    LivarotPath path;
    // A full array grows to twice its count plus one: 0 to 1, 1 to 3, 3 to 7, and 7 to 15 at the
    // eighth command.
    const int expected[] = {1, 3, 3, 7, 7, 7, 7, 15};
    for (int i = 0; i < 8; i++) {
        path.LineTo(i, 0);
        EXPECT_EQ(path.CommandCapacity(), expected[i]) << i;
    }
    // Reset only forgets the commands. The allocated array stays, so refilling the path needs no
    // new growth up to 15 commands.
    path.Reset();
    EXPECT_EQ(path.CommandCount(), 0);
    EXPECT_EQ(path.CommandCapacity(), 15);
}

TEST(LivarotPathCommands, DumpLines)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.CurveTo(10, 10, 1, 2, 3, 4);
    path.ArcTo(true, false, 0, 10, 5, 6, 0.5);
    path.BeginQuadRun(0, 5);
    path.AddRunPoint(-1, 7);
    // The end given in BeginQuadRun wins, so the B line of the dump shows 0 5 and not 0 0.
    path.EndQuadRun(0, 0);
    path.AddCorner();
    // The weight of 2 shows in the dump only as the w before the L. The value itself is not
    // printed.
    path.LineTo(1, 1, 2.0);
    path.CloseSubpath();
    const std::string expected =
        "path descr 9 elems\n"
        "  [ -1 0.000000 1.000000 ] M 0.000000 0.000000 9\n"
        "  [ -1 0.000000 1.000000 ] L 10.000000 0.000000\n"
        "  [ -1 0.000000 1.000000 ] C 10.000000 10.000000 1.000000 2.000000 3.000000 4.000000\n"
        "  [ -1 0.000000 1.000000 ] A 0.000000 10.000000 5.000000 6.000000 1 0\n"
        "  [ -1 0.000000 1.000000 ] B 0.000000 5.000000 1\n"
        "  [ -1 0.000000 1.000000 ] I -1.000000 7.000000\n"
        "  [ -1 0.000000 1.000000 ] F\n"
        "  [ -1 0.000000 1.000000 ]  w L 1.000000 1.000000\n"
        "  [ -1 0.000000 1.000000 ] Z\n";
    EXPECT_EQ(DumpText(path), expected);

    // A comma as decimal sign must not reach the dump, so the same text is expected again under
    // such a locale. Where none is available this half is skipped.
    vrimtest::ScopedCommaLocale comma;
    if (comma.Available()) {
        EXPECT_EQ(DumpText(path), expected);
    }
}

// ---- point buffer ----

TEST(LivarotPathPoints, RepeatsAndCorners)
{
    LivarotPath path;
    // AddPoint and AddCornerPoint return the index of the new point, or -1 when they add none. A
    // point is compared only with the one just before it.
    path.ResetPoints(0);
    EXPECT_EQ(path.AddPoint(1, 1, true), 0);
    EXPECT_EQ(path.AddCornerPoint(), -1); // after a subpath start
    EXPECT_EQ(path.AddPoint(1, 1, false), -1);
    EXPECT_EQ(path.AddPoint(2, 1, false), 1);
    EXPECT_EQ(path.AddPoint(2, 1, false), -1);
    EXPECT_EQ(path.AddPoint(2, 1, true), 2); // a start is always appended
    EXPECT_EQ(path.AddPoint(3, 1, false), 3);
    // A corner takes its position from the last point, here (3, 1), so it repeats the coordinates
    // on purpose and differs only in kind.
    EXPECT_EQ(path.AddCornerPoint(), 4);
    EXPECT_EQ(path.Point(4).kind, kPolyCornerPoint);
    EXPECT_EQ(path.Point(4).x, 3);
    EXPECT_EQ(path.AddCornerPoint(), -1); // after a corner
    EXPECT_EQ(path.PointCount(), 5);
}

TEST(LivarotPathPoints, LayoutFlags)
{
    LivarotPath path;
    // The last three arguments are piece, t and weight. They are stored only if the layout has
    // room for them; otherwise reading gives -1 for the piece and 1 for the weight.
    path.AddPoint(0, 0, true, 4, 0.5, 3.0);
    EXPECT_EQ(path.Point(0).piece, -1); // dropped without origins
    EXPECT_EQ(path.Point(0).weight, 1.0);
    path.AddPoint(1, 0, false);
    path.SetOrigins(true);
    // Changing the layout empties the buffer, so the flags have to be set before points are added.
    EXPECT_EQ(path.PointCount(), 0);
    EXPECT_TRUE(path.HasOrigins());
    path.SetWeighted(true);
    path.AddPoint(0, 0, true, 4, 0.5, 3.0);
    EXPECT_EQ(path.Point(0).piece, 4);
    EXPECT_EQ(path.Point(0).t, 0.5);
    EXPECT_EQ(path.Point(0).weight, 3.0);
    // Growth: twice the used size plus one record.
    path.ResetPoints(0);
    const int before = path.PointCapacity();
    // Adds one point more than fits, which forces exactly one growth. The x values differ, so none
    // is dropped as a repeat.
    for (int i = 0; i <= before; i++)
        path.AddPoint(i, 0, false);
    EXPECT_EQ(path.PointCapacity(), 2 * before + 1);
}

// Even flattening makes room for the cuts of its lines at once; trimming gives the rest back.
TEST(LivarotPathPoints, EvenFlatteningMakesRoomOnceAndTrimmingGivesItBack)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.LineTo(10, 10);
    path.LineTo(0, 10);
    path.CloseSubpath();
    // The step is four times the tolerance, so 0.2 gives cuts 0.8 apart.
    path.FlattenEvenly(0.2);
    // Four sides of 10 cut every 0.8: 12 cuts and a corner each, after the start.
    ASSERT_EQ(path.PointCount(), 53);
    // Five commands and ceil(10 / 0.8) = 13 cuts a side.
    EXPECT_EQ(path.PointCapacity(), 57);
    // Point 0 is the start and points 1 to 12 are the cuts of the first side, which puts its
    // corner at 13. Each further side adds 13 points, so the last one is 4 * 13 = 52.
    EXPECT_EQ(path.Point(13).Point(), LivarotPoint(10, 0));
    EXPECT_EQ(path.Point(52).Point(), LivarotPoint(0, 0));

    path.Flatten(0.2);
    ASSERT_EQ(path.PointCount(), 5);
    // Flattening again replaces the points but keeps the larger buffer; only TrimPoints shrinks
    // it, without touching the points.
    EXPECT_EQ(path.PointCapacity(), 57);
    path.TrimPoints();
    EXPECT_EQ(path.PointCapacity(), 5);
    ASSERT_EQ(path.PointCount(), 5);
    EXPECT_EQ(path.Point(2).Point(), LivarotPoint(10, 10));
    EXPECT_EQ(path.Point(4).Point(), LivarotPoint(0, 0));
    path.AddPoint(3, 3, false);
    // The trimmed buffer is full at 5, so one more point takes it to 2 * 5 + 1 = 11.
    EXPECT_EQ(path.PointCapacity(), 11);
    EXPECT_EQ(path.Point(5).Point(), LivarotPoint(3, 3));
}

TEST(LivarotPathPoints, Orientation)
{
    LivarotPath path;
    path.AddPoint(0, 0, true);
    path.AddPoint(1, 0, false);
    path.AddPoint(1, 1, false);
    // The sign follows the turn of the points: (1, 0) cross (1, 1) is 1 * 1 - 0 * 1 = 1. Visiting
    // the same points in the opposite order gives -1.
    EXPECT_EQ(path.Orientation(), 1);
    LivarotPath reverse;
    reverse.AddPoint(0, 0, true);
    reverse.AddPoint(1, 1, false);
    reverse.AddPoint(1, 0, false);
    EXPECT_EQ(reverse.Orientation(), -1);
}

// ---- flattening ----

TEST(LivarotPathFlatten, LineAndCloseWithOrigins)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.CloseSubpath();
    // The start carries piece 0 and t 0, and the end of each later command carries its own index
    // and t 1. The close does add a point at (0, 0), since that differs from the point just before
    // it.
    path.FlattenWithOrigins(0.03);
    ASSERT_EQ(path.PointCount(), 3);
    struct Expected
    {
        int kind;
        double x, y;
        int piece;
        double t;
    };
    const Expected expected[] = {
        {kPolyStartPoint, 0, 0, 0, 0.0},
        {kPolyLinePoint, 10, 0, 1, 1.0},
        {kPolyLinePoint, 0, 0, 2, 1.0},
    };
    for (int i = 0; i < 3; i++) {
        const PolyPoint& p = path.Point(i);
        EXPECT_EQ(p.kind, expected[i].kind) << i;
        EXPECT_EQ(p.x, expected[i].x) << i;
        EXPECT_EQ(p.y, expected[i].y) << i;
        EXPECT_EQ(p.piece, expected[i].piece) << i;
        EXPECT_EQ(p.t, expected[i].t) << i;
    }
}

TEST(LivarotPathFlatten, CubicInteriorPointsAreBounded)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.CurveTo(10, 0, 0, 30, 0, -30);
    // At a tiny tolerance the depth limit decides: exactly 255 interior points.
    path.FlattenWithOrigins(1e-9);
    // 255 is 2^8 - 1, the number of interior points when the curve is halved eight times
    // throughout. The start and the end make it 257.
    ASSERT_EQ(path.PointCount(), 257);
    double lastT = 0.0;
    for (int i = 1; i < 256; i++) {
        const PolyPoint& p = path.Point(i);
        EXPECT_EQ(p.piece, 1);
        // The parameters must strictly increase, so that two neighbouring points always bound a
        // real piece of the curve.
        EXPECT_GT(p.t, lastT) << i;
        EXPECT_LT(p.t, 1.0) << i;
        lastT = p.t;
        // Every point lies on the cubic at its parameter.
        LivarotPoint q;
        // Piece and t are enough to find a flattened point again on the original curve, to within
        // rounding.
        path.EvalPoint(1, p.t, q);
        EXPECT_NEAR(q.x, p.x, 1e-9) << i;
        EXPECT_NEAR(q.y, p.y, 1e-9) << i;
    }
    EXPECT_EQ(path.Point(256).t, 1.0);

    for (double tolerance : {0.03, 0.5, 1.0}) {
        path.FlattenWithOrigins(tolerance);
        EXPECT_GT(path.PointCount(), 2) << tolerance;
        EXPECT_LE(path.PointCount(), 257) << tolerance;
    }
}

TEST(LivarotPathFlatten, StraightCubicAddsNoInteriorPoints)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    // Both tangents equal the chord (9, 0), so the curve is a straight line run at constant speed.
    // No tolerance, however small, should split it.
    path.CurveTo(9, 0, 9, 0, 9, 0);
    for (double tolerance : {0.001, 0.03, 1.0}) {
        path.FlattenWithOrigins(tolerance);
        EXPECT_EQ(path.PointCount(), 2) << tolerance;
        path.Flatten(tolerance);
        EXPECT_EQ(path.PointCount(), 2) << tolerance;
    }
}

TEST(LivarotPathFlatten, EvenlyCutsLines)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(3, 0);
    // A tolerance of 0.25 means a step of 1, so the line gets cuts at 1 and 2 and then its end at
    // 3.
    path.FlattenEvenly(0.25);
    ASSERT_EQ(path.PointCount(), 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(path.Point(i).x, i);
        EXPECT_EQ(path.Point(i).y, 0);
    }
    EXPECT_EQ(path.Command(0).associated, 0);
    // After this flattening, associated holds the index of the buffer point where the command
    // ends, not that of its first cut.
    EXPECT_EQ(path.Command(1).associated, 3);
    EXPECT_FALSE(path.HasOrigins());

    // A cubic gets no segment longer than the step either.
    LivarotPath curve;
    curve.MoveTo(0, 0);
    curve.CurveTo(10, 0, 10, 0, 10, 0);
    curve.FlattenEvenly(0.25);
    // The curve lies on the x axis, so the difference in x is the segment length. The small margin
    // allows for rounding.
    for (int i = 1; i < curve.PointCount(); i++)
        EXPECT_LE(curve.Point(i).x - curve.Point(i - 1).x, 1.0 + 1e-12) << i;
}

// A stray coordinate far beyond any drawing: the segment is cut into a bounded number of even
// pieces instead of one every step (which would never end).
TEST(LivarotPathFlatten, EvenCutsOfAHugeSegmentAreBounded)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(3.2e19, 0);
    // The step would be 1, but neighbouring doubles near 3.2e19 are 4096 apart, so adding 1 would
    // not move the position at all.
    path.FlattenEvenly(0.25);
    // kMaxLineCuts pieces have one more point than there are pieces, counting the start.
    ASSERT_EQ(path.PointCount(), static_cast<int>(LivarotPath::kMaxLineCuts) + 1);
    EXPECT_EQ(path.Point(path.PointCount() - 1).x, 3.2e19);
    EXPECT_NEAR(path.Point(1).x, 3.2e19 / LivarotPath::kMaxLineCuts, 1e6);

    // Many such segments: the path as a whole stops taking cut points at its cap, and every
    // segment still ends where it ends.
    LivarotPath many;
    many.MoveTo(0, 0);
    for (int k = 1; k <= 6; k++)
        many.LineTo(k % 2 ? 1e12 : 0, k);
    many.FlattenEvenly(0.25);
    EXPECT_LE(many.PointCount(), LivarotPath::kMaxEvenPoints + 6);
    // The lower bound shows that the cap was really reached. The upper one leaves room for the six
    // segment ends, which are added even after the cap.
    EXPECT_GE(many.PointCount(), LivarotPath::kMaxEvenPoints);
    EXPECT_EQ(many.Point(many.PointCount() - 1).y, 6);
}

TEST(LivarotPathFlatten, RepeatedPointCopiesAssociated)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.LineTo(5, 0);
    path.LineTo(5, 0);
    path.LineTo(5, 5);
    path.Flatten(0.1);
    ASSERT_EQ(path.PointCount(), 3);
    EXPECT_EQ(path.Command(1).associated, 1);
    // The second line ends where the first did and adds no point, so it refers to point 1 as well.
    // The next command then continues with 2.
    EXPECT_EQ(path.Command(2).associated, 1);
    EXPECT_EQ(path.Command(3).associated, 2);
}

TEST(LivarotPathFlatten, Arcs)
{
    // Radius below 0.0001: only the end point.
    LivarotPath tiny;
    tiny.MoveTo(0, 0);
    tiny.ArcTo(false, true, 5, 0, 0.00005, 1, 0);
    tiny.FlattenWithOrigins(0.03);
    ASSERT_EQ(tiny.PointCount(), 2);
    EXPECT_EQ(tiny.Point(1).x, 5);

    // A half circle of radius 1 from (0,0) to (2,0): points every 0.1 radian on the circle.
    for (bool sweep : {false, true}) {
        LivarotPath half;
        half.MoveTo(0, 0);
        half.ArcTo(false, sweep, 2, 0, 1, 1, 0);
        half.FlattenWithOrigins(0.03);
        // Half a turn is pi, and pi / 0.1 = 31.4, which leaves 31 whole steps inside the arc
        // besides its two ends.
        ASSERT_EQ(half.PointCount(), 2 + 31) << sweep;
        double lastT = 0.0;
        for (int i = 1; i < half.PointCount() - 1; i++) {
            const PolyPoint& p = half.Point(i);
            // The chord is as long as the diameter, so the centre is (1, 0) for either sweep.
            EXPECT_NEAR(std::hypot(p.x - 1.0, p.y), 1.0, 1e-12) << i;
            EXPECT_GT(p.t, lastT);
            lastT = p.t;
        }
        EXPECT_LT(lastT, 1.0);
    }
}

TEST(LivarotPathFlatten, QuadRunWithOneControl)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.BeginQuadRun(10, 0);
    // With one control the run is an ordinary quadratic from (0, 0) to (10, 0), which the loop
    // below uses as its reference.
    path.AddRunPoint(5, 10);
    path.EndQuadRun(10, 0);
    path.FlattenWithOrigins(0.5);
    ASSERT_GT(path.PointCount(), 2);
    const int last = path.PointCount() - 1;
    EXPECT_EQ(path.Point(last).x, 10);
    // Points of a run carry the index of its head, command 1, and not that of the run point they
    // come from.
    EXPECT_EQ(path.Point(last).piece, 1);
    for (int i = 1; i < last; i++) {
        const PolyPoint& p = path.Point(i);
        const LivarotPoint q = QuadPointAt(p.t, {0, 0}, {5, 10}, {10, 0});
        EXPECT_NEAR(q.x, p.x, 1e-12) << i;
        EXPECT_NEAR(q.y, p.y, 1e-12) << i;
        EXPECT_EQ(p.piece, 1);
    }
}

TEST(LivarotPathFlatten, QuadRunJointsAndAssociated)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.BeginQuadRun(30, 0);
    // Two controls make two quadratics, joined halfway between the controls: ((10 + 20) / 2, (10 -
    // 10) / 2) = (15, 0).
    path.AddRunPoint(10, 10);
    path.AddRunPoint(20, -10);
    path.EndQuadRun(30, 0);
    path.Flatten(1000.0); // flat enough: joints and ends only
    ASSERT_EQ(path.PointCount(), 3);
    EXPECT_EQ(path.Point(1).x, 15); // midpoint of the two controls
    EXPECT_EQ(path.Point(1).y, 0);
    EXPECT_EQ(path.Command(1).associated, 2); // the head: its end point
    EXPECT_EQ(path.Command(3).associated, 1); // the second run point: the joint
}

TEST(LivarotPathFlatten, EmptyPathAndOpenState)
{
    LivarotPath path;
    path.FlattenWithOrigins(0.1);
    EXPECT_EQ(path.PointCount(), 0);
    path.MoveTo(0, 0);
    path.LineTo(1, 0);
    // This run never gets an end. Flattening removes its head and its point, which takes the
    // commands from four back to two and corrects the count in the MoveTo.
    path.BeginQuadRun();
    path.AddRunPoint(2, 2);
    path.Flatten(0.1);
    EXPECT_EQ(path.CommandCount(), 2); // the open run is cancelled
    EXPECT_EQ(path.State(), 0);
    EXPECT_EQ(path.Command(0).CommandsInSubpath(), 2);
}

TEST(LivarotPathFlatten, AlongSource)
{
    auto makePath = [](LivarotPath& path) {
        path.MoveTo(0, 0);
        path.CurveTo(10, 0, 0, 30, 0, -30);
    };
    LivarotPath plain;
    makePath(plain);
    // The reference for the cases below, with the same curve and tolerance, so that they can be
    // compared exactly.
    plain.FlattenWithOrigins(0.1);

    // Commands that refer to no source, or to a straight one, flatten as with origins.
    LivarotPath line;
    line.MoveTo(0, 0);
    line.LineTo(10, 0);
    for (int associated : {-1, 1}) {
        LivarotPath path;
        makePath(path);
        // Here associated is an input: it names the command of the source path that this one
        // follows. Flatten writes buffer indices into the same field, so it has to be set before
        // the call that reads it.
        path.Command(1).associated = associated;
        path.FlattenAlongSource(line, 0.1, 2.0);
        ASSERT_EQ(path.PointCount(), plain.PointCount()) << associated;
        for (int i = 0; i < plain.PointCount(); i++) {
            EXPECT_EQ(path.Point(i).x, plain.Point(i).x);
            EXPECT_EQ(path.Point(i).t, plain.Point(i).t);
        }
    }

    // Over a tight source arc, an offset beyond its radius on the inner side turns back: those
    // pieces are replaced by lines through the moved source points (piece -1).
    LivarotPath arc;
    arc.MoveTo(0, 0);
    arc.ArcTo(false, true, 2, 2, 2, 2, 0);
    int reversed = 0;
    // The source arc has radius 2. An offset of 5 towards its centre gives 2 - 5 = -3, so the
    // moved curve runs backwards, while on the other side it gives 7. Both signs are tried, and
    // exactly one may turn back.
    for (double distance : {-5.0, 5.0}) {
        LivarotPath path;
        makePath(path);
        path.Command(1).associated = 1;
        path.FlattenAlongSource(arc, 0.1, distance);
        bool moved = false;
        for (int i = 0; i < path.PointCount(); i++)
            if (path.Point(i).piece == -1)
                moved = true;
        reversed += moved ? 1 : 0;
    }
    EXPECT_EQ(reversed, 1);
}

// ---- evaluation ----

TEST(LivarotPathEval, Points)
{
    LivarotPath path;
    path.MoveTo(1, 2);
    path.LineTo(5, 2);
    path.LineTo(5, 2);
    path.CurveTo(9, 6, 3, 0, 0, 3);
    LivarotPoint p;
    LivarotPoint t;
    // A MoveTo has no length, so any parameter gives its own point.
    path.EvalPoint(0, 0.7, p);
    EXPECT_EQ(p, LivarotPoint(1, 2));
    path.EvalPointAndTangent(1, 0.25, p, t);
    // The position is 1 + 0.25 * (5 - 1) = 2, and the tangent comes back with length 1, not with
    // the length of the line.
    EXPECT_EQ(p, LivarotPoint(2, 2));
    EXPECT_EQ(t, LivarotPoint(1, 0));
    path.EvalPointAndTangent(2, 0.5, p, t);
    EXPECT_EQ(p, LivarotPoint(5, 2));
    // A line without length has no direction, so the tangent is zero rather than the result of a
    // division by zero.
    EXPECT_EQ(t, LivarotPoint(0, 0));
    // The middle of a cubic: (P0 + P1)/2 + (D0 - D1)/8.
    path.EvalPoint(3, 0.5, p);
    // The ends are (5, 2) and (9, 6) with tangents (3, 0) and (0, 3), so x is 7 + (3 - 0) / 8 and
    // y is 4 + (0 - 3) / 8.
    EXPECT_DOUBLE_EQ(p.x, 7.0 + 3.0 / 8.0);
    EXPECT_DOUBLE_EQ(p.y, 4.0 - 3.0 / 8.0);
    // Its ends.
    path.EvalPointAndTangent(3, 0.0, p, t);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(t.x, 1, 1e-12);
    path.EvalPointAndTangent(3, 1.0, p, t);
    EXPECT_NEAR(p.y, 6, 1e-12);
    EXPECT_NEAR(t.y, 1, 1e-12);
    // Out of range.
    path.EvalPointAndTangent(9, 0.5, p, t);
    // A command index beyond the end resets both outputs, so no values from the call before
    // remain.
    EXPECT_EQ(p, LivarotPoint(0, 0));
    EXPECT_EQ(t, LivarotPoint(0, 0));
}

TEST(LivarotPathEval, CurvatureRadius)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.CurveTo(9, 0, 9, 0, 9, 0);
    path.ArcTo(false, false, 9, 4, 2, 2, 0);
    LivarotPoint p;
    LivarotPoint t;
    double speed = 0.0;
    double radius = 0.0;
    path.EvalFull(1, 0.3, false, p, t, speed, radius);
    // A straight curve has no finite radius. It is reported as a very large one whose sign does
    // not matter here.
    EXPECT_GE(std::fabs(radius), 1e7);
    // Chord and tangents are all (9, 0), so the derivative has length 9 at every parameter.
    EXPECT_NEAR(speed, 9.0, 1e-12);
    // A chord as long as the diameter: the start point and no tangent.
    path.EvalFull(2, 0.5, false, p, t, speed, radius);
    EXPECT_EQ(p, LivarotPoint(9, 0));
    EXPECT_EQ(t, LivarotPoint(0, 0));

    // A quarter circle of radius 2 from (0, 0) to (2, 2): |radius| 2, points on the circle.
    LivarotPath quarter;
    quarter.MoveTo(0, 0);
    quarter.ArcTo(false, true, 2, 2, 2, 2, 0);
    LivarotPoint centre;
    double a0 = 0.0;
    double a1 = 0.0;
    ArcCentreAndAngles(false, true, {0, 0}, {2, 2}, 2, 2, 0, centre, a0, a1);
    // Two circles of radius 2 pass through (0, 0) and (2, 2), with centres (2, 0) and (0, 2). The
    // test accepts either and measures against the one returned.
    EXPECT_TRUE(Length(centre - LivarotPoint(2, 0)) < 1e-12 ||
                Length(centre - LivarotPoint(0, 2)) < 1e-12);
    for (double u : {0.0, 0.3, 0.5, 1.0}) {
        quarter.EvalFull(1, u, false, p, t, speed, radius);
        EXPECT_NEAR(std::fabs(radius), 2.0, 1e-9) << u;
        EXPECT_NEAR(Length(p - centre), 2.0, 1e-9) << u;
        // The tangent of a circle is perpendicular to its radius, which checks the direction
        // without fixing its sign.
        EXPECT_NEAR(Dot(t, p - centre), 0.0, 1e-9) << u;
    }
    quarter.EvalPoint(1, 1.0, p);
    EXPECT_NEAR(p.x, 2.0, 1e-9);
    EXPECT_NEAR(p.y, 2.0, 1e-9);
}

TEST(LivarotCurveHelpers, Formulas)
{
    const LivarotPoint q = QuadraticPoint(0.5, {0, 0}, {5, 10}, {10, 0});
    // The weights at the middle are 1/4, 1/2 and 1/4, so x = 2.5 + 2.5 = 5 and y = 0.5 * 10 = 5.
    EXPECT_EQ(q, LivarotPoint(5, 5));
    const LivarotPoint d0 = CubicTangent(0.0, {0, 0}, {3, 0}, {9, 6}, {0, 3});
    // CubicTangent returns the raw derivative with its length of 3, unlike EvalPointAndTangent,
    // which scales it to 1.
    EXPECT_EQ(d0, LivarotPoint(3, 0));
    const LivarotPoint d1 = CubicTangent(1.0, {0, 0}, {3, 0}, {9, 6}, {0, 3});
    EXPECT_EQ(d1, LivarotPoint(0, 3));
    double a0 = 0.0;
    double a1 = 0.0;
    ArcEndAngles(false, true, {0, 0}, {2, 0}, 1, 1, 0, a0, a1);
    EXPECT_NEAR(std::fabs(a0 - a1), kPi, 1e-12);
    // Equal flags take the other centre: the angles swap and turn by pi.
    double b0 = 0.0;
    double b1 = 0.0;
    // The chord of length 1.414 is shorter than the diameter 2, so there are two centres to choose
    // from. In the half circle above there was only one.
    ArcEndAngles(true, true, {0, 0}, {1, 1}, 1, 1, 0, b0, b1);
    double c0 = 0.0;
    double c1 = 0.0;
    ArcEndAngles(false, true, {0, 0}, {1, 1}, 1, 1, 0, c0, c1);
    // fmod brings the sum back into one turn, so that angles a full circle apart compare as equal.
    EXPECT_NEAR(std::fmod(c1 + kPi, 2 * kPi), b0, 1e-12);
    EXPECT_NEAR(std::fmod(c0 + kPi, 2 * kPi), b1, 1e-12);
}

}  // namespace livarot_path_test
