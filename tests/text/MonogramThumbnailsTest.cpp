// The monogram thumbnail grid: cell sizes, rows, hit tests, clicks and hovering.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MonogramTestSupport.h"
#include "text/internal/CDV_VrimControlMonogramThumbnails.h"
#include "text/CDV_VrimMonogramDialog.h"

namespace monogram_thumbnails_test {

namespace {

using vrimtest::Design;
using vrimtest::FakeMonogramEntry;
using vrimtest::FakeMonogramFolder;
using vrimtest::NamedRect;

// Drives the thumbnail grid of a dialog's frame pane with a fixed visible size of 600 by 400, so
// that columns and rows can be worked out by hand. The scale sets the cell size, ShowFolder lays
// out and draws the entries, and hit tests, clicks and hovering work on that layout. The tests
// therefore set the scale and show a folder before they use the mouse. Folders and grid refer to
// entries owned by the fixture.
class MonogramThumbnails : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 20; ++i)
            m_entries.push_back(std::make_unique<FakeMonogramEntry>(kVrimMonogramEntryFrame, "F" + std::to_string(i),
                                                                    Design({NamedRect("ring", 0, 0, 96, 96)})));
        // The grid is part of the dialog, so this pointer does not own it.
        m_grid = &m_dialog.GetFramePane().GetThumbnails();
        m_grid->AttachScrollView(&m_grid->GetScrollView());
        m_grid->GetScrollView().SetDetachedVisibleSize(600, 400);
        m_grid->OnInit();
    }
    FakeMonogramFolder Folder(size_t count)
    {
        std::vector<CDV_VrimMonogramSource*> entries;
        // The index is not checked, so count must not exceed the 20 entries made in SetUp.
        for (size_t i = 0; i < count; ++i)
            entries.push_back(m_entries[i].get());
        return FakeMonogramFolder("Classic", entries);
    }
    uint32_t Pixel(int64_t x, int64_t y)
    {
        CDV_DrawContext& ctx = m_grid->GetGridBuffer();
        bool copy = false;
        // Four bytes make a pixel, with blue first, and the result is put together as 0xRRGGBB.
        // Pixel(70, 20) reads 20 strides plus 280 bytes into the buffer.
        const uint8_t* p = ctx.GetPixelData(copy) + y * ctx.GetStride() + x * 4;
        return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }

    // Declared before the dialog and so destroyed after it, which keeps the entries alive while
    // the dialog may still point to them.
    std::vector<std::unique_ptr<FakeMonogramEntry>> m_entries;
    CDV_VrimMonogramDialog m_dialog{nullptr};
    CDV_VrimControlMonogramThumbnails* m_grid = nullptr;
};

TEST_F(MonogramThumbnails, SliderGivesCellsOfTenTimesItsValue)
{
    // Dividing by 10.0 avoids integer division, which would give 0.
    m_grid->SetScale(9 / 10.0);
    EXPECT_EQ(m_grid->GetCellSize(), 90);
    m_grid->SetScale(4 / 10.0);
    EXPECT_EQ(m_grid->GetCellSize(), 40);
}

TEST_F(MonogramThumbnails, RowsFollowTheVisibleColumns)
{
    FakeMonogramFolder few = Folder(3);
    m_grid->SetScale(0.5);
    m_grid->ShowFolder(&few);
    EXPECT_EQ(m_grid->GetState(), 4);
    // Cells of 50 would allow 600 / 50 = 12 columns.
    EXPECT_EQ(m_grid->GetColumns(), 3);  // fewer than fit: one row
    EXPECT_EQ(m_grid->GetRows(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_entries[i]->m_nThumbnails, 1) << i;

    FakeMonogramFolder many = Folder(20);
    m_grid->SetScale(0.9);
    m_grid->ShowFolder(&many);
    EXPECT_EQ(m_grid->GetColumns(), 6);  // 600 / 90
    // Six columns hold 18 entries in three rows, and the last two need a fourth.
    EXPECT_EQ(m_grid->GetRows(), 4);
    int64_t w = 0, h = 0;
    m_grid->GetContentSize(w, h);
    EXPECT_EQ(h, 4 * 90);

    // Narrower than one cell: every entry in one row.
    m_grid->GetScrollView().SetDetachedVisibleSize(30, 400);
    // 30 / 90 gives no whole column, so this case needs its own rule to avoid zero columns.
    m_grid->Relayout(false);
    EXPECT_EQ(m_grid->GetColumns(), 20);
    EXPECT_EQ(m_grid->GetRows(), 1);

    m_grid->ShowFolder(nullptr);
    EXPECT_EQ(m_grid->GetState(), 0);
    EXPECT_EQ(m_grid->GetRows(), 0);
}

TEST_F(MonogramThumbnails, HitTestKeepsOffBordersAndEnds)
{
    FakeMonogramFolder few = Folder(3);
    m_grid->SetScale(0.5);
    m_grid->ShowFolder(&few);
    struct Case
    {
        // Cells are 50 wide. Measured inside a cell, 3 and 47 already belong to the border while
        // 46 still hits. The points at 175 and 75 lie past the last entry and the last row.
        int64_t x, y, index;
    } cases[] = {
        {25, 25, 0}, {75, 25, 1}, {125, 30, 2}, {2, 25, -1},  {25, 3, -1},   {52, 25, -1},
        {48, 25, -1}, {25, 47, -1}, {25, 46, 0}, {175, 25, -1}, {25, 75, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_grid->HitTest(c.x, c.y), c.index) << c.x << "," << c.y;
    int64_t left = -1, top = -1;
    EXPECT_EQ(m_grid->HitTest(130, 20, &left, &top), 2);
    // The corner returned is that of the cell, not of the picture in it: 130 / 50 = 2, and 2 * 50
    // = 100.
    EXPECT_EQ(left, 100);
    EXPECT_EQ(top, 0);
}

TEST_F(MonogramThumbnails, ClickChoosesTheEntryForItsPage)
{
    FakeMonogramFolder few = Folder(3);
    m_grid->SetScale(0.5);
    m_grid->ShowFolder(&few);
    EXPECT_EQ(m_grid->OnMouseDown(75, 25, 0), 1);
    EXPECT_EQ(m_dialog.GetSettings().m_pFrameEntry, m_entries[1].get());
    EXPECT_EQ(m_dialog.GetSettings().m_pTextEntry, nullptr);
    // At 52 the point is 2 into the second cell, on its border, so the click is not taken and the
    // earlier choice stays.
    EXPECT_EQ(m_grid->OnMouseDown(52, 25, 0), 0);
    EXPECT_EQ(m_dialog.GetSettings().m_pFrameEntry, m_entries[1].get());

    FakeMonogramEntry layout(kVrimMonogramEntryText, "HG3", Design({NamedRect("L1", 0, 0, 96, 96)}), 1);
    // The entry's kind decides which setting is filled, even though the grid under test belongs to
    // the frame pane.
    m_dialog.OnThumbnailChosen(&layout);
    EXPECT_EQ(m_dialog.GetSettings().m_pTextEntry, &layout);
    EXPECT_EQ(m_dialog.GetTextPane().GetSlotCount(), 1);
}

TEST_F(MonogramThumbnails, HoverEnlargesAndLeavingTakesItAway)
{
    FakeMonogramFolder one = Folder(1);
    m_grid->SetScale(0.5);
    m_grid->ShowFolder(&one);
    // The folder has one entry, so this point in the second cell shows plain background until
    // something is drawn over it.
    EXPECT_EQ(Pixel(70, 20), 0xDDDDDDu);
    m_grid->OnMouseMove(25, 25);
    EXPECT_EQ(m_grid->GetHovered(), m_entries[0].get());
    EXPECT_TRUE(m_grid->HasHoverTimer());
    EXPECT_NE(Pixel(70, 20), 0xDDDDDDu);  // the enlarged square reaches past the cell
    m_grid->OnMouseMove(300, 200);
    EXPECT_EQ(m_grid->GetHovered(), nullptr);
    // The enlarged picture must also be wiped from the buffer, not just forgotten as the hovered
    // entry.
    EXPECT_EQ(Pixel(70, 20), 0xDDDDDDu);
}

}  // namespace

}  // namespace monogram_thumbnails_test
