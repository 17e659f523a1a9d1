// The wrap effect: the unrolled cone, its template and the wrapped design.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/fx/CDV_VrimFxWrapper.h"

namespace fx_wrapper_test {

TEST(FxWrapper, ConeOfThreeTwoAndFourGivesFortyFiveDegrees)
{
    CDV_VrimFxWrapper fx;
    ASSERT_TRUE(fx.m_settings.SetTopDiameter(3.0));
    ASSERT_TRUE(fx.m_settings.SetBottomDiameter(2.0));
    ASSERT_TRUE(fx.m_settings.SetSlantHeight(4.0));
    fx.ComputeCone();
    const CDV_VrimFxWrapperSettings& w = fx.m_settings;
    EXPECT_NEAR(w.m_dHeight, std::sqrt(15.75), 1e-12);
    EXPECT_NEAR(w.m_dSectorAngle, 45.0, 1e-9);
    EXPECT_NEAR(w.m_dOuterRadius, 12.0, 1e-9);
    EXPECT_NEAR(w.m_dInnerRadius, 8.0, 1e-9);
    // The design's centre lands at mid-slant (radius 10 in) on the axis, above the apex.
    fx.m_mapper.m_centre = CDV_Point(50.0, 60.0);
    double x = 0, y = 0;
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y, 50.0, 60.0));
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, -960.0, 1e-9);
    // Swapping the diameters mirrors about the apex.
    ASSERT_TRUE(fx.m_settings.SetTopDiameter(2.0));
    ASSERT_TRUE(fx.m_settings.SetBottomDiameter(3.0));
    fx.ComputeCone();
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y, 50.0, 60.0));
    EXPECT_NEAR(y, 960.0, 1e-9);
}

TEST(FxWrapper, TemplateSectorSpansTheSectorAngle)
{
    CDV_VrimFxWrapper fx;
    fx.m_settings.SetSlantHeight(4.0);
    fx.m_settings.SetTopDiameter(3.0);
    fx.m_settings.SetBottomDiameter(2.0);
    ASSERT_TRUE(fx.Calculate());
    ASSERT_NE(fx.m_pTemplate, nullptr);
    const auto anchors = fxtest::Anchors(fx.m_pTemplate);
    ASSERT_GE(anchors.size(), 6u);
    // Starts on the axis at the outer radius (12 in up), the outer end lies at 22.5 degrees.
    EXPECT_NEAR(anchors[0].x, 0.0, 1e-9);
    EXPECT_NEAR(anchors[0].y, -1152.0, 1e-9);
    EXPECT_NEAR(anchors[1].x, 1152.0 * std::sin(22.5 / 180.0 * std::numbers::pi), 0.5);
    EXPECT_NEAR(anchors[1].y, -1152.0 * std::cos(22.5 / 180.0 * std::numbers::pi), 0.5);
    EXPECT_NEAR(std::hypot(anchors[2].x, anchors[2].y), 768.0, 0.5);
    EXPECT_NEAR(anchors.back().y, -1152.0, 1e-9);
}

TEST(FxWrapper, EqualDiametersGiveARectangleOfCircumferenceBySlant)
{
    CDV_VrimFxWrapper fx;
    ASSERT_TRUE(fx.m_settings.SetTopDiameter(2.0));
    ASSERT_TRUE(fx.m_settings.SetBottomDiameter(2.0));
    ASSERT_TRUE(fx.m_settings.SetSlantHeight(3.0));
    ASSERT_TRUE(fx.Calculate());
    EXPECT_EQ(fx.m_settings.m_dSectorAngle, 0.0);
    const CDV_Box2d box = fxtest::PointsBox(fxtest::AllPoints(fx.m_pTemplate));
    EXPECT_NEAR(box.maxX - box.minX, 2.0 * std::numbers::pi * 96.0, 1e-9);
    EXPECT_NEAR(box.maxY - box.minY, 288.0, 1e-9);
    // The design is only shifted.
    fx.m_mapper.m_centre = CDV_Point(0.0, 0.0);
    fx.m_settings.SetOffsetX(1.0);
    double x = 0, y = 0;
    ASSERT_TRUE(fx.m_mapper.MapPoint(x, y, 10.0, 20.0));
    EXPECT_DOUBLE_EQ(x, 106.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
}

TEST(FxWrapper, SettersRefuseWhatGivesNoVessel)
{
    CDV_VrimFxWrapperSettings s;
    struct Case
    {
        bool (CDV_VrimFxWrapperSettings::*setter)(double);
        double value;
    };
    for (const Case& c : {Case{&CDV_VrimFxWrapperSettings::SetTopDiameter, 0.0},
                          Case{&CDV_VrimFxWrapperSettings::SetBottomRadius, -1.0},
                          Case{&CDV_VrimFxWrapperSettings::SetTopCircumference, 0.0},
                          Case{&CDV_VrimFxWrapperSettings::SetSlantHeight, 0.0},
                          Case{&CDV_VrimFxWrapperSettings::SetVerticalHeight, -2.0},
                          Case{&CDV_VrimFxWrapperSettings::SetStretchX, 0.0},
                          // Slant shorter than half the diameter difference (0.375).
                          Case{&CDV_VrimFxWrapperSettings::SetSlantHeight, 0.3},
                          Case{&CDV_VrimFxWrapperSettings::SetTopDiameter, 7.0}}) {
        EXPECT_FALSE((s.*c.setter)(c.value)) << c.value;
    }
    EXPECT_EQ(s.m_dTopDiameter, 2.25);
    EXPECT_EQ(s.m_dBottomDiameter, 1.5);
    EXPECT_EQ(s.m_dSlantHeight, 2.25);
    EXPECT_EQ(s.m_dStretchX, 1.0);
    // A circumference of 10 is a diameter of 10 / pi.
    ASSERT_TRUE(s.SetTopCircumference(10.0));
    EXPECT_NEAR(s.GetTopDiameter(), 3.183, 5e-4);
    ASSERT_TRUE(s.SetTopRadius(1.5));
    EXPECT_EQ(s.GetTopDiameter(), 3.0);
    ASSERT_TRUE(s.SetVerticalHeight(2.0));
    EXPECT_NEAR(s.GetSlantHeight(), std::sqrt(0.75 * 0.75 + 4.0), 1e-12);
    EXPECT_NEAR(s.GetVerticalHeight(), 2.0, 1e-12);
    // Keep proportions: 50 % horizontally is 50 % vertically too; off, only one changes.
    ASSERT_TRUE(s.SetStretchX(0.5));
    EXPECT_EQ(s.m_dStretchY, 0.5);
    s.m_bKeepProportions = 0;
    ASSERT_TRUE(s.SetStretchY(0.8));
    EXPECT_EQ(s.m_dStretchX, 0.5);
}

TEST(FxWrapper, ApplyReplacesTheInputsByOneWrapperGroupWithTheTemplate)
{
    for (int64_t addTemplate : {1, 0}) {
        CDV_VrimPage page{nullptr};
        CDV_VrimSelection selection{nullptr};
        CDV_VrimObjectShape* shape = fxtest::NewBox(0.0, 0.0, 96.0, 48.0);
        page.GetRoot()->AddChild(shape);
        selection.AddToList(shape, false);
        CDV_VrimFxWrapper fx;
        ASSERT_TRUE(fx.SetInput(&selection, 1));
        fx.m_settings.m_bAddTemplate = addTemplate;
        ASSERT_TRUE(fx.Calculate());
        std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
        ASSERT_EQ(preview->GetChildCount(), 2);  // the preview always shows the template
        ASSERT_TRUE(fx.Calculate());
        ASSERT_TRUE(fx.Apply());
        EXPECT_EQ(fx.m_pTemplate, nullptr);
        ASSERT_EQ(page.GetRoot()->GetChildCount(), 1);
        CDV_VrimObject* group = page.GetRoot()->GetChild(0);
        EXPECT_STREQ(group->m_strName.GetBuffer(), "<wrapper>");
        EXPECT_EQ(group->GetChildCount(), addTemplate ? 2 : 1);
        // Centred on the selection (48, 24): the sector is symmetric about its axis; alone, the
        // wrapped shape (lines only) is centred by its own points.
        const CDV_Box2d b = fxtest::PointsBox(fxtest::AllPoints(&group->GetChild(0)->GetOwnPathList()));
        EXPECT_NEAR((b.minX + b.maxX) / 2.0, 48.0, 1e-6);
        if (!addTemplate) {
            EXPECT_NEAR((b.minY + b.maxY) / 2.0, 24.0, 1e-6);
        } else {
            // The template encloses the wrapped shape and is symmetric about the same axis.
            const CDV_Box2d t = fxtest::PointsBox(fxtest::AllPoints(&group->GetChild(1)->GetOwnPathList()));
            EXPECT_NEAR((t.minX + t.maxX) / 2.0, 48.0, 1e-6);
            EXPECT_LT(t.minY, b.minY);
            EXPECT_GT(t.maxY, b.maxY);
        }
    }
}

}  // namespace fx_wrapper_test
