// A design written by Import Shapes from an SVG file shows its design in the library grid: the
// design entry of the written file loads its object and draws it into the grid's cell.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ImportedShapeFiles.h"
#include "LibraryGridTestSupport.h"
#include "foundation/CDV_Path.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "support/TestSupport.h"
#include "ui/CDV_DrawContext.h"

namespace imported_design_thumbnail_test {

using namespace gridtest;

namespace {

using importedshapes::kRose;
using importedshapes::kRoseRed;
using ImportedDesign = importedshapes::ImportedShapes;

// Pixels of the surface inside `rect` of the given colour (0xRRGGBB).
int PixelsOf(CDV_DrawContext& surface, const DV_RECT& rect, uint32_t rgb)
{
  int count = 0;
  for (int64_t y = rect.top; y < rect.bottom; ++y)
    for (int64_t x = rect.left; x < rect.right; ++x)
      count += PixelAt(surface, x, y) == rgb;
  return count;
}

}  // namespace

TEST_F(ImportedDesign, TheEntryOfTheWrittenFileDrawsTheRoseOnceLoaded)
{
  vrimtest::TempDir dir;
  const std::string folder = dir.File("My Designs");
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  const std::string path = ImportShape(dir, "rose", kRose, folder);
  ASSERT_EQ(path, folder + "/rose.vrim");

  CDV_VrimFileEntryVrim entry;
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 3));
  CDV_DrawContext cell;
  ASSERT_TRUE(cell.Create(100, 100, 1));
  cell.FillAll(0x00FFFFFFu);
  ASSERT_TRUE(entry.LoadPreview());
  ASSERT_TRUE(entry.DrawThumbnail(cell, DV_RECT{0, 0, 100, 100}, 0));
  // The rose spans the whole width and half the height: 100 x 50 at most, about two thirds filled.
  const int red = PixelsOf(cell, DV_RECT{0, 0, 100, 100}, kRoseRed);
  EXPECT_GT(red, 2500);
  EXPECT_LT(red, 5000);
  EXPECT_EQ(PixelAt(cell, 50, 50), kRoseRed);
  EXPECT_EQ(PixelAt(cell, 50, 10), 0xFFFFFFu);
}

// The grid renders the designs of a folder as the user sees them in My Designs: the written
// design's cell and its enlarged picture under the pointer show the rose.
TEST_F(ImportedDesign, TheGridCellAndItsHoverPictureShowTheRose)
{
  vrimtest::TempDir dir;
  const std::string folder = dir.File("My Designs");
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  const std::string path = ImportShape(dir, "rose", kRose, folder);
  ASSERT_FALSE(path.empty());
  auto entry = std::make_unique<CDV_VrimFileEntryVrim>();
  ASSERT_TRUE(entry->SetFromContentPath(CDV_Path(path), 3));
  ASSERT_FALSE(entry->IsPreviewLoaded());

  CDV_VrimFileEntryFolder designs("My Designs");
  designs.AddChild(entry.release(), 0);
  CDV_VrimFileEntrySelection selection;
  CDV_VrimControlMyLibraryThumbnails grid;
  grid.SetSelection(&selection);
  grid.GetThumbScrollView().SetDetachedVisibleSize(520, 400);
  grid.OnInit();
  grid.SetZoom(0.5);
  grid.SetFolder(&designs);

  // The picture of the first atlas slot: the rose at 80 % inside the frame, 10 pixels in.
  const int inAtlas = PixelsOf(grid.GetAtlasSurface(), DV_RECT{10, 10, 90, 90}, kRoseRed);
  EXPECT_GT(inAtlas, 1500);
  EXPECT_EQ(PixelAt(grid.GetAtlasSurface(), 50, 50), kRoseRed);
  // The composed cell (50 points) shows it too, and the hover enlarges it to the atlas size.
  const DV_RECT shown{0, 0, 200, 200};
  const int composed = PixelsOf(grid.GetDisplaySurface(), shown, kRoseRed);
  EXPECT_GT(composed, 300);
  grid.OnMouseMove(25, 25);
  ASSERT_EQ(grid.GetHovered(), designs.m_Files.front());
  EXPECT_GT(PixelsOf(grid.GetDisplaySurface(), shown, kRoseRed), 3 * composed);
  grid.SetFolder(nullptr);
}

}  // namespace imported_design_thumbnail_test
