// The layers panel in the running program: the Layers section loaded at start-up with its list,
// header and buttons; shapes drawn on the mat appear as rows; an eye click hides the object on
// the mat; the selected row is painted light blue; the page window of Page > New Page; Escape
// cancels the layer windows.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QMenu>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>

#include <functional>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_VrimLayerViews.h"
#include "workspace/sections/CDV_VrimControlLayers.h"
#include "workspace/sections/CDV_VrimLayerDialogs.h"
#include "workspace/CDV_VrimProjectInfoDialog.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace layers_panel_app_test {
namespace {

class LayersPanelApp : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
    uitest::Flush();
    ASSERT_NE(Workspace()->GetDocument(), nullptr);
    ASSERT_NE(Section(), nullptr);
    // The section's view on its own (the first request loads it), as the side bar gives it
    // its space.
    QWidget* view = SectionView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Section()->IsViewLoaded());
    view->resize(300, 260);
    view->show();
    Section()->OnSize(300, 260);
    uitest::Flush();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPropertiesSectionUI4Layers* Section() { return Workspace()->GetLayersSection(); }
  QWidget* SectionView()
  {
    CDVNS_ControllerBase* controller = Section()->GetNativeController();
    return controller ? controller->GetRootView() : nullptr;
  }
  QWidget* ListView() { return SectionView()->findChild<CDVNS_VrimLayerNSView*>(); }
  CDV_VrimPage* Page() { return Workspace()->GetCurrentPage(); }
  CDV_UndoManager* Undo() { return Workspace()->GetDocument()->m_pUndoManager; }
  // A drag on the mat from one point of the design to another (inches).
  void DragOnMat(double x0, double y0, double x1, double y1)
  {
    double px = 0, py = 0, qx = 0, qy = 0;
    Workspace()->GetMatView()->DocToView(px, py, x0, y0);
    Workspace()->GetMatView()->DocToView(qx, qy, x1, y1);
    const QPoint from(static_cast<int>(px), static_cast<int>(py)), to(static_cast<int>(qx), static_cast<int>(qy));
    QTest::mouseMove(MatView(), from);
    QTest::mousePress(MatView(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(MatView(), (from + to) / 2);
    QTest::mouseMove(MatView(), to);
    QTest::mouseRelease(MatView(), Qt::LeftButton, Qt::NoModifier, to);
    uitest::Flush();
  }
  // The picture of the list (the section's rows as the user sees them).
  QImage ListPicture()
  {
    Section()->UpdateLayerList();
    uitest::Flush();
    return ListView()->grab().toImage();
  }
  void SavePicture(QWidget* widget, const char* name)
  {
    vrimtest::TempDir fallback;
    EXPECT_TRUE(widget->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/" + name)));
  }
};

TEST_F(LayersPanelApp, DrawnShapesAreRowsAndAnEyeClickHidesTheObject)
{
  Workspace()->SetTool(21, 0);
  DragOnMat(1.0, 1.0, 3.0, 2.0);
  Workspace()->SetTool(22, 0);
  DragOnMat(4.0, 1.0, 6.0, 3.0);
  Workspace()->SetTool(0, 0);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 2);
  CDV_VrimControlLayers& list = Section()->GetList();
  // The list followed the drawing by itself: its rows, and the view's room for them.
  EXPECT_EQ(list.GetRowCount(), 2);
  EXPECT_GE(ListView()->height(), 2 * 32);
  EXPECT_EQ(list.CountRowsBelow(0, true), 2);
  CDV_VrimObject* ellipse = Page()->GetRoot()->GetChild(1);
  EXPECT_EQ(list.GetRow(0), ellipse);

  // A click on the first row's name selects the ellipse alone.
  QTest::mouseClick(ListView(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 16));
  uitest::Flush();
  EXPECT_EQ(Page()->GetSelection()->GetObjects(), (std::vector<CDV_VrimObject*>{ellipse}));
  // The selected row is light blue (0xFFD5B5 as 0x00BBGGRR), the other light grey.
  const QImage picture = ListPicture();
  SavePicture(ListView(), "layers-list.png");
  EXPECT_EQ(picture.pixelColor(200, 6), QColor(0xB5, 0xD5, 0xFF));
  EXPECT_EQ(picture.pixelColor(200, 32 + 6), QColor(0xC8, 0xC8, 0xC8));
  SavePicture(SectionView(), "layers-section.png");
  SavePicture(m_delegate->window(), "main-window-layers.png");

  // The eye of the selected row hides the ellipse and clears the selection.
  QTest::mouseClick(ListView(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 16));
  uitest::Flush();
  EXPECT_FALSE(ellipse->IsVisible());
  EXPECT_EQ(Page()->GetSelection()->GetCount(), 0);
}

TEST_F(LayersPanelApp, ARowDraggedBelowTheOtherIsOneUndoStep)
{
  Workspace()->SetTool(21, 0);
  DragOnMat(1.0, 1.0, 3.0, 2.0);
  DragOnMat(4.0, 1.0, 6.0, 3.0);
  Workspace()->SetTool(0, 0);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 2);
  CDV_VrimObject* first = Page()->GetRoot()->GetChild(0);
  CDV_VrimObject* second = Page()->GetRoot()->GetChild(1);
  const int64_t steps = Undo()->GetCount();
  Section()->UpdateLayerList();
  QWidget* rows = ListView();
  QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
  QTest::mouseMove(rows, QPoint(150, 30));
  QTest::mouseMove(rows, QPoint(150, 60));
  QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
  uitest::Flush();
  EXPECT_EQ(Page()->GetRoot()->GetChild(0), second);
  EXPECT_EQ(Page()->GetRoot()->GetChild(1), first);
  EXPECT_EQ(Undo()->GetCount(), steps + 1);
}

TEST_F(LayersPanelApp, BelowItsRecordedSizeTheSectionArrangesWithNothing)
{
  QWidget* view = SectionView();
  view->resize(100, 50);
  uitest::Flush();
  Section()->OnSize(100, 50);
  EXPECT_EQ(Section()->GetArrangedDx(), 0);
  EXPECT_EQ(Section()->GetArrangedDy(), 0);
  Section()->OnSize(Section()->GetRecordedWidth() + 40, Section()->GetRecordedHeight() + 100);
  EXPECT_EQ(Section()->GetArrangedDx(), 40);
  EXPECT_EQ(Section()->GetArrangedDy(), 100);
}

TEST_F(LayersPanelApp, NewPageAsksForTheNameRefusesAnEmptyOneAndUndoes)
{
  const int64_t pages = Workspace()->GetDocument()->GetPageCount();
  // Message boxes are answered as they show; their texts are kept.
  std::vector<std::string> messages;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
      {
        messages.push_back(box->text().toStdString() + "/" + box->informativeText().toStdString());
        box->accept();
      }
  });
  answer.start();
  bool refused = false;
  WhenShown("CDVNS_VrimPageWindowController", [&] {
    auto* name = qobject_cast<QLineEdit*>(Tagged("ePgn"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), "Page 2");
    SavePicture(GetInnermostModalController()->GetRootView(), "page-window.png");
    name->setText("");
    // OK with no name: the message, and the window stays.
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
    refused = messages.size() == 1 && GetInnermostModalController() != nullptr;
    name = qobject_cast<QLineEdit*>(Tagged("ePgn"));
    name->setText("Back");
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  Workspace()->OnCommand(DV_FourCC("mPgn"));
  uitest::Flush();
  answer.stop();
  EXPECT_TRUE(refused);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], std::string(CDV_String(10000).GetBuffer()) + "/" + CDV_String(kVrimPageNameEmptyText).GetBuffer());
  ASSERT_EQ(Workspace()->GetDocument()->GetPageCount(), pages + 1);
  EXPECT_EQ(std::string(Page()->m_strName.GetBuffer()), "Back");
  Workspace()->OnUndo();
  EXPECT_EQ(Workspace()->GetDocument()->GetPageCount(), pages);
}

// Should Escape leave the window open, the test closes it after five seconds and fails, rather than
// waiting for it for ever. The guard belongs to the window open now: it goes when that window goes,
// and never touches a window of the same class that a later test opens.
void FailIfStillOpenAfterFiveSeconds(const char* windowClass)
{
  const std::string name = windowClass;
  CDVNS_WindowController* guarded = GetInnermostModalController();
  ASSERT_NE(guarded, nullptr);
  QPointer<QWidget> root = guarded->GetRootView();
  // Generous, for a machine busy with other tests: Escape closes the window at once.
  QTimer::singleShot(5000, root, [name, root] {
    CDVNS_WindowController* controller = GetInnermostModalController();
    if (root.isNull() || !root->isVisible() || controller == nullptr || controller->GetRootView() != root)
      return;
    ADD_FAILURE() << "Escape left " << name << " open";
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(root, uitest::TagOf("not!"))))
      cancel->click();
    else
      root->close();
  });
}

// Presses Escape as the user does: in the active window, at its widget with the focus. The window's
// Escape is a shortcut of the window, which only answers while the window is active; a machine
// busy with other tests can be slow to activate it.
void PressEscapeInModalWindow()
{
  QWidget* root = GetInnermostModalController()->GetRootView();
  root->activateWindow();
  (void)QTest::qWaitForWindowActive(root, 10000);
  QWidget* focused = root->focusWidget();
  QTest::keyClick(focused != nullptr ? focused : root, Qt::Key_Escape);
}

TEST_F(LayersPanelApp, EscapeCancelsTheLayerWindows)
{
  Workspace()->SetTool(21, 0);
  DragOnMat(1.0, 1.0, 3.0, 2.0);
  Workspace()->SetTool(0, 0);
  CDV_VrimObject* shape = Page()->GetRoot()->GetChild(0);
  Page()->GetSelection()->AddObject(shape, false, false);
  const std::string before = shape->m_strName.GetBuffer() ? shape->m_strName.GetBuffer() : "";
  bool shown = false;
  WhenShown(kVrimLayerPropertiesWindowClass, [&] {
    shown = true;
    auto* name = qobject_cast<QLineEdit*>(Tagged("eLpn"));
    ASSERT_NE(name, nullptr);
    name->setText("Changed");
    FailIfStillOpenAfterFiveSeconds(kVrimLayerPropertiesWindowClass);
    PressEscapeInModalWindow();
  });
  Workspace()->OnCommand(DV_FourCC("mLyp"));
  uitest::Flush();
  EXPECT_TRUE(shown);
  EXPECT_EQ(std::string(shape->m_strName.GetBuffer() ? shape->m_strName.GetBuffer() : ""), before);

  // Page window, too.
  shown = false;
  const int64_t pages = Workspace()->GetDocument()->GetPageCount();
  WhenShown("CDVNS_VrimPageWindowController", [&] {
    shown = true;
    FailIfStillOpenAfterFiveSeconds("CDVNS_VrimPageWindowController");
    PressEscapeInModalWindow();
  });
  Workspace()->OnCommand(DV_FourCC("mPgn"));
  uitest::Flush();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Workspace()->GetDocument()->GetPageCount(), pages);

  // And the project information window.
  shown = false;
  WhenShown(kVrimProjectInfoWindowClass, [&] {
    shown = true;
    FailIfStillOpenAfterFiveSeconds(kVrimProjectInfoWindowClass);
    PressEscapeInModalWindow();
  });
  Workspace()->OnCommand(DV_FourCC("mWNt"));
  uitest::Flush();
  EXPECT_TRUE(shown);
}


TEST_F(LayersPanelApp, LayerPropertiesOkWithoutAChangeMakesNoStepAndSeveralObjectsKeepWhatIsMixed)
{
  Workspace()->SetTool(21, 0);
  DragOnMat(1.0, 1.0, 3.0, 2.0);
  DragOnMat(4.0, 1.0, 6.0, 3.0);
  Workspace()->SetTool(0, 0);
  CDV_VrimObject* a = Page()->GetRoot()->GetChild(0);
  CDV_VrimObject* b = Page()->GetRoot()->GetChild(1);
  Page()->DeselectAll();
  Page()->GetSelection()->AddObject(a, false, false);
  const int64_t steps = Undo()->GetCount();
  WhenShown(kVrimLayerPropertiesWindowClass, [] { qobject_cast<QAbstractButton*>(Tagged("ok  "))->click(); });
  Workspace()->OnCommand(DV_FourCC("mLyp"));
  uitest::Flush();
  EXPECT_EQ(Undo()->GetCount(), steps);

  // Two objects, one of them locked: the lock box shows mixed; ticking show alone changes
  // nothing else, and hiding both is one step.
  Page()->GetSelection()->AddObject(b, false, false);
  ASSERT_EQ(Page()->GetSelection()->GetCount(), 2);
  b->SetLocked(true);
  Qt::CheckState lockState = Qt::Unchecked;
  std::string name;
  WhenShown(kVrimLayerPropertiesWindowClass, [&] {
    SavePicture(GetInnermostModalController()->GetRootView(), "layer-properties-two-objects.png");
    name = qobject_cast<QLineEdit*>(Tagged("eLpn"))->text().toStdString();
    lockState = qobject_cast<QCheckBox*>(Tagged("cLpl"))->checkState();
    qobject_cast<QCheckBox*>(Tagged("cLps"))->setChecked(false);
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  Workspace()->OnCommand(DV_FourCC("mLyp"));
  uitest::Flush();
  EXPECT_EQ(name, kVrimMixedLayerName);
  EXPECT_EQ(lockState, Qt::PartiallyChecked);
  EXPECT_FALSE(a->IsVisible());
  EXPECT_FALSE(b->IsVisible());
  EXPECT_FALSE(a->IsLocked());
  EXPECT_TRUE(b->IsLocked());
  EXPECT_EQ(Undo()->GetCount(), steps + 1);
  Workspace()->OnUndo();
  EXPECT_TRUE(a->IsVisible());
  EXPECT_TRUE(b->IsVisible());
}

TEST_F(LayersPanelApp, SendToPageNeverOffersTheCurrentPageAndKeepingACopyIsOneStep)
{
  CDV_VrimDocument* document = Workspace()->GetDocument();
  auto* second = new CDV_VrimPage(document);
  second->SetName("Second");
  document->AddPage(second);
  auto* third = new CDV_VrimPage(document);
  third->SetName("Third");
  document->AddPage(third);
  Workspace()->SelectPage(1);
  ASSERT_EQ(Page(), second);
  Workspace()->SetTool(21, 0);
  DragOnMat(1.0, 1.0, 3.0, 2.0);
  Workspace()->SetTool(0, 0);
  CDV_VrimObject* shape = Page()->GetRoot()->GetChild(0);
  Page()->DeselectAll();
  Page()->GetSelection()->AddObject(shape, false, false);
  const int64_t steps = Undo()->GetCount();
  std::vector<std::string> offered;
  WhenShown(kVrimSendLayerWindowClass, [&] {
    SavePicture(GetInnermostModalController()->GetRootView(), "send-to-page.png");
    auto* list = qobject_cast<QComboBox*>(Tagged("mSlp"));
    for (int i = 0; i < list->count(); ++i)
      offered.push_back(list->itemText(i).toStdString());
    list->setCurrentIndex(1);
    qobject_cast<QCheckBox*>(Tagged("cSlc"))->setChecked(true);
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  Workspace()->OnCommand(DV_FourCC("mLyv"));
  uitest::Flush();
  EXPECT_EQ(offered, (std::vector<std::string>{document->m_vecPages[0]->m_strName.GetBuffer(), "Third"}));
  EXPECT_EQ(second->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(third->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(Undo()->GetCount(), steps + 1);
  Workspace()->OnUndo();
  EXPECT_EQ(third->GetRoot()->GetChildCount(), 0);
  EXPECT_EQ(second->GetRoot()->GetChildCount(), 1);
}


TEST_F(LayersPanelApp, ThePopUpMenuFollowsTheSelectionAsItOpens)
{
  Workspace()->SetTool(21, 0);
  DragOnMat(1.0, 1.0, 3.0, 2.0);
  Workspace()->SetTool(0, 0);
  CDV_Menu& menu = Section()->GetLayersMenu();
  ASSERT_GT(menu.GetItemCount(), 0);
  Page()->DeselectAll();
  Section()->GetMenuButton().RunUpdateHandler();
  EXPECT_TRUE(menu.IsItemEnabled(DV_FourCC("mLyf"), false));
  EXPECT_FALSE(menu.IsItemEnabled(DV_FourCC("mLyd"), false));
  EXPECT_FALSE(menu.IsItemEnabled(DV_FourCC("mLyv"), false));
  Page()->GetSelection()->AddObject(Page()->GetRoot()->GetChild(0), false, false);
  Section()->GetMenuButton().RunUpdateHandler();
  EXPECT_TRUE(menu.IsItemEnabled(DV_FourCC("mLyd"), false));
  EXPECT_TRUE(menu.IsItemEnabled(DV_FourCC("mLyp"), false));
  EXPECT_FALSE(menu.IsItemEnabled(DV_FourCC("mLyv"), false));  // one page
  // The new-folder button of the section adds a folder as one undo step.
  const int64_t steps = Undo()->GetCount();
  auto* add = qobject_cast<QAbstractButton*>(FindWidgetByTag(SectionView(), DV_FourCC("bLfl")));
  ASSERT_NE(add, nullptr);
  add->click();
  uitest::Flush();
  EXPECT_EQ(Undo()->GetCount(), steps + 1);
  EXPECT_EQ(std::string(Page()->GetRoot()->GetChild(1)->m_strName.GetBuffer()), kVrimNewFolderName);
}

// The new-folder button puts the folder into the selected folder (or into the folder of the
// selected object), each as one undo step; with nothing selected it goes to the top.
TEST_F(LayersPanelApp, ANewFolderGoesIntoTheSelectedFolder)
{
  auto* add = qobject_cast<QAbstractButton*>(FindWidgetByTag(SectionView(), DV_FourCC("bLfl")));
  ASSERT_NE(add, nullptr);
  Page()->DeselectAll();
  add->click();
  uitest::Flush();
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* outer = Page()->GetRoot()->GetChild(0);
  ASSERT_EQ(outer->m_nKind, kVrimKindFolder);

  const int64_t steps = Undo()->GetCount();
  Page()->DeselectAll();
  Page()->GetSelection()->AddObject(outer, false, false);
  add->click();
  uitest::Flush();
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  ASSERT_EQ(outer->GetChildCount(), 1);
  CDV_VrimObject* inner = outer->GetChild(0);
  EXPECT_EQ(inner->m_nKind, kVrimKindFolder);
  EXPECT_EQ(Undo()->GetCount(), steps + 1);

  // A shape in the inner folder selected: the next folder goes beside it, into that folder.
  CDV_VrimObject* shape = vrimtest::NewRectShape(96, 96, 96, 96);
  ASSERT_TRUE(inner->AddChild(shape));
  Page()->DeselectAll();
  Page()->GetSelection()->AddObject(shape, false, false);
  add->click();
  uitest::Flush();
  ASSERT_EQ(inner->GetChildCount(), 2);
  EXPECT_EQ(inner->GetChild(1)->m_nKind, kVrimKindFolder);
  EXPECT_EQ(outer->GetChildCount(), 1);
  Undo()->Undo();
  EXPECT_EQ(inner->GetChildCount(), 1);
}

TEST_F(LayersPanelApp, AnItemChosenInThePopUpMenuRunsItsCommand)
{
  // The menu the button shows: Hide All Layers hides the page's objects, Show All Layers shows
  // them again.
  Workspace()->SetTool(21, 0);
  DragOnMat(1.0, 1.0, 3.0, 2.0);
  Workspace()->SetTool(0, 0);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* shape = Page()->GetRoot()->GetChild(0);
  auto* button = qobject_cast<QToolButton*>(FindWidgetByTag(SectionView(), DV_FourCC("bMnu")));
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->menu(), nullptr);
  auto choose = [&](const char* code) {
    emit button->menu()->aboutToShow();
    for (QAction* item : button->menu()->actions())
      if (!item->isSeparator() && ObjectTag(item) == uitest::TagOf(code))
        item->trigger();
    uitest::Flush();
  };
  choose("mLhd");
  EXPECT_FALSE(shape->IsVisible());
  choose("mLsw");
  EXPECT_TRUE(shape->IsVisible());
}

// ---------------------------------------------------------------------------------------------
// Project information

class ProjectInfoApp : public LayersPanelApp
{
protected:
  static CDV_VrimProjectInfoDialog* Shown()
  {
    CDVNS_WindowController* controller = GetInnermostModalController();
    return controller ? dynamic_cast<CDV_VrimProjectInfoDialog*>(controller->m_pCPPDlg) : nullptr;
  }
  // A one-inch square of that fill colour (0x00BBGGRR) on the page.
  static void AddSquare(CDV_VrimPage* page, double left, uint32_t fill)
  {
    auto* shape = new CDV_VrimObjectShape();
    const double k = GetUnitsPerInch();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, 1 * k, (left + 1) * k, 2 * k});
    shape->RecomputeBoundsFromPaths();
    CDV_Color color;
    color.SetFromRgbValue(fill);
    shape->SetFillColor(color);
    shape->SetFillType(1);
    page->AddObject(shape, 0, nullptr);
  }
};

TEST_F(ProjectInfoApp, CountsOfAPageAndOfAllPagesAndTheNotesOnlyOnOk)
{
  CDV_VrimDocument* document = Workspace()->GetDocument();
  document->AddPage(new CDV_VrimPage(document));
  document->AddPage(new CDV_VrimPage(document));
  AddSquare(document->m_vecPages[0], 1, 0x0000FF);
  AddSquare(document->m_vecPages[1], 1, 0x0000FF);
  AddSquare(document->m_vecPages[1], 3, 0x0000FF);
  AddSquare(document->m_vecPages[2], 1, 0x00FF00);
  Workspace()->SelectPage(1);
  ASSERT_EQ(Page(), document->m_vecPages[1]);
  document->m_publishInfo.m_strTitle = CDV_String("Before");

  std::vector<std::string> tabs, page2, all;
  int64_t selected = -1, runsBefore = 0, runsAfter = 0;
  WhenShown(kVrimProjectInfoWindowClass, [&] {
    CDV_VrimProjectInfoDialog* dialog = Shown();
    auto* tabWidget = qobject_cast<QTabWidget*>(Tagged("tbPr"));
    if (dialog == nullptr || tabWidget == nullptr)
    {
      ADD_FAILURE() << "no project information window";
      GetInnermostModalController()->m_pCPPDlg->OnCommand(kDV_EndCancel, nullptr);
      return;
    }
    for (int i = 0; i < tabWidget->count(); ++i)
      tabs.push_back(tabWidget->tabText(i).toStdString());
    CDV_VrimProjectInfoPane_Colors& colors = dialog->GetColors();
    selected = colors.m_comboPages.GetCurSel();
    for (int64_t row = 0; row < colors.m_list.GetItemCount(); ++row)
      page2.push_back(colors.m_list.GetItemText(row, 0) + " " + colors.m_list.GetItemText(row, 1));
    colors.m_comboPages.SetCurSel(0);
    colors.OnCommand(DV_FourCC("mPag"), nullptr);
    for (int64_t row = 0; row < colors.m_list.GetItemCount(); ++row)
      all.push_back(colors.m_list.GetItemText(row, 0) + " " + colors.m_list.GetItemText(row, 1));
    // Page 2 again: its counts come from the cache.
    runsBefore = colors.GetCountRuns();
    colors.m_comboPages.SetCurSel(2);
    colors.OnCommand(DV_FourCC("mPag"), nullptr);
    runsAfter = colors.GetCountRuns();
    SavePicture(GetInnermostModalController()->GetRootView(), "project-information.png");
    tabWidget->setCurrentIndex(1);
    SavePicture(GetInnermostModalController()->GetRootView(), "project-information-colours.png");
    // A title typed and the window cancelled: nothing reaches the document.
    dialog->GetNotes().m_editTitle.SetTextString(CDV_String("Typed"), false);
    qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
  });
  Workspace()->OnCommand(DV_FourCC("mWNt"));
  uitest::Flush();
  EXPECT_EQ(tabs, (std::vector<std::string>{"Notes", "Colors", "Fonts", "Rhinestones"}));
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(page2, (std::vector<std::string>{"FF 00 00 2"}));
  EXPECT_EQ(all, (std::vector<std::string>{"FF 00 00 3", "00 FF 00 1"}));
  EXPECT_EQ(runsAfter, runsBefore);
  EXPECT_EQ(std::string(document->m_publishInfo.m_strTitle.GetBuffer()), "Before");

  // Cleared notes, OK: the document has no notes any more.
  WhenShown(kVrimProjectInfoWindowClass, [&] {
    qobject_cast<QLineEdit*>(Tagged("eTit"))->setText("");
    qobject_cast<QAbstractButton*>(Tagged("ok  "))->click();
  });
  Workspace()->OnCommand(DV_FourCC("mWNt"));
  uitest::Flush();
  EXPECT_FALSE(HasProjectNotes(document));
}

}  // namespace
}  // namespace layers_panel_app_test
