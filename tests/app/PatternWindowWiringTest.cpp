// The pattern library window in the running program: choosing the pattern fill in the
// appearance section opens it; a picture opened in its image pane shows in its cell and, chosen
// there, in the window's picture box, and fills the selected shape as one undo step on OK;
// Cancel after Preview puts the shape's fill back.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/selection/CDV_VrimSelection.h"
#include "library/CDV_VrimImportPatternsDialog.h"
#include "library/CDV_VrimMyLibraryInstall.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "library/CDV_VrimMyPatternsDialog.h"
#include "support/TestSupport.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace pattern_window_wiring_test {

namespace {

class PatternWindowWiring : public apptest::SectionsFixture
{
protected:
  void SetUp() override
  {
    SectionsFixture::SetUp();
    if (HasFatalFailure())
      return;
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(30, 140, 60));
    m_sPicture = m_pictures.File("leaf.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(m_sPicture)));
    SetLibraryChooseFilesHook([this](const std::string&, const std::vector<std::string>&) {
      return std::vector<std::string>{m_sPicture};
    });
    // A selected shape filled with a colour.
    CDV_VrimPage* page = Workspace()->GetCurrentPage();
    m_pShape = new CDV_VrimObjectShape();
    page->GetRoot()->AddChild(m_pShape);
    m_pShape->SetFillType(1);
    page->GetSelection()->AddObject(m_pShape, false, false);
    Workspace()->OnSelectionChanged(page->GetSelection(), 0);
  }
  void TearDown() override
  {
    SetLibraryChooseFilesHook(nullptr);
    SectionsFixture::TearDown();
  }
  int FillType()
  {
    int type = -1;
    m_pShape->GetFillType(type);
    return type;
  }
  // The visible view of the modal window with the tag (the panes repeat some tags).
  static QWidget* Shown(const char* letters)
  {
    CDVNS_WindowController* controller = GetInnermostModalController();
    if (controller == nullptr)
      return nullptr;
    for (QWidget* view : controller->GetRootView()->findChildren<QWidget*>())
      if (view->property("tag").toLongLong() == uitest::TagOf(letters) && view->isVisible())
        return view;
    return nullptr;
  }
  static void Click(const char* letters)
  {
    auto* button = qobject_cast<QAbstractButton*>(Shown(letters));
    ASSERT_NE(button, nullptr) << letters;
    button->click();
  }
  // Ends the window if the steps left it open (a failed step), so that the test goes on.
  static void CloseIfOpen()
  {
    if (auto* cancel = qobject_cast<QAbstractButton*>(Shown("not!")))
      cancel->click();
  }
  // Opens the window from the appearance section's fill list, as the user does.
  void OpenFromAppearance()
  {
    CDV_VrimPropertiesSectionUI4Appearance* appearance = Workspace()->GetProperties()->GetAppearanceSection();
    CDV_VrimPropSideBarUI_Entry* entry = Workspace()->GetPropSideBar()->GetEntry(appearance->GetKind());
    const int64_t index = entry->GetGroup()->IndexOf(entry);
    const QPoint icon(20, static_cast<int>(entry->GetGroup()->GetTop() + 22 + 42 * index + 16));
    QTest::mouseClick(m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uPrb")), Qt::LeftButton,
                      Qt::NoModifier, icon);
    uitest::Flush();
    ASSERT_TRUE(appearance->IsViewLoaded());
    appearance->m_comboFill.SetCurSel(2);
    appearance->OnCommand(DV_FourCC("mFil"), nullptr);
  }
  // In the window: the picture opened in the image pane and chosen, the width typed, a preview.
  void ChooseAndPreview()
  {
    // The image pane's tab: the second one of the tab bar, past "My Patterns".
    QWidget* tabs = Shown("uMyb");
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, QPoint(140, 10));
    uitest::Flush();
    Click("bBrs");
    uitest::Flush();
    QWidget* grid = Shown("uThm");
    ASSERT_NE(grid, nullptr);
    // A press and release on the first cell, placed in the window as the window hands them on.
    const QPointF local(25, 25);
    const QPointF scene = grid->mapTo(grid->window(), QPoint(25, 25));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, local, scene, grid->mapToGlobal(local), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(grid, &event);
    }
    uitest::Flush();
    m_nGridLeaf = LeafPixels(Shown("uThm"));
    m_nBoxLeaf = LeafPixels(Shown("uPrv"));
    qobject_cast<QLineEdit*>(Shown("eSzw"))->setText("2");
    Click("bPrv");
    uitest::Flush();
    m_nPreviewFill = FillType();
  }

  // Drags the file over the open window and drops it there, as the window system hands them on;
  // whether the window took the drag.
  static bool DropOnWindow(const std::string& file)
  {
    QWidget* root = GetInnermostModalController()->GetRootView();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    // The window takes the drag as it enters, then the drop.
    QDragEnterEvent enter(QPoint(300, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(root, &enter);
    QDropEvent drop(QPointF(300, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(root, &drop);
    uitest::Flush();
    return enter.isAccepted();
  }

  // The pixels of the picture's green in a picture of the view.
  static int64_t LeafPixels(QWidget* view)
  {
    if (view == nullptr)
      return -1;
    const QImage picture = view->grab().toImage();
    int64_t count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        // The leaf's green, or that green under the grey tint of the chosen item (#888888 at 40 %).
        count += (std::abs(qRed(pixel) - 30) < 12 && std::abs(qGreen(pixel) - 140) < 12 && std::abs(qBlue(pixel) - 60) < 12) ||
                 (std::abs(qRed(pixel) - 72) < 6 && std::abs(qGreen(pixel) - 138) < 6 && std::abs(qBlue(pixel) - 90) < 6);
      }
    return count;
  }

  vrimtest::TempDir m_pictures;
  std::string m_sPicture;
  CDV_VrimObjectShape* m_pShape = nullptr;
  int m_nPreviewFill = -1;
  int64_t m_nGridLeaf = -1;  // green pixels of the picture in the grid and in the window's box
  int64_t m_nBoxLeaf = -1;
};

}  // namespace

TEST_F(PatternWindowWiring, OkFillsTheSelectionWithTheChosenPictureAsOneStep)
{
  const int64_t before = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  bool shown = false;
  WhenShown(kVrimPatternsWindowLayout, [&] {
    shown = true;
    ChooseAndPreview();
    vrimtest::TempDir fallback;
    GetInnermostModalController()->GetRootView()->grab().save(
        QString::fromStdString(uitest::PictureFolder(fallback) + "/main-window-patterns.png"));
    Click("ok  ");
    CloseIfOpen();
  });
  OpenFromAppearance();
  uitest::Flush();
  ASSERT_TRUE(shown);
  // The opened picture shows in its cell of the image pane and in the window's picture box.
  EXPECT_GT(m_nGridLeaf, 400);
  EXPECT_GT(m_nBoxLeaf, 4000);
  EXPECT_EQ(m_nPreviewFill, 2);
  EXPECT_EQ(FillType(), 2);
  const CDV_VrimPatternFill* fill = nullptr;
  m_pShape->GetPatternFillInto(fill);
  ASSERT_NE(fill, nullptr);
  EXPECT_DOUBLE_EQ(fill->m_dWidth, 2.0);
  EXPECT_EQ(fill->m_pathSource.GetPathString(), m_sPicture);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), before + 1);
}

TEST_F(PatternWindowWiring, CancelAfterPreviewPutsTheFillBack)
{
  const int64_t before = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  bool shown = false;
  WhenShown(kVrimPatternsWindowLayout, [&] {
    shown = true;
    ChooseAndPreview();
    Click("not!");
    CloseIfOpen();
  });
  OpenFromAppearance();
  uitest::Flush();
  ASSERT_TRUE(shown);
  EXPECT_EQ(m_nPreviewFill, 2);
  EXPECT_EQ(FillType(), 1);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), before);
}

TEST_F(PatternWindowWiring, ShapesWithDifferentPatternsOpenTheWindowOnTheFirstShapesPatternInItsPane)
{
  // Two selected shapes with patterns of different pictures and widths.
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  auto* second = new CDV_VrimObjectShape();
  page->GetRoot()->AddChild(second);
  page->GetSelection()->AddObject(second, false, false);
  QImage other(16, 16, QImage::Format_RGB32);
  other.fill(QColor(200, 200, 20));
  ASSERT_TRUE(other.save(QString::fromStdString(m_pictures.File("sun.png"))));
  struct Filled
  {
    CDV_VrimObjectShape* shape;
    std::string file;
    double width;
  };
  for (const Filled& f : {Filled{m_pShape, m_sPicture, 2.0}, Filled{second, m_pictures.File("sun.png"), 3.0}}) {
    CDV_VrimPatternFill fill;
    ASSERT_TRUE(fill.LoadFromFile(CDV_Path(f.file), nullptr));
    fill.SetSourceType(1);
    fill.SetWidth(f.width);
    f.shape->SetPatternFill(&fill);
    f.shape->SetFillType(2);
  }
  Workspace()->GetDocument()->m_nMatUnits = 1;  // millimetres
  std::string name, width, tab;
  WhenShown(kVrimPatternsWindowLayout, [&] {
    if (auto* label = qobject_cast<QLabel*>(Shown("sNam")))
      name = label->text().toStdString();
    if (auto* field = qobject_cast<QLineEdit*>(Shown("eSzw")))
      width = field->text().toStdString();
    // The image pane is shown: its open button is visible.
    tab = Shown("bBrs") != nullptr ? "images" : "collection";
    // A preview of another width, then Cancel: both shapes get their own patterns back.
    qobject_cast<QLineEdit*>(Shown("eSzw"))->setText("254");
    Click("bPrv");
    uitest::Flush();
    Click("not!");
    CloseIfOpen();
  });
  OpenFromAppearance();
  uitest::Flush();
  EXPECT_EQ(name, "leaf.png");
  EXPECT_EQ(width, "50.800");
  EXPECT_EQ(tab, "images");
  const std::pair<CDV_VrimObjectShape*, double> kept[] = {{m_pShape, 2.0}, {second, 3.0}};
  for (const auto& [shape, widthKept] : kept) {
    const CDV_VrimPatternFill* fill = nullptr;
    shape->GetPatternFillInto(fill);
    ASSERT_NE(fill, nullptr);
    EXPECT_DOUBLE_EQ(fill->m_dWidth, widthKept);
    int type = 0;
    shape->GetFillType(type);
    EXPECT_EQ(type, 2);
  }
}

TEST_F(PatternWindowWiring, TheTabMenuOpensThePatternImportWindowAndDroppedPicturesAreChosen)
{
  bool menuShown = false, importShown = false, entered = false;
  std::string dropped;
  WhenShown(kVrimPatternsWindowLayout, [&] {
    WhenShown(kDV_ImportPatternsLayout, [&] {
      importShown = Tagged("lvFl") != nullptr;
      Click("not!");
    });
    uitest::WhenMenuPops([&](QMenu* menu) {
      menuShown = true;
      if (QAction* import = uitest::FindMenuItem(menu, uitest::TagOf("mLIm")))
        import->trigger();
    });
    Click("bMym");
    uitest::RunUntil([&] { return menuShown; });
    uitest::Flush();
    // A picture dropped on the window is opened in the image pane and chosen.
    entered = DropOnWindow(m_sPicture);
    if (auto* label = qobject_cast<QLabel*>(Shown("sNam")))
      dropped = label->text().toStdString();
    Click("not!");
    CloseIfOpen();
  });
  OpenFromAppearance();
  uitest::Flush();
  EXPECT_TRUE(menuShown);
  EXPECT_TRUE(importShown);
  EXPECT_TRUE(entered);
  EXPECT_EQ(dropped, "leaf.png");
  EXPECT_EQ(FillType(), 1);
}

TEST_F(PatternWindowWiring, TheReplaceColourToolChoosesItsPatternWithoutTouchingTheSelection)
{
  const int64_t before = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  Workspace()->SetTool(31, 0);
  auto* section = dynamic_cast<CDV_VrimFooterSectionUI_ToolReplaceColor*>(Workspace()->GetFooter()->GetSection(28));
  ASSERT_NE(section, nullptr);
  bool previewOffered = true;
  WhenShown(kVrimPatternsWindowLayout, [&] {
    if (auto* preview = qobject_cast<QAbstractButton*>(Shown("bPrv")))
      previewOffered = preview->isEnabled();
    DropOnWindow(m_sPicture);
    qobject_cast<QLineEdit*>(Shown("eSzw"))->setText("3");
    Click("ok  ");
    CloseIfOpen();
  });
  EXPECT_TRUE(section->ChoosePattern());
  uitest::Flush();
  EXPECT_FALSE(previewOffered);
  const CDV_VrimPatternFill* chosen = ReplaceColorSettings().pattern.get();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->m_pathSource.GetPathString(), m_sPicture);
  EXPECT_DOUBLE_EQ(chosen->m_dWidth, 3.0);
  EXPECT_EQ(FillType(), 1);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), before);
  // The replacement lasts for the run: the next test starts without it.
  ReplaceColorSettings().pattern.reset();
  ReplaceColorSettings().kind = 1;
}


TEST_F(PatternWindowWiring, TheImagePanesFilePanelHasItsOwnTitleAndFilters)
{
  // The program's own file panel, not the picture handed in.
  InstallMyLibraryViews();
  QString title;
  QStringList filters;
  bool shown = false;
  WhenShown(kVrimPatternsWindowLayout, [&] {
    shown = true;
    QWidget* tabs = Shown("uMyb");
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, QPoint(140, 10));
    uitest::Flush();
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* panel = qobject_cast<QFileDialog*>(window); panel != nullptr && panel->isVisible()) {
          title = panel->windowTitle();
          filters = panel->nameFilters();
          panel->reject();
        }
    });
    answer.start();
    Click("bBrs");
    uitest::Flush();
    answer.stop();
    Click("not!");
    CloseIfOpen();
  });
  OpenFromAppearance();
  uitest::Flush();
  ASSERT_TRUE(shown);
  EXPECT_EQ(title.toStdString(), "Choose Pattern Pictures");
  // Every readable picture, and the pictures by their kind's name.
  ASSERT_EQ(filters.size(), 2);
  std::vector<std::string> names;
  for (const QString& filter : filters)
    names.push_back(filter.left(filter.lastIndexOf(" (")).toStdString());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"All Images (*.bmp,*.gif,*.jpg,*.png)", "All Readable Files"}));
}

}  // namespace pattern_window_wiring_test
