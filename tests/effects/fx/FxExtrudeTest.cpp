// The extrusion: projection, painted faces traced back through a stand-in tracer, the cut-out
// foreground, the outline-only styling and the pixel budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "FxTestSupport.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/fx/CDV_VrimFxExtrude.h"
#include "image/CDV_Image.h"

namespace fx_extrude_test {

namespace {

// Stands in for the tracer: the box of the dark pixels as one closed shape (picture pixels).
CDV_VrimObject* TraceDarkBox(const CDV_Image& picture, const CDV_VrimBitmapTraceParams& params)
{
    // The box starts inside out, so the first dark pixel sets all four sides, and a right side of
    // -1 means that none was found.
    int64_t left = picture.GetWidth(), top = picture.GetHeight(), right = -1, bottom = -1;
    for (int64_t y = 0; y < picture.GetHeight(); ++y)
        for (int64_t x = 0; x < picture.GetWidth(); ++x)
            if (picture.GetPixelPtr(x, y)[1] < params.m_nThreshold) {
                left = std::min(left, x);
                top = std::min(top, y);
                // A pixel covers the space up to the next one, so the far sides are one more than
                // its index: a single pixel at 5 gives the box 5 to 6.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    if (right < 0)
        return nullptr;
    return fxtest::NewBox(double(left), double(top), double(right), double(bottom));
}

class FxExtrudeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook is shared by the whole program and captures this fixture, so TearDown has to
        // remove it before the fixture goes away.
        SetBitmapTraceHook([this](const CDV_Image& picture, const CDV_VrimBitmapTraceParams& params) {
            // Keeps the largest picture seen in a test, not the sum; the number of traces is
            // counted separately.
            m_pixels = std::max(m_pixels, picture.GetWidth() * picture.GetHeight());
            ++m_traces;
            return TraceDarkBox(picture, params);
        });
    }
    void TearDown() override { SetBitmapTraceHook(nullptr); }

    static CDV_Box2d BoxOf(CDV_VrimObject* object)
    {
        // Measures the object's own paths only and does not go into children.
        return fxtest::PointsBox(fxtest::AllPoints(&object->GetOwnPathList()));
    }

    int64_t m_pixels = 0;
    int m_traces = 0;
};

TEST(FxExtrudeProjection, ParallelAndPerspective)
{
    CDV_VrimTranslateCurve_Extrude mapper;
    mapper.SetDepth(48.0);  // half an inch
    mapper.SetDirectionX(96.0);
    mapper.SetDirectionY(-96.0);
    double x = 10.0, y = 20.0;
    mapper.ProjectPoint(x, y);
    // In parallel projection a point moves by the direction times the depth in inches: 10 + 0.5 ×
    // 96 = 58 and 20 - 0.5 × 96 = -28.
    EXPECT_DOUBLE_EQ(x, 58.0);
    EXPECT_DOUBLE_EQ(y, -28.0);
    // Towards the vanishing point by d / (1 + d) of the way.
    mapper.SetPerspective(1);
    // In perspective the two direction values are the vanishing point, here (300, 0). At d = 0.5
    // the point goes 0.5 / 1.5 = 1/3 of the way, from (0, 30) to (100, 20).
    mapper.SetDirectionX(300.0);
    mapper.SetDirectionY(0.0);
    x = 0.0;
    y = 30.0;
    mapper.ProjectPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 100.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
    // Depth 0 keeps the point.
    mapper.SetDepth(0.0);
    x = 7.0;
    mapper.ProjectPoint(x, y);
    // Perspective is still on, so this covers the depth of 0 in that mode.
    EXPECT_EQ(x, 7.0);
}

TEST_F(FxExtrudeTest, DepthZeroGivesTheSilhouetteAndDepthSweepsIt)
{
    std::unique_ptr<CDV_VrimObject> square(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
    CDV_VrimFxExtrudeParams params;
    params.m_dDepth = 0.0;
    CDV_VrimFxExtrudeMaker maker;
    std::unique_ptr<CDV_VrimObject> flat(maker.Make({square.get()}, params));
    ASSERT_NE(flat, nullptr);
    CDV_Box2d box = BoxOf(flat.get());
    // The outline is traced from pixels, so edges are only expected to within one unit.
    EXPECT_NEAR(box.minX, 96.0, 1.0);
    EXPECT_NEAR(box.maxX, 192.0, 1.0);
    EXPECT_NEAR(box.maxY, 192.0, 1.0);
    // Half an inch along (1, 1) in: 48 units right and down.
    params.m_dDepth = 0.5;
    std::unique_ptr<CDV_VrimObject> solid(maker.Make({square.get()}, params));
    ASSERT_NE(solid, nullptr);
    box = BoxOf(solid.get());
    // The front face stays where it was; only the far sides move, to 192 + 48 = 240.
    EXPECT_NEAR(box.minX, 96.0, 1.0);
    EXPECT_NEAR(box.maxX, 240.0, 1.0);
    EXPECT_NEAR(box.maxY, 240.0, 1.0);
    // Starting at -1 shows that the call really wrote a value.
    int fill = -1;
    solid->GetFillType(fill);
    EXPECT_EQ(fill, 1);
    // One pixel per unit: 96 + 48 = 144 for the swept square and 100 more for the margins, in each
    // direction. The picture for depth 0 was smaller, so it does not affect the maximum.
    EXPECT_EQ(m_pixels, (144 + 100) * (144 + 100));
}

TEST_F(FxExtrudeTest, RemoveForegroundLeavesTheSidesAndOutlineOnlyHasNoFill)
{
    std::unique_ptr<CDV_VrimObject> square(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
    CDV_VrimFxExtrudeParams params;
    params.m_bRemoveForeground = 1;
    // The depth is left at its default, which has to be half an inch for the far side to reach 240
    // below.
    params.m_bOutlineOnly = 1;
    CDV_VrimFxExtrudeMaker maker;
    std::unique_ptr<CDV_VrimObject> sides(maker.Make({square.get()}, params));
    ASSERT_NE(sides, nullptr);
    // No point of the result lies inside the front square.
    for (const CDV_Point& p : fxtest::AllPoints(&sides->GetOwnPathList()))
        EXPECT_FALSE(p.x > 97.0 && p.x < 191.0 && p.y > 97.0 && p.y < 191.0) << p.x << "," << p.y;
    const CDV_Box2d box = BoxOf(sides.get());
    EXPECT_NEAR(box.maxX, 240.0, 1.0);
    int fill = -1;
    sides->GetFillType(fill);
    EXPECT_EQ(fill, 0);
}

TEST_F(FxExtrudeTest, ThirtyInchDesignStaysWithinThePixelBudget)
{
    // At one pixel per unit this would take (2880 + 48 + 100) squared, about 9.2 million pixels.
    std::unique_ptr<CDV_VrimObject> wide(fxtest::NewBox(0.0, 0.0, 30.0 * 96.0, 30.0 * 96.0));
    CDV_VrimFxExtrudeParams params;
    CDV_VrimFxExtrudeMaker maker;
    std::unique_ptr<CDV_VrimObject> solid(maker.Make({wide.get()}, params));
    ASSERT_NE(solid, nullptr);
    EXPECT_LE(static_cast<double>(m_pixels), kVrimExtrudeMaxPixels);
    // Scaled back up to its place.
    const CDV_Box2d box = BoxOf(solid.get());
    // The tolerance is wider than for the small square, because a reduced picture has coarser
    // pixels.
    EXPECT_NEAR(box.minX, 0.0, 2.0);
    EXPECT_NEAR(box.maxX, 30.0 * 96.0 + 48.0, 2.0);
}

TEST_F(FxExtrudeTest, GroupsAreExtrudedChildByChildAndUnited)
{
    CDV_VrimFxExtrudeParams params;
    CDV_VrimFxExtrudeMaker maker;
    // With nothing to extrude the result is null, so callers must check it.
    EXPECT_EQ(maker.Make({}, params), nullptr);
    std::unique_ptr<CDV_VrimObject> a(fxtest::NewBox(0.0, 0.0, 50.0, 50.0));
    std::unique_ptr<CDV_VrimObject> b(fxtest::NewBox(60.0, 0.0, 110.0, 50.0));
    std::unique_ptr<CDV_VrimObject> both(maker.Make({a.get(), b.get()}, params));
    ASSERT_NE(both, nullptr);
    // Two objects cause two traces, so each is painted in a picture of its own.
    EXPECT_EQ(m_traces, 2);
    const CDV_Box2d box = BoxOf(both.get());
    EXPECT_NEAR(box.minX, 0.0, 1.0);
    // The sweep of the first box reaches 50 + 48 = 98 and overlaps the second, which ends at 110 +
    // 48 = 158. The result has to be one object that spans both.
    EXPECT_NEAR(box.maxX, 158.0, 1.0);
}

}  // namespace

}  // namespace fx_extrude_test
