// A cut by tiles at the size users reach: 100,000 small squares over a design twice the mat's
// width, its tiles fitted to the 12-inch cut area as the Tiles tab fits them, built into tile jobs
// with the program's own collector and crop. The result is exact: every square is cut, whole in the
// tile that holds it or in the two pieces a seam makes of it, and every piece lies where its tile
// is cut, inside the cut area and off its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "cutcommands/CDV_VrimCutArea.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "cutcommands/CutJobTestSupport.h"
#include "cutjob/tiling/CDV_VrimTilingHost.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "export/CDV_VrimExportProcessor.h"

namespace tiled_cut_at_scale_test {

namespace {

// The outline points of an object and of what it holds, and the area they enclose (each closed
// subpath by the shoelace formula).
void Measure(CDV_VrimObject* object, CDV_Box2d& box, double& area)
{
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    Measure(object->GetChild(i), box, area);
  const CDV_VrimPathList& paths = object->GetOwnPathList();
  for (int64_t s = 0; s < paths.GetSubpathCount(); ++s)
  {
    const CDV_VrimSubpath* subpath = paths.GetSubpath(s);
    double twice = 0;
    for (int k = 0; k < subpath->GetPointCount(); ++k)
    {
      const CDV_VrimPathPoint* a = subpath->GetPoint(k);
      const CDV_VrimPathPoint* b = subpath->GetPoint((k + 1) % subpath->GetPointCount());
      box.minX = std::min(box.minX, a->m_dX), box.minY = std::min(box.minY, a->m_dY);
      box.maxX = std::max(box.maxX, a->m_dX), box.maxY = std::max(box.maxY, a->m_dY);
      twice += a->m_dX * b->m_dY - b->m_dX * a->m_dY;
    }
    area += std::abs(twice) / 2;
  }
}

TEST(TiledCutAtScale, AHundredThousandSquaresAreCutWholeAcrossTheirTiles)
{
  InstallExportCutJobHooks();
  InstallTilingCutJobHooks();
  CDV_VrimDocument document(nullptr);
  ASSERT_TRUE(document.SetMatSize(12, 12));
  document.m_nOrientation = kVrimOrientationVertical;
  document.UpdateCutArea();
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  document.m_pCurrentPage = page;

  // 500 columns by 200 rows of squares 0.04 inch wide, 0.048 inch apart, from (0.1, 0.1): the
  // design runs 24 inches across.
  const int columns = 500, rows = 200;
  const double pitch = 0.048 * 96, side = 0.04 * 96, start = 0.1 * 96;
  for (int i = 0; i < columns * rows; ++i)
  {
    auto* square = new CDV_VrimObject();
    const double x = start + pitch * (i % columns), y = start + pitch * (i / columns);
    square->GetOwnPathList().AddRectangle(CDV_Box2d{x, y, x + side, y + side});
    square->RecomputeBoundsFromPaths();
    square->m_nFillType = 1;
    page->GetRoot()->AddChild(square);
  }
  page->GetRoot()->UniteChildBounds();

  // The tiles as the Tiles tab fits them: the design is 24.2 inches with its margins, and a tile
  // may be 12 inches less 3/32 at each edge: three even columns, one row.
  CDV_VrimTileSet& tiles = page->m_tiles;
  ASSERT_TRUE(tiles.FitToPage(page));
  double area[4];
  document.GetOrientedCutArea(area);
  int64_t roomWidth = 0, roomHeight = 0;
  GetTileRoom(area, roomWidth, roomHeight);
  EXPECT_EQ(roomWidth, 1152 - 18);
  ASSERT_TRUE(tiles.FitEvenTilesWithin(roomWidth, roomHeight));
  ASSERT_EQ(tiles.GetCount(), 3);

  cutjobtest::FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.SetTilesEnabled(true);
  ASSERT_TRUE(list.CollectPageObjects(&document, page, nullptr));
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  CDV_VrimCutJobFinishOptions finish;
  finish.m_pPage = page;
  ASSERT_TRUE(list.FinishJobs(&cutter, finish));
  ASSERT_EQ(list.GetJobCount(), 3);

  // What each tile must hold: every square that reaches into it, whole or the part inside.
  size_t expectedPieces = 0;
  for (int64_t t = 0; t < tiles.GetCount(); ++t)
  {
    int64_t r[4];
    tiles.GetTileRectWithOverlap(tiles.GetTile(t), r);
    for (int i = 0; i < columns; ++i)
    {
      const double x = start + pitch * i;
      expectedPieces += x < static_cast<double>(r[2]) && x + side > static_cast<double>(r[0]) ? rows : 0;
    }
  }
  EXPECT_GT(expectedPieces, static_cast<size_t>(columns * rows));  // the seams cut some in two

  size_t pieces = 0;
  double cutArea = 0;
  const double inset = 3.0 / 32 * 96;
  for (int64_t j = 0; j < list.GetJobCount(); ++j)
  {
    CDV_VrimCutJob* job = list.GetJob(j);
    int64_t tile[4];
    job->GetTileRect(tile);
    std::vector<CDV_VrimObject*> cut;
    job->CollectObjects(cut, 0);
    for (CDV_VrimObject* piece : cut)
    {
      CDV_Box2d b{1e300, 1e300, -1e300, -1e300};
      Measure(piece, b, cutArea);
      ++pieces;
      // Where the tile is cut: its corner 3/32 inch in from the cut area's, every piece within
      // the tile's rectangle there (to half a unit, the reach of the crop's curved corners).
      const double w = static_cast<double>(tile[2] - tile[0]), h = static_cast<double>(tile[3] - tile[1]);
      if (!(b.minX >= inset - 0.5 && b.minY >= inset - 0.5 && b.maxX <= inset + w + 0.5 && b.maxY <= inset + h + 0.5))
      {
        ADD_FAILURE() << "tile " << j + 1 << " cuts at (" << b.minX << ", " << b.minY << ")-(" << b.maxX << ", "
                      << b.maxY << ")";
        break;
      }
    }
  }
  EXPECT_EQ(pieces, expectedPieces);
  // The pieces the seams cut come back from the crop with curved corners, measured here by their
  // control points: within a ten-thousandth of the squares' area.
  EXPECT_NEAR(cutArea, columns * rows * side * side, 1e-4 * columns * rows * side * side);
  GetCutJobHooks() = CDV_VrimCutJobHooks();
}

}  // namespace

}  // namespace tiled_cut_at_scale_test
