/*
 * Plays mouse presses, drags and releases on the gradient slider, then reads back the stops, the
 * selection and the drawn pixels. Slider and strip work on one gradient: the slider adds, moves
 * and removes stops, the strip holds the selected stop, and the colour button and position box
 * follow that selection. The slider's track runs from x = 4 to x = 200, so a pointer at x stands
 * for the offset (x - 4) / 196.
 */
#include <gtest/gtest.h>

#include "document/fills/CDV_VrimGradient.h"
#include "effects/internal/CDV_VrimControlFillGradient.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlEditBox.h"

namespace gradient_editor_test {

namespace {

// One pixel as 0x00RRGGBB.
uint32_t Pixel(CDV_DrawContext& dc, int x, int y)
{
    // Flushed first, so that drawing still pending reaches the pixels read below.
    dc.Flush();
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc.GetSurfacePixels(px));
    const uint8_t* p = px.data + y * px.stride + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

class GradientEditor : public ::testing::Test
{
protected:
    GradientEditor() : strip(&gradient, &slider, &colour, &position, nullptr)
    {
        // The strip is built last, from the addresses of the other members, so the slider can only
        // be told of it here.
        slider.SetStrip(&strip);
        strip.OnSize(204, 30);
        slider.OnSize(204, 20);
        strip.SelectStop(nullptr);
    }

    CDV_VrimGradient gradient;
    CDV_ControlColorButton colour;
    CDV_ControlEditBox position;
    CDV_VrimControlFillGradientSlider slider;
    CDV_VrimControlFillGradient strip;
};

TEST_F(GradientEditor, ClickOnEmptyTrackAddsStopUnderThePointer)
{
    EXPECT_FALSE(colour.IsEnabled());
    slider.OnMouseDown(98, 5);
    ASSERT_EQ(gradient.m_vStops.size(), 3u);
    CDV_VrimGradientStop* added = strip.GetSelectedStop();
    ASSERT_EQ(added, gradient.m_vStops[1]);
    EXPECT_EQ(added->m_fOffset, static_cast<float>(94.0 / 196.0));
    EXPECT_EQ(slider.MarkerX(added->m_fOffset), 98);
    // The offset 94 / 196 is 47.96 percent; the box shows it cut down to 47, not rounded up.
    EXPECT_EQ(position.GetIntValue(), 47);
    EXPECT_TRUE(colour.IsEnabled());
    EXPECT_TRUE(position.IsEnabled());
    // The new marker sits under the click, with the selection bar below it.
    EXPECT_NE(Pixel(slider.GetSurface(), 98, 12), 0xFFFFFFu);
    EXPECT_EQ(Pixel(slider.GetSurface(), 98, 18), 0x000000u);
    EXPECT_EQ(Pixel(slider.GetSurface(), 110, 12), 0xFFFFFFu);
}

TEST_F(GradientEditor, DragMovesOnlyAfterThreePoints)
{
    slider.OnMouseDown(4, 5);
    ASSERT_EQ(strip.GetSelectedStop(), gradient.m_vStops[0]);
    // Two points from the press at x = 4 is still a click; at three points the stop moves, to (7 -
    // 4) / 196.
    slider.OnMouseDragged(6, 5);
    EXPECT_EQ(gradient.m_vStops[0]->m_fOffset, 0.0f);
    slider.OnMouseDragged(7, 5);
    EXPECT_EQ(gradient.m_vStops[0]->m_fOffset, static_cast<float>(3.0 / 196.0));
    slider.OnMouseUp(7, 5);
    EXPECT_EQ(gradient.m_vStops.size(), 2u);
}

TEST_F(GradientEditor, DragBelowRemovesAStopButKeepsTwo)
{
    slider.OnMouseDown(98, 5);
    ASSERT_EQ(gradient.m_vStops.size(), 3u);
    // This press lands on the stop just added, so it takes hold of it instead of adding a fourth.
    slider.OnMouseDown(98, 5);
    // The slider is 20 high, so y = 25 is below it.
    slider.OnMouseDragged(120, 25);
    // Hidden while below the slider.
    EXPECT_EQ(Pixel(slider.GetSurface(), slider.MarkerX(strip.GetSelectedStop()->m_fOffset), 12), 0xFFFFFFu);
    slider.OnMouseUp(120, 25);
    ASSERT_EQ(gradient.m_vStops.size(), 2u);
    EXPECT_EQ(strip.GetSelectedStop(), gradient.m_vStops[0]);

    // With only two stops left the same drag removes none, though the selection still ends on the
    // first stop.
    slider.OnMouseDown(200, 5);
    slider.OnMouseDragged(150, 25);
    slider.OnMouseUp(150, 25);
    EXPECT_EQ(gradient.m_vStops.size(), 2u);
    EXPECT_EQ(strip.GetSelectedStop(), gradient.m_vStops[0]);
}

TEST_F(GradientEditor, StripDrawsRadialAsRampWhenAsked)
{
    gradient.SetKind(1);
    strip.Render();
    const uint32_t centre = Pixel(strip.GetSurface(), 102, 15);
    const uint32_t left = Pixel(strip.GetSurface(), 4, 15);
    EXPECT_LT(centre & 0xFF, 20u);
    EXPECT_GT(left & 0xFF, 230u);
    strip.SetDrawAsLinear(true);
    strip.Render();
    EXPECT_LT(Pixel(strip.GetSurface(), 4, 15) & 0xFF, 20u);
    EXPECT_GT(Pixel(strip.GetSurface(), 199, 15) & 0xFF, 230u);
    EXPECT_EQ(gradient.m_nKind, 1);
    // The sunken frame's dark top edges (grey, then black one point further in).
    const uint32_t top = Pixel(strip.GetSurface(), 50, 0);
    EXPECT_LT(top & 0xFF, 0xC0u);
    // Multiplying by 0x010101 repeats the low byte in all three channels (0x80 gives 0x808080), so
    // equality means a pure grey.
    EXPECT_EQ(top, (top & 0xFF) * 0x010101u);
}

}  // namespace

}  // namespace gradient_editor_test
