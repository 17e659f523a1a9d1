// The 3-D rotate, perspective and title crawl effects: settings, mappings and results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/fx/CDV_VrimFx3dRotate.h"
#include "effects/fx/CDV_VrimFxTitleCrawl.h"

namespace fx_mapping_effects_test {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An angle as passed to a setter and the value expected in the settings afterwards.
struct FoldCase
{
    double typed;
    double stored;
};

class AngleFolding : public ::testing::TestWithParam<FoldCase>
{
};

// The same cases run through the three setters, so the axes cannot drift apart in how they fold.
TEST_P(AngleFolding, RotateAnglesFoldLikeRepeatedTurns)
{
    const FoldCase c = GetParam();
    CDV_VrimFx3dRotateSettings settings;
    ASSERT_TRUE(settings.SetAngleX(c.typed));
    ASSERT_TRUE(settings.SetAngleY(c.typed));
    ASSERT_TRUE(settings.SetAngleZ(c.typed));
    EXPECT_DOUBLE_EQ(settings.m_dAngleX, c.stored);
    EXPECT_DOUBLE_EQ(settings.m_dAngleY, c.stored);
    EXPECT_DOUBLE_EQ(settings.m_dAngleZ, c.stored);
}

// Turns come off only while the angle lies beyond ±360, so 450 gives 90 and -725 gives -5, but 720
// ends at 360 and not at 0. The last case takes off 2777778 turns (1000000080 degrees) and leaves
// 10.
INSTANTIATE_TEST_SUITE_P(Values, AngleFolding,
                         ::testing::Values(FoldCase{450, 90}, FoldCase{-725, -5}, FoldCase{720, 360},
                                           FoldCase{-720, -360}, FoldCase{360, 360}, FoldCase{-45, -45},
                                           FoldCase{1000000090.0, 10.0}));

TEST(Fx3dRotateSettings, RefusesNonFiniteAnglesAndPerspectiveOutsideTheRange)
{
    CDV_VrimFx3dRotateSettings settings;
    // A known value is stored first, so the check below can tell that a refused angle leaves the
    // setting as it was.
    settings.SetAngleX(30);
    EXPECT_FALSE(settings.SetAngleX(kNaN));
    EXPECT_FALSE(settings.SetAngleY(std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(settings.m_dAngleX, 30.0);
    // Both ends of the range, 0 and 100, are accepted. The refused values that follow must leave
    // 100 in place.
    EXPECT_TRUE(settings.SetPerspective(100));
    EXPECT_FALSE(settings.SetPerspective(120));
    EXPECT_FALSE(settings.SetPerspective(-1));
    EXPECT_FALSE(settings.SetPerspective(kNaN));
    EXPECT_DOUBLE_EQ(settings.m_dPerspective, 100.0);
    EXPECT_TRUE(settings.SetPerspective(0));
}

class FxMappingTest : public ::testing::Test
{
protected:
    // A 2-inch square (192 path units) with its top-left corner at (x, y), selected.
    CDV_VrimObjectShape* AddSquare(double x = 0.0, double y = 0.0)
    {
        CDV_VrimObjectShape* shape = fxtest::NewBox(x, y, x + 192.0, y + 192.0);
        m_root->AddChild(shape);
        m_selection.AddToList(shape, false);
        return shape;
    }

    // The anchors of the first input's result.
    std::vector<CDV_Point> Result(CDV_VrimFx& fx)
    {
        // Meant for tests with a single input, since begin() would otherwise depend on the order
        // of the map. Calculate() must have run before.
        return fxtest::Anchors(fx.GetInputs().begin()->second.m_pResult);
    }

    std::unique_ptr<CDV_VrimObjectRoot> m_root{new CDV_VrimObjectRoot()};
    CDV_VrimSelection m_selection{nullptr};
};

// The 513 anchors are the start point plus 128 for each of the four sides, the last one landing on
// the start again. Without a rotation the points keep their place, so the box can be compared
// without a loose tolerance.
TEST_F(FxMappingTest, RotateWithNothingSetOnlySplitsTheLines)
{
    AddSquare();
    CDV_VrimFx3dRotate fx;
    fx.SetInput(&m_selection, kVrimFxInputFlatten);
    ASSERT_TRUE(fx.Calculate());
    const std::vector<CDV_Point> a = Result(fx);
    // Each 192-unit side halves into 128 pieces of 1.5.
    EXPECT_EQ(a.size(), 4u * 128u + 1u);
    const CDV_Box2d box = fxtest::PointsBox(a);
    EXPECT_DOUBLE_EQ(box.minX, 0.0);
    EXPECT_DOUBLE_EQ(box.maxY, 192.0);
}

TEST_F(FxMappingTest, RotateAboutXBy180MirrorsTopToBottomAboutTheCentre)
{
    AddSquare(0.0, 0.0);
    // The line lies inside the square, so the bounds stay 0 to 192 and the centre stays at 96. At
    // half a unit long it is not split, which leaves two anchors to check. A half turn about X
    // takes y = 10 to 2 · 96 - 10 = 182 and leaves x alone.
    CDV_VrimObjectShape* line = fxtest::NewLine(96.0, 10.0, 96.5, 10.0);
    m_root->AddChild(line);
    m_selection.AddToList(line, false);
    CDV_VrimFx3dRotate fx;
    fx.SetInput(&m_selection, 0);
    fx.m_settings.SetAngleX(180);
    fx.Calculate();
    // There are two inputs here, so the result is looked up by its object instead of through
    // Result().
    const std::vector<CDV_Point> a = fxtest::Anchors(fx.GetInputs().at(line).m_pResult);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0].x, 96.0, 1e-9);
    EXPECT_NEAR(a[0].y, 182.0, 1e-9);
}

TEST_F(FxMappingTest, PerspectiveEnlargesTheNearHalfAndNoPointBehindTheEyeHasAnImage)
{
    CDV_VrimTranslateCurve_3dRotate mapper;
    mapper.m_bounds = CDV_Box2d{0.0, 0.0, 2.0, 2.0};
    // Has to follow the bounds, which are in inches: 2 by 2 inches puts the centre at (96, 96)
    // path units.
    mapper.ComputeCentre();
    mapper.m_dPerspective = 100.0;  // D = 96
    mapper.m_dAngleY = 60.0;
    double lx = 0, ly = 0, rx = 0, ry = 0;
    ASSERT_TRUE(mapper.MapPoint(lx, ly, 0.0, 0.0));   // dx -96: z = +83.1, shrinks
    ASSERT_TRUE(mapper.MapPoint(rx, ry, 192.0, 0.0)); // dx +96: z = -83.1, grows
    EXPECT_LT(std::fabs(ly - 96.0), std::fabs(ry - 96.0));
    // The scale is D / (D + rz). With rz = -83.14 that is 96 / 12.86, about 7.46, so a corner 96
    // above the centre lands about 716.5 above it.
    EXPECT_NEAR(ry - 96.0, -96.0 * 96.0 / (96.0 - 96.0 * std::sin(60.0 * M_PI / 180.0)), 1e-6);
    // Turned a quarter, the right edge reaches the eye (rz + D = 0): no image, finite output.
    mapper.m_dAngleY = 90.0;
    // Starting from NaN makes the finite check below prove that MapPoint() writes both outputs
    // even when it returns false.
    double ex = kNaN, ey = kNaN;
    EXPECT_FALSE(mapper.MapPoint(ex, ey, 192.0, 96.0));
    EXPECT_TRUE(std::isfinite(ex) && std::isfinite(ey));
    // A point on the turning axis has no depth at any angle, so it still has an image.
    EXPECT_TRUE(mapper.MapPoint(ex, ey, 96.0, 96.0));
}

// The cosine of 60 degrees is 0.5, so the half height of 96 becomes 48 and the square spans 48 to
// 144. The width stays at 192, so this mapping does not enlarge the nearer side.
TEST_F(FxMappingTest, PerspectiveXBy60HalvesTheHeightAboutTheCentre)
{
    AddSquare(0.0, 0.0);
    CDV_VrimFxPerspective fx;
    fx.SetInput(&m_selection, kVrimFxInputFlatten);
    EXPECT_FALSE(fx.m_settings.SetAngleX(kNaN));
    ASSERT_TRUE(fx.m_settings.SetAngleX(60));
    fx.Calculate();
    const CDV_Box2d box = fxtest::PointsBox(Result(fx));
    EXPECT_NEAR(box.minY, 48.0, 1e-9);
    EXPECT_NEAR(box.maxY, 144.0, 1e-9);
    EXPECT_NEAR(box.maxX - box.minX, 192.0, 1e-9);
    // X goes back to 0 so that the quarter turn about Z is seen alone. Calculate() may run again
    // on the same inputs after a settings change.
    fx.m_settings.SetAngleX(0);
    fx.m_settings.SetAngleZ(90);
    fx.Calculate();
    const std::vector<CDV_Point> turned = Result(fx);
    // The top-left corner goes to the top-right in a quarter turn (y grows down).
    EXPECT_NEAR(turned.front().x, 192.0, 1e-9);
    EXPECT_NEAR(turned.front().y, 0.0, 1e-9);
}

// At -45 degrees a height of 3 inches puts the horizon 288 units below the centre. The scale at
// offset dy is 288 / (288 - dy): the top edge at -96 gets 288 / 384 = 0.75, the bottom edge at +96
// gets 288 / 192 = 1.5.
TEST_F(FxMappingTest, TitleCrawlDefaultsMakeATrapezoidOfThreeQuartersAndOneAndAHalf)
{
    // The square spans 100 to 292 by 50 to 242, so its centre is (196, 146), the point the numbers
    // below are measured from.
    AddSquare(100.0, 50.0);
    CDV_VrimFxTitleCrawl fx;
    EXPECT_DOUBLE_EQ(fx.m_settings.m_dAngle, -45.0);
    EXPECT_DOUBLE_EQ(fx.m_settings.m_dHeight, 3.0);
    fx.SetInput(&m_selection, kVrimFxInputFlatten);
    ASSERT_TRUE(fx.AreSettingsUsable());
    fx.Calculate();
    const std::vector<CDV_Point> a = Result(fx);
    double topMin = 1e9, topMax = -1e9, bottomMin = 1e9, bottomMax = -1e9;
    for (const CDV_Point& p : a) {
        if (std::fabs(p.y - 146.0 + 72.0) < 1e-9) {  // 146 - 96 · 0.75
            topMin = std::min(topMin, p.x);
            topMax = std::max(topMax, p.x);
        }
        if (std::fabs(p.y - 146.0 - 144.0) < 1e-9) {  // 146 + 96 · 1.5
            bottomMin = std::min(bottomMin, p.x);
            bottomMax = std::max(bottomMax, p.x);
        }
    }
    EXPECT_NEAR(topMax - topMin, 0.75 * 192.0, 1e-9);
    EXPECT_NEAR(bottomMax - bottomMin, 1.5 * 192.0, 1e-9);
    EXPECT_NEAR((topMax + topMin) / 2.0, 196.0, 1e-9);
}

TEST_F(FxMappingTest, TitleCrawlRefusesAFlatAngleAndAHorizonInsideTheSelection)
{
    AddSquare();
    CDV_VrimFxTitleCrawl fx;
    fx.SetInput(&m_selection, kVrimFxInputFlatten);
    EXPECT_TRUE(fx.m_settings.SetAngle(370));
    EXPECT_DOUBLE_EQ(fx.m_settings.m_dAngle, 10.0);
    // A full turn ends at 0 here, unlike the rotate settings, which keep ±360.
    EXPECT_TRUE(fx.m_settings.SetAngle(-360));
    EXPECT_DOUBLE_EQ(fx.m_settings.m_dAngle, 0.0);
    // SetAngle() accepts 0 because it judges the value alone. Whether the settings work for this
    // selection is a separate question, which needs the bounds from SetInput().
    EXPECT_FALSE(fx.AreSettingsUsable());  // tangent 0
    EXPECT_FALSE(fx.m_settings.SetAngle(kNaN));
    EXPECT_FALSE(fx.m_settings.SetHeight(0.0));
    EXPECT_FALSE(fx.m_settings.SetHeight(-1.0));
    fx.m_settings.SetAngle(-45);
    ASSERT_TRUE(fx.m_settings.SetHeight(0.5));  // horizon 48 units below the centre
    EXPECT_FALSE(fx.AreSettingsUsable());
    fx.m_settings.SetHeight(1.5);  // 144 below: outside the 96-unit half height
    EXPECT_TRUE(fx.AreSettingsUsable());
    fx.m_settings.SetAngle(45);  // horizon above the selection
    EXPECT_TRUE(fx.AreSettingsUsable());
}

TEST_F(FxMappingTest, TitleCrawlHorizonPointHasNoImage)
{
    CDV_VrimTranslateCurve_StarWars mapper;
    mapper.m_dAngle = -45.0;
    mapper.m_dHeight = 1.0;
    mapper.m_centre = CDV_Point{0.0, 0.0};
    double x = 0, y = 0;
    // The point at minus the eye distance lies on the horizon, where the scale has no finite
    // value. The centre, tried next, does have an image.
    EXPECT_FALSE(mapper.MapPoint(x, y, 10.0, -mapper.GetEyeDistance()));
    EXPECT_TRUE(mapper.MapPoint(x, y, 10.0, 0.0));
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

}  // namespace

}  // namespace fx_mapping_effects_test
