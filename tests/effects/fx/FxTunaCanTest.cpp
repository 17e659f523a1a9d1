// The tuna can mapping, its settings and its guides.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/internal/fx/CDV_VrimFxTunaCan.h"

namespace fx_tuna_can_test {

// Checks how a flat design is bent around a can, how the settings treat odd input, and what the
// guides look like. The mapper inside the effect reads the effect's settings on each call, so a
// new tilt shows in the next MapPoint without a Calculate. Only the preview test goes the full way
// from a selected shape through SetInput and Calculate to BuildPreview.
TEST(FxTunaCan, CentreLineShiftsByTheTiltAndQuarterTurnsReachTheSilhouette)
{
    CDV_VrimFxTunaCan fx;  // diameter 3 in: r = 144 units
    // Set by hand because no selection is given here. Only its x matters to the checks below: y =
    // 250 is shifted by the tilt alone, not measured from 200.
    fx.m_mapper.m_centre = CDV_Point(500.0, 200.0);
    double x = 0, y = 0;
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y, 500.0, 250.0));
    EXPECT_DOUBLE_EQ(x, 500.0);
    // 144 × sin 10° is about 25.0, so the point lands near y = 275.
    EXPECT_NEAR(y, 250.0 + 144.0 * std::sin(10.0 * std::numbers::pi / 180.0), 1e-9);
    // A quarter of the circumference along: the silhouette at cx ± r.
    const double quarter = std::numbers::pi / 2.0 * 144.0;
    // The distance along the design is an arc length: 226.19 / 144 is a quarter turn, and 500 +
    // 144 × sin 90° = 644.
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y, 500.0 + quarter, 250.0));
    EXPECT_NEAR(x, 644.0, 1e-3);
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y, 500.0 - quarter, 250.0));
    EXPECT_NEAR(x, 356.0, 1e-3);
    // Tilt 0 leaves y; t and −t shift in opposite directions.
    fx.m_settings.SetTilt(0.0);
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y, 530.0, 250.0));
    EXPECT_DOUBLE_EQ(y, 250.0);
    fx.m_settings.SetTilt(20.0);
    double y1 = 0;
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y1, 530.0, 250.0));
    fx.m_settings.SetTilt(-20.0);
    double y2 = 0;
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y2, 530.0, 250.0));
    EXPECT_NEAR(y1 - 250.0, -(y2 - 250.0), 1e-9);
    // A positive tilt lifts points near the centre line, the opposite direction to the shift seen
    // with the untouched settings.
    EXPECT_LT(y1, 250.0);
}

TEST(FxTunaCan, SettersReduceTheTiltAndRefuseNoDiameter)
{
    CDV_VrimFxTunaCanSettings s;
    struct Case
    {
        double in;
        double out;
    };
    // Whole turns are dropped but the sign stays: -725 + 720 = -5, not 355, and -30 is kept as it
    // is.
    for (const Case& c : {Case{370.0, 10.0}, Case{-725.0, -5.0}, Case{360.0, 0.0}, Case{-30.0, -30.0},
                          Case{1e300, std::fmod(1e300, 360.0)}}) {
        ASSERT_TRUE(s.SetTilt(c.in));
        EXPECT_DOUBLE_EQ(s.m_dTilt, c.out) << c.in;
    }
    EXPECT_FALSE(s.SetTilt(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(s.SetDiameter(0.0));
    EXPECT_FALSE(s.SetDiameter(-1.0));
    // Both refused diameters must leave the earlier value in place.
    EXPECT_EQ(s.m_dDiameter, 3.0);
    EXPECT_TRUE(s.SetDiameter(2.0));
    EXPECT_EQ(s.m_dDiameter, 2.0);
}

TEST(FxTunaCan, PreviewCarriesTheCanOutlineOnce)
{
    CDV_VrimPage page{nullptr};
    CDV_VrimSelection selection{nullptr};
    CDV_VrimObjectShape* shape = fxtest::NewBox(0.0, 0.0, 192.0, 96.0);
    page.GetRoot()->AddChild(shape);
    selection.AddToList(shape, false);
    CDV_VrimFxTunaCan fx;
    ASSERT_TRUE(fx.SetInput(&selection, 1));
    ASSERT_TRUE(fx.Calculate());
    ASSERT_NE(fx.m_pGuides, nullptr);
    EXPECT_EQ(fx.m_pGuides->GetSubpathCount(), 4);
    // The side edges land on the silhouette: cx ± r = 96 ± 144.
    const CDV_Box2d box = fxtest::PointsBox(fxtest::AllPoints(fx.m_pGuides));
    // The guides reach from -48 to 240, wider than the design itself, which spans 0 to 192.
    EXPECT_NEAR(box.minX, 96.0 - 144.0, 1e-3);
    EXPECT_NEAR(box.maxX, 96.0 + 144.0, 1e-3);
    // Building the preview takes the guides out of the effect, so they have to be measured before
    // this call; m_pGuides is null afterwards.
    std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
    EXPECT_EQ(preview->GetChildCount(), 2);
    EXPECT_EQ(fx.m_pGuides, nullptr);
}

}  // namespace fx_tuna_can_test
