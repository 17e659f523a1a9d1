// The cast shadow's projection and the drop shadow's shifted, cut and inset outline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/fx/CDV_VrimFxShadows.h"

namespace fx_shadows_test {

namespace {

// Runs the two shadow effects on small boxes and checks the geometry that comes out. The fixture
// supplies a page and a selection: a shape goes under the page root, then into the selection,
// which the effect takes through SetInput before Calculate can give a result. The mapping test
// does without both and drives the cast shadow's mapper directly with a settings object of its
// own. Sizes in settings are inches and path coordinates are units, at 96 units to the inch.
class FxShadowTest : public ::testing::Test
{
protected:
    // Hands back the same pointer it was given, so a test can build, attach and select a shape in
    // one expression.
    CDV_VrimObjectShape* Select(CDV_VrimObjectShape* shape)
    {
        m_page.GetRoot()->AddChild(shape);
        m_selection.AddToList(shape, false);
        return shape;
    }
    CDV_VrimPage m_page{nullptr};
    // Declared after m_page and therefore destroyed before it, so the page still exists while the
    // selection goes away.
    CDV_VrimSelection m_selection{nullptr};
};

// Returns a double, which is why the tests compare the count with 1.0 and 0.0.
double Subpaths(CDV_VrimObject* object)
{
    return static_cast<double>(object->GetOwnPathList().GetSubpathCount());
}

TEST(FxCastShadowMapping, OppositeLightDepthsMirrorAboutTheGroundAndViewXYAreInert)
{
    CDV_VrimFxCastShadowSettings settings;
    CDV_VrimTranslateCurve_CastShadow mapper;
    // The mapper keeps a pointer, so settings must outlive it, and the changes further down reach
    // the next MapPoint without another set-up.
    mapper.m_pSettings = &settings;
    // Selection 1 × 1 in at (1, 1): ground line at y = 192.
    CDV_VrimPathList line;
    line.MoveTo(0, 96.0, 96.0);
    line.LineTo(192.0, 150.0);
    line.EndSubpath(0);
    // The translated list is not looked at; the call is there to give the mapper the selection
    // box, whose bottom of 2.0 in becomes the ground at 2 × 96 = 192.
    std::unique_ptr<CDV_VrimPathList> warm(mapper.TranslatePathList(&line, CDV_Box2d{1.0, 1.0, 2.0, 2.0}));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(mapper.MapPoint(x1, y1, 120.0, 130.0));
    EXPECT_TRUE(std::isfinite(x1) && std::isfinite(y1));
    settings.m_dLightZ = -2.0;
    ASSERT_TRUE(mapper.MapPoint(x2, y2, 120.0, 130.0));
    EXPECT_DOUBLE_EQ(x1, x2);
    // Mirroring means equal distances from the ground: if one y lies 30 below 192, the other has
    // to lie 30 above it.
    EXPECT_NEAR((y1 + y2) / 2.0, 192.0, 1e-9);
    // Without this, two points both lying on the ground line would pass the mean above.
    EXPECT_NE(y1, y2);
    // View X and Y change nothing.
    settings.m_dViewX = 5.0;
    settings.m_dViewY = -3.0;
    double x3 = 0, y3 = 0;
    ASSERT_TRUE(mapper.MapPoint(x3, y3, 120.0, 130.0));
    EXPECT_EQ(x3, x2);
    EXPECT_EQ(y3, y2);
    // A point level with the light (height 96 + 192 above the ground) has no shadow.
    EXPECT_FALSE(mapper.MapPoint(x3, y3, 120.0, 192.0 - (96.0 + 192.0)));
    // A ground point in the viewer's plane neither.
    settings.m_dViewZ = 0.0;
    // y = 192 has height 0, so the light's height of 288 plays no part in this refusal.
    EXPECT_FALSE(mapper.MapPoint(x3, y3, 120.0, 192.0));
}

TEST_F(FxShadowTest, CastShadowIsOneFilledShapeWithNoNaN)
{
    Select(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
    // A gap of 48 units separates the boxes, so the single result has to cover inputs that do not
    // touch.
    Select(fxtest::NewBox(240.0, 96.0, 288.0, 192.0));
    CDV_VrimFxCastShadow fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 0));
    ASSERT_NE(fx.m_pForeground, nullptr);
    ASSERT_TRUE(fx.Calculate());
    std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
    EXPECT_EQ(preview->GetChildCount(), 2);
    std::unique_ptr<CDV_VrimObject> result(fx.BuildResult());
    ASSERT_NE(result, nullptr);
    EXPECT_GE(Subpaths(result.get()), 1.0);
    for (const CDV_Point& p : fxtest::AllPoints(&result->GetOwnPathList()))
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    CDV_Color fill;
    result->GetFillColor(fill);
    // Equality is asked for by way of operator!=: the fill must be mid grey.
    EXPECT_FALSE(fill != CDV_Color(0.5, 0.5, 0.5));
}

TEST_F(FxShadowTest, CastShadowWithoutInputsCalculatesNothing)
{
    CDV_VrimFxCastShadow fx;
    EXPECT_FALSE(fx.SetInput(&m_selection, 0));
    // Calculate is called despite the failed SetInput, and has to refuse by itself.
    EXPECT_FALSE(fx.Calculate());
}

TEST_F(FxShadowTest, DropShadowExactlyUnderTheShapesIsRemovedCompletely)
{
    Select(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
    CDV_VrimFxDropShadow fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 0));
    fx.m_settings.m_dOffsetX = 0.0;
    fx.m_settings.m_dOffsetY = 0.0;
    fx.m_settings.m_bRemoveForeground = 1;
    ASSERT_TRUE(fx.Calculate());
    ASSERT_NE(fx.GetResult(), nullptr);
    // The result object still exists when everything is cut away; it just holds no subpath.
    EXPECT_EQ(Subpaths(fx.GetResult()), 0.0);
}

TEST_F(FxShadowTest, DropShadowShiftsByTheOffsetAndKeepsAGapForTheInset)
{
    Select(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
    CDV_VrimFxDropShadow fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 0));
    ASSERT_TRUE(fx.Calculate());
    CDV_Box2d box = fxtest::PointsBox(fxtest::AllPoints(&fx.GetResult()->GetOwnPathList()));
    // The offset is left at its default: 96 moves to 105.6 and 192 to 201.6, a shift of 9.6 units
    // or 0.1 in.
    EXPECT_NEAR(box.minX, 105.6, 1e-9);
    EXPECT_NEAR(box.minY, 105.6, 1e-9);
    EXPECT_NEAR(box.maxX, 201.6, 1e-9);
    // With an inset of 0.05 in the shadow keeps clear of the square grown by 4.8 units: only the
    // L-shaped rim beyond x or y = 196.8 remains.
    fx.m_settings.m_dInset = 0.05;
    ASSERT_TRUE(fx.Calculate());
    ASSERT_NE(fx.m_pInsetOutline, nullptr);
    CDV_VrimObject* outline = fx.m_pInsetOutline;
    box = fxtest::PointsBox(fxtest::AllPoints(&fx.GetResult()->GetOwnPathList()));
    EXPECT_NEAR(box.minX, 105.6, 0.02);
    EXPECT_NEAR(box.maxX, 201.6, 0.02);
    // Either coordinate is enough, as the rim has two arms: (201.6, 105.6) passes by x and (105.6,
    // 201.6) by y, while the uncut corner (105.6, 105.6) would fail both.
    for (const CDV_Point& p : fxtest::AllPoints(&fx.GetResult()->GetOwnPathList()))
        EXPECT_TRUE(p.x >= 196.8 - 0.02 || p.y >= 196.8 - 0.02) << p.x << "," << p.y;
    // A colour change alone keeps the outline.
    fx.m_settings.m_color = CDV_Color(1.0, 0.0, 0.0);
    ASSERT_TRUE(fx.Calculate());
    EXPECT_EQ(fx.m_pInsetOutline, outline);
}

}  // namespace

}  // namespace fx_shadows_test
