// The point mappings of the wave, barrel distortion, bulge and bridge warp effects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "effects/fx/CDV_VrimFxBarrelDistortion.h"
#include "effects/internal/fx/CDV_VrimFxBridgeWarp.h"
#include "effects/internal/fx/CDV_VrimFxBulge.h"
#include "effects/fx/CDV_VrimFxWave.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace fx_warp_mapping_test {

namespace {

// The effects with their selection box set directly (inches).
template <class Fx>
struct Boxed : Fx
{
    // Stands in for SetInput, so no page or selection is needed. The base depends on the template
    // parameter, hence this-> to find the member. Tests change the settings next and then call
    // PrepareBox before warping points.
    explicit Boxed(const CDV_Box2d& inches) { this->m_boundsInches = inches; }
};

struct XY
{
    double x;
    double y;
};

// Flattens the subpaths into one sequence in drawing order; where a subpath ends and whether a
// point is an anchor is lost.
std::vector<XY> PointsOf(const CDV_VrimPathList& list)
{
    std::vector<XY> out;
    for (const CDV_VrimSubpath* sp : list.m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : sp->m_vecPoints)
            out.push_back({p->m_dX, p->m_dY});
    return out;
}

TEST(FxWave, DisplacementFollowsOneSinePeriodPerTenInches)
{
    // The expected numbers in these tests are worked out for this scale, so stop here if it
    // differs.
    ASSERT_EQ(g_dUnitsPerInch, 96.0);
    // 240 units are 2.5 in; times 0.1 cycles per inch that is a quarter period, where the sine is
    // 1, giving 0.2 × 96 = 19.2.
    EXPECT_NEAR(WaveDisplacement(240.0, 0.1, 0.2, 96.0), 19.2, 1e-12);
    EXPECT_NEAR(WaveDisplacement(720.0, 0.1, 0.2, 96.0), -19.2, 1e-12);
    EXPECT_NEAR(WaveDisplacement(480.0, 0.1, 0.2, 96.0), 0.0, 1e-12);
    EXPECT_NEAR(WaveDisplacement(240.0, 0.1, -0.2, 96.0), -19.2, 1e-12);
    // With no cycles the sine's argument is 0 everywhere, so the result is compared exactly.
    EXPECT_EQ(WaveDisplacement(240.0, 0.0, 0.2, 96.0), 0.0);
    // Five inches later the wave is half a period on.
    EXPECT_NEAR(WaveDisplacement(240.0 + 480.0, 0.1, 0.2, 96.0), -WaveDisplacement(240.0, 0.1, 0.2, 96.0), 1e-12);
}

TEST(FxWave, TenInchLineBecomesOnePeriodWithCrestsOfPointTwoInch)
{
    CDV_VrimPathList line;
    line.MoveTo(0, 0.0, 100.0);
    line.LineTo(960.0, 100.0);
    line.EndSubpath(0);
    CDV_VrimTranslateCurve_Wave mapper;
    mapper.SetWave(0.1, 0.2);
    std::unique_ptr<CDV_VrimPathList> out(mapper.TranslatePathList(&line, CDV_Box2d{0.0, 1.0, 10.0, 1.1}));
    ASSERT_TRUE(out);
    const std::vector<XY> points = PointsOf(*out);
    // The input has two points only. Unless the mapper subdivides the line, both ends stay on y =
    // 100 and no wave can appear.
    ASSERT_GT(points.size(), 100u);
    double top = 1e9, bottom = -1e9, xTop = 0.0, xBottom = 0.0;
    int crossings = 0;
    int lastSign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].y < top) {
            top = points[i].y;
            xTop = points[i].x;
        }
        if (points[i].y > bottom) {
            bottom = points[i].y;
            xBottom = points[i].x;
        }
        const double offset = points[i].y - 100.0;
        // Points within 1e-6 of the line count as neither side, so rounding at the ends and at x =
        // 480 cannot add false crossings.
        if (std::fabs(offset) > 1e-6) {
            const int sign = offset > 0.0 ? 1 : -1;
            if (lastSign != 0 && sign != lastSign)
                ++crossings;
            lastSign = sign;
        }
    }
    // y grows downwards: the crest above the line lies at 7.5 in, the one below at 2.5 in.
    EXPECT_NEAR(bottom, 119.2, 1e-9);
    EXPECT_NEAR(top, 80.8, 1e-9);
    // The crest is found at exactly 2.5 in: the wave moves y only, and the subdivision has to
    // place a point there.
    EXPECT_DOUBLE_EQ(xBottom, 240.0);
    EXPECT_DOUBLE_EQ(xTop, 720.0);
    // The one change of side is at x = 480; the two ends lie on the line and do not count.
    EXPECT_EQ(crossings, 1);
    EXPECT_DOUBLE_EQ(points.front().x, 0.0);
    EXPECT_DOUBLE_EQ(points.back().x, 960.0);
}

TEST(FxWave, CyclesRefuseNegativeValues)
{
    CDV_VrimFxWaveSettings settings;
    EXPECT_EQ(settings.m_dCycles, 0.1);
    EXPECT_EQ(settings.m_dAmplitude, 0.2);
    EXPECT_FALSE(settings.SetCycles(-0.5));
    EXPECT_EQ(settings.m_dCycles, 0.1);
    EXPECT_TRUE(settings.SetCycles(0.0));
    EXPECT_EQ(settings.m_dCycles, 0.0);
    // A negative amplitude is accepted and turns the wave over, while a negative number of cycles
    // is refused.
    EXPECT_TRUE(settings.SetAmplitude(-3.0));
    EXPECT_EQ(settings.m_dAmplitude, -3.0);
    EXPECT_FALSE(settings.SetAmplitude(NAN));
}

// One row of the table: a strength from -100 to 100, a point in path units and where it must go. A
// positive strength moves the middles of the edges, a negative one the corners.
struct BarrelCase
{
    int64_t strength;
    double x, y;
    double expectX, expectY;
};

TEST(FxBarrelDistortion, TwoInchSquareTable)
{
    // Box 0..2 in; H = 192 path units, largest displacement 95.
    const CDV_Box2d box{0.0, 0.0, 2.0, 2.0};
    const BarrelCase cases[] = {
        {100, 96.0, 0.0, 96.0, 95.0},     // top middle pulled down
        {100, 0.0, 96.0, 95.0, 96.0},     // left middle pulled right
        {100, 192.0, 96.0, 97.0, 96.0},   // right middle pulled left
        {100, 0.0, 0.0, 0.0, 0.0},        // corners stay
        {100, 192.0, 192.0, 192.0, 192.0},
        {100, 96.0, 96.0, 96.0, 96.0},    // centre stays
        {-100, 0.0, 0.0, 95.0, 95.0},     // corners pulled in
        {-100, 192.0, 0.0, 97.0, 95.0},
        {-100, 96.0, 0.0, 96.0, 0.0},     // middles stay
        {0, 40.0, 17.0, 40.0, 17.0},
    };
    for (const BarrelCase& c : cases) {
        // No row expects -1, so an output that is never written shows up as a failure.
        double x = -1.0, y = -1.0;
        // At full strength a middle moves 95 of the 96 units to the centre, so it stops one unit
        // short: 0 becomes 95 and 192 becomes 97.
        ASSERT_TRUE(BarrelDistortPoint(x, y, c.x, c.y, box, 96.0, 96.0, c.strength, 96.0));
        EXPECT_NEAR(x, c.expectX, 1e-9) << c.strength << " " << c.x << "," << c.y;
        EXPECT_NEAR(y, c.expectY, 1e-9) << c.strength << " " << c.x << "," << c.y;
    }
}

TEST(FxBarrelDistortion, ZeroSidedBoxLeavesPointsFinite)
{
    const CDV_Box2d flat{0.0, 1.0, 2.0, 1.0};  // a horizontal line
    const CDV_Box2d thin{1.0, 0.0, 1.0, 2.0};  // a vertical line
    double x = 0.0, y = 0.0;
    // The box has no height, so a position relative to that side would divide by zero; the point
    // must come back unmoved.
    ASSERT_TRUE(BarrelDistortPoint(x, y, 50.0, 96.0, flat, 96.0, 96.0, 100, 96.0));
    EXPECT_DOUBLE_EQ(x, 50.0);
    EXPECT_DOUBLE_EQ(y, 96.0);
    // A box without width: the point lies on its left edge, where the corners pull in vertically.
    ASSERT_TRUE(BarrelDistortPoint(x, y, 96.0, 30.0, thin, 96.0, 96.0, -100, 96.0));
    EXPECT_DOUBLE_EQ(x, 96.0);
    // The point is 66 units above the centre, out of a half side of 96, and moves by that share of
    // 95: 30 + 65.3125 = 95.3125.
    EXPECT_DOUBLE_EQ(y, 30.0 + 66.0 / 96.0 * 95.0);
    ASSERT_TRUE(BarrelDistortPoint(x, y, 96.0, 30.0, thin, 96.0, 96.0, 100, 96.0));
    EXPECT_DOUBLE_EQ(x, 96.0);
    EXPECT_DOUBLE_EQ(y, 30.0);
}

TEST(FxBarrelDistortion, StrengthOutsideRangeIsRefused)
{
    CDV_VrimFxBarrelDistortionSettings settings;
    EXPECT_EQ(settings.m_nStrength, 10);
    EXPECT_FALSE(settings.SetStrength(150));
    EXPECT_FALSE(settings.SetStrength(-101));
    EXPECT_EQ(settings.m_nStrength, 10);
    // The limits themselves are allowed; -101 just above was refused and left the default of 10.
    EXPECT_TRUE(settings.SetStrength(-100));
    EXPECT_EQ(settings.m_nStrength, -100);
}

TEST(FxBulge, LinkModesTieTheSecondEdge)
{
    CDV_VrimFxBulgeSettings s;
    // Link mode 2 copies the first edge's offset to the second, 1 copies it with the opposite
    // sign, and 0 leaves the second edge alone.
    s.SetTopBottomLink(2);
    s.SetTopOffset(1.0);
    EXPECT_EQ(s.m_dBottomOffset, 1.0);
    // Changing the mode recomputes the second edge at once: the top offset of 1.0 gives -1.0 at
    // the bottom without another SetTopOffset.
    s.SetTopBottomLink(1);
    EXPECT_EQ(s.m_dBottomOffset, -1.0);
    // Curves are clamped to 0..100 instead of refused. Mode 1 is still set, yet the bottom curve
    // is 100 and not -100: only offsets change sign.
    s.SetTopCurve(150.0);
    EXPECT_EQ(s.m_dTopCurve, 100.0);
    EXPECT_EQ(s.m_dBottomCurve, 100.0);
    s.SetLeftCurve(-5.0);
    EXPECT_EQ(s.m_dLeftCurve, 0.0);
    s.SetLeftRightLink(0);
    s.SetLeftOffset(0.5);
    EXPECT_EQ(s.m_dRightOffset, 0.0);
    // The left offset of 0.5 set while unlinked is carried over now that the edges are linked.
    s.SetLeftRightLink(2);
    EXPECT_EQ(s.m_dRightOffset, 0.5);
}

TEST(FxBulge, TopMiddleMovesByTheOffsetForEveryCurvePosition)
{
    // The curve setting shapes the edge beside its middle; the middle has to move by the full
    // offset at both limits and in between.
    for (double curve : {0.0, 25.0, 50.0, 100.0}) {
        Boxed<CDV_VrimFxBulge> fx(CDV_Box2d{0.0, 0.0, 2.0, 2.0});
        fx.m_settings.SetTopBottomLink(2);
        fx.m_settings.SetTopOffset(1.0);
        fx.m_settings.SetTopCurve(curve);
        fx.PrepareBox();
        double x = 0.0, y = 0.0;
        fx.WarpPoint(x, y, 96.0, 0.0);
        EXPECT_NEAR(x, 96.0, 1e-9) << curve;
        // One inch outwards from y = 0 is -96, since y grows downwards.
        EXPECT_NEAR(y, -96.0, 1e-6) << curve;
        // Linked bottom edge: its middle moves out by the same inch.
        fx.WarpPoint(x, y, 96.0, 192.0);
        EXPECT_NEAR(y, 288.0, 1e-6) << curve;
        // Halfway up, half the move.
        fx.WarpPoint(x, y, 96.0, 48.0);
        // y = 48 lies midway between the top edge and the centre line, so it gets 48 of the 96
        // units and ends at 0.
        EXPECT_NEAR(y, 0.0, 1e-6) << curve;
        // The centre line keeps its y; the corners stay.
        fx.WarpPoint(x, y, 30.0, 96.0);
        EXPECT_DOUBLE_EQ(y, 96.0);
        fx.WarpPoint(x, y, 0.0, 0.0);
        EXPECT_NEAR(x, 0.0, 1e-9);
        EXPECT_NEAR(y, 0.0, 1e-6);
    }
}

TEST(FxBulge, ZeroOffsetsAreTheIdentityAndTheEnvelopeHasFourEdges)
{
    Boxed<CDV_VrimFxBulge> fx(CDV_Box2d{1.0, 1.0, 3.0, 2.0});
    fx.PrepareBox();
    // The points include the corner (96, 96) itself and one just inside the opposite corner of the
    // box, which spans 96..288 by 96..192.
    for (const XY p : {XY{100.0, 100.0}, XY{250.0, 180.0}, XY{96.0, 96.0}, XY{287.0, 191.0}}) {
        double x = 0.0, y = 0.0;
        fx.WarpPoint(x, y, p.x, p.y);
        EXPECT_NEAR(x, p.x, 1e-9);
        EXPECT_NEAR(y, p.y, 1e-9);
    }
    ASSERT_NE(fx.m_pEnvelope, nullptr);
    // One subpath for each edge, present even with offsets of zero.
    EXPECT_EQ(fx.m_pEnvelope->GetSubpathCount(), 4);
}

TEST(FxBulge, FlatBoxStaysFinite)
{
    Boxed<CDV_VrimFxBulge> fx(CDV_Box2d{0.0, 1.0, 2.0, 1.0});
    fx.m_settings.SetTopOffset(1.0);
    fx.m_settings.SetLeftOffset(1.0);
    fx.PrepareBox();
    double x = 0.0, y = 0.0;
    fx.WarpPoint(x, y, 20.0, 96.0);
    EXPECT_TRUE(std::isfinite(x));
    // The top offset of an inch has no effect on y, because the box has no height to spread it
    // over. For x only a finite value is asked, as the left offset may move it.
    EXPECT_DOUBLE_EQ(y, 96.0);
}

TEST(FxBridgeWarp, CircleHelpers)
{
    CDV_Point centre;
    double r = 0.0;
    ASSERT_TRUE(CircleThroughPoints(CDV_Point(-1.0, 0.0), CDV_Point(0.0, 1.0), CDV_Point(1.0, 0.0), centre, r));
    EXPECT_NEAR(centre.x, 0.0, 1e-12);
    EXPECT_NEAR(centre.y, 0.0, 1e-12);
    EXPECT_NEAR(r, 1.0, 1e-12);
    // Three points on one line have no circle through them.
    EXPECT_FALSE(CircleThroughPoints(CDV_Point(0.0, 0.0), CDV_Point(1.0, 1.0), CDV_Point(2.0, 2.0), centre, r));

    std::vector<CDV_Point> hits;
    // The two points define an endless line, not a segment: both hits, at y = 5 and y = -5, lie
    // outside the stretch from 10 to 9.
    EXPECT_EQ(IntersectLineCircle(CDV_Point(0.0, 10.0), CDV_Point(0.0, 9.0), 0.0, 0.0, 5.0, hits), 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].y, 5.0, 1e-12);  // the one nearer p first
    EXPECT_NEAR(hits[1].y, -5.0, 1e-12);
    // Hits are read from index 0 after each call, so the vector is emptied in between.
    hits.clear();
    // A line that only touches the circle reports one hit, not the same point twice.
    EXPECT_EQ(IntersectLineCircle(CDV_Point(5.0, -1.0), CDV_Point(5.0, 1.0), 0.0, 0.0, 5.0, hits), 1);
    EXPECT_NEAR(hits[0].x, 5.0, 1e-12);
    EXPECT_NEAR(hits[0].y, 0.0, 1e-12);
    hits.clear();
    // A radius of 0 gives no hit even though the line runs through the centre.
    EXPECT_EQ(IntersectLineCircle(CDV_Point(0.0, -1.0), CDV_Point(0.0, 1.0), 0.0, 0.0, 0.0, hits), 0);
    EXPECT_EQ(IntersectLineCircle(CDV_Point(7.0, -1.0), CDV_Point(7.0, 1.0), 0.0, 0.0, 5.0, hits), 0);
    EXPECT_TRUE(hits.empty());
}

TEST(FxBridgeWarp, BendsZeroAndBoxSizeAreTheIdentity)
{
    Boxed<CDV_VrimFxBridgeWarp> fx(CDV_Box2d{1.0, 1.0, 2.0, 2.0});
    // The default bottom bend is 0.1, which would move the points. Width and height can stay at
    // their default of 1.0 in, the size of this box.
    fx.m_settings.SetBottomBend(0.0);
    fx.PrepareBox();
    // The arcs are built from the prepared box, and WarpPoint follows them: keep the order
    // PrepareBox, BuildGuides, WarpPoint.
    fx.BuildGuides();
    for (const XY p : {XY{100.0, 100.0}, XY{150.0, 180.0}, XY{96.0, 192.0}}) {
        double x = 0.0, y = 0.0;
        fx.WarpPoint(x, y, p.x, p.y);
        EXPECT_NEAR(x, p.x, 1e-9);
        EXPECT_NEAR(y, p.y, 1e-9);
    }
}

TEST(FxBridgeWarp, HeightTwoOnAnInchBoxDoublesDistancesFromTheCentre)
{
    for (uint8_t straight : {0, 1}) {
        Boxed<CDV_VrimFxBridgeWarp> fx(CDV_Box2d{0.0, 0.0, 1.0, 1.0});
        fx.m_settings.SetBottomBend(0.0);
        ASSERT_TRUE(fx.m_settings.SetHeight(2.0));
        fx.m_settings.m_bStraight = straight;
        fx.PrepareBox();
        fx.BuildGuides();
        // Only y is stretched, about the centre at 48: 24 goes to 48 - 2 × 24 = 0 and 80 to 48 + 2
        // × 32 = 112, with and without the straight mode.
        const XY cases[][2] = {{{48.0, 24.0}, {48.0, 0.0}}, {{10.0, 80.0}, {10.0, 112.0}},
                               {{90.0, 0.0}, {90.0, -48.0}}, {{5.0, 96.0}, {5.0, 144.0}}};
        for (const auto& c : cases) {
            double x = 0.0, y = 0.0;
            fx.WarpPoint(x, y, c[0].x, c[0].y);
            EXPECT_NEAR(x, c[1].x, 1e-9) << int(straight);
            EXPECT_NEAR(y, c[1].y, 1e-9) << int(straight);
        }
    }
}

TEST(FxBridgeWarp, RaisedTopBendLiftsTheTopMiddle)
{
    Boxed<CDV_VrimFxBridgeWarp> fx(CDV_Box2d{0.0, 0.0, 2.0, 1.0});
    fx.m_settings.SetTopBend(0.5);
    fx.m_settings.SetBottomBend(0.0);
    // Matches the box's two inches; the default width of 1.0 would not fit the box.
    fx.m_settings.SetWidth(2.0);
    fx.PrepareBox();
    fx.BuildGuides();
    double x = 0.0, y = 0.0;
    fx.WarpPoint(x, y, 96.0, 0.0);
    // The bend is the arc's height in inches: 0.5 × 96 = 48 units above the edge at y = 0.
    EXPECT_NEAR(y, -48.0, 1e-9);
    fx.WarpPoint(x, y, 0.0, 0.0);  // the corner stays on the arc's end
    EXPECT_NEAR(y, 0.0, 1e-9);
    fx.WarpPoint(x, y, 96.0, 96.0);  // the bottom edge is flat
    EXPECT_NEAR(y, 96.0, 1e-9);
}

TEST(FxBridgeWarp, SynchronisedBendsShareOneCentre)
{
    Boxed<CDV_VrimFxBridgeWarp> fx(CDV_Box2d{0.0, 0.0, 3.0, 1.0});
    fx.m_settings.SetWidth(3.0);
    fx.m_settings.SetTopBend(0.5);
    // Derives the bottom bend from the top one, so it has to run before the guides are built from
    // the settings.
    fx.SyncBottomToTop();
    fx.PrepareBox();
    fx.BuildGuides();
    EXPECT_NEAR(fx.m_topCircleCentre.x, fx.m_bottomCircleCentre.x, 1e-9);
    EXPECT_NEAR(fx.m_topCircleCentre.y, fx.m_bottomCircleCentre.y, 1e-6);
    // An arc 48 high over a width of 288 has the radius (144² + 48²) / (2 × 48) = 240, so its
    // centre is at y = -48 + 240 = 192. From there a bottom corner is 144 across and 96 up, and
    // 144² + 96² = 29952.
    EXPECT_NEAR(fx.m_dTopRadius, 240.0, 1e-9);
    // The bottom arc runs through the bottom corners, 173.07 from the shared centre.
    EXPECT_NEAR(fx.m_dBottomRadius, std::sqrt(29952.0), 1e-6);
    // And back: the top bend derived from that bottom bend is the one we started from.
    fx.SyncTopToBottom();
    EXPECT_NEAR(fx.m_settings.m_dTopBend, 0.5, 1e-9);

    fx.m_settings.m_bStraight = 1;
    fx.SyncBottomToTop();
    // In straight mode the bend is copied as it is; for concentric arcs it came to about 0.80, so
    // the two ways cannot be confused.
    EXPECT_EQ(fx.m_settings.m_dBottomBend, 0.5);
}

TEST(FxBridgeWarp, SizeSettersRefuseZeroAndNegative)
{
    CDV_VrimFxBridgeWarpSettings s;
    EXPECT_EQ(s.m_dBottomBend, 0.1);
    EXPECT_FALSE(s.SetWidth(0.0));
    EXPECT_FALSE(s.SetHeight(-1.0));
    EXPECT_EQ(s.m_dWidth, 1.0);
    EXPECT_EQ(s.m_dHeight, 1.0);
    EXPECT_TRUE(s.SetWidth(2.5));
    // An accepted width need not be whole, and nothing rounds it.
    EXPECT_EQ(s.m_dWidth, 2.5);
}

TEST(FxBridgeWarp, FlatBoxStaysFinite)
{
    // Both sides are zero here and the default bottom bend stays on, so neither the scaling nor
    // the arc has a length to work with.
    Boxed<CDV_VrimFxBridgeWarp> fx(CDV_Box2d{0.0, 1.0, 0.0, 1.0});
    fx.PrepareBox();
    fx.BuildGuides();
    double x = 0.0, y = 0.0;
    fx.WarpPoint(x, y, 0.0, 96.0);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 96.0);
}

}  // namespace

}  // namespace fx_warp_mapping_test
