// The tracing services this library gives the object utilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/CDV_VrimObjectUtilsBlurTrace.h"
#include "effects/EffectsTestSupport.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "trace/CDV_TraceEffectsHooks.h"
#include "image/CDV_Image.h"
#include <cstring>
#include "document/objects/CDV_VrimObjectImage.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"

namespace trace_effects_hooks_test {

using effectstest::PointBox;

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

// A 96 x 96 picture (one inch at 96 dpi), white with a black 48 x 48 square whose top-left
// corner is at pixel (24, 24), moved one inch right and two down on the mat.
TEST(TraceEffectsHooks, OffsetTracesAnImageObjectOverIt)
{
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(96, 96, 24, nullptr, false));
    std::memset(picture.m_pPixels, 255, picture.m_nByteSize);
    for (int64_t y = 24; y < 72; ++y)
        std::memset(picture.GetPixelPtr(24, y), 0, 48 * 3);
    picture.m_nResolutionX = picture.m_nResolutionY = 96;
    CDV_VrimObjectImage image;
    ASSERT_TRUE(image.SetFromImage(picture, 1 | 8));
    image.Translate(4, 1.0, 2.0);

    PathOffsetParams params;
    InitPathOffsetParams(params);
    std::unique_ptr<CDV_VrimObject> traced(TraceImageObjectForOffset(&image, params));
    ASSERT_NE(traced, nullptr);
    const CDV_Box2d box = traced->GetBounds();
    EXPECT_NEAR(box.minX, 96.0 + 24.0, 1.0);
    EXPECT_NEAR(box.minY, 192.0 + 24.0, 1.0);
    EXPECT_NEAR(box.maxX, 96.0 + 72.0, 1.0);
    EXPECT_NEAR(box.maxY, 192.0 + 72.0, 1.0);

    // Only image objects are traced.
    std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
    EXPECT_EQ(TraceImageObjectForOffset(shape.get(), params), nullptr);
}

}  // namespace trace_effects_hooks_test
