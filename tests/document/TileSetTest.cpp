#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectTestShapes.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"

namespace tile_set_test {

namespace {

struct Rect
{
  int64_t l, t, r, b;
  bool operator==(const Rect& o) const { return l == o.l && t == o.t && r == o.r && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const Rect& r)
{
  return os << "(" << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ")";
}

std::vector<Rect> Rects(const CDV_VrimTileSet& set)
{
  std::vector<Rect> out;
  for (const CDV_VrimTile* t : set.m_vTiles)
    out.push_back({t->m_nLeft, t->m_nTop, t->m_nRight, t->m_nBottom});
  return out;
}

void Area(CDV_VrimTileSet& set, int64_t l, int64_t t, int64_t r, int64_t b)
{
  const int64_t rect[4] = {l, t, r, b};
  set.ResetToArea(rect);
}

// A point given in units, half a unit inside so that the truncation to units is exact.
double In(int64_t units)
{
  return (static_cast<double>(units) + 0.5) / 96.0;
}

// A 2 x 2 grid of 96-unit tiles from the origin.
void Grid2x2(CDV_VrimTileSet& set)
{
  set.Init();
  Area(set, 0, 0, 192, 192);
  set.SetColEven(2);
  set.SetRowEven(2);
}

}  // namespace

TEST(TileSet, EvenThreeByTwoShrinksTheAreaToWholeUnits)
{
  CDV_VrimTileSet set;
  set.Init();
  Area(set, 0, 0, 1000, 500);
  EXPECT_TRUE(set.SetColEven(3));
  EXPECT_TRUE(set.SetRowEven(2));
  const std::vector<Rect> want = {{0, 0, 333, 250},   {333, 0, 666, 250},   {666, 0, 999, 250},
                                  {0, 250, 333, 500}, {333, 250, 666, 500}, {666, 250, 999, 500}};
  EXPECT_EQ(Rects(set), want);
  int64_t b[4];
  set.GetBounds(b);
  EXPECT_EQ(b[2], 999);
  for (const CDV_VrimTile* t : set.m_vTiles)
  {
    EXPECT_EQ(t->m_bActive, 1);
    EXPECT_EQ(t->m_pOwner, &set);
  }
}

TEST(TileSet, FixedWidthsDropOrKeepTheRemainderColumn)
{
  struct Case
  {
    int64_t width;
    std::vector<int64_t> rights;
  };
  std::vector<int64_t> tenBy96, tenBy97;
  for (int i = 1; i <= 10; ++i)
  {
    tenBy96.push_back(96 * i);
    tenBy97.push_back(97 * i);
  }
  std::vector<int64_t> withExtra = tenBy96;
  withExtra.push_back(1000);
  const Case cases[] = {{1000, withExtra}, {970, tenBy97}, {50, {50}}};
  for (const Case& c : cases)
  {
    CDV_VrimTileSet set;
    set.Init();
    Area(set, 0, 0, c.width, 200);
    ASSERT_TRUE(set.SetColType(kVrimTileFixed));
    std::vector<int64_t> rights;
    for (const CDV_VrimTile* t : set.m_vTiles)
      rights.push_back(t->m_nRight);
    EXPECT_EQ(rights, c.rights) << "width " << c.width;
  }
}

TEST(TileSet, CopyFromTakesSettingsAndMakesEveryTileActive)
{
  CDV_VrimTileSet a;
  Grid2x2(a);
  a.SetColOverlap(true);
  a.SetColOverlapInch(0.5);
  a.m_vTiles[1]->m_bActive = 0;
  a.m_pSelectedTile = a.m_vTiles[0];
  CDV_VrimTileSet b;
  b.Init();
  b.CopyFrom(a);
  EXPECT_EQ(Rects(b), Rects(a));
  EXPECT_EQ(b.m_vTiles[1]->m_bActive, 1);
  EXPECT_EQ(b.m_pSelectedTile, nullptr);
  EXPECT_EQ(b.m_nColEven, 2);
  EXPECT_EQ(b.m_bColOverlap, 1);
  EXPECT_EQ(b.m_vTiles[0]->m_pOwner, &b);
  int64_t r[4];
  b.GetTileRectWithOverlap(b.m_vTiles[0], r);
  EXPECT_EQ(Rect({r[0], r[1], r[2], r[3]}), Rect({-48, 0, 144, 96}));
}

TEST(TileSet, SeamsAreHitWithinFourUnitsAndTheTopOrBottomEdgeWinsAtACorner)
{
  CDV_VrimTileSet set;
  Grid2x2(set);
  // 4 units below the middle line hits it, 5 units misses.
  std::unique_ptr<CDV_VrimTileSeam> hit(set.HitTestSeam(kVrimSeamAll, In(48), In(100)));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->m_nKind, kVrimSeamLongH);
  std::unique_ptr<CDV_VrimTileSeam> miss(set.HitTestSeam(kVrimSeamAll, In(48), In(101)));
  EXPECT_EQ(miss, nullptr);
  // The corner of all four tiles gives the horizontal line through the grid.
  std::unique_ptr<CDV_VrimTileSeam> corner(set.HitTestSeam(kVrimSeamAll, In(96), In(96)));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->m_nKind, kVrimSeamLongH);
  EXPECT_EQ(corner->m_upper.m_vTiles, (std::vector<CDV_VrimTile*>{set.m_vTiles[0], set.m_vTiles[1]}));
  EXPECT_EQ(corner->m_lower.m_vTiles, (std::vector<CDV_VrimTile*>{set.m_vTiles[2], set.m_vTiles[3]}));
  // A short mask near the vertical line gives the short vertical seam between two tiles.
  std::unique_ptr<CDV_VrimTileSeam> shortV(set.HitTestSeam(kVrimSeamShortH, In(94), In(40)));
  ASSERT_NE(shortV, nullptr);
  EXPECT_EQ(shortV->m_nKind, kVrimSeamShortV);
  EXPECT_EQ(shortV->m_left.m_vTiles, (std::vector<CDV_VrimTile*>{set.m_vTiles[0]}));
  EXPECT_EQ(shortV->m_right.m_vTiles, (std::vector<CDV_VrimTile*>{set.m_vTiles[1]}));
  // The outer border is a seam with one side empty.
  std::unique_ptr<CDV_VrimTileSeam> border(set.HitTestSeam(kVrimSeamLongV, In(1), In(40)));
  ASSERT_NE(border, nullptr);
  EXPECT_TRUE(border->IsBorder());
  EXPECT_EQ(border->m_right.m_vTiles.size(), 2u);
}

TEST(TileSet, MovingASeamToZeroSizeIsRefused)
{
  CDV_VrimTileSet set;
  Grid2x2(set);
  std::unique_ptr<CDV_VrimTileSeam> seam(set.HitTestSeam(kVrimSeamLongV, In(96), In(40)));
  ASSERT_NE(seam, nullptr);
  EXPECT_FALSE(set.MoveSeam(seam.get(), In(0), In(40)));
  EXPECT_FALSE(set.MoveSeam(seam.get(), In(192), In(40)));
  EXPECT_EQ(set.m_nColType, kVrimTileEven);
  EXPECT_EQ(set.m_vTiles[0]->m_nRight, 96);
  EXPECT_TRUE(set.MoveSeam(seam.get(), In(50), In(40)));
  EXPECT_EQ(set.m_vTiles[0]->m_nRight, 50);
  EXPECT_EQ(set.m_vTiles[3]->m_nLeft, 50);
  EXPECT_EQ(set.m_nColType, kVrimTileCustom);
  EXPECT_EQ(set.m_nRowType, kVrimTileCustom);
}

TEST(TileSet, DraggingTheLeftBorderOfAnEvenLayoutRelaysTheColumns)
{
  CDV_VrimTileSet set;
  Grid2x2(set);
  std::unique_ptr<CDV_VrimTileSeam> seam(set.HitTestSeam(kVrimSeamLongV, In(0), In(40)));
  ASSERT_NE(seam, nullptr);
  EXPECT_TRUE(set.MoveSeam(seam.get(), In(92), In(40)));
  const std::vector<Rect> want = {{92, 0, 142, 96}, {142, 0, 192, 96}, {92, 96, 142, 192}, {142, 96, 192, 192}};
  EXPECT_EQ(Rects(set), want);
  EXPECT_EQ(set.m_nColType, kVrimTileEven);
}

TEST(TileSet, LongHorizontalSplitAddsARowAndMakesRowsCustom)
{
  CDV_VrimTileSet set;
  Grid2x2(set);
  EXPECT_TRUE(set.Split(kVrimSeamLongH, In(30), In(48)));
  const std::vector<Rect> want = {{0, 0, 96, 48},    {0, 48, 96, 96},  {96, 0, 192, 48},
                                  {96, 48, 192, 96}, {0, 96, 96, 192}, {96, 96, 192, 192}};
  EXPECT_EQ(Rects(set), want);
  EXPECT_EQ(set.m_nRowType, kVrimTileCustom);
  EXPECT_EQ(set.m_nColType, kVrimTileEven);
  // A short vertical split cuts only the tile at the point.
  EXPECT_TRUE(set.Split(kVrimSeamShortV, In(120), In(150)));
  EXPECT_EQ(set.GetCount(), 7);
  EXPECT_EQ(Rects(set)[5], Rect({96, 96, 120, 192}));
  EXPECT_FALSE(set.Split(3, In(10), In(10)));
}

TEST(TileSet, RemovingTheBottomRightTileGivesItsAreaToTheTileAbove)
{
  CDV_VrimTileSet set;
  Grid2x2(set);
  CDV_VrimTile* above = set.m_vTiles[1];
  EXPECT_TRUE(set.RemoveTile(set.m_vTiles[3]));
  EXPECT_EQ(set.GetCount(), 3);
  EXPECT_EQ(above->m_nBottom, 192);
  EXPECT_EQ(set.m_nColType, kVrimTileCustom);
  EXPECT_EQ(set.m_nRowType, kVrimTileCustom);
  // A tile whose neighbours do not line up with any of its sides stays.
  // A pinwheel: the middle tile's four neighbours each overhang one of its sides.
  CDV_VrimTileSet bricks;
  bricks.Init();
  bricks.AppendTile(0, 0, 100, 50, true);
  bricks.AppendTile(100, 0, 150, 100, true);
  bricks.AppendTile(50, 50, 100, 100, true);
  bricks.AppendTile(50, 100, 150, 150, true);
  bricks.AppendTile(0, 50, 50, 150, true);
  EXPECT_FALSE(bricks.RemoveTile(bricks.m_vTiles[2]));
  EXPECT_EQ(bricks.GetCount(), 5);
}

TEST(TileSet, MoveTileReordersTheCutOrder)
{
  CDV_VrimTileSet set;
  Grid2x2(set);
  std::vector<CDV_VrimTile*> old = set.m_vTiles;
  EXPECT_TRUE(set.MoveTile(2, 0));
  EXPECT_EQ(set.m_vTiles, (std::vector<CDV_VrimTile*>{old[2], old[0], old[1], old[3]}));
  EXPECT_TRUE(set.MoveTile(0, 4));
  EXPECT_EQ(set.m_vTiles, (std::vector<CDV_VrimTile*>{old[0], old[1], old[3], old[2]}));
  EXPECT_FALSE(set.MoveTile(4, 0));
  EXPECT_FALSE(set.MoveTile(-1, 0));
}

TEST(TileSet, TheSelectedTileAndDragSeamNeverOutliveTheirTiles)
{
  using Edit = void (*)(CDV_VrimTileSet&);
  const Edit edits[] = {
      [](CDV_VrimTileSet& s) { s.Relayout(); },
      [](CDV_VrimTileSet& s) { s.Split(kVrimSeamShortH, In(10), In(10)); },
      [](CDV_VrimTileSet& s) { s.RemoveTile(s.m_vTiles[0]); },
      [](CDV_VrimTileSet& s) { s.SetColEven(3); },
      [](CDV_VrimTileSet& s) { Area(s, 0, 0, 10, 10); },
      [](CDV_VrimTileSet& s) { s.ClearTiles(); },
  };
  for (Edit edit : edits)
  {
    CDV_VrimTileSet set;
    Grid2x2(set);
    set.m_pSelectedTile = set.m_vTiles[0];
    set.m_pDragSeam = set.HitTestSeam(kVrimSeamAll, In(96), In(40));
    ASSERT_NE(set.m_pDragSeam, nullptr);
    edit(set);
    EXPECT_EQ(set.m_pSelectedTile, nullptr);
    EXPECT_EQ(set.m_pDragSeam, nullptr);
  }
}

TEST(TileSet, SizesUnderOneUnitAndLayoutsOverTheTileLimitAreRefused)
{
  CDV_VrimTileSet set;
  Grid2x2(set);
  EXPECT_FALSE(set.SetColFixed(0.005));
  EXPECT_FALSE(set.SetRowFixed(-1.0));
  EXPECT_EQ(set.m_dColFixed, 1.0);
  EXPECT_FALSE(set.SetColEven(10001));
  EXPECT_TRUE(set.SetColEven(100));
  EXPECT_TRUE(set.SetRowEven(100));
  EXPECT_FALSE(set.SetRowEven(101));
  EXPECT_EQ(set.m_nRowEven, 100);
  EXPECT_EQ(set.GetCount(), 10000);
  // A fixed size of one unit over a wide area would make too many columns.
  Area(set, 0, 0, 2000000, 96);
  set.SetRowEven(1);
  set.SetColEven(1);
  EXPECT_FALSE(set.SetColType(kVrimTileFixed));
  EXPECT_EQ(set.m_nColType, kVrimTileEven);
  EXPECT_EQ(set.GetCount(), 1);
}

TEST(TileSet, FittingFollowsTheDesign)
{
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage page(&document);
  CDV_VrimObject* shape = vrimtest::NewRect(1.0, 1.0, 2.0, 1.0);
  ASSERT_TRUE(page.AddObject(shape, 0, nullptr));
  CDV_VrimTileSet& set = page.m_tiles;
  EXPECT_EQ(set.GetCount(), 0);
  EXPECT_TRUE(set.FitToPage(&page));
  EXPECT_EQ(Rects(set), (std::vector<Rect>{{87, 87, 297, 201}}));
  // Split it, then move the design: the tiles move along.
  set.Split(kVrimSeamLongV, In(150), In(100));
  shape->SetPosition(2.0, 1.5);
  page.UpdateRoot();
  EXPECT_TRUE(set.FitToPage(&page));
  EXPECT_EQ(Rects(set), (std::vector<Rect>{{183, 135, 246, 249}, {246, 135, 393, 249}}));
  // A grown design gets one tile over it.
  ASSERT_TRUE(page.AddObject(vrimtest::NewRect(2.0, 1.5, 3.0, 1.0), 0, nullptr));
  page.UpdateRoot();
  EXPECT_TRUE(set.FitToPage(&page));
  EXPECT_EQ(set.GetCount(), 1);
  EXPECT_EQ(Rects(set)[0], Rect({183, 135, 489, 249}));
  EXPECT_FALSE(set.FitToPage(nullptr));
}

TEST(TileSet, AnEmptyPageFitsTheMatWithTheMarginOnlyOnce)
{
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage page(&document);
  CDV_VrimTileSet& set = page.m_tiles;
  double w = 0.0, h = 0.0;
  document.GetOrientedMatSize(&w, &h);
  const int64_t W = static_cast<int64_t>(w * 96), H = static_cast<int64_t>(h * 96);
  EXPECT_TRUE(set.FitToPage(&page));
  EXPECT_EQ(Rects(set), (std::vector<Rect>{{-9, -9, W + 9, H + 9}}));
  EXPECT_EQ(set.m_dMargin, 0.0);
  EXPECT_TRUE(set.FitToPage(&page));
  EXPECT_EQ(Rects(set), (std::vector<Rect>{{0, 0, W, H}}));
}

TEST(TileSet, ALongSplitOnAnEdgeElsewhereLeavesAZeroHighPiece)
{
  CDV_VrimTileSet set;
  set.Init();
  set.AppendTile(0, 0, 96, 50, true);
  set.AppendTile(96, 0, 192, 96, true);
  set.AppendTile(0, 50, 96, 96, true);
  EXPECT_TRUE(set.Split(kVrimSeamLongH, In(10), In(50)));
  const std::vector<Rect> want = {{0, 0, 96, 50},    {0, 50, 96, 50}, {96, 0, 192, 50},
                                  {96, 50, 192, 96}, {0, 50, 96, 50}, {0, 50, 96, 96}};
  EXPECT_EQ(Rects(set), want);
  // Points on shared edges belong to the first tile in list order.
  EXPECT_EQ(set.TileAt(In(96) - 0.5 / 96.0, In(10)), set.m_vTiles[0]);
  EXPECT_EQ(set.TileAt(In(300), In(10)), nullptr);
}

}  // namespace tile_set_test

namespace tile_set_test {

// Tiles too large for a room of 100 by 80 units: each even direction is laid out again in the
// fewest columns or rows whose tiles (with their overlaps) are at most that large; a layout with
// more columns than it needs keeps them, tiles that fit stay as they are, and a direction edited
// by hand is never laid out again (it would fold into one column): the set says they do not fit.
TEST(TileSet, TilesTooLargeForTheRoomAreLaidOutInTheEvenColumnsAndRowsTheyNeed)
{
  struct Case
  {
    const char* name;
    int64_t width, height;  // the tile area
    int64_t columns;        // the even columns laid out before
    int32_t rowType;
    double overlap;  // inches, on both sides of each column
    bool fits;
    int64_t neededColumns, neededRows;
    std::vector<Rect> tiles;
  };
  const Case cases[] = {
      // 250 units: 3 columns of 83 (2 of 125 are too wide); 150 high: 2 rows of 75.
      {"two times and more",
       250,
       150,
       1,
       kVrimTileEven,
       0.0,
       true,
       3,
       2,
       {{0, 0, 83, 75},
        {83, 0, 166, 75},
        {166, 0, 249, 75},
        {0, 75, 83, 150},
        {83, 75, 166, 150},
        {166, 75, 249, 150}}},
      // 201 units: 2 columns of 100 fit exactly, truncated from 201.
      {"just two", 201, 80, 1, kVrimTileEven, 0.0, true, 2, 1, {{0, 0, 100, 80}, {100, 0, 200, 80}}},
      // Four columns laid out already are kept: they fit.
      {"more than it needs",
       250,
       80,
       4,
       kVrimTileEven,
       0.0,
       true,
       3,
       1,
       {{0, 0, 62, 80}, {62, 0, 124, 80}, {124, 0, 186, 80}, {186, 0, 248, 80}}},
      // An overlap of 0.1 inch (9 units) each side leaves 82 of the room: 250 needs 4 columns.
      {"overlaps",
       250,
       80,
       1,
       kVrimTileEven,
       0.1,
       true,
       4,
       1,
       {{0, 0, 62, 80}, {62, 0, 124, 80}, {124, 0, 186, 80}, {186, 0, 248, 80}}},
      // Overlaps of 50 units each side are wider than the room: no count fits.
      {"overlaps alone", 250, 80, 1, kVrimTileEven, 50.0 / 96, false, 0, 1, {{0, 0, 250, 80}}},
      // Custom rows: the set is left as it is.
      {"custom rows", 250, 150, 1, kVrimTileCustom, 0.0, false, 3, 2, {{0, 0, 250, 150}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDV_VrimTileSet set;
    set.Init();
    Area(set, 0, 0, c.width, c.height);
    ASSERT_TRUE(set.SetColEven(c.columns));
    ASSERT_TRUE(set.SetRowType(c.rowType));
    set.SetColOverlap(c.overlap > 0);
    set.SetColOverlapInch(c.overlap);
    int64_t columns = -1, rows = -1;
    set.CountTilesNeeded(100, 80, columns, rows);
    EXPECT_EQ(columns, c.neededColumns);
    EXPECT_EQ(rows, c.neededRows);
    EXPECT_EQ(set.FitEvenTilesWithin(100, 80), c.fits);
    EXPECT_EQ(set.TilesFitWithin(100, 80), c.fits);
    EXPECT_EQ(Rects(set), c.tiles);
  }
}

}  // namespace tile_set_test
