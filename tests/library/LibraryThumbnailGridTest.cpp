// The library thumbnail grid: geometry, the atlas, hits, the selection tint and the drag image.

#include <gtest/gtest.h>

#include "LibraryGridTestSupport.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"

namespace library_thumbnail_grid_test {

using namespace gridtest;

namespace {

class Grid : public ::testing::Test
{
protected:
  void Show(int64_t count, int64_t width, int64_t height, double zoom)
  {
    // The grid does not own the folder: it lets go of the old one before that is freed, as the
    // pane's ForgetFolder does.
    m_grid.SetFolder(nullptr);
    m_folder = MakeFolder(count);
    m_grid.SetSelection(&m_selection);
    m_grid.GetThumbScrollView().SetDetachedVisibleSize(width, height);
    m_grid.OnInit();
    m_grid.SetZoom(zoom);
    m_grid.SetFolder(m_folder.get());
  }

  // Declared first, so that the folder outlives the grid that shows it.
  std::unique_ptr<CDV_VrimFileEntryFolder> m_folder;
  CDV_VrimFileEntrySelection m_selection;
  CDV_VrimControlMyLibraryThumbnails m_grid;
};

}  // namespace

TEST_F(Grid, GeometryFollowsWidthHeightAndZoom)
{
  struct Row
  {
    int64_t count, width, height;
    double zoom;
    int64_t cell, columns, rows, visibleRows, rendered;
  };
  const Row rows[] = {
      {25, 520, 400, 0.5, 50, 10, 3, 10, 25},     // trunc((49 + 400) / 50 + 1.5) = 10
      {25, 520, 420, 0.5, 50, 10, 3, 10, 25},     // 10.88 -> 10
      {200, 520, 430, 0.5, 50, 10, 20, 11, 110},  // 11.08 -> 11
      {0, 520, 400, 0.5, 50, 0, 0, 10, 0},        // an empty folder
      {5, 40, 400, 0.5, 50, 5, 1, 10, 0},         // narrower than a cell: nothing rendered
      {7, 1000, 300, 0.9, 90, 7, 1, 5, 7},        // fewer items than columns: one row
  };
  for (const Row& row : rows)
  {
    Show(row.count, row.width, row.height, row.zoom);
    SCOPED_TRACE(row.count);
    EXPECT_EQ(static_cast<int64_t>(m_grid.GetCellSize()), row.cell);
    EXPECT_EQ(m_grid.GetColumns(), row.columns);
    EXPECT_EQ(m_grid.GetRows(), row.rows);
    EXPECT_EQ(m_grid.GetVisibleRows(), row.visibleRows);
    EXPECT_EQ(m_grid.GetRenderedCount(), row.rendered);
    EXPECT_EQ(m_grid.GetDisplaySurface().GetWidth(), row.width + 80);
    EXPECT_EQ(m_grid.GetDisplaySurface().GetHeight(), row.visibleRows * row.cell + 80);
  }
}

TEST_F(Grid, EmptyFolderAndNarrowViewHitNothing)
{
  Show(0, 520, 400, 0.5);
  EXPECT_EQ(m_grid.GetItem(m_grid.FindEntry(25, 25, 0)), nullptr);
  EXPECT_EQ(PixelAt(m_grid.GetDisplaySurface(), 25, 25), 0xDDDDDDu);
  Show(5, 40, 400, 0.5);
  for (int64_t x : {5, 20, 39})
    EXPECT_EQ(m_grid.FindEntry(x, 25, 0), -1) << x;
}

TEST_F(Grid, OverThreeHundredTwentySevenPicturesTheAtlasWrapsInOrder)
{
  // 1920 x 1080 at cells of 40: 48 columns, 29 rows, 1,392 pictures in five atlas rows.
  Show(2000, 1920, 1080, 0.4);
  ASSERT_EQ(m_grid.GetRenderedCount(), 1392);
  EXPECT_EQ(m_grid.GetAtlasSurface().GetWidth(), 32700);
  EXPECT_EQ(m_grid.GetAtlasSurface().GetHeight(), 500);
  // The picture of item 327 is the first of the second atlas row, and lands in its own cell.
  EXPECT_EQ(PixelAt(m_grid.GetAtlasSurface(), 50, 150), AsRgb(ItemColour(327)));
  for (int64_t index : {0, 326, 327, 328, 1000, 1391})
  {
    const int64_t column = index % 48, row = index / 48;
    EXPECT_EQ(PixelAt(m_grid.GetComposeSurface(), 2 + column * 40 + 20, 2 + row * 40 + 20), AsRgb(ItemColour(index)))
        << index;
  }
}

TEST_F(Grid, ClickThreePointsInsideABorderHitsNothingButTheRubberBandCornerCounts)
{
  Show(25, 520, 400, 0.5);
  struct Row
  {
    int64_t x, y;
    uint32_t flags;
    int64_t index;
  };
  const Row rows[] = {
      {57, 25, 0, 1},  {53, 25, 0, -1}, {97, 25, 0, -1}, {96, 25, 0, 1},  {75, 53, 0, -1},
      {75, 54, 0, 11}, {53, 25, 3, 1},  {53, 53, 3, 11}, {3, 3, 0, -1},   {3, 3, 3, 0},
      {521, 25, 0, -1}, {20, 120, 0, 20},
  };
  for (const Row& row : rows)
  {
    int64_t left = -1, top = -1;
    EXPECT_EQ(m_grid.FindEntry(row.x, row.y, row.flags, &left, &top), row.index) << row.x << ", " << row.y;
  }
  int64_t left = -1, top = -1;
  m_grid.FindEntry(75, 60, 0, &left, &top);
  EXPECT_EQ(left, 50);
  EXPECT_EQ(top, 50);
  EXPECT_EQ(m_grid.GetLastHitCell(), (DV_RECT{50, 52, 100, 102}));
}

TEST_F(Grid, ScrollingARowRendersTheNextRowsAndHitsFollow)
{
  Show(200, 520, 400, 0.5);
  m_grid.GetThumbScrollView().ScrollToClamped(0, 120);
  EXPECT_EQ(m_grid.GetScrollOffsetY(), 120);
  EXPECT_EQ(m_grid.GetFirstRendered(), 20);  // 10 x (120 div 50)
  EXPECT_EQ(m_grid.FindEntry(25, 10, 0), 20);  // y + s = 130: row 2
  // Row 2 is the first composed row; the view shows it from 120 mod 50 = 20 points down.
  EXPECT_EQ(PixelAt(m_grid.GetComposeSurface(), 27, 27), AsRgb(ItemColour(20)));
}

TEST_F(Grid, RowStepsKeepEveryAtlasPictureInItsSlot)
{
  // 48 columns of 40: a step of one row moves 1,344 of 1,392 pictures across atlas rows.
  Show(5000, 1920, 1080, 0.4);
  const int64_t steps[] = {40, 80, 200, 160, 0, 400, 360};
  for (int64_t position : steps)
  {
    m_grid.GetThumbScrollView().ScrollToClamped(0, position);
    const int64_t first = m_grid.GetFirstRendered();
    ASSERT_EQ(first, 48 * (position / 40)) << position;
    ASSERT_EQ(m_grid.GetRenderedCount(), 1392);
    for (int64_t slot = 0; slot < 1392; slot += 37)
      ASSERT_EQ(PixelAt(m_grid.GetAtlasSurface(), (slot % 327) * 100 + 50, (slot / 327) * 100 + 50),
                AsRgb(ItemColour(first + slot)))
          << position << ": slot " << slot;
    const int64_t last = 1391;
    ASSERT_EQ(PixelAt(m_grid.GetAtlasSurface(), (last % 327) * 100 + 50, (last / 327) * 100 + 50),
              AsRgb(ItemColour(first + last)));
  }
}

TEST_F(Grid, SelectedCellsAreTintedGreyAtFortyPercent)
{
  Show(25, 520, 400, 0.5);
  m_selection.Add(1, m_grid.GetItem(1));
  m_grid.Update(kDV_UpdateLayout | kDV_UpdateSelection);
  // The cell's corner shows the background under the tint: 0xDD x 0.6 + 0x88 x 0.4 = 0xBB.
  const uint32_t tinted = PixelAt(m_grid.GetDisplaySurface(), 51, 1);
  EXPECT_NEAR(static_cast<int>(tinted & 0xFF), 0xBB, 1);
  EXPECT_EQ(tinted & 0xFF, (tinted >> 8) & 0xFF);
  EXPECT_EQ(PixelAt(m_grid.GetDisplaySurface(), 1, 1), 0xDDDDDDu);   // item 0: not selected
  EXPECT_EQ(PixelAt(m_grid.GetDisplaySurface(), 101, 1), 0xDDDDDDu); // item 2
}

TEST_F(Grid, DragImageCopiesTheSelectedCellsAndGivesTheirBounds)
{
  Show(25, 520, 400, 0.5);
  CDV_DrawContext target;
  ASSERT_TRUE(target.Create(600, 600, 1));
  target.FillAll(0xFFFFFFu);
  DV_REALRECT bounds{7, 7, 8, 8};
  m_grid.DrawSelectionImage(target, bounds);  // empty selection: bounds untouched
  EXPECT_EQ(bounds.left, 7.0);
  EXPECT_EQ(bounds.right, 8.0);
  m_selection.Add(1, m_grid.GetItem(1));
  m_selection.Add(12, m_grid.GetItem(12));
  m_grid.DrawSelectionImage(target, bounds);
  EXPECT_EQ(bounds.left, 50.0);
  EXPECT_EQ(bounds.top, 0.0);
  EXPECT_EQ(bounds.right, 150.0);
  EXPECT_EQ(bounds.bottom, 100.0);
  EXPECT_EQ(PixelAt(target, 77, 27), AsRgb(ItemColour(1)));
  EXPECT_EQ(PixelAt(target, 27, 27), 0xFFFFFFu);  // item 0 was not copied

  m_grid.SetSelection(nullptr);  // a view without a selection object
  m_grid.DrawSelectionImage(target, bounds);
  EXPECT_EQ(bounds.left, 0.0);
  EXPECT_EQ(bounds.top, 0.0);
  EXPECT_EQ(bounds.right, 1.0);
  EXPECT_EQ(bounds.bottom, 1.0);
}

TEST_F(Grid, ExpandedLayoutHitsOnlyTheExpandedEntry)
{
  Show(25, 520, 400, 0.5);
  m_grid.SetExpandedEntry(m_grid.GetItem(3), 3);
  m_grid.RunLayout(false, true);
  EXPECT_EQ(m_grid.FindEntry(175, 25, 0), 3);
  EXPECT_EQ(m_grid.FindEntry(25, 25, 0), -1);
  EXPECT_EQ(m_grid.FindEntry(75, 75, 0), -1);
  m_grid.SetExpandedEntry(nullptr, -1);
  EXPECT_EQ(m_grid.FindEntry(25, 25, 0), 0);
}

TEST_F(Grid, TheExpandedStripListsTheRecordsDesignsBelowTheEntrysRow)
{
  Show(25, 520, 400, 0.5);
  // A content entry with two records of 3 and 12 designs.
  CDV_VrimFileEntryVrim bundle;
  bundle.m_pContentFile = new CDV_VrimDigiFile();
  for (int designs : {3, 12})
  {
    auto* extra = new CDV_VrimDigiFile_TagContentsExtra();
    extra->SetTitle(CDV_String(designs == 3 ? "Hearts" : "Stars"));
    for (int i = 0; i < designs; ++i)
    {
      CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
      shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 1, 1});
      shape->RecomputeBoundsFromPaths();
      extra->AddObject(shape);
    }
    bundle.m_pContentFile->AddExtra(extra);
  }
  m_grid.SetExpandedEntry(&bundle, 3);
  // Each record: a 16-point band and its designs in rows of 10 cells of 50.
  EXPECT_EQ(m_grid.DrawBundleStrip(0, 0, true), 16 + 50 + 16 + 100);
  m_grid.RunLayout(false, true);
  EXPECT_EQ(m_grid.GetComposeSurface().GetHeight(), 10 * 50 + 80 + 182);
  EXPECT_EQ(m_grid.GetStripSurface().GetWidth(), 1500);
  struct Row
  {
    int64_t x, y, index;
    bool inStrip;
  };
  // The strip starts under the entry's row at 50: the first record's designs at 66, the second's
  // at 132.
  const Row rows[] = {{175, 25, 3, false}, {75, 80, 1, true},  {125, 80, 2, true}, {175, 80, -1, false},
                      {25, 190, 13, true}, {75, 190, 14, true}, {25, 140, 3, true}, {25, 25, -1, false}};
  for (const Row& row : rows)
  {
    EXPECT_EQ(m_grid.FindEntry(row.x, row.y, 0), row.index) << row.x << ", " << row.y;
    EXPECT_EQ(m_grid.IsHitInStrip(), row.inStrip) << row.x << ", " << row.y;
  }
  // Other rows are dimmed, the entry's own cell is not; the strip's band is black.
  CDV_DrawContext& compose = m_grid.GetComposeSurface();
  EXPECT_EQ(PixelAt(compose, 177, 27), AsRgb(ItemColour(3)));
  EXPECT_NE(PixelAt(compose, 27, 27), AsRgb(ItemColour(0)));
  EXPECT_EQ(PixelAt(compose, 300, 51), 0x000000u);
  m_grid.SetExpandedEntry(nullptr, -1);
}

TEST_F(Grid, ANewFolderForgetsTheOldOnesHoverAndSelection)
{
  Show(25, 520, 400, 0.5);
  m_selection.Add(2, m_grid.GetItem(2));
  m_grid.OnMouseMove(125, 25);
  ASSERT_EQ(m_grid.GetHovered(), m_grid.GetItem(2));
  auto other = MakeFolder(3);
  m_grid.SetFolder(other.get());
  m_folder.reset();  // the old entries are gone
  EXPECT_EQ(m_grid.GetHovered(), nullptr);
  EXPECT_TRUE(m_selection.m_Entries.empty());
  EXPECT_EQ(m_grid.GetPressedIndex(), -1);
  m_grid.SetFolder(nullptr);
  EXPECT_EQ(m_grid.GetColumns(), 0);
  EXPECT_EQ(PixelAt(m_grid.GetDisplaySurface(), 25, 25), 0xDDDDDDu);
}

}  // namespace library_thumbnail_grid_test
