// The line-fill generator.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace line_fill_test {

namespace {

const double kPi = 3.14159265358979323846;

// Installs a clip that keeps the pattern as it is (so that the tests see every line laid) and an
// offset that shrinks the source's bounds on every side.
class ScopedLineFillFakes
{
public:
    // Both hook sets are copied before the body replaces any function, so the destructor can put
    // back exactly what was installed before.
    ScopedLineFillFakes() : m_savedFill(GetLineFillHooks()), m_savedObject(GetObjectHooks())
    {
        // The lambda captures this, so the hook may be called only while the fakes object lives.
        // Tests therefore declare it first and keep it for the whole test body.
        GetLineFillHooks().combineShapes = [this](CDV_VrimObject* shape, CDV_VrimObject*, int operation,
                                                   int) -> CDV_VrimObject* {
            lastOperation = operation;
            CDV_VrimObjectShape* copy = new CDV_VrimObjectShape();
            copy->GetOwnPathList().AppendCopy(&shape->GetOwnPathList(), 2);
            return copy;
        };
        // The distance is signed: a positive one grows the box and a negative one shrinks it. With
        // -28.8, a box from 0 to 96 becomes 28.8 to 67.2.
        GetObjectHooks().offsetOutline = [](CDV_VrimObject* source, double distance, int, double) -> CDV_VrimObject* {
            CDV_Box2d b = source->GetBounds();
            b.minX -= distance;
            b.minY -= distance;
            b.maxX += distance;
            b.maxY += distance;
            // A box that has shrunk to nothing, or has turned inside out, gives null. The contour
            // fill relies on this to know that no further inset fits.
            if (b.maxX - b.minX <= 0.0 || b.maxY - b.minY <= 0.0)
                return nullptr;
            CDV_VrimObjectShape* inset = new CDV_VrimObjectShape();
            inset->GetOwnPathList().AddRectangle(b);
            return inset;
        };
    }
    ~ScopedLineFillFakes()
    {
        // The hooks are global state, so leaving the fakes installed would make later tests call a
        // lambda whose object is gone.
        GetLineFillHooks() = m_savedFill;
        GetObjectHooks() = m_savedObject;
    }
    // Stays -1 until the combine hook is called, so a test can tell that the generator really
    // asked for a clip and with which operation.
    int lastOperation = -1;

private:
    CDV_VrimLineFillHooks m_savedFill;
    CDV_VrimObjectHooks m_savedObject;
};

// A square of the side (document units) at the origin, filled red without stroke.
std::unique_ptr<CDV_VrimObject> Square(double side)
{
    // The fill colour is the one thing the generator can take over as line colour here, since the
    // stroke is switched off. With side 1.0 the box runs from 0 to 96 document units.
    std::unique_ptr<CDV_VrimObject> o(new CDV_VrimObjectShape());
    const double k = g_dUnitsPerInch;
    o->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, side * k, side * k});
    CDV_Color red;
    red.SetStandardColor(kDV_StandardRed);
    o->SetFillColor(red);
    o->SetStrokeType(0);
    return o;
}

// The direction of a two-point subpath in degrees, 0 to 180 (y grows downwards, so an upward
// line has a positive angle).
double LineAngle(const CDV_VrimSubpath* s)
{
    const CDV_VrimPathPoint* a = s->m_vecPoints.front();
    const CDV_VrimPathPoint* b = s->m_vecPoints.back();
    // The y difference is negated because y grows downwards. Adding 360 and taking the remainder
    // by 180 makes both drawing directions equal: a line drawn from right to left gives 180, then
    // 540, then 0.
    double angle = std::atan2(-(b->m_dY - a->m_dY), b->m_dX - a->m_dX) * 180.0 / kPi;
    angle = std::fmod(angle + 360.0, 180.0);
    return angle;
}

// Sets what the line tests vary and leaves the other fields as the constructor fills them. Those
// come from the stored defaults, so a test that changes the defaults has to restore them.
CDV_VrimLineFillSettings Lines(double spacing, double angle, int64_t hatch)
{
    CDV_VrimLineFillSettings s;
    s.m_nKind = kVrimLineFillLines;
    s.m_dSpacing = spacing;
    s.m_dAngle = angle;
    s.m_nHatchCount = hatch;
    return s;
}

}  // namespace

TEST(LineFill, HatchCountOneMakesTwoPassesHalfATurnApart)
{
    ScopedLineFillFakes fakes;
    std::unique_ptr<CDV_VrimObject> square = Square(1.0);
    CDV_VrimLineFillSettings s = Lines(0.25, 30.0, 1);
    std::unique_ptr<CDV_VrimObject> fill(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fakes.lastOperation, 1);
    // A hatch count of 1 adds one pass to the first, at 30 + 90 = 120 degrees. On a square both
    // passes need the same number of lines, so the two counters must agree.
    int at30 = 0, at120 = 0;
    for (const CDV_VrimSubpath* line : fill->GetOwnPathList().m_vecSubpaths) {
        ASSERT_EQ(line->m_vecPoints.size(), 2u);
        const double angle = LineAngle(line);
        if (std::fabs(angle - 30.0) < 1e-6)
            ++at30;
        else if (std::fabs(angle - 120.0) < 1e-6)
            ++at120;
        else
            ADD_FAILURE() << "line at " << angle;
    }
    EXPECT_GT(at30, 0);
    EXPECT_EQ(at30, at120);
    // The generator writes the box it worked with back into the caller's settings: one inch is 96
    // units.
    EXPECT_EQ(s.m_rcBox.maxX, 96.0);

    // Without hatching, one pass; a negative count lays no line at all.
    s = Lines(0.25, 0.0, 0);
    fill.reset(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    for (const CDV_VrimSubpath* line : fill->GetOwnPathList().m_vecSubpaths)
        EXPECT_NEAR(LineAngle(line), 0.0, 1e-9);
    // A negative count still returns an object, but one with no subpaths. That differs from the
    // null returned when a fill cannot be made at all.
    s = Lines(0.25, 0.0, -1);
    fill.reset(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetSubpathCount(), 0);
}

TEST(LineFill, FittingChangesTheSpacingWithinTheTolerance)
{
    // Ten whole gaps of 1 leave 0.4 of the 10.4 over. Growing spreads it over 10 gaps, 10.4 / 10 =
    // 1.04, and shrinking makes 11 gaps, 10.4 / 11 = 0.945. Mode 0 takes 1.04, as 0.04 is less
    // than 0.055. The tolerance acts as a percentage: a change of 4 percent is refused at 3, and
    // the spacing stays 1.
    struct Case {
        const char* what;
        int64_t fit;
        uint32_t mode;
        double tolerance;
        double expected;
    };
    // Box height 10.4, spacing 1: growing adds 0.4 / 10 = 0.04; shrinking takes 0.6 / 11.
    const Case cases[] = {
        {"grow only", 1, 2, 50.0, 1.04},
        {"shrink only", 1, 1, 50.0, 1.0 - 0.6 / 11.0},
        {"either: the smaller change wins", 1, 0, 50.0, 1.04},
        {"grow beyond the tolerance", 1, 2, 3.0, 1.0},
        {"other mode", 1, 3, 50.0, 1.0},
        {"fitting off", 0, 2, 50.0, 1.0},
    };
    for (const Case& c : cases) {
        CDV_VrimLineFillSettings s;
        s.m_bFit = c.fit;
        s.m_nFitMode = c.mode;
        s.m_dFitTolerance = c.tolerance;
        EXPECT_NEAR(FitLineFillSpacing(s, 10.4, 1.0), c.expected, 1e-12) << c.what;
    }
}

TEST(LineFill, RadialStepGivesRaysFromTheOrigin)
{
    ScopedLineFillFakes fakes;
    std::unique_ptr<CDV_VrimObject> square = Square(1.0);
    CDV_VrimLineFillSettings s;
    s.m_nKind = kVrimLineFillRadial;
    // For the radial kind the angle is the step between rays, so 360 / 90 = 4 rays are expected.
    s.m_dAngle = 90.0;
    s.m_nOrigin = 0;  // the box centre
    std::unique_ptr<CDV_VrimObject> fill(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    ASSERT_EQ(fill->GetSubpathCount(), 4);
    for (const CDV_VrimSubpath* ray : fill->GetOwnPathList().m_vecSubpaths) {
        EXPECT_DOUBLE_EQ(ray->m_vecPoints.front()->m_dX, 48.0);
        EXPECT_DOUBLE_EQ(ray->m_vecPoints.front()->m_dY, 48.0);
    }

    // A step of 0 can never complete the circle, so the result is null and not an empty fill. A
    // new square is needed because making a fill changes the source's fill type, which would spoil
    // the check below.
    s.m_dAngle = 0.0;
    std::unique_ptr<CDV_VrimObject> untouched = Square(1.0);
    std::unique_ptr<CDV_VrimObject> none(GenerateLineFill(&s, untouched.get(), nullptr));
    EXPECT_EQ(none, nullptr);
    int fillType = -1;
    untouched->GetFillType(fillType);
    EXPECT_EQ(fillType, 1);  // a fill that was not made leaves the object as it was
}

TEST(LineFill, OriginCorners)
{
    const CDV_Box2d box{10.0, 20.0, 110.0, 70.0};
    // The rows are indexed by origin value: 0 is the centre, then top left, top right, bottom left
    // and bottom right, with y growing downwards. The offset is in inches, so 0.5 adds 48 to x:
    // the centre (60, 45) becomes (108, 45).
    const double expected[5][2] = {{60, 45}, {10, 20}, {110, 20}, {10, 70}, {110, 70}};
    for (int origin = 0; origin < 5; ++origin) {
        CDV_VrimLineFillSettings s;
        s.m_nOrigin = origin;
        s.m_dOriginX = 0.5;
        const CDV_Point o = GetLineFillOrigin(s, box);
        EXPECT_DOUBLE_EQ(o.x, expected[origin][0] + 48.0) << origin;
        EXPECT_DOUBLE_EQ(o.y, expected[origin][1]) << origin;
    }
}

TEST(LineFill, FresnelDistancesGrowFromTheStartSpacing)
{
    CDV_VrimLineFillSettings s;
    s.m_dFresnelExtent = 1.0;
    s.m_dFresnelStart = 0.05;
    s.m_dFresnelGrowth = 30.0;
    // The entries are step lengths, not positions; a position is the sum of the entries up to it.
    // The leading 0 stands for the start, and the first real step is 0.05 * 96 = 4.8.
    const std::vector<double> d = MakeFresnelDistances(s);
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_NEAR(d[1], 0.05 * 96.0, 1e-9);
    double total = 0.0;
    for (size_t i = 1; i < d.size(); ++i) {
        EXPECT_GT(d[i], d[i - 1]);
        total += d[i];
    }
    // The two checks together fix where the list ends: the steps reach the extent of 96 units, and
    // without the last one they would fall short of it.
    EXPECT_GE(total, 96.0);
    EXPECT_LT(total - d.back(), 96.0);

    // A start spacing above a quarter of the extent: the start spacing alone.
    s.m_dFresnelExtent = 0.1;
    // The limit here is 0.1 / 4 = 0.025, and 0.05 lies above it, so no growing series is built.
    EXPECT_EQ(MakeFresnelDistances(s), (std::vector<double>{0.0, 0.05 * 96.0}));
    // No extent (or no start spacing): no distance but 0.
    s.m_dFresnelExtent = 0.0;
    EXPECT_EQ(MakeFresnelDistances(s), (std::vector<double>{0.0}));
    s.m_dFresnelExtent = 1.0;
    s.m_dFresnelStart = 0.0;
    EXPECT_EQ(MakeFresnelDistances(s), (std::vector<double>{0.0}));
}

TEST(LineFill, FresnelPatterns)
{
    ScopedLineFillFakes fakes;
    std::unique_ptr<CDV_VrimObject> square = Square(1.0);
    CDV_VrimLineFillSettings s;
    s.m_nKind = kVrimLineFillFresnelRadial;
    // Without an extent the distances hold just the leading 0. No circle is drawn for it, yet a
    // fill object is still returned.
    s.m_dFresnelExtent = 0.0;
    std::unique_ptr<CDV_VrimObject> fill(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetSubpathCount(), 0);

    s.m_dFresnelExtent = 1.0;
    // The leading 0 is not counted, because a circle of radius 0 is not drawn. The linear pattern
    // does draw a line at 0, which is why it is expected to have steps + 1 lines.
    const size_t steps = MakeFresnelDistances(s).size() - 1;
    fill.reset(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    ASSERT_EQ(static_cast<size_t>(fill->GetSubpathCount()), steps);
    // The circles are expected as open subpaths, although their outline comes back to its start.
    for (const CDV_VrimSubpath* circle : fill->GetOwnPathList().m_vecSubpaths)
        EXPECT_FALSE(circle->m_bClosed);

    // Linear at 90 degrees: vertical lines from the left edge rightwards, one per running sum.
    s.m_nKind = kVrimLineFillFresnelLinear;
    s.m_dAngle = 90.0;
    fill.reset(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    ASSERT_EQ(static_cast<size_t>(fill->GetSubpathCount()), steps + 1);
    // Starts left of the box so that the first line, at x = 0, also counts as further right than
    // the one before.
    double previous = -1.0;
    for (const CDV_VrimSubpath* line : fill->GetOwnPathList().m_vecSubpaths) {
        EXPECT_NEAR(LineAngle(line), 90.0, 1e-9);
        EXPECT_GT(line->m_vecPoints.front()->m_dX, previous);
        previous = line->m_vecPoints.front()->m_dX;
    }
}

TEST(LineFill, KeepOutlineAndTheObjectsAppearance)
{
    ScopedLineFillFakes fakes;
    std::unique_ptr<CDV_VrimObject> square = Square(1.0);
    CDV_VrimLineFillSettings s = Lines(0.25, 0.0, 0);
    s.m_bKeepOutline = 1;
    std::unique_ptr<CDV_VrimObject> fill(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    // The kept outline is added after the lines, so it is the last subpath. It is recognisable as
    // closed, while the lines have two points.
    const CDV_VrimSubpath* outline = fill->GetOwnPathList().m_vecSubpaths.back();
    EXPECT_TRUE(outline->m_bClosed);
    // The fill refers back to its source without taking it over, as the test's own pointer still
    // deletes the square.
    EXPECT_EQ(fill->Rare().m_pFillOwner, square.get());

    int type = -1;
    square->GetFillType(type);
    // Making the fill also changes the source. Its red fill moves to the stroke: fill type 0,
    // stroke type 1 and stroke colour red. The generated object has no fill either and gets the
    // same stroke colour.
    EXPECT_EQ(type, 0);
    fill->GetFillType(type);
    EXPECT_EQ(type, 0);
    square->GetStrokeType(type);
    EXPECT_EQ(type, 1);
    CDV_Color stroke, red;
    red.SetStandardColor(kDV_StandardRed);
    square->GetStrokeColor(stroke);
    EXPECT_EQ(stroke, red);
    fill->GetStrokeColor(stroke);
    EXPECT_EQ(stroke, red);
}

TEST(LineFill, ContourInsetsUntilNothingRemains)
{
    ScopedLineFillFakes fakes;
    std::unique_ptr<CDV_VrimObject> square = Square(1.0);
    CDV_VrimLineFillSettings s;
    s.m_nKind = kVrimLineFillContour;
    s.m_dSpacing = 0.3;  // 28.8 units: 96 → 38.4, then nothing
    std::unique_ptr<CDV_VrimObject> fill(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetSubpathCount(), 1);

    // Fitting: the last inset takes half the remaining height less 0.5.
    s.m_bFit = 1;
    // After the first inset 38.4 is left, and a full step of 28.8 no longer fits. The fitted step
    // is 38.4 / 2 - 0.5 = 18.7, which leaves 38.4 - 37.4 = 1.0.
    fill.reset(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    ASSERT_EQ(fill->GetSubpathCount(), 2);
    const CDV_Box2d& last = fill->GetOwnPathList().m_vecSubpaths.back()->m_rcBounds;
    EXPECT_NEAR(last.maxY - last.minY, 1.0, 1e-9);
}

TEST(LineFill, ASpacingOfZeroLaysNoLine)
{
    ScopedLineFillFakes fakes;
    std::unique_ptr<CDV_VrimObject> square = Square(1.0);
    // A spacing of 0 would never carry the lines across the box, so the generator must lay none
    // and still return an object.
    CDV_VrimLineFillSettings s = Lines(0.0, 0.0, 0);
    std::unique_ptr<CDV_VrimObject> fill(GenerateLineFill(&s, square.get(), nullptr));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetSubpathCount(), 0);
}

TEST(LineFill, SettingsEqualityAndDefaults)
{
    CDV_VrimLineFillSettings a, b;
    EXPECT_TRUE(LineFillSettingsEqual(a, b));
    EXPECT_FALSE(LineFillSettingsDiffer(a, b));
    b.m_dAngle = 15.0;
    EXPECT_TRUE(LineFillSettingsDiffer(a, b));
    b = a;
    b.m_bFit = 1;  // not compared
    EXPECT_TRUE(LineFillSettingsEqual(a, b));

    // A new settings object takes its values from the defaults shared by the whole process, so
    // this one is a snapshot to restore at the end.
    const CDV_VrimLineFillSettings saved;
    CDV_VrimLineFillSettings stored;
    stored.m_dAngle = 45.0;
    stored.m_dSpacing = -1.0;  // not taken
    stored.m_nHatchCount = 2;
    stored.m_bAlternate = 0;
    stored.m_bKeepOutline = 1;
    StoreLineFillDefaults(stored);
    const CDV_VrimLineFillSettings fresh;
    EXPECT_EQ(fresh.m_dAngle, 45.0);
    EXPECT_EQ(fresh.m_dSpacing, saved.m_dSpacing);
    EXPECT_EQ(fresh.m_nHatchCount, 2);
    EXPECT_EQ(fresh.m_bAlternate, 0);
    EXPECT_EQ(fresh.m_bKeepOutline, 1);
    // The rejected -1.0 must not reach the spacing default either, so both fields keep the earlier
    // spacing.
    EXPECT_EQ(fresh.m_dSpacingDefault, saved.m_dSpacing);
    // The checks above are EXPECTs, which do not leave the test on failure, so the old defaults
    // come back even then.
    StoreLineFillDefaults(saved);
}

TEST(LineFill, SavedDefaultsKeepTheLastSpacingAndCrosshatchForValuesOutOfRange)
{
    const CDV_VrimLineFillSettings saved;
    CDV_VrimLineFillSettings last;
    last.m_dSpacing = 0.2;
    last.m_nHatchCount = 3;
    SaveLineFillDefaults(last);
    CDV_VrimLineFillSettings next;
    next.m_dSpacing = 0.0;      // kept: 0.2
    next.m_nHatchCount = -1;    // kept: 3
    next.m_dAngle = 30.0;
    SaveLineFillDefaults(next);
    CDV_VrimLineFillSettings record;
    // These fields are dirtied first so that the call below has something to reset. The box, the
    // kind and the origin offset return to fixed values, while spacing, hatch count and angle come
    // from the saved defaults.
    record.m_rcBox = CDV_Box2d{1, 2, 3, 4};
    record.m_nKind = kVrimLineFillRadial;
    record.m_dOriginX = 0.5;
    InitLineFillSettings(record);
    EXPECT_EQ(record.m_rcBox.maxY, 0.0);
    EXPECT_EQ(record.m_nKind, kVrimLineFillLines);
    EXPECT_EQ(record.m_dOriginX, 0.0);
    EXPECT_EQ(record.m_nOrigin, 1);
    EXPECT_EQ(record.m_dSpacing, 0.2);
    EXPECT_EQ(record.m_dSpacingDefault, 0.2);
    EXPECT_EQ(record.m_nHatchCount, 3);
    EXPECT_EQ(record.m_dAngle, 30.0);
    EXPECT_EQ(record.m_dRa, 15.0);
    EXPECT_EQ(record.m_dFresnelStart, 0.05);
    EXPECT_EQ(record.m_dFresnelGrowth, 30.0);
    // Puts the snapshot back; without it the spacing of 0.2 and the hatch count of 3 would reach
    // later tests in the same process.
    SaveLineFillDefaults(saved);
}

TEST(LineFill, CopyTakesEverySettingButKeepsTheWorkingBox)
{
    CDV_VrimLineFillSettings source;
    source.m_rcBox = CDV_Box2d{1, 2, 3, 4};
    source.m_nKind = kVrimLineFillFresnelRadial;
    source.m_dAngle = 12.0;
    source.m_nOrigin = 4;
    source.m_dOriginY = -0.25;
    source.m_bOwnBounds = 1;
    CDV_VrimLineFillSettings destination;
    destination.m_rcBox = CDV_Box2d{5, 6, 7, 8};
    CopyLineFillSettings(destination, source);
    // The two boxes still differ here, so this also shows that the comparison ignores the working
    // box.
    EXPECT_TRUE(LineFillSettingsEqual(destination, source));
    EXPECT_EQ(destination.m_bOwnBounds, 1);
    EXPECT_EQ(destination.m_rcBox.minX, 5.0);
    EXPECT_EQ(destination.m_rcBox.maxY, 8.0);
}

}  // namespace line_fill_test
