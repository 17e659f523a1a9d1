// The designs pane over its shipped layout shows a design that Import Shapes wrote beside an SVG
// design: both cells carry their pictures on screen, the written design's the imported rose.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <string>

#include "library/ImportedShapeFiles.h"
#include "UiTestSupport.h"
#include "library/internal/CDV_VrimMyLibraryThumbView_MyLibrary.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_Native.h"

namespace imported_design_pane_test {

namespace {

// The red square spans 80 of the 96 units each way, about 69 % of the drawing's area, so the test
// can ask for red in more than half of the area it counts.
const char kSquare[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 96 96\">"
    "<rect x=\"8\" y=\"8\" width=\"80\" height=\"80\" fill=\"#cc2222\"/></svg>";

// Pixels of the picture inside the square (left, top) to (left + side, top + side) of the colour.
int PixelsOf(const QImage& image, int left, int top, int side, QRgb colour)
{
  // Only pixels equal to the full ARGB value count, so blended edge pixels are left out. The
  // square has to lie inside the image, because QImage::pixel gives no usable colour outside it.
  int count = 0;
  for (int y = top; y < top + side; ++y)
    for (int x = left; x < left + side; ++x)
      count += image.pixel(x, y) == colour;
  return count;
}

class ImportedDesignPaneTest : public importedshapes::ImportedShapes
{
protected:
  void SetUp() override
  {
    importedshapes::ImportedShapes::SetUp();
    RegisterLibraryThumbViews();
    RegisterCutListPeers();
    DeclareDesignThumbPane();
    m_folder.m_nKind = kDV_EntryFolder;
    // This only names the folder; the test body creates the directory on disk.
    m_folder.m_Path.SetPath(m_dir.File("My Designs"));
    m_folder.SetTitle("My Designs");
    const DV_RECT rect{0, 0, 400, 400};
    ASSERT_TRUE(m_pane.CreateChildFromNib(GetAppInstance(), kDV_DesignThumbLayout, kDV_DesignThumbPaneId, &rect,
                                          nullptr, kDV_DesignThumbDialogId, false));
  }
  void TearDown() override
  {
    // The pane lets go of the folder and pending events run before the base fixture is torn down.
    m_pane.SetFolder(nullptr);
    uitest::Flush();
    importedshapes::ImportedShapes::TearDown();
  }
  // Links the entry both ways. The order of the calls matters: the pixel checks expect the first
  // entry in the left cell and the second beside it.
  void Add(CDV_VrimFileEntry* entry)
  {
    entry->m_pParent = &m_folder;
    m_folder.m_Files.push_back(entry);
  }

  // Members are destroyed in reverse order, so the pane goes before the folder entry it refers to,
  // and the directory goes last.
  vrimtest::TempDir m_dir;
  CDV_VrimFileEntryFolder m_folder;
  CDV_VrimMyLibraryThumbView_MyLibrary m_pane;
};

}  // namespace

TEST_F(ImportedDesignPaneTest, TheWrittenDesignsCellShowsTheRose)
{
  const std::string folder = m_dir.File("My Designs");
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/square.svg", kSquare));
  auto* svg = new CDV_VrimFileEntrySvg;
  ASSERT_TRUE(svg->SetFromFile(CDV_Path(folder + "/square.svg"), 0));
  Add(svg);
  const std::string path = ImportShape(m_dir, "rose", importedshapes::kRose, folder);
  ASSERT_EQ(path, folder + "/rose.vrim");
  auto* design = new CDV_VrimFileEntryVrim;
  ASSERT_TRUE(design->SetFromContentPath(CDV_Path(path), 3));
  Add(design);

  // The folder is set once both entries are in it, so the grid is filled with two cells.
  m_pane.SetFolder(&m_folder);
  QWidget* view = m_pane.GetNativeController()->PeekRootView();
  ASSERT_NE(view, nullptr);
  view->resize(400, 400);
  view->show();
  uitest::Flush();
  const QImage shown = FindWidgetByTag(view, DV_FourCC("uThm"))->grab().toImage();
  // Cells of the pane's zoom side by side from (2, 2): the square's, then the rose's, each
  // picture 10 % in from its cell's edges.
  const int cell = static_cast<int>(m_pane.GetDesignGrid().GetCellSize());
  ASSERT_GE(cell, 40);
  // For a cell of 60 the inset is 7 and the side 46, so counting stays clear of the margin and the
  // picture's edge. The lower bound of 40 still leaves a side of 30.
  const int inset = cell / 10 + 1, side = cell - 2 * inset;
  EXPECT_GT(PixelsOf(shown, 2 + inset, 2 + inset, side, 0xffcc2222u), side * side / 2);
  // The second cell starts one cell width further right. The alpha bits are added because the
  // grabbed pixels are opaque.
  const int rose = PixelsOf(shown, 2 + cell + inset, 2 + inset, side, 0xff000000u | importedshapes::kRoseRed);
  // A quarter is enough here, as the rose need not fill its box the way the square does.
  EXPECT_GT(rose, side * side / 4);
  EXPECT_EQ(shown.pixel(2 + cell + cell / 2, 2 + cell / 2), 0xff000000u | importedshapes::kRoseRed);

  vrimtest::TempDir fallback;
  const std::string pictures = uitest::PictureFolder(fallback);
  EXPECT_TRUE(view->grab().save(QString::fromStdString(pictures + "/imported_design_pane.png")));
}

}  // namespace imported_design_pane_test
