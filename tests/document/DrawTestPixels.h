// Reading a drawing surface back, for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "ui/CDV_DrawContext.h"

namespace vrimtest {

// One pixel as 0xAARRGGBB (premultiplied, as the surface stores it).
inline uint32_t PixelAt(CDV_DrawContext& dc, int x, int y)
{
    dc.Flush();
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc.GetSurfacePixels(px));
    const uint8_t* p = px.data + y * px.stride + x * 4;
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

}  // namespace vrimtest
