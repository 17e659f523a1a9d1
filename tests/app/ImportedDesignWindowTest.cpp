// In the running program, a design that Import Shapes writes into My Designs shows its picture
// in the designs grid of the design library window, in its cell and enlarged under the pointer.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "import/library/CDV_VrimImportShapesDialog.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyLibraryDialog.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryView_MyLibrary.h"
#include "ui/CDV_DrawContext.h"
#include "ui/native/CDVNS_Controllers.h"

namespace imported_design_window_test {

namespace {

// A red rose, 100 mm square, across the whole width and the middle half of the height.
const char kRose[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\">"
    "<path d=\"M10 50 Q50 0 90 50 Q50 100 10 50 Z\" fill=\"#c03\"/></svg>";
const uint32_t kRoseRed = 0xCC0033;

// Pixels of the square (left, top) to (left + side, top + side) of the surface in the colour
// (0xRRGGBB).
int PixelsOf(CDV_DrawContext& surface, int64_t left, int64_t top, int64_t side, uint32_t rgb)
{
  surface.Flush();
  DV_SURFACEPIXELS pixels;
  if (!surface.GetSurfacePixels(pixels))
    return -1;
  int count = 0;
  for (int64_t y = std::max<int64_t>(top, 0); y < std::min<int64_t>(top + side, pixels.height); ++y)
    for (int64_t x = std::max<int64_t>(left, 0); x < std::min<int64_t>(left + side, pixels.width); ++x) {
      const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
      count += ((uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]) == rgb;
    }
  return count;
}

class ImportedDesignWindowTest : public apptest::LaunchFixture
{
protected:
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimMyLibraryDialog* Window()
  {
    CDV_VrimWorkspaceLibraryWindow* library = Workspace()->GetLibraryWindow();
    return library ? dynamic_cast<CDV_VrimMyLibraryDialog*>(library->GetWindow()) : nullptr;
  }
};

}  // namespace

TEST_F(ImportedDesignWindowTest, TheImportedRoseShowsInItsCellAndUnderThePointer)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  Workspace()->TakeNewProject(new CDV_VrimDocument(nullptr));
  CDV_VrimMyLibraryDialog* window = Window();
  ASSERT_NE(window, nullptr);
  Workspace()->ShowLibraryWindow(true);
  ASSERT_TRUE(window->SelectPane(0));
  auto* designs = dynamic_cast<CDV_VrimMyLibraryView_MyLibrary*>(window->GetPanes()[0]);
  ASSERT_NE(designs, nullptr);
  CDV_VrimFileEntry* mine = GetLibraryCollections()->GetDesigns()->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(SelectEntryRow(designs->GetTreePane().GetTreeControl(), mine));
  designs->GetTreePane().OnFolderPicked(mine);
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("rose.svg"), kRose));
  WhenShown(kDV_ImportShapesLayout, [&] {
    auto* dialog = dynamic_cast<CDV_VrimImportShapesDialog*>(GetInnermostModalController()->m_pCPPDlg);
    ASSERT_NE(dialog, nullptr);
    dialog->AddPaths({dir.File("rose.svg")});
    dialog->m_CategoryList.SetCurSel(1);
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  ASSERT_TRUE(designs->ImportShapes());
  uitest::Flush();

  CDV_VrimControlMyLibraryThumbnails_MyLibrary& grid = designs->GetThumbPane().GetDesignGrid();
  grid.SetZoom(0.5);
  int64_t index = -1;
  for (int64_t i = 0; i < grid.GetItemCount(); ++i)
    if (grid.GetItem(i) && grid.GetItem(i)->m_Path.GetFileName() == "rose.vrim")
      index = i;
  ASSERT_GE(index, 0);
  ASSERT_GT(grid.GetColumns(), 0);
  // The rose's cell, 50 points square from the grid's origin at (2, 2): its picture is the rose.
  const int64_t cell = static_cast<int64_t>(grid.GetCellSize());
  const int64_t left = 2 + (index % grid.GetColumns()) * cell, top = 2 + (index / grid.GetColumns()) * cell;
  CDV_DrawContext& display = grid.GetDisplaySurface();
  const int inCell = PixelsOf(display, left, top, cell, kRoseRed);
  EXPECT_GT(inCell, cell * cell / 8);
  EXPECT_EQ(PixelsOf(display, left + cell / 2, top + cell / 2, 1, kRoseRed), 1);
  // Under the pointer the picture is shown at 96 pixels: more of the rose around the cell.
  grid.OnMouseMove(left + cell / 2, top + cell / 2);
  ASSERT_EQ(grid.GetHovered(), grid.GetItem(index));
  EXPECT_GT(PixelsOf(display, left - 20, top - 20, cell + 100, kRoseRed), 2 * inCell);

  vrimtest::TempDir fallback;
  QWidget* view = window->GetNativeControllerOf()->GetRootView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/design_library_imported.png")));
}

}  // namespace imported_design_window_test
