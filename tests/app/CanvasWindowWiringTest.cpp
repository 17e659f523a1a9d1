// The canvas library window in the running program: the document section's canvas button opens
// it on the page's canvas, drawn on the mat of its preview; "Remove" and OK take the page's
// canvas away as one undo step, and Undo brings it back.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeView>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyCanvasDialog.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "support/TestSupport.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace canvas_window_wiring_test {

namespace {

// The program started with a private settings folder and a new project, as the section tests do.
class CanvasWindowWiring : public apptest::SectionsFixture
{
protected:
  // The white pixels of a picture.
  static int64_t WhitePixels(const QImage& picture)
  {
    int64_t count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        count += (picture.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu ? 1 : 0;
    return count;
  }
};

}  // namespace

TEST_F(CanvasWindowWiring, RemoveAndOkTakeTheCanvasAwayAsOneUndoStep)
{
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  auto* canvas = new CDV_VrimObjectCanvas();
  auto* outline = new CDV_VrimObjectShape();
  outline->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 100, 100});
  canvas->AddChild(outline);
  canvas->SetName("Tee");
  page->SetCanvas(canvas);
  page->SetShowCanvas(true);
  CDV_VrimPropertiesSectionUI4Document* section = Workspace()->GetProperties()->GetDocumentSection();
  ASSERT_NE(section, nullptr);
  const int64_t before = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  bool shown = false;
  QImage withCanvas, withoutCanvas;
  WhenShown(kVrimCanvasWindowLayout, [&] {
    shown = true;
    uitest::Flush();
    vrimtest::TempDir fallback;
    GetInnermostModalController()->GetRootView()->grab().save(
        QString::fromStdString(uitest::PictureFolder(fallback) + "/main-window-canvas.png"));
    withCanvas = Tagged("uPrv")->grab().toImage();
    qobject_cast<QAbstractButton*>(Tagged("bRem"))->click();
    uitest::Flush();
    withoutCanvas = Tagged("uPrv")->grab().toImage();
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  section->OnCommand(DV_FourCC("bCvs"), nullptr);
  uitest::Flush();
  ASSERT_TRUE(shown);
  // The preview as painted: the white mat, and on it the page's canvas, about an inch square at
  // the fitted zoom, which "Remove" takes away.
  ASSERT_EQ(withCanvas.size(), withoutCanvas.size());
  EXPECT_GT(WhitePixels(withoutCanvas), 10000);
  EXPECT_GT(WhitePixels(withoutCanvas) - WhitePixels(withCanvas), 100);
  EXPECT_EQ(page->m_pCanvas, nullptr);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), before + 1);
  Workspace()->OnUndo();
  uitest::Flush();
  CDV_VrimPage* restored = Workspace()->GetCurrentPage();
  ASSERT_NE(restored->m_pCanvas, nullptr);
  EXPECT_STREQ(restored->m_pCanvas->m_strName.GetBuffer(), "Tee");
}


// The window's menu button in the program offers the canvas library's reload; the library's tree
// is built again with its folders.
TEST_F(CanvasWindowWiring, TheMenuButtonReloadsTheCanvasLibrary)
{
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  page->SetShowCanvas(true);
  CDV_VrimPropertiesSectionUI4Document* section = Workspace()->GetProperties()->GetDocumentSection();
  ASSERT_NE(section, nullptr);
  QStringList items;
  QStringList rowsBefore, rowsAfter;
  // The tree's top rows, the chosen one marked with "*".
  const auto rows = [] {
    QStringList out;
    QTreeView* tree = uitest::ModalWindow() != nullptr ? uitest::ModalWindow()->findChild<QTreeView*>() : nullptr;
    if (tree == nullptr || tree->model() == nullptr)
      return out;
    for (int r = 0; r < tree->model()->rowCount(); ++r) {
      const QModelIndex index = tree->model()->index(r, 0);
      out << (tree->selectionModel()->isSelected(index) ? "*" : "") + index.data().toString();
    }
    return out;
  };
  WhenShown(kVrimCanvasWindowLayout, [&] {
    uitest::Flush();
    rowsBefore = rows();
    uitest::WhenMenuPops([&](QMenu* menu) {
      for (QAction* action : menu->actions())
        items << action->text();
      menu->actions().first()->trigger();
    });
    qobject_cast<QAbstractButton*>(Tagged("bMym"))->click();
    uitest::Flush();
    rowsAfter = rows();
    qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
  });
  section->OnCommand(DV_FourCC("bCvs"), nullptr);
  uitest::Flush();
  EXPECT_EQ(items, QStringList{"Reload Library"});
  // Read again, the folders come back and none is chosen.
  EXPECT_EQ(rowsBefore, (QStringList{"Favorites", "*Mats", "My Mats"}));
  EXPECT_EQ(rowsAfter, (QStringList{"Favorites", "Mats", "My Mats"}));
}

// A canvas file dragged onto the open window and dropped there is copied into the user's canvas
// folder; a pattern file is not taken.
TEST_F(CanvasWindowWiring, ACanvasFileDroppedOnTheWindowGoesIntoTheUsersFolder)
{
  CDV_VrimLibraryCollections* collections = GetLibraryCollections();
  ASSERT_NE(collections, nullptr);
  CDV_VrimMyLibraryViewManager* canvases = collections->GetViewManager(4);
  ASSERT_NE(canvases, nullptr);
  ASSERT_NE(canvases->GetUserFolder(), nullptr);
  const std::string userFolder = canvases->GetUserFolder()->m_Path.GetPathString();
  vrimtest::TempDir drops;
  ASSERT_TRUE(vrimtest::WriteBytes(drops.File("Dropped.vrimmat"), "mat"));
  ASSERT_TRUE(vrimtest::WriteBytes(drops.File("Dots.vrimpat"), "dots"));
  CDV_VrimPropertiesSectionUI4Document* section = Workspace()->GetProperties()->GetDocumentSection();
  ASSERT_NE(section, nullptr);
  std::vector<bool> taken;
  WhenShown(kVrimCanvasWindowLayout, [&] {
    uitest::Flush();
    QWidget* root = GetInnermostModalController()->GetRootView();
    for (const char* name : {"Dropped.vrimmat", "Dots.vrimpat"}) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(QString::fromStdString(drops.File(name)))});
      QDragEnterEvent enter(QPoint(300, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(root, &enter);
      QDropEvent drop(QPointF(300, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(root, &drop);
      uitest::Flush();
      taken.push_back(enter.isAccepted());
    }
    qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
  });
  section->OnCommand(DV_FourCC("bCvs"), nullptr);
  uitest::Flush();
  EXPECT_EQ(taken, (std::vector<bool>{true, true}));
  EXPECT_EQ(vrimtest::ReadBytes(userFolder + "/Dropped.vrimmat"), "mat");
  EXPECT_FALSE(std::filesystem::exists(userFolder + "/Dots.vrimpat"));
}

}  // namespace canvas_window_wiring_test
