// The four-point perspective correction: the empty store, equal point pairs, a filled store
// against a homography solved here in double precision and against OpenCV solved per point,
// the units of the record, the kept transform, and the fall-back of pairs that give none.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "CutterTestSupport.h"
#include "HomographyTestSupport.h"
#include "cutters/CDV_VrimFourPointTransform.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace four_point_transform_test {

namespace {

using cuttertest::ApplyHomography;
using cuttertest::Quad;
using cuttertest::SolveHomography;
using cuttertest::StoreOf;

// The reference marks form an 8 by 6 inch rectangle, while each measured corner is moved by its
// own amount. The diagonals show that no affine map would fit: the measured x values sum to 1.02 +
// 8.97 = 9.99 on one and 9.05 + 0.99 = 10.04 on the other, so the perspective terms are really put
// to use.
const Quad kSkewed = {{{1.0, 1.0}, {9.0, 1.0}, {9.0, 7.0}, {1.0, 7.0}},
                      {{1.02, 0.98}, {9.05, 1.01}, {8.97, 7.03}, {0.99, 6.96}}};

class FourPointTest : public ::testing::Test
{
protected:
    // The calibration and the perspective store are set through free functions and outlive a test.
    // The last test expects an empty store at its start, although the one before it fills the
    // store, so it depends on this reset.
    void TearDown() override { ResetCutCalibrationTransform(); }
};

TEST_F(FourPointTest, AnEmptyStoreLeavesThePointAlone)
{
    CDV_VrimFourPointTransform transform;
    CDV_VrimPerspectiveCorrection empty;
    // Start values that are neither zero nor the input point, so any write to the outputs would
    // show.
    double x = -5.0, y = -6.0;
    EXPECT_EQ(transform.Map(empty, 1016, 1016, 1234.5, 678.25, x, y), CDV_VrimFourPointTransform::Outcome::Empty);
    EXPECT_EQ(x, -5.0);
    EXPECT_EQ(y, -6.0);
}

TEST_F(FourPointTest, EqualPairsGiveThePointBackInSinglePrecision)
{
    Quad same = kSkewed;
    for (int i = 0; i < 4; ++i)
        same.measured[i] = same.reference[i];
    CDV_VrimFourPointTransform transform;
    const CDV_VrimPerspectiveCorrection store = StoreOf(same);
    // The tolerance grows with the coordinate because the result has only float precision: about
    // 0.011 at 9906.5, where neighbouring floats lie about 0.001 apart, and about 0.001 at zero.
    for (const auto& [px, py] : std::vector<std::pair<double, double>>{{0.0, 0.0}, {2540.0, 3048.0}, {9906.5, 7112.25}}) {
        double x = 0.0, y = 0.0;
        ASSERT_EQ(transform.Map(store, 1016, 1016, px, py, x, y), CDV_VrimFourPointTransform::Outcome::Mapped);
        EXPECT_NEAR(x, px, 1e-6 * std::max(1.0, px) + 1e-3);
        EXPECT_NEAR(y, py, 1e-6 * std::max(1.0, py) + 1e-3);
    }
}

TEST_F(FourPointTest, AFilledStoreMapsByTheHomographyOfThePairs)
{
    // Solved in device units, not inches, so the points below go into it unscaled.
    const std::vector<double> h = SolveHomography(kSkewed, 1016, 1016);
    CDV_VrimFourPointTransform transform;
    const CDV_VrimPerspectiveCorrection store = StoreOf(kSkewed);
    // In inches these are two opposite corners, (1, 1) and (9, 7), the centre (5, 4), and a point
    // outside the rectangle, where the transform has to extrapolate.
    for (const auto& [px, py] : std::vector<std::pair<double, double>>{{1016.0, 1016.0}, {5080.0, 4064.0}, {9144.0, 7112.0}, {300.0, 8000.0}}) {
        double expectX = 0.0, expectY = 0.0;
        ApplyHomography(h, px, py, expectX, expectY);
        double x = 0.0, y = 0.0;
        ASSERT_EQ(transform.Map(store, 1016, 1016, px, py, x, y), CDV_VrimFourPointTransform::Outcome::Mapped);
        EXPECT_NEAR(x, expectX, 0.01);
        EXPECT_NEAR(y, expectY, 0.01);
    }
    // The corner marks themselves land on the measured marks.
    double x = 0.0, y = 0.0;
    // This check does not depend on the solver in the test support: the corner (9144, 7112) must
    // come out at (9113.52, 7142.48), taken straight from the measured pair.
    transform.Map(store, 1016, 1016, 9.0 * 1016, 7.0 * 1016, x, y);
    EXPECT_NEAR(x, 8.97 * 1016, 0.01);
    EXPECT_NEAR(y, 7.03 * 1016, 0.01);
}

TEST_F(FourPointTest, TheKeptTransformGivesWhatSolvingPerPointGives)
{
    CDV_VrimFourPointTransform transform;
    const CDV_VrimPerspectiveCorrection store = StoreOf(kSkewed);
    // One transform object and one store serve all 200 points, while the OpenCV matrix is solved
    // anew in each pass. A kept transform that drifted or went stale would differ from it at some
    // point.
    for (int i = 0; i < 200; ++i) {
        const double px = 37.5 * i + 0.3, py = 9000.0 - 41.25 * i;
        double x = 0.0, y = 0.0;
        ASSERT_EQ(transform.Map(store, 1016, 1016, px, py, x, y), CDV_VrimFourPointTransform::Outcome::Mapped);
        cv::Point2f reference[4], measured[4];
        for (int k = 0; k < 4; ++k) {
            // Scaled in double and only then narrowed to float. Rounding in another order could
            // change the last bit, and the comparison below allows no difference.
            reference[k] = cv::Point2f(static_cast<float>(kSkewed.reference[k].x * 1016),
                                       static_cast<float>(kSkewed.reference[k].y * 1016));
            measured[k] = cv::Point2f(static_cast<float>(kSkewed.measured[k].x * 1016),
                                      static_cast<float>(kSkewed.measured[k].y * 1016));
        }
        const cv::Mat m = cv::getPerspectiveTransform(reference, measured, cv::DECOMP_LU);
        std::vector<cv::Point2f> in = {cv::Point2f(static_cast<float>(px), static_cast<float>(py))}, out;
        cv::perspectiveTransform(in, out, m);
        ASSERT_EQ(out.size(), 1u);
        // Exact equality is meant here: widening a float to double loses nothing, so one differing
        // bit fails. The index names the point.
        EXPECT_EQ(x, static_cast<double>(out[0].x)) << i;
        EXPECT_EQ(y, static_cast<double>(out[0].y)) << i;
    }
}

TEST_F(FourPointTest, InchPointsAreScaledByTheRecordsUnits)
{
    // A pure shift of half an inch right and a quarter down: in a 1000-unit record that is
    // 500 and 250 device units (a fixed 1016 would give 508 and 254).
    Quad shifted = kSkewed;
    for (int i = 0; i < 4; ++i)
        shifted.measured[i] = {shifted.reference[i].x + 0.5, shifted.reference[i].y + 0.25};
    CDV_VrimFourPointTransform transform;
    const CDV_VrimPerspectiveCorrection store = StoreOf(shifted);
    double x = 0.0, y = 0.0;
    // 2000 + 0.5 * 1000 = 2500 and 3000 + 0.25 * 1000 = 3250.
    ASSERT_EQ(transform.Map(store, 1000, 1000, 2000.0, 3000.0, x, y), CDV_VrimFourPointTransform::Outcome::Mapped);
    EXPECT_NEAR(x, 2500.0, 0.01);
    EXPECT_NEAR(y, 3250.0, 0.01);
    // x and y each with their own units.
    ASSERT_EQ(transform.Map(store, 1016, 508, 2000.0, 3000.0, x, y), CDV_VrimFourPointTransform::Outcome::Mapped);
    // The store is the same as in the call before and only the units differ, so a transform kept
    // by the store alone would still give 2500 and 3250. Swapped units would give 2254 and 3254
    // instead of 2508 and 3127.
    EXPECT_NEAR(x, 2508.0, 0.01);
    EXPECT_NEAR(y, 3127.0, 0.01);
}

TEST_F(FourPointTest, ANewStoreIsSolvedAgain)
{
    CDV_VrimFourPointTransform transform;
    Quad shifted = kSkewed;
    for (int i = 0; i < 4; ++i)
        shifted.measured[i] = {shifted.reference[i].x + 1.0, shifted.reference[i].y};
    double x = 0.0, y = 0.0;
    // Both stores in this test are temporaries and may lie at the same address, so the kept
    // transform has to be matched by the values of the pairs.
    transform.Map(StoreOf(shifted), 1016, 1016, 100.0, 100.0, x, y);
    EXPECT_NEAR(x, 1116.0, 0.01);
    for (int i = 0; i < 4; ++i)
        shifted.measured[i] = {shifted.reference[i].x, shifted.reference[i].y - 1.0};
    // The reference marks are unchanged and only the measured ones differ. A stale transform would
    // give (1116, 100) again instead of (100, -916).
    transform.Map(StoreOf(shifted), 1016, 1016, 100.0, 100.0, x, y);
    EXPECT_NEAR(x, 100.0, 0.01);
    EXPECT_NEAR(y, -916.0, 0.01);
}

TEST_F(FourPointTest, PairsThatGiveNoTransformFallBackToTheBaseTransform)
{
    cuttertest::FakeFamily family("Four", "four", {"A"});
    // All four reference marks on one point: no transform.
    Quad collapsed = kSkewed;
    for (int i = 0; i < 4; ++i)
        collapsed.reference[i] = {2.0, 3.0};
    SetCutCalibrationTransform(0.5, 0.25, 1.0, 1.0, 0.0, 0.0, 0.0);
    SetCutPerspectiveCorrection(collapsed.reference, collapsed.measured);
    CDV_VrimFourPointTransform transform;
    double x = 0.0, y = 0.0;
    // The outcome differs from that of an empty store, and the caller depends on this: here it
    // falls back to the base transform with its calibration, whereas an empty store gives the
    // plain conversion.
    EXPECT_EQ(transform.Map(PerspectiveCorrection(), 1016, 1016, 10.0, 10.0, x, y),
              CDV_VrimFourPointTransform::Outcome::NoPoint);
    VrimFourPointTransformToDevice(family, transform, 96.0, 192.0, x, y);
    double baseX = 0.0, baseY = 0.0;
    // The qualified name bypasses virtual dispatch, so the base version runs whatever the family
    // overrides.
    family.CDV_VrimCutter::TransformToDevice(96.0, 192.0, baseX, baseY);
    EXPECT_DOUBLE_EQ(x, baseX);
    EXPECT_DOUBLE_EQ(y, baseY);
    // Literal values as well, so that two equally wrong results cannot pass: 96 is one inch or
    // 1016 units, plus the half-inch shift of 508.
    EXPECT_DOUBLE_EQ(x, 1016.0 + 508.0);
    EXPECT_DOUBLE_EQ(y, 2032.0 + 254.0);
}

TEST_F(FourPointTest, TheFamilyVariantIgnoresThePlacementCorrection)
{
    cuttertest::FakeFamily family("Four", "four", {"A"});
    // Every value is away from neutral, so any part of the placement correction that leaked in
    // would move the result; the half-inch shift alone would turn 1016 into 1524.
    SetCutCalibrationTransform(0.5, 0.25, 1.01, 0.99, 2.0, 3.0, 4.0);
    CDV_VrimFourPointTransform transform;
    double x = 0.0, y = 0.0;
    // Empty store: the plain conversion.
    VrimFourPointTransformToDevice(family, transform, 96.0, 48.0, x, y);
    EXPECT_DOUBLE_EQ(x, 1016.0);
    EXPECT_DOUBLE_EQ(y, 508.0);
    // Filled store: the perspective transform alone.
    SetCutPerspectiveCorrection(kSkewed.reference, kSkewed.measured);
    // 480 and 384 at 96 per inch are 5 and 4 inches, hence the device point (5080, 4064) given to
    // the reference solution.
    VrimFourPointTransformToDevice(family, transform, 96.0 * 5, 96.0 * 4, x, y);
    double expectX = 0.0, expectY = 0.0;
    ApplyHomography(SolveHomography(kSkewed, 1016, 1016), 5080.0, 4064.0, expectX, expectY);
    EXPECT_NEAR(x, expectX, 0.01);
    EXPECT_NEAR(y, expectY, 0.01);
}

}  // namespace

}  // namespace four_point_transform_test
