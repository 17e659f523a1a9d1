/*
 * Clicks on the list of gradient presets and checks the selected row, what the listener is told
 * and what is drawn. The fixture fills a preset set, hands it to the list and gives the list its
 * size; a click on a row then selects that preset and reports it to the listener passed at
 * construction.
 */
#include <gtest/gtest.h>

#include "document/fills/CDV_VrimGradientPresets.h"
#include "effects/internal/CDV_VrimControlGradientPresets.h"

namespace gradient_preset_list_test {

namespace {

uint32_t Pixel(CDV_DrawContext& dc, int x, int y)
{
    dc.Flush();
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc.GetSurfacePixels(px));
    const uint8_t* p = px.data + y * px.stride + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

struct Picks : CDV_VrimGradientPresetsListener
{
    void OnPresetPicked(CDV_VrimGradient* preset) override
    {
        last = preset;
        ++count;
    }
    CDV_VrimGradient* last = nullptr;
    int count = 0;
};

class GradientPresetList : public ::testing::Test
{
protected:
    GradientPresetList() : list(&picks)
    {
        ResetGradientPresets(&set);
        list.SetPresetSet(&set);
        list.OnSize(200, 100);
    }

    // Set and listener are declared before the list, which is given their addresses, so both
    // outlive it.
    CDV_VrimGradientPresetSet set;
    Picks picks;
    CDV_VrimControlGradientPresets list;
};

TEST_F(GradientPresetList, ClickPicksTheRowAndHighlightsIt)
{
    int64_t w = 0, h = 0;
    list.GetContentSize(w, h);
    EXPECT_EQ(w, 200);
    // The height is counted in rows, not pixels, while the width is in pixels.
    EXPECT_EQ(h, 2);
    list.OnMouseDown(100, 40);
    EXPECT_EQ(list.GetSelected(), set.m_vPresets[1]);
    EXPECT_EQ(picks.last, set.m_vPresets[1]);
    EXPECT_EQ(Pixel(list.GetSurface(), 150, 34), 0xB5D5FFu);
    EXPECT_EQ(Pixel(list.GetSurface(), 150, 10), 0xFFFFFFu);
    // The radial swatch: dark centre, light rim.
    EXPECT_LT(Pixel(list.GetSurface(), 16, 48) & 0xFF, 40u);
    EXPECT_GT(Pixel(list.GetSurface(), 5, 48) & 0xFF, 150u);
}

TEST_F(GradientPresetList, ClickBelowTheLastRowKeepsTheSelection)
{
    list.OnMouseDown(10, 5);
    list.OnMouseDown(10, 70);
    EXPECT_EQ(list.GetSelected(), set.m_vPresets[0]);
    // The click below the rows is not reported at all, not even as a repeat of the current pick.
    EXPECT_EQ(picks.count, 1);
}

}  // namespace

}  // namespace gradient_preset_list_test
