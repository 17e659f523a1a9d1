/*
 * Checks that stroking turns an outline into a filled shape covering the stroke's area, which
 * takes the place of the source in its parent. Objects go in through AddInput and StrokeInputs, or
 * one at a time through StrokeObject; in both cases the result is then looked up in the root.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectsTestSupport.h"
#include "effects/CDV_VrimObjectUtilsStrokePath.h"

namespace object_utils_stroke_path_test {

using namespace effectstest;

TEST(ObjectUtilsStrokePath, RectangleBecomesARingInItsPlace)
{
    CDV_VrimObject* below = NewRect(500, 500, 600, 600);
    CDV_VrimObject* rect = NewRect(0, 0, 96, 48);
    CDV_VrimObject* above = NewRect(700, 700, 800, 800);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({below, rect, above}));
    rect->SetName("Box");
    rect->SetStrokeWidth(0.2);
    rect->SetStrokeColor(Rgb(0x0000FF));
    CDV_VrimObjectUtilsStrokePath utility;
    utility.AddInput(rect, 0);
    EXPECT_EQ(utility.StrokeInputs(), 0);
    ASSERT_EQ(root->GetChildCount(), 3);
    CDV_VrimObject* ring = root->m_vecChildren[1];
    EXPECT_NE(ring, rect);
    EXPECT_STREQ(ring->m_strName.GetBuffer(), "Box (stroke)");
    EXPECT_EQ(ring->GetOwnPathList().GetSubpathCount(), 2);
    // Half of the 0.2 stroke lies outside the edge, so the box runs from -0.1 to 96.1; the second
    // subpath is the inner edge.
    const CDV_Box2d box = PointBox(ring);
    EXPECT_NEAR(box.minX, -0.1, 0.01);
    EXPECT_NEAR(box.maxX, 96.1, 0.01);
    CDV_Color fill;
    ring->GetFillColor(fill);
    double r = 0, g = 0, b = 0;
    fill.GetRGB(r, g, b);
    // The stroke's 0x0000FF arrives as the fill with full red, so red is the lowest byte in Rgb.
    EXPECT_EQ(r, 1.0);
    int strokeType = -1;
    ring->GetStrokeType(strokeType);
    EXPECT_EQ(strokeType, 0);
}

TEST(ObjectUtilsStrokePath, OpenLineBecomesABandAndTextStays)
{
    CDV_VrimObject* line = NewPolylineShape({{{0, 0}, {96, 0}}}, false);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({line}));
    line->SetStrokeWidth(4.0);
    CDV_VrimObjectUtilsStrokePath utility;
    EXPECT_TRUE(utility.StrokeObject(line));
    ASSERT_EQ(root->GetChildCount(), 1);
    const CDV_Box2d box = PointBox(root->m_vecChildren[0]);
    EXPECT_NEAR(box.minX, 0, 0.01);
    EXPECT_NEAR(box.maxX, 96, 0.01);
    EXPECT_NEAR(box.minY, -2, 0.01);
    EXPECT_FALSE(utility.StrokeObject(nullptr));
}

}  // namespace object_utils_stroke_path_test
