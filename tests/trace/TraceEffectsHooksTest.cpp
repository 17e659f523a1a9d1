// The tracing services this library gives the object utilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/CDV_VrimObjectUtilsBlurTrace.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "trace/CDV_TraceEffectsHooks.h"
#include "trace/image/CDV_Image.h"

namespace {

CDV_Box2d PointBox(CDV_VrimObject* object)
{
    CDV_Box2d box{1e300, 1e300, -1e300, -1e300};
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            box.minX = std::min(box.minX, p->m_dX);
            box.minY = std::min(box.minY, p->m_dY);
            box.maxX = std::max(box.maxX, p->m_dX);
            box.maxY = std::max(box.maxY, p->m_dY);
        }
    return box;
}

}  // namespace

TEST(TraceEffectsHooks, DarkPixelsBelowTheThresholdAreTraced)
{
    // 40 x 30 white, a 10 x 6 block of grey 200 at (12, 8): traced at threshold 220, not at 180.
    std::vector<uint8_t> pixels(40 * 30 * 4, 255);
    for (int y = 8; y < 14; ++y)
        for (int x = 12; x < 22; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[size_t((y * 40 + x) * 4 + c)] = 200;
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(40, 30, 32, pixels.data(), true));
    CDV_VrimBitmapTraceParams params;
    params.m_nThreshold = 220;
    std::unique_ptr<CDV_VrimObject> shape(TraceBitmapForEffects(picture, params));
    ASSERT_NE(shape, nullptr);
    const CDV_Box2d box = PointBox(shape.get());
    EXPECT_NEAR(box.minX, 12.0, 0.5);
    EXPECT_NEAR(box.maxX, 22.0, 0.5);
    EXPECT_NEAR(box.minY, 8.0, 0.5);
    EXPECT_NEAR(box.maxY, 14.0, 0.5);
    params.m_nThreshold = 180;
    EXPECT_EQ(TraceBitmapForEffects(picture, params), nullptr);
}

TEST(TraceEffectsHooks, BlurTraceOfAThinLineLiesOverItThicker)
{
    InstallTraceEffectsHooks();
    std::unique_ptr<CDV_VrimObjectShape> line(CDV_VrimObjectShape::Create());
    line->GetOwnPathList().AddRectangle(CDV_Box2d{100, 300, 300, 302});
    line->RecomputeBoundsFromPaths();
    line->SetFillType(1);
    CDV_VrimObjectUtilsBlurTrace blur;
    blur.AddInput(line.get(), 0);
    std::unique_ptr<CDV_VrimObject> traced(blur.BlurTrace());
    SetBitmapTraceHook(nullptr);
    ASSERT_NE(traced, nullptr);
    const CDV_Box2d box = PointBox(traced.get());
    EXPECT_LT(box.minX, 100.0);
    EXPECT_GT(box.maxX, 300.0);
    EXPECT_LT(box.minY, 300.0);
    EXPECT_GT(box.maxY, 302.0);
    // Widened by the blur, not by more than its reach.
    EXPECT_GT(box.minX, 90.0);
    EXPECT_LT(box.maxY - box.minY, 14.0);
    EXPECT_GT(box.maxY - box.minY, 3.0);
}
