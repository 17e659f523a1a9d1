// The tile controls driven directly: editing in the tiling preview, toggling in the cut tile
// preview, the tile list's rows, clicks and drags, and the job list's tile hook.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TilingTestSupport.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "cutjob/tiling/CDV_VrimControlCutTiles.h"
#include "cutjob/tiling/CDV_VrimControlTilePreview.h"
#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "document/CDV_VrimTileSet.h"

namespace tile_controls_test {

namespace {

using tiletest::FakeHost;

// One pixel as 0xAARRGGBB.
uint32_t PixelAt(CDV_DrawContext& dc, int x, int y)
{
  // Pending drawing has to reach the surface first, or the bytes read below could be older than
  // the last draw call.
  dc.Flush();
  DV_SURFACEPIXELS px;
  EXPECT_TRUE(dc.GetSurfacePixels(px));
  // Rows lie stride bytes apart, which need not be width x 4. The bytes of a pixel run blue,
  // green, red, alpha, so p[3] goes to the top of the result.
  const uint8_t* p = px.data + y * px.stride + x * 4;
  return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// A 2 x 2 grid of 96-unit tiles from the origin.
void Grid(CDV_VrimTileSet& set)
{
  set.Init();
  const int64_t area[4] = {0, 0, 192, 192};
  set.ResetToArea(area);
  // Two columns over 192 units put the border at 96. The tiles run row by row: index 0 is top
  // left, 1 top right, 2 bottom left and 3 bottom right, and the tests below rely on that order.
  set.SetColEven(2);
  set.SetRowEven(2);
}

// A tiling dialog that is never shown: its preview is sized 400 x 400, where the 192-unit grid
// fits at 2 pixels a unit with 8 pixels of margin (pixel = (unit + 4) x 2).
class TilePreviewTest : public ::testing::Test
{
protected:
  // Each member takes a pointer to the one before it, so the declaration order document, host,
  // dialog must stay. It also makes the dialog go first on destruction.
  TilePreviewTest() : m_Document(nullptr), m_Host(&m_Document), m_Dialog(&m_Host, nullptr)
  {
    Grid(*m_Dialog.GetWorkingCopy());
    // The fit is worked out from this size: 400 less two margins of 8 leaves 384 pixels for 192
    // units, which is 2 pixels a unit.
    m_Dialog.m_controlPreview.OnSize(400, 400);
  }
  // Unit 96 becomes (96 + 4) x 2 = 200, the middle of the 400-pixel view.
  static int64_t Px(int64_t units) { return (units + 4) * 2; }
  CDV_VrimControlTilePreview& Preview() { return m_Dialog.m_controlPreview; }
  CDV_VrimTileSet& Tiles() { return *m_Dialog.GetWorkingCopy(); }

  CDV_VrimDocument m_Document;
  FakeHost m_Host;
  CDV_VrimTilingDialog m_Dialog;
};

TEST_F(TilePreviewTest, PixelsAndInchesConvertThroughTheFit)
{
  EXPECT_DOUBLE_EQ(Preview().GetZoom(), 2.0);
  double x = 0.0, y = 0.0;
  // Going back, pixel 200 is 200 / 2 - 4 = 96 units or 1 inch, and pixel 104 is 48 units or half
  // an inch.
  Preview().PixelToInches(Px(96), Px(48), x, y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 0.5);
}

TEST_F(TilePreviewTest, PressingNearABorderAndReleasingElsewhereMovesIt)
{
  // One pixel beside the border is still close enough to grab it. Height 46 keeps the press well
  // away from the horizontal border at 96.
  Preview().OnMouseDown(Px(96) + 1, Px(46), 0);
  EXPECT_EQ(Preview().GetDragState(), kVrimTileDragSeam);
  ASSERT_NE(Tiles().m_pDragSeam, nullptr);
  bool horizontal = true;
  int64_t position = 0;
  // A drag moves only the guide line, whose position is in view pixels, not tile units. The tiles
  // change on release.
  Preview().OnMouseDrag(Px(70), Px(46), 0);
  ASSERT_TRUE(Preview().GetGuideLine(horizontal, position));
  EXPECT_FALSE(horizontal);
  EXPECT_EQ(position, Px(70));
  // The release point decides, not the last drag: the border lands on 56 although the guide stood
  // at 70.
  Preview().OnMouseUp(Px(56), Px(46), 0);
  EXPECT_EQ(Preview().GetDragState(), kVrimTileDragIdle);
  EXPECT_EQ(Tiles().m_pDragSeam, nullptr);
  EXPECT_EQ(Tiles().m_vTiles[0]->m_nRight, 56);
  // Tile 3 is in the lower row, so the border moved over the full height and not just beside the
  // pressed tile.
  EXPECT_EQ(Tiles().m_vTiles[3]->m_nLeft, 56);
  EXPECT_EQ(Tiles().m_nColType, kVrimTileCustom);
}

TEST_F(TilePreviewTest, MovingOverABorderWithoutAPressTellsItsDirection)
{
  // The same handler serves hovering: with no press before it, it only reports which kind of
  // border is under the pointer.
  Preview().OnMouseDrag(Px(96) + 1, Px(40), 0);
  EXPECT_EQ(Preview().GetDragState(), kVrimTileOverVerticalSeam);
  Preview().OnMouseDrag(Px(40), Px(96) - 1, 0);
  EXPECT_EQ(Preview().GetDragState(), kVrimTileOverHorizontalSeam);
  Preview().OnMouseDrag(Px(40), Px(40), 0);
  EXPECT_EQ(Preview().GetDragState(), kVrimTileDragIdle);
  bool horizontal = false;
  int64_t position = 0;
  EXPECT_FALSE(Preview().GetGuideLine(horizontal, position));
  // A release without a press changes nothing.
  Preview().OnMouseUp(Px(40), Px(40), 0);
  // The count is still 4, so the release was not taken as the end of a split.
  EXPECT_EQ(Tiles().GetCount(), 4);
}

TEST_F(TilePreviewTest, AShortSplitCutsOnlyTheTileUnderThePointerAtTheReleaseHeight)
{
  // Mode 1 is the short horizontal split; it has to be set before the press, which chooses the
  // kind of drag.
  m_Dialog.m_nMode = 1;
  Preview().OnMouseDown(Px(46), Px(46), 0);
  EXPECT_EQ(Preview().GetDragState(), kVrimTileDragSplitLine);
  bool horizontal = false;
  int64_t position = 0;
  ASSERT_TRUE(Preview().GetGuideLine(horizontal, position));
  EXPECT_TRUE(horizontal);
  // Pressed at 46 but released at 26, so the cut is made at 26.
  Preview().OnMouseUp(Px(46), Px(26), 0);
  ASSERT_EQ(Tiles().GetCount(), 5);
  EXPECT_EQ(Tiles().m_vTiles[0]->m_nBottom, 26);
  EXPECT_EQ(Tiles().m_vTiles[1]->m_nTop, 26);
  // The lower half is inserted right behind the upper one, which pushes the old top right tile
  // from index 1 to 2. It keeps its full height of 96.
  EXPECT_EQ(Tiles().m_vTiles[2]->m_nBottom, 96);
  EXPECT_EQ(Tiles().m_nRowType, kVrimTileCustom);
  // A horizontal cut makes only the rows custom; the columns still count as even.
  EXPECT_EQ(Tiles().m_nColType, kVrimTileEven);
}

TEST_F(TilePreviewTest, RemoveModeMergesATileOrLeavesAPinwheelAlone)
{
  m_Dialog.m_nMode = 4;
  // Mode 4 acts on the press itself. Tile 3 goes and the top right tile grows down to 192 to fill
  // the gap, so no drag is left open.
  Preview().OnMouseDown(Px(150), Px(150), 0);
  EXPECT_EQ(Preview().GetDragState(), kVrimTileDragIdle);
  EXPECT_EQ(Tiles().GetCount(), 3);
  EXPECT_EQ(Tiles().m_vTiles[1]->m_nBottom, 192);

  CDV_VrimTileSet& t = Tiles();
  t.ClearTiles();
  // Four arms around a centre square of 50 to 100. Each arm is longer than the side of the centre
  // it touches: the top one spans 0 to 100 where the centre spans 50 to 100. No neighbour can
  // absorb the centre and remain a rectangle, so it stays.
  t.AppendTile(0, 0, 100, 50, true);
  t.AppendTile(100, 0, 150, 100, true);
  t.AppendTile(50, 50, 100, 100, true);
  t.AppendTile(50, 100, 150, 150, true);
  t.AppendTile(0, 50, 50, 150, true);
  Preview().OnMouseDown(Px(75), Px(75), 0);
  EXPECT_EQ(t.GetCount(), 5);
  // Near a border a press still drags it.
  Preview().OnMouseDown(Px(100) + 1, Px(75), 0);
  // The border is tried before the remove mode gets its turn, so the count is not at risk here.
  EXPECT_EQ(Preview().GetDragState(), kVrimTileDragSeam);
  Preview().OnMouseUp(Px(100) + 1, Px(75), 0);
}

TEST_F(TilePreviewTest, TheOverlayOutlinesTilesAndDarkensSkippedOnes)
{
  Tiles().m_vTiles[3]->m_bActive = 0;
  // The flag was written straight into the tile, so the preview has to be told to draw the overlay
  // again.
  Preview().RefreshTiles();
  CDV_DrawContext& display = Preview().GetDisplay();
  const uint32_t skipped = PixelAt(display, Px(144), Px(144));
  EXPECT_EQ(skipped & 0xFF, 38u);  // 15 % of white is left
  EXPECT_EQ(PixelAt(display, Px(48), Px(48)), 0xFFFFFFFFu);
  // The clean copy holds no tiles.
  EXPECT_EQ(PixelAt(Preview().GetClean(), Px(144), Px(144)), 0xFFFFFFFFu);
  // A vertical border: red at its pixel column, nothing green or blue.
  const uint32_t border = PixelAt(display, Px(96), Px(48));
  // Limits instead of exact values let a border line that is partly blended with the white below
  // it pass.
  EXPECT_GT((border >> 16) & 0xFF, 200u);
  EXPECT_LT((border >> 8) & 0xFF, 200u);
}

TEST(CutTilePreview, ClickingATileTwiceSkipsItAndCutsItAgain)
{
  CDV_VrimTileSet tiles;
  Grid(tiles);
  CDV_VrimControlCutTilePreview preview(nullptr);
  preview.SetTileSet(&tiles);
  preview.OnSize(400, 400);
  std::vector<CDV_VrimTile*> told;
  preview.m_onTileClicked = [&](CDV_VrimTile* tile) { told.push_back(tile); };
  // The same fit as in the dialog's preview. Unit (144, 48) is the centre of the top right tile,
  // index 1.
  const int64_t x = (144 + 4) * 2, y = (48 + 4) * 2;
  preview.OnMouseDown(x, y, 0);
  EXPECT_EQ(tiles.m_vTiles[1]->m_bActive, 0);
  preview.OnMouseDown(x, y, 0);
  EXPECT_EQ(tiles.m_vTiles[1]->m_bActive, 1);
  // Pixel (2, 2) lies in the 8-pixel margin. No tile is toggled, yet the callback still runs, with
  // a null tile, so a handler has to expect one.
  preview.OnMouseDown(2, 2, 0);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0], tiles.m_vTiles[1]);
  EXPECT_EQ(told[2], nullptr);
  preview.Enable(false);
  preview.OnMouseDown(x, y, 0);
  // While disabled, a press neither toggles the tile nor runs the callback.
  EXPECT_EQ(tiles.m_vTiles[1]->m_bActive, 1);
  EXPECT_EQ(told.size(), 3u);
}

class CutTilesList : public ::testing::Test
{
protected:
  CutTilesList() : m_List(nullptr)
  {
    Grid(m_Tiles);
    m_List.OnInit();
    m_List.SetTiles(&m_Tiles, {});
    // Rows are 80 pixels high, so a height of 320 shows exactly the four tiles of the grid.
    m_List.OnSize(200, 320);
  }
  CDV_VrimTileSet m_Tiles;
  CDV_VrimControlCutTiles m_List;
};

TEST_F(CutTilesList, RowsAreDrawnWithTheirColoursAndTheSelectedRowStandsOut)
{
  // The selection is kept in the tile set, not in the list, so setting it here is enough for the
  // next drawing.
  m_Tiles.m_pSelectedTile = m_Tiles.m_vTiles[1];
  m_List.DrawList();
  EXPECT_EQ(m_List.GetDrawnRows(), 4);
  CDV_DrawContext& bitmap = m_List.GetListBitmap();
  EXPECT_EQ(PixelAt(bitmap, 170, 40), 0xFFC8C8C8u);        // row 0
  EXPECT_EQ(PixelAt(bitmap, 170, 80 + 40), 0xFFB5D5FFu);   // row 1, selected
  EXPECT_EQ(PixelAt(bitmap, 60, 30), 0xFFFFFFFFu);         // the thumbnail box
  int64_t w = 0, h = 0;
  m_List.GetContentSize(w, h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 320);
  EXPECT_EQ(CDV_VrimControlCutTiles::SizeLabel(m_Tiles.m_vTiles[0]), "1.00 x 1.00 inch");
}

TEST_F(CutTilesList, LongListsDrawOnlyWhatFitsAndStartAtTheTopWhenTheCountChanges)
{
  CDV_VrimTileSet many;
  many.Init();
  for (int i = 0; i < 40; ++i)
    many.AppendTile(i * 10, 0, i * 10 + 10, 10, true);
  m_List.SetTiles(&many, {});
  m_List.OnScroll(0, 6);
  m_List.DrawList();
  // 320 / 80 = 4 rows are drawn, however many tiles the set holds.
  EXPECT_EQ(m_List.GetDrawnRows(), 4);
  EXPECT_EQ(m_List.GetFirstRow(), 0);  // the count changed since the last drawing
  m_List.OnScroll(0, 6);
  m_List.DrawList();
  EXPECT_EQ(m_List.GetFirstRow(), 6);
  m_List.OnScroll(0, 40);
  m_List.DrawList();
  // The last possible first row is 40 - 4 = 36; scrolling further stops there.
  EXPECT_EQ(m_List.GetFirstRow(), 36);
}

TEST_F(CutTilesList, DraggingTheFirstRowBelowTheLastMakesItTheLastTile)
{
  // A copy of the pointers. Reordering moves the pointers within the set and leaves the tiles
  // themselves alone, so the old addresses identify them afterwards.
  std::vector<CDV_VrimTile*> old = m_Tiles.m_vTiles;
  // x = 60 is right of the check column. The press selects at once, but it becomes a drag only
  // after enough movement.
  m_List.OnMouseDown(60, 10, 0);
  EXPECT_EQ(m_Tiles.m_pSelectedTile, old[0]);
  EXPECT_EQ(m_List.GetDragState(), kVrimTileListPressed);
  m_List.OnMouseDrag(60, 4 * 80 + 10, 0);
  EXPECT_EQ(m_List.GetDragState(), kVrimTileListDragging);
  // The index names a boundary between rows, not a row: 330 / 80 rounds to 4, the edge below the
  // last row.
  EXPECT_EQ(m_List.GetDropIndex(), 4);
  EXPECT_TRUE(m_List.IsShowingFeedback());
  m_List.OnMouseUp(60, 4 * 80 + 10, 0);
  // Boundary 4 was counted with the dragged row still in place; once that row is taken out, it
  // ends up at index 3.
  EXPECT_EQ(m_Tiles.m_vTiles, (std::vector<CDV_VrimTile*>{old[1], old[2], old[3], old[0]}));
  EXPECT_FALSE(m_List.IsShowingFeedback());
  // The drop boundary rounds to the nearer row edge.
  m_List.OnMouseDown(60, 10, 0);
  m_List.OnMouseDrag(60, 80 + 41, 0);
  EXPECT_EQ(m_List.GetDropIndex(), 2);
  m_List.OnMouseDrag(60, 80 + 40, 0);
  // 121 is just past the middle of row 1 and gives boundary 2; 120 is exactly the middle and goes
  // to the upper edge, 1.
  EXPECT_EQ(m_List.GetDropIndex(), 1);
  m_List.OnMouseUp(60, 80 + 40, 0);
}

TEST_F(CutTilesList, SmallMovesAndCheckColumnClicksNeverReorder)
{
  std::vector<CDV_VrimTile*> old = m_Tiles.m_vTiles;
  m_List.OnMouseDown(60, 10, 0);
  // Five pixels each way is below the distance that starts a drag.
  m_List.OnMouseDrag(65, 15, 0);
  EXPECT_EQ(m_List.GetDragState(), kVrimTileListPressed);
  // Height 300 is in row 3, but a release without a started drag moves nothing.
  m_List.OnMouseUp(60, 300, 0);
  EXPECT_EQ(m_Tiles.m_vTiles, old);

  int changes = 0;
  m_List.m_onTilesChanged = [&] { ++changes; };
  // x = 10 is in the check column and y = 100 in row 1. The tile is toggled and the state stays
  // idle, so the drag and release that follow have nothing to move.
  m_List.OnMouseDown(10, 80 + 20, 0);
  EXPECT_EQ(old[1]->m_bActive, 0);
  EXPECT_EQ(m_List.GetDragState(), kVrimTileListIdle);
  m_List.OnMouseDrag(60, 300, 0);
  m_List.OnMouseUp(60, 300, 0);
  EXPECT_EQ(m_Tiles.m_vTiles, old);
  EXPECT_EQ(changes, 1);
  // Disabled, a press does nothing.
  m_List.Enable(false);
  m_List.OnMouseDown(10, 80 + 20, 0);
  // A press that got through would have switched the tile back to 1.
  EXPECT_EQ(old[1]->m_bActive, 0);
}

TEST(TilingHooks, TheJobListGetsEveryTileWithItsFlagAndOverlaps)
{
  // The hooks are one global table reached by reference, so the test copies them and puts them
  // back at its end for the tests that follow.
  const CDV_VrimCutJobHooks saved = GetCutJobHooks();
  InstallTilingCutJobHooks();
  ASSERT_NE(GetCutJobHooks().getTiles, nullptr);
  CDV_VrimPage page(nullptr);
  Grid(page.m_tiles);
  page.m_tiles.m_vTiles[2]->m_bActive = 0;
  page.m_tiles.SetColOverlap(true);
  page.m_tiles.SetColOverlapInch(0.25);
  std::vector<CDV_VrimCutTile> tiles;
  GetCutJobHooks().getTiles(&page, tiles);
  ASSERT_EQ(tiles.size(), 4u);
  // A quarter inch is 24 units and is added on both sides, even at the outer edge: 0 - 24 = -24
  // and 96 + 24 = 120. Row overlap is off, so top and bottom stay at 0 and 96.
  EXPECT_EQ(tiles[0].left, -24);
  EXPECT_EQ(tiles[0].right, 120);
  EXPECT_EQ(tiles[0].top, 0);
  EXPECT_EQ(tiles[0].bottom, 96);
  // A skipped tile is still handed over, marked as not enabled, so list positions match the tile
  // set.
  EXPECT_FALSE(tiles[2].enabled);
  EXPECT_TRUE(tiles[3].enabled);
  GetCutJobHooks() = saved;
}

TEST(TilingHooks, ReorderingTheListRenumbersTheTileJobs)
{
  const CDV_VrimCutJobHooks saved = GetCutJobHooks();
  // Starting from an empty table leaves only what the tiling code installs.
  GetCutJobHooks() = CDV_VrimCutJobHooks();
  InstallTilingCutJobHooks();
  CDV_VrimPage page(nullptr);
  page.m_tiles.Init();
  const int64_t area[4] = {0, 0, 192, 96};
  page.m_tiles.ResetToArea(area);
  page.m_tiles.SetColEven(2);
  // The rectangle runs from 0.25 to 1.75 inches, 24 to 168 units, and so crosses the border at 96.
  // Both tiles get a job.
  std::unique_ptr<CDV_VrimObject> shape(tiletest::NewRect(0.25, 0.25, 1.5, 0.5));
  shape->RecomputeBoundsFromPaths();

  auto tileJobs = [&](std::vector<std::string>& names, std::vector<int64_t>& lefts) {
    CDV_VrimCutJobList list;
    auto* job = new CDV_VrimCutJob();
    // The job refers to the shape without owning it; the same shape serves both calls of this
    // lambda.
    job->m_vObjects = {shape.get()};
    job->m_strName = "Job";
    list.AddJob(job);
    list.SplitIntoTiles(&page);
    for (int64_t j = 0; j < list.GetJobCount(); ++j)
    {
      names.push_back(list.GetJob(j)->m_strName.GetBuffer());
      int64_t r[4];
      list.GetJob(j)->GetTileRect(r);
      lefts.push_back(r[0]);
    }
  };
  std::vector<std::string> names;
  std::vector<int64_t> lefts;
  tileJobs(names, lefts);
  EXPECT_EQ(names, (std::vector<std::string>{"Job Tile 1", "Job Tile 2"}));
  EXPECT_EQ(lefts, (std::vector<int64_t>{0, 96}));

  // Drag the first row below the last one.
  CDV_VrimControlCutTiles list(nullptr);
  list.OnInit();
  list.SetTiles(&page.m_tiles, {});
  list.OnSize(200, 320);
  list.OnMouseDown(60, 10, 0);
  list.OnMouseDrag(60, 2 * 80 + 10, 0);
  list.OnMouseUp(60, 2 * 80 + 10, 0);
  names.clear();
  lefts.clear();
  tileJobs(names, lefts);
  EXPECT_EQ(names, (std::vector<std::string>{"Job Tile 1", "Job Tile 2"}));
  // The number follows the place in the list: after the drag "Tile 1" is the tile starting at 96,
  // and the jobs come in that order.
  EXPECT_EQ(lefts, (std::vector<int64_t>{96, 0}));
  GetCutJobHooks() = saved;
}

}  // namespace

}  // namespace tile_controls_test
