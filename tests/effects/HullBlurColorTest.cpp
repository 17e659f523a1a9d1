// Hull, blur trace and the colour counter.
#include <gtest/gtest.h>

#include <memory>

#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/CDV_VrimObjectUtilsBlurTrace.h"
#include "effects/CDV_VrimObjectUtilsColorCounter.h"
#include "effects/internal/CDV_VrimObjectUtilsHull.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "image/CDV_Image.h"
#include "EffectsTestSupport.h"

namespace hull_blur_color_test {

using namespace effectstest;

TEST(Hull, SamplingStepFollowsTheBoundsArea)
{
    EXPECT_EQ(CDV_VrimObjectUtilsHull::SamplingStep(99.9), 2.0);
    EXPECT_EQ(CDV_VrimObjectUtilsHull::SamplingStep(100.0), 5.0);
    // An 8 x 8 square (area 64) is sampled every 2 units: 16 steps round it plus the start; a
    // 10 x 10 square (area 100) every 5: 8 steps plus the start.
    std::unique_ptr<CDV_VrimObject> small(NewRect(0, 0, 8, 8));
    std::unique_ptr<CDV_VrimObject> large(NewRect(0, 0, 10, 10));
    CDV_VrimObjectUtilsHull a;
    a.AddInput(small.get(), 0);
    a.CollectPoints();
    EXPECT_EQ(a.m_Points.size(), 17u);
    CDV_VrimObjectUtilsHull b;
    b.AddInput(large.get(), 0);
    b.CollectPoints();
    EXPECT_EQ(b.m_Points.size(), 9u);
}

TEST(Hull, ConvexHullOfTwoShapesSpansBoth)
{
    std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
    std::unique_ptr<CDV_VrimObject> c(NewCircle(50, 50, 10));
    CDV_VrimObjectUtilsHull hull;
    hull.AddInputs({a.get(), c.get()}, 0);
    std::unique_ptr<CDV_VrimObject> shape(hull.ConvexHull());
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_TRUE(shape->GetOwnPathList().m_vecSubpaths[0]->m_bClosed);
    const CDV_Box2d box = PointBox(shape.get());
    EXPECT_DOUBLE_EQ(box.minX, 0.0);
    EXPECT_DOUBLE_EQ(box.minY, 0.0);
    // The circle's far side is at 50 + 10 = 60. The comparison is exact to rounding, so the hull
    // has to pass through that extreme point and not merely near it.
    EXPECT_DOUBLE_EQ(box.maxX, 60.0);
    EXPECT_DOUBLE_EQ(box.maxY, 60.0);
}

TEST(Hull, NothingCollectedGivesNull)
{
    // A shape without subpaths yields no points, and both hulls then answer null rather than an
    // empty shape.
    std::unique_ptr<CDV_VrimObject> empty(CDV_VrimObjectShape::Create());
    CDV_VrimObjectUtilsHull hull;
    hull.AddInput(empty.get(), 0);
    EXPECT_EQ(hull.ConvexHull(), nullptr);
    EXPECT_EQ(hull.ConcaveHull(), nullptr);
}

TEST(Hull, ConcaveOutlineDigsIntoAnL)
{
    // An L made of two bars: the concave outline digs into the corner the convex hull spans.
    std::unique_ptr<CDV_VrimObject> l(NewPolylineShape({{{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}}}, true));
    CDV_VrimObjectUtilsHull convex;
    convex.AddInput(l.get(), 0);
    std::unique_ptr<CDV_VrimObject> hullShape(convex.ConvexHull());
    CDV_VrimObjectUtilsHull concave;
    concave.AddInput(l.get(), 0);
    concave.SetConcavity(5);
    std::unique_ptr<CDV_VrimObject> outline(concave.ConcaveHull());
    ASSERT_NE(hullShape, nullptr);
    ASSERT_NE(outline, nullptr);
    // The convex hull joins (100, 20) to (20, 100) and so cuts a triangle with legs of 80 off the
    // 100 x 100 square: 10000 - 3200 = 6800. The L itself covers 3600, so an outline that follows
    // the corner has ample room to be more than 1000 smaller.
    EXPECT_NEAR(SumOfAreas(hullShape.get()), 100.0 * 100.0 - 80.0 * 80.0 / 2.0, 1.0);
    EXPECT_LT(SumOfAreas(outline.get()), SumOfAreas(hullShape.get()) - 1000.0);
}

TEST(ColorCounter, CountsSolidFillsOfLeaves)
{
    CDV_VrimPage page(nullptr);
    CDV_VrimObject* red1 = NewRect(0, 0, 1, 1);
    CDV_VrimObject* red2 = NewRect(0, 0, 1, 1);
    CDV_VrimObject* blue = NewRect(0, 0, 1, 1);
    CDV_VrimObject* strokeOnly = NewRect(0, 0, 1, 1);
    red1->SetFillColor(Rgb(0x0000FF));
    red2->SetFillColor(Rgb(0x0000FF));
    blue->SetFillColor(Rgb(0xFF0000));
    strokeOnly->SetFillColor(Rgb(0x00FF00));
    // Fill type 0 switches the fill off. The green stays set as a colour but must not be counted.
    strokeOnly->SetFillType(0);
    red1->SetFillType(1);
    red2->SetFillType(1);
    blue->SetFillType(1);
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    // Two of the filled shapes sit inside a group, so the count has to go below the root's direct
    // children to find the second red.
    group->AddChild(red2);
    group->AddChild(blue);
    page.GetRoot()->AddChild(red1);
    page.GetRoot()->AddChild(group);
    page.GetRoot()->AddChild(strokeOnly);
    CDV_VrimColorCountMap map;
    CDV_VrimObjectUtilsColorCounter counter;
    ASSERT_TRUE(counter.CountColors(&page, &map));
    // The size is checked before the lookups, because operator[] would insert a colour that is
    // absent and so change it.
    ASSERT_EQ(map.size(), 2u);
    // A key holds the colour with red in the low byte and 0xFF on top: red 0x0000FF becomes
    // 0xFF0000FF and blue 0xFF0000 becomes 0xFFFF0000.
    EXPECT_EQ(map[0xFF0000FFu], 2);
    EXPECT_EQ(map[0xFFFF0000u], 1);
    EXPECT_FALSE(counter.CountColors(nullptr, &map));
    EXPECT_FALSE(counter.CountColors(&page, nullptr));
}

TEST(ColorCounter, OnePackingForEveryColourModel)
{
    CDV_Color red = Rgb(0x0000FF);
    EXPECT_EQ(PackCountedColor(red), 0xFF0000FFu);
    CDV_VrimColorCountMap map;
    CDV_VrimObjectUtilsColorCounter::CountColor(map, red);
    CDV_VrimObjectUtilsColorCounter::CountColor(map, Rgb(0x0000FF));
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->second, 2);
}

namespace {

// Stands in for the tracer: one rectangle round the pixels darker than the threshold.
CDV_VrimObject* TraceDarkBox(const CDV_Image& picture, const CDV_VrimBitmapTraceParams& params)
{
    // The box starts inside out, so the first dark pixel sets all four sides. A right edge still
    // at -1 afterwards means that no pixel was dark enough.
    int64_t left = picture.GetWidth(), top = picture.GetHeight(), right = -1, bottom = -1;
    for (int64_t y = 0; y < picture.GetHeight(); ++y)
        for (int64_t x = 0; x < picture.GetWidth(); ++x)
            if (picture.GetPixelPtr(x, y)[1] < params.m_nThreshold) {
                left = std::min(left, x);
                top = std::min(top, y);
                // The far edges lie one past the pixel, so a single dark pixel at x = 5 gives a
                // box from 5 to 6 and not one without width.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    if (right < 0)
        return nullptr;
    return NewRect(double(left), double(top), double(right), double(bottom));
}

// The hook is global and the one set below refers to a local variable of its test. Clearing it in
// a destructor also covers the early return of a failed ASSERT, so the hook cannot leak into a
// later test.
struct HookGuard
{
    ~HookGuard() { SetBitmapTraceHook(nullptr); }
};

}  // namespace

TEST(BlurTrace, ThinLineComesBackThickerOverIt)
{
    HookGuard guard;
    CDV_VrimBitmapTraceParams seen;
    SetBitmapTraceHook([&](const CDV_Image& picture, const CDV_VrimBitmapTraceParams& params) {
        seen = params;
        // The line is 200 x 4 and the picture leaves 50 free on every side for the blur to spread:
        // 200 + 100 = 300 wide and 4 + 100 = 104 high.
        EXPECT_EQ(picture.GetWidth(), 300);
        EXPECT_EQ(picture.GetHeight(), 104);
        return TraceDarkBox(picture, params);
    });
    std::unique_ptr<CDV_VrimObject> line(NewRect(100, 300, 300, 304));
    line->SetFillType(1);
    CDV_VrimObjectUtilsBlurTrace blur;
    blur.AddInput(line.get(), 0);
    std::unique_ptr<CDV_VrimObject> traced(blur.BlurTrace());
    ASSERT_NE(traced, nullptr);
    EXPECT_EQ(seen.m_nThreshold, 220);
    EXPECT_EQ(seen.m_nCornerPercent, 60);
    // The picture's corner lies 50 before the line's, at 100 - 50 and 300 - 50. The tracer answers
    // in picture pixels, so its shape has to be moved by this origin to lie over the line.
    EXPECT_EQ(blur.m_nOriginX, 50);
    EXPECT_EQ(blur.m_nOriginY, 250);
    const CDV_Box2d box = PointBox(traced.get());
    // It lies over the line and is wider than it on every side.
    EXPECT_LT(box.minX, 100.0);
    EXPECT_GT(box.maxX, 300.0);
    EXPECT_LT(box.minY, 300.0);
    EXPECT_GT(box.maxY, 304.0);
    // The growth is bounded as well: the line, 4 high, must stay under 20, and its left end may
    // move out by less than 10.
    EXPECT_LT(box.maxY - box.minY, 20.0);
    EXPECT_GT(box.minX, 90.0);
}

TEST(BlurTrace, WithoutTracerOrInputsNothing)
{
    std::unique_ptr<CDV_VrimObject> line(NewRect(0, 0, 10, 2));
    CDV_VrimObjectUtilsBlurTrace none;
    EXPECT_EQ(none.BlurTrace(), nullptr);
    // This one has an input but no tracer. It relies on no hook being set, which HookGuard sees to
    // after the test above.
    CDV_VrimObjectUtilsBlurTrace noHook;
    noHook.AddInput(line.get(), 0);
    EXPECT_EQ(noHook.BlurTrace(), nullptr);
}

TEST(BlurTrace, LargePicturesAreDrawnSmaller)
{
    EXPECT_DOUBLE_EQ(CDV_VrimObjectUtilsBlurTrace::PictureScale(4096, 4096), 1.0);
    // Half of 8192 is 4096 a side, the size that is still drawn at full scale.
    EXPECT_DOUBLE_EQ(CDV_VrimObjectUtilsBlurTrace::PictureScale(8192, 8192), 0.5);
}

}  // namespace hull_blur_color_test
