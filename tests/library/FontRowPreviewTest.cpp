// The picture column of the design library's font rows.

#include <gtest/gtest.h>

#include "text/TextTestFonts.h"
#include "library/internal/CDV_VrimControlMyLibraryListView_Fonts.h"
#include "text/CDV_VrimFont.h"
#include "ui/CDV_DrawContext.h"

namespace font_row_preview_test {

namespace {

// True when every pixel of the surface is the colour (0xRRGGBB).
bool AllPixels(CDV_DrawContext& ctx, int64_t w, int64_t h, uint32_t colour)
{
    bool copy = false;
    const uint8_t* base = ctx.GetPixelData(copy);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            const uint8_t* p = base + y * ctx.GetStride() + x * 4;
            if (((uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]) != colour)
                return false;
        }
    return true;
}

}  // namespace

TEST(FontRowPreview, RowPastTheEndGivesFalseAndLeavesTheContext)
{
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    CDV_VrimFont font;
    ASSERT_TRUE(font.SetSystemFontByName("DejaVuSans"));
    CDV_VrimControlMyLibraryListView_Fonts view;
    view.SetFonts({&font});
    CDV_DrawContext ctx;
    ASSERT_TRUE(ctx.Create(120, 20, 1));
    ctx.FillAll(0xFFFFFFu);
    EXPECT_FALSE(view.DrawRowPreview(1, ctx, DV_RECT{0, 0, 120, 20}));
    EXPECT_FALSE(view.DrawRowPreview(-1, ctx, DV_RECT{0, 0, 120, 20}));
    EXPECT_TRUE(AllPixels(ctx, 120, 20, 0xFFFFFF));

    // A 20-unit cell sets the sample at 12, clipped to the cell.
    EXPECT_TRUE(view.DrawRowPreview(0, ctx, DV_RECT{0, 0, 40, 20}));
    EXPECT_DOUBLE_EQ(view.GetPreviewList().GetPointerAt(0)->GetSampleSize(), 12.0);
    EXPECT_FALSE(AllPixels(ctx, 120, 20, 0xFFFFFF));
    CDV_DrawContext right;
    ASSERT_TRUE(right.Create(80, 20, 1));
    ctx.BlitTo(right, 0, 0, 40, 0, 80, 20);
    EXPECT_TRUE(AllPixels(right, 80, 20, 0xFFFFFF));
}

}  // namespace font_row_preview_test
