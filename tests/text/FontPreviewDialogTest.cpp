// The font preview grid: cell sizes, lazy samples, picks and the apply button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TextTestFonts.h"
#include "text/CDV_VrimControlFontPreview.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "text/CDV_VrimTextServices.h"
#include "document/objects/CDV_VrimObject.h"

namespace font_preview_dialog_test {

namespace {

// The grid is driven without a window: a detached scroll view supplies the visible size, and the
// tests call the mouse and command handlers directly. Members are destroyed in reverse order, so
// the dialog goes before the scroll view and the font list it was given.
class FontPreviewGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // fonts.
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        GetTextServices().getFontLists = [this] { return &m_list; };
        m_scroll.SetDetachedVisibleSize(800, 600);
        m_dialog.GetPreview().AttachScrollView(&m_scroll);
    }
    void TearDown() override { GetTextServices() = CDV_VrimTextServices(); }

    // ASSERT_TRUE contains a plain return, so this helper has to return void. Call it before
    // InchText, which dereferences font 0.
    void AddFonts(int count)
    {
        const char* files[] = {"DejaVuSans.ttf", "DejaVuSerif.ttf", "DejaVuSans-Bold.ttf"};
        for (int i = 0; i < count; ++i) {
            auto* font = new CDV_VrimFont;
            // Three files are cycled, so fonts 0, 3 and 6 come from the same file but are separate
            // objects with their own index.
            ASSERT_TRUE(font->LoadFromFile(CDV_Path(vrimtest::TextTestFontFile(files[i % 3]))));
            m_list.GetList(kVrimFontListAll).push_back(font);
        }
    }
    // A text exactly one inch wide.
    std::unique_ptr<CDV_VrimObject> InchText()
    {
        std::unique_ptr<CDV_VrimObject> text(NewVrimTextInFont("Ab", *m_list.GetFont(0, 0), 1.0));
        EXPECT_NE(text, nullptr);
        // The aspect ratio is unlocked first so that width and height can be set independently. At
        // scale 1 the 1.0 by 0.5 inch text becomes a 96 by 48 pixel cell.
        text->SetKeepAspectRatio(false, false);
        text->SetSize(1.0, 0.5);
        return text;
    }
    // The pixel at (x, y) of the grid as 0xRRGGBB.
    uint32_t Pixel(int64_t x, int64_t y)
    {
        CDV_DrawContext& ctx = m_dialog.GetPreview().GetDrawContext();
        bool copy = false;
        // A pixel takes four bytes with blue first and red third, and rows are a stride apart,
        // which need not equal width times 4.
        const uint8_t* p = ctx.GetPixelData(copy) + y * ctx.GetStride() + x * 4;
        return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }

    CDV_VrimFontList m_list;
    CDV_ControlScrollView m_scroll;
    CDV_VrimFontPreviewDialog m_dialog{nullptr};
};

// Cell width plus gap is the column pitch: 96 + 70 = 166 at scale 1, and 24 + 142 = 166 again at
// scale 0.25. At scale 2 the gap is 16 and the pitch grows to 192 + 16 = 208. The left margin is 6
// less than the gap at all three scales.
TEST_F(FontPreviewGrid, OneInchSampleGives96PixelCellsGap70Margin64)
{
    AddFonts(3);
    auto text = InchText();
    CDV_VrimControlFontPreview& grid = m_dialog.GetPreview();
    grid.SetSampleText(text.get());
    EXPECT_EQ(grid.GetCellWidth(), 96);
    EXPECT_EQ(grid.GetCellHeight(), 48);
    EXPECT_EQ(grid.GetColumnGap(), 70);
    EXPECT_EQ(grid.GetLeftMargin(), 64);
    EXPECT_EQ(grid.GetColumns(), 4);  // (800 - 64) / 166
    // Three fonts in four columns make one row: 30 + 48 pixels plus the top margin of 10 gives 88.
    EXPECT_EQ(grid.GetContentHeight(), 1 * (30 + 48) + 10);
    // Fewer than 40 fonts: as many samples as fonts.
    EXPECT_EQ(grid.GetSampleCount(), 3);

    // Slider 25 and 200.
    grid.SetScale(0.25);
    EXPECT_EQ(grid.GetCellWidth(), 24);
    EXPECT_EQ(grid.GetColumnGap(), 142);
    EXPECT_EQ(grid.GetLeftMargin(), 136);
    grid.SetScale(2.0);
    EXPECT_EQ(grid.GetCellWidth(), 192);
    EXPECT_EQ(grid.GetCellHeight(), 96);
    EXPECT_EQ(grid.GetColumnGap(), 16);
    EXPECT_EQ(grid.GetLeftMargin(), 10);
    EXPECT_EQ(grid.GetColumns(), 3);  // (800 - 10) / 208
}

TEST_F(FontPreviewGrid, SamplesAreMadeFortyAtATime)
{
    AddFonts(45);
    auto text = InchText();
    // The view is made small before the text is set, so that a count of 40 can't come from the
    // number of visible cells.
    m_scroll.SetDetachedVisibleSize(800, 100);  // one visible row: 4 cells
    CDV_VrimControlFontPreview& grid = m_dialog.GetPreview();
    grid.SetSampleText(text.get());
    EXPECT_EQ(grid.GetSampleCount(), 40);
    ASSERT_NE(grid.GetSample(39), nullptr);
    // A font whose sample is not made yet answers null, although the list does hold a font 40.
    EXPECT_EQ(grid.GetSample(40), nullptr);
    // Each sample is a copy set in its font.
    EXPECT_NE(grid.GetSample(0), text.get());

    // Without a text: 100 x 100 cells and no samples.
    grid.SetSampleText(nullptr);
    // Setting a null text drops the samples that were already made.
    EXPECT_EQ(grid.GetSampleCount(), 0);
    EXPECT_EQ(grid.GetCellWidth(), 100);
    EXPECT_EQ(grid.GetCellHeight(), 100);
}

TEST_F(FontPreviewGrid, PicksToggleAndEnableApplyOnlyForOne)
{
    // Six fonts in four columns fill the first row with 0 to 3 and put 4 and 5 in the second.
    AddFonts(6);
    auto text = InchText();
    CDV_VrimControlFontPreview& grid = m_dialog.GetPreview();
    grid.SetSampleText(text.get());
    const int64_t pitch = 166, row = 48 + 30;

    struct Case
    {
        // Coordinates are grid pixels, and font -1 means no cell was hit. For x = 240, y = 88 the
        // column is (240 - 64) / 166 = 1 and the row is (88 - 10) / 78 = 1, so the font is 1 * 4 +
        // 1 = 5. One column further would be font 6, which does not exist. An offset of 95 is the
        // last pixel inside a cell, and 101 is already in the gap.
        int64_t x, y, font;
    } hits[] = {
        {64 + 10, 10 + 10, 0},            {64 + pitch + 95, 10, 1},     {64 + 96 + 5, 20, -1},  // gap
        {64 + 4 * pitch + 10, 20, -1},    // right of the last column
        {64 + 10, 5, -1},                 // top margin
        {60, 20, -1},                     // left margin
        {64 + pitch + 10, 10 + row, 5},   {64 + 2 * pitch + 10, 10 + row, -1},  // past the last font
    };
    for (const Case& c : hits)
        EXPECT_EQ(grid.HitTestCell(c.x, c.y), c.font) << c.x << "," << c.y;

    // x = 74 is 10 pixels into the first cell.
    grid.OnMouseDown(74, 20, 0);
    EXPECT_EQ(grid.GetPicks(), std::vector<int64_t>{0});
    EXPECT_TRUE(m_dialog.IsApplyEnabled());
    // The picked cell's frame is blue, the others grey.
    EXPECT_EQ(Pixel(64, 30), 0x0000FFu);
    EXPECT_EQ(Pixel(64 + pitch, 30), 0xBBBBBBu);

    // A second click adds to the picks instead of replacing them, and apply goes off because it
    // needs exactly one.
    grid.OnMouseDown(64 + pitch + 10, 20, 0);
    EXPECT_EQ(grid.GetPicks(), (std::vector<int64_t>{0, 1}));
    EXPECT_FALSE(m_dialog.IsApplyEnabled());
    grid.OnMouseDown(64 + 96 + 5, 20, 0);  // the gap changes nothing
    EXPECT_EQ(grid.GetPicks().size(), 2u);
    grid.OnMouseDown(74, 20, 0);  // a picked cell again: removed
    EXPECT_EQ(grid.GetPicks(), std::vector<int64_t>{1});
    EXPECT_TRUE(m_dialog.IsApplyEnabled());

    // The picks-only view shows the picked font first.
    grid.SetShowSelectedOnly(true);
    // The hit test answers with the font's index and not the cell's position: font 1 now stands in
    // cell 0, and the second cell is empty.
    EXPECT_EQ(grid.HitTestCell(74, 20), 1);
    EXPECT_EQ(grid.HitTestCell(64 + pitch + 10, 20), -1);
}

TEST_F(FontPreviewGrid, ApplyHandsTheOnePickToTheWorkspace)
{
    AddFonts(3);
    auto text = InchText();
    std::vector<std::pair<const CDV_VrimFont*, std::pair<int64_t, uint32_t>>> applied;
    // The hook records its arguments, so the test can tell that no call was made from a call with
    // the wrong font.
    GetTextServices().applyFontToSelection = [&applied](const CDV_VrimFont& f, int64_t i, uint32_t flags) {
        applied.push_back({&f, {i, flags}});
        return true;
    };
    CDV_VrimControlFontPreview& grid = m_dialog.GetPreview();
    grid.SetSampleText(text.get());
    // Without a pick the command neither reaches the hook nor ends the dialog.
    m_dialog.OnCommand(DV_FourCC("bChn"), nullptr);
    EXPECT_TRUE(applied.empty());
    EXPECT_FALSE(m_dialog.IsEnded());

    grid.OnMouseDown(64 + 166 + 10, 20, 0);
    m_dialog.OnCommand(DV_FourCC("bChn"), nullptr);
    ASSERT_EQ(applied.size(), 1u);
    // The workspace receives the list's own font object, along with its index 1.
    EXPECT_EQ(applied[0].first, m_list.GetFont(1, 0));
    EXPECT_EQ(applied[0].second, (std::pair<int64_t, uint32_t>{1, 24}));
    EXPECT_EQ(m_dialog.GetEndCode(), 0x6F6B2020);
}

TEST_F(FontPreviewGrid, DeselectAllLeavesThePicksOnlyView)
{
    AddFonts(3);
    auto text = InchText();
    CDV_VrimControlFontPreview& grid = m_dialog.GetPreview();
    grid.SetSampleText(text.get());
    grid.OnMouseDown(74, 20, 0);
    grid.SetShowSelectedOnly(true);
    // Deselecting clears the picks and also turns the picks-only view off, which would otherwise
    // have nothing left to show.
    m_dialog.OnCommand(DV_FourCC("bDes"), nullptr);
    EXPECT_TRUE(grid.GetPicks().empty());
    EXPECT_FALSE(grid.IsPicksOnly());
    EXPECT_FALSE(m_dialog.IsApplyEnabled());
    // In the picks-only view this cell was empty, since font 0 was the single pick. Hitting font 1
    // shows that the full layout is back.
    EXPECT_EQ(grid.HitTestCell(64 + 166 + 10, 20), 1);
}

}  // namespace

}  // namespace font_preview_dialog_test
