#include <gtest/gtest.h>

#include <memory>

#include "EffectsTestSupport.h"
#include "effects/CDV_VrimObjectUtilsCrop.h"

namespace object_utils_crop_test {

using namespace effectstest;

TEST(ObjectUtilsCrop, AreaModeCases)
{
    CDV_VrimObjectUtilsCrop crop;
    std::unique_ptr<CDV_VrimObject> inside(NewRect(10, 10, 50, 50));
    inside->SetFillColor(Rgb(0x0000FF));
    std::unique_ptr<CDV_VrimObject> copy(crop.CropObject(inside.get(), kVrimCropArea, 0, 0, 100, 100));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), inside.get());
    CDV_Color fill;
    copy->GetFillColor(fill);
    double r = 0, g = 0, b = 0;
    fill.GetRGB(r, g, b);
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_NEAR(SumOfAreas(copy.get()), 1600.0, 0.5);

    std::unique_ptr<CDV_VrimObject> half(NewRect(50, 10, 150, 50));
    std::unique_ptr<CDV_VrimObject> cut(crop.CropObject(half.get(), kVrimCropArea, 0, 0, 100, 100));
    ASSERT_NE(cut, nullptr);
    ASSERT_EQ(cut->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_TRUE(cut->GetOwnPathList().GetSubpath(0)->m_bClosed);
    const CDV_Box2d box = PointBox(cut.get());
    EXPECT_NEAR(box.minX, 50, 0.01);
    EXPECT_NEAR(box.maxX, 100, 0.01);
    EXPECT_EQ(half->GetBounds().maxX, 150);   // the source is unchanged

    std::unique_ptr<CDV_VrimObject> outside(NewRect(200, 200, 250, 250));
    EXPECT_EQ(crop.CropObject(outside.get(), kVrimCropArea, 0, 0, 100, 100), nullptr);

    // A tile of one square inch at the default scale.
    std::unique_ptr<CDV_VrimObject> big(NewRect(0, 0, 300, 300));
    std::unique_ptr<CDV_VrimObject> tile(CropToRect(big.get(), 0, 0, 96, 96));
    ASSERT_NE(tile, nullptr);
    EXPECT_NEAR(PointBox(tile.get()).maxX, 96, 0.01);
    EXPECT_NEAR(PointBox(tile.get()).maxY, 96, 0.01);
}

TEST(ObjectUtilsCrop, LineModeOnACircleOverTheRightEdge)
{
    CDV_VrimObjectUtilsCrop crop;
    // Circle centred on the right edge (x = 100): its anchors at 0, 90, 180, 270 degrees.
    std::unique_ptr<CDV_VrimObject> circle(NewCircle(100, 50, 20));
    std::unique_ptr<CDV_VrimObject> arcs(crop.CropObject(circle.get(), 0, 0, 0, 100, 100));
    ASSERT_NE(arcs, nullptr);
    const int64_t count = arcs->GetOwnPathList().GetSubpathCount();
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 2);
    for (int64_t i = 0; i < count; ++i)
        EXPECT_FALSE(arcs->GetOwnPathList().GetSubpath(i)->m_bClosed);
    EXPECT_LE(PointBox(arcs.get()).maxX, 100.0001);
    EXPECT_NEAR(PointBox(arcs.get(), true).minX, 80, 0.01);

    std::unique_ptr<CDV_VrimObject> square(NewRect(10, 10, 20, 20));
    std::unique_ptr<CDV_VrimObject> kept(crop.CropObject(square.get(), 0, 0, 0, 100, 100));
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_TRUE(kept->GetOwnPathList().GetSubpath(0)->m_bClosed);
}

TEST(ObjectUtilsChop, CutsLeavesAndDeletesTheOnesOutside)
{
    std::unique_ptr<CDV_VrimObjectRoot> root(
        NewRootWith({NewRect(48, 48, 144, 144), NewRect(300, 300, 400, 400), NewRect(0, 0, 96, 96)}));
    CDV_VrimObjectUtilsChop chop;
    chop.AddInputs(root->m_vecChildren, 0);
    const double rect[4] = {0.0, 0.0, 1.0, 1.0};   // inches
    EXPECT_EQ(chop.Chop(rect), 2);
    ASSERT_EQ(root->GetChildCount(), 2);
    EXPECT_NEAR(PointBox(root->m_vecChildren[0]).maxX, 96, 0.01);
    EXPECT_NEAR(PointBox(root->m_vecChildren[0]).minX, 48, 0.01);
}

TEST(ObjectUtilsChop, NothingInsideChangesNothing)
{
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewRect(300, 300, 400, 400), NewRect(500, 0, 600, 50)}));
    CDV_VrimObjectUtilsChop chop;
    chop.AddInputs(root->m_vecChildren, 0);
    EXPECT_EQ(ChopToRect(chop, 0.0, 0.0, 1.0, 1.0), 0);
    EXPECT_EQ(root->GetChildCount(), 2);
}

TEST(ObjectUtilsChop, AnEdgeTouchingObjectCounts)
{
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewRect(96, 0, 150, 50)}));
    CDV_VrimObjectUtilsChop chop;
    chop.AddInputs(root->m_vecChildren, 0);
    // Touching along an edge reaches in, but its inside part is empty: it is treated as outside.
    EXPECT_EQ(ChopToRect(chop, 0.0, 0.0, 1.0, 1.0), 0);
    EXPECT_EQ(root->GetChildCount(), 1);
}

}  // namespace object_utils_crop_test
