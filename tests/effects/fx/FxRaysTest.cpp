// The rays patterns cutting shapes into two-coloured pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/fx/CDV_VrimFxRays.h"

namespace fx_rays_test {

// Angles fold like the C++ remainder, which takes the sign of the dividend: 725 gives 5 and -400
// gives -40, not 320. Refused counts and widths leave the defaults of 10 and 0.25.
TEST(FxRays, AngleKeepsTheSignOfTheRemainderAndCountAndWidthAreBounded)
{
    CDV_VrimFxRaysSettings s;
    struct Case
    {
        int64_t in;
        int64_t out;
    };
    for (const Case& c : {Case{360, 0}, Case{370, 10}, Case{725, 5}, Case{-400, -40}, Case{-30, -30}}) {
        ASSERT_TRUE(s.SetAngle(c.in));
        EXPECT_EQ(s.m_nAngle, c.out) << c.in;
    }
    EXPECT_FALSE(s.SetCount(0));
    EXPECT_FALSE(s.SetCount(201));
    EXPECT_EQ(s.m_nCount, 10);
    EXPECT_TRUE(s.SetCount(200));
    EXPECT_FALSE(s.SetWidth(0.0));
    EXPECT_FALSE(s.SetWidth(-0.1));
    EXPECT_EQ(s.m_dWidth, 0.25);
}

class FxRaysTest : public ::testing::Test
{
protected:
    CDV_VrimObjectShape* Select(CDV_VrimObjectShape* shape)
    {
        m_page.GetRoot()->AddChild(shape);
        m_selection.AddToList(shape, false);
        return shape;
    }
    // The page holds the shapes through its root and is declared first, so it outlives the
    // selection that points at them.
    CDV_VrimPage m_page{nullptr};
    CDV_VrimSelection m_selection{nullptr};
};

TEST_F(FxRaysTest, RadialWedgesAlternateBetweenTheTwoColourFolders)
{
    Select(fxtest::NewBox(0.0, 0.0, 192.0, 192.0));
    CDV_VrimFxRays fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 0));
    // Four rays make wedges of 90 degrees. Starting from the centre of the square, each one cuts
    // out a 96 by 96 quarter.
    fx.m_settings.SetCount(4);
    fx.m_settings.m_color2.SetStandardColor(0);
    ASSERT_TRUE(fx.Calculate());
    CDV_VrimObjectGroupFolder* rays = fx.GetResult();
    ASSERT_NE(rays, nullptr);
    EXPECT_STREQ(rays->m_strName.GetBuffer(), "Rays");
    ASSERT_EQ(rays->GetChildCount(), 2);
    EXPECT_STREQ(rays->GetChild(0)->m_strName.GetBuffer(), "Color 1");
    EXPECT_STREQ(rays->GetChild(1)->m_strName.GetBuffer(), "Color 2");
    // Four quarter wedges from the centre: two pieces in each folder, each a quarter square.
    EXPECT_EQ(rays->GetChild(0)->GetChildCount(), 2);
    EXPECT_EQ(rays->GetChild(1)->GetChildCount(), 2);
    const CDV_Box2d piece = fxtest::PointsBox(fxtest::AllPoints(&rays->GetChild(0)->GetChild(0)->GetOwnPathList()));
    EXPECT_NEAR(piece.maxX - piece.minX, 96.0, 0.02);
    EXPECT_NEAR(piece.maxY - piece.minY, 96.0, 0.02);
}

TEST_F(FxRaysTest, LinesAndCirclesCoverTheShapeAndMissedPiecesGiveNothing)
{
    Select(fxtest::NewBox(0.0, 0.0, 96.0, 48.0));
    CDV_VrimFxRays fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 0));
    // Stripes 0.25 in wide, level: 48 units high is 2 stripes of 24.
    fx.m_settings.m_nKind = kVrimRaysLines;
    ASSERT_TRUE(fx.Calculate());
    // Pieces alternate between the two folders, so the total is the sum of both.
    const int64_t stripes = fx.GetResult()->GetChild(0)->GetChildCount() + fx.GetResult()->GetChild(1)->GetChildCount();
    // The box is 48 high with its centre at y = 24, so the whole stripe covers 12 to 36 and the
    // halves cover 0 to 12 and 36 to 48.
    EXPECT_EQ(stripes, 3);  // the stripes are centred on the box: half, whole, half
    // Rings from the corner still reach the far corner.
    fx.m_settings.m_nKind = kVrimRaysCircle;
    fx.m_settings.m_nOrigin = kVrimRaysOriginTopLeft;
    ASSERT_TRUE(fx.Calculate());
    const int64_t rings = fx.GetResult()->GetChild(0)->GetChildCount() + fx.GetResult()->GetChild(1)->GetChildCount();
    // Radii up to the diagonal 107.3 units in steps of 24 (ring k spans (k ± ½) · 24): 5 pieces.
    EXPECT_EQ(rings, 5);
}

TEST_F(FxRaysTest, ApplyReplacesTheInputsUnlessKeptAndPutsRaysOnTop)
{
    // Apply() changes the document, so both passes build their own page, selection and effect.
    for (uint8_t keep : {0, 1}) {
        CDV_VrimPage page{nullptr};
        CDV_VrimSelection selection{nullptr};
        CDV_VrimObjectShape* shape = fxtest::NewBox(0.0, 0.0, 96.0, 96.0);
        page.GetRoot()->AddChild(shape);
        selection.AddToList(shape, false);
        CDV_VrimFxRays fx;
        ASSERT_TRUE(fx.SetInput(&selection, 0));
        fx.m_settings.m_bKeepOriginals = keep;
        ASSERT_TRUE(fx.Calculate());
        ASSERT_TRUE(fx.Apply());
        // After Apply() the rays belong to the page and the effect no longer holds them.
        EXPECT_EQ(fx.GetResult(), nullptr);
        ASSERT_EQ(page.GetRoot()->GetChildCount(), keep ? 2 : 1);
        // The last child of the root is the topmost one.
        CDV_VrimObject* top = page.GetRoot()->GetChild(page.GetRoot()->GetChildCount() - 1);
        EXPECT_STREQ(top->m_strName.GetBuffer(), "Rays");
        // Without the flag the shape was replaced, so its pointer is compared only when the
        // originals are kept.
        if (keep)
            EXPECT_EQ(page.GetRoot()->GetChild(0), shape);
    }
}

}  // namespace fx_rays_test
