// The main window's bars in the running program: the quick bar's buttons reach the workspace's
// commands, the status bar's zoom box and stepper zoom the mat within its range, the project bar
// switches, closes and starts projects, the page bar selects, adds and drags pages, and the pages
// menu button lists the pages.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <string>
#include <thread>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "support/TestSupport.h"
#include "ui/CDV_VrimMenuButton.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimBarViews.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimControlPageBar.h"
#include "workspace/CDV_VrimQuickbarUI.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace workspace_bars_test {

namespace {

// A workspace that counts the commands the bars send instead of opening their windows.
class CountingWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  void OnOpen() override { ++opens; }
  void OnNewProject() override { ++newProjects; }
  void OnCloseProject() override
  {
    closedIndex = CurrentProjectIndex();
    ++closes;
  }
  void OnNewPage() override
  {
    ++newPages;
    CDV_VrimWorkspaceDialog5::AddDefaultPage();
  }
  void OnDeletePage() override { ++deletes; }
  void OnPageProperties() override { ++edits; }

  int64_t CurrentProjectIndex() const
  {
    const CDV_VrimDataList* list = GetDataList();
    for (size_t i = 0; list != nullptr && i < list->m_vecDocuments.size(); ++i)
      if (list->m_vecDocuments[i] == list->GetCurrentDocument())
        return static_cast<int64_t>(i);
    return -1;
  }

  int opens = 0;
  int newProjects = 0;
  int closes = 0;
  int64_t closedIndex = -2;
  int newPages = 0;
  int deletes = 0;
  int edits = 0;
};

// A page bar whose tab edges a test sets.
class EdgeBar : public CDV_VrimControlPageBar
{
public:
  EdgeBar() : CDV_VrimControlPageBar(nullptr) {}
  void SetEdges(std::vector<int64_t> edges) { m_vTabEdges = std::move(edges); }
};

void Press(QWidget* view, int x, int y, bool twice = false)
{
  const QPointF local(x, y);
  QMouseEvent press(twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, local, view->mapToGlobal(local),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &press);
}

void Drag(QWidget* view, int x, int y)
{
  const QPointF local(x, y);
  QMouseEvent move(QEvent::MouseMove, local, view->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &move);
}

void Release(QWidget* view, int x, int y)
{
  const QPointF local(x, y);
  QMouseEvent release(QEvent::MouseButtonRelease, local, view->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(view, &release);
}

// The grey level of a picture's pixel (its red byte).
int GreyAt(CDV_DrawContext& picture, int64_t x, int64_t y)
{
  DV_SURFACEPIXELS pixels;
  if (!picture.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return -1;
  const uint8_t* pixel = pixels.data + y * pixels.stride + x * 4;
  return pixel[2];
}

class WorkspaceBarsTest : public apptest::LaunchFixture
{
protected:
  void Start()
  {
    CDVNS_VrimWorkspaceViewController::SetWorkspaceFactory([] { return new CountingWorkspace; });
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    uitest::Flush();
    ASSERT_NE(Workspace(), nullptr);
  }
  CountingWorkspace* Workspace()
  {
    return dynamic_cast<CountingWorkspace*>(m_delegate->GetViewController()->GetWorkspaceDialog());
  }
  QWidget* View(const char* letters) { return m_delegate->GetViewController()->GetNativeControl(uitest::TagOf(letters)); }
  // A new untitled project with pages named as given; it becomes the current one.
  CDV_VrimDocument* AddProject(int pages)
  {
    CDV_VrimDataList* list = Workspace()->GetDataList();
    auto* document = new CDV_VrimDocument(list);
    for (int i = 0; i < pages; ++i)
      document->AddPage(new CDV_VrimPage(document));
    list->AddDocument(document, kVrimAddDocumentUntitled);
    Workspace()->Refresh(1);
    uitest::Flush();
    return document;
  }
  std::vector<std::string> PageNames()
  {
    std::vector<std::string> names;
    for (CDV_VrimPage* page : Workspace()->GetDocument()->m_vecPages)
      names.emplace_back(page->m_strName.GetBuffer());
    return names;
  }
};

}  // namespace

TEST(PageBarBase, FindInsertionPointTakesTheNearestGap)
{
  EdgeBar bar;
  int64_t index = -1, edge = -1;
  EXPECT_FALSE(bar.FindInsertionPoint(50, index, edge));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(edge, 0);
  bar.SetEdges({100, 180, 300});
  struct Case
  {
    int64_t x, index, edge;
    bool inside;
  };
  const Case cases[] = {{130, 1, 100, true}, {150, 2, 180, true}, {20, 0, 0, true},  {99, 1, 100, true},
                        {320, 3, 300, false}, {300, 3, 300, false}, {299, 3, 300, true}, {179, 2, 180, true}};
  for (const Case& c : cases)
  {
    EXPECT_EQ(bar.FindInsertionPoint(c.x, index, edge), c.inside) << c.x;
    EXPECT_EQ(index, c.index) << c.x;
    EXPECT_EQ(edge, c.edge) << c.x;
  }
}

TEST(PageBarBase, WrappingWithoutAViewMakesOnePixelPictures)
{
  EdgeBar bar;
  bar.WrapNative(nullptr);
  EXPECT_EQ(bar.GetPicture().GetWidth(), 1);
  EXPECT_EQ(bar.GetPicture().GetHeight(), 1);
  EXPECT_EQ(bar.GetDragPicture().GetWidth(), 1);
}

// An icon keeps its proportions on a button wider than 50 and fills a narrower one; a disabled
// button ignores the pointer.
TEST(QuickbarButtonView, IconPlacementAndHover)
{
  CDVNS_VrimQuickbarNSButton wide;
  ASSERT_TRUE(wide.SetIcon("tb_new.icns"));
  EXPECT_FALSE(wide.SetIcon("no_such_picture.icns"));
  EXPECT_FALSE(wide.HasIcon());
  ASSERT_TRUE(wide.SetIcon("tb_new.icns"));
  wide.resize(60, 40);
  EXPECT_EQ(wide.IconRect(), QRectF(0, -10, 60, 60));
  wide.resize(50, 40);
  EXPECT_EQ(wide.IconRect(), QRectF(0, 0, 50, 40));
  wide.setEnabled(false);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&wide, &enter);
  EXPECT_FALSE(wide.IsMouseOver());
  wide.setEnabled(true);
  QApplication::sendEvent(&wide, &enter);
  EXPECT_TRUE(wide.IsMouseOver());
}

TEST(StatusBarZoom, TypedSteppedAndChosenZoomsKeepToTheMatRange)
{
  struct Typed
  {
    const char* text;
    bool taken;
    double zoom;
  };
  const Typed typed[] = {{"abc", false, 0.0}, {"0", false, 0.0},  {"", false, 0.0},    {"-50", false, 0.0},
                         {"50", true, 0.5},   {"5", true, 0.1},   {"150%", true, 1.5}, {" 75 %", true, 0.75}};
  for (const Typed& t : typed)
  {
    double zoom = 0.0;
    EXPECT_EQ(CDV_VrimStatusBarUI::TypedZoom(t.text, zoom), t.taken) << t.text;
    if (t.taken)
      EXPECT_DOUBLE_EQ(zoom, t.zoom) << t.text;
  }
  // 100 % and more lands just inside the range the document takes, never refused.
  double zoom = 0.0;
  ASSERT_TRUE(CDV_VrimStatusBarUI::TypedZoom("10000", zoom));
  EXPECT_EQ(zoom, ClampMatZoom(100.0));
  EXPECT_LT(zoom, 100.0);
  EXPECT_GT(zoom, 99.99);
  EXPECT_DOUBLE_EQ(CDV_VrimStatusBarUI::SteppedZoom(0.1, -1), 0.1);
  EXPECT_DOUBLE_EQ(CDV_VrimStatusBarUI::SteppedZoom(1.0, 1), 1.1);
  EXPECT_DOUBLE_EQ(CDV_VrimStatusBarUI::SteppedZoom(1.0, 0), 1.0);
  EXPECT_EQ(CDV_VrimStatusBarUI::SteppedZoom(99.95, 1), ClampMatZoom(100.0));
  const double items[] = {0.0, 5.0, 4.0, 3.0, 2.0, 1.5, 1.0, 0.75, 0.5, 0.25, 1.0};
  for (int i = 0; i < 11; ++i)
    EXPECT_DOUBLE_EQ(CDV_VrimStatusBarUI::ZoomOfItem(i), items[i]) << i;
  EXPECT_STREQ(CDV_VrimStatusBarUI::ZoomText(0.755).GetBuffer(), "75%");
}

TEST_F(WorkspaceBarsTest, TheQuickBarSendsItsCodesAndKeepsNewAndOpenOn)
{
  Start();
  CDV_VrimQuickbarUI* bar = Workspace()->GetQuickbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Workspace()->GetBarWindow(EDV_WorkspaceBar::Quickbar), bar);
  // The 13 buttons with a code have their views, inside the window's quick-bar place.
  QWidget* place = View("uQkb");
  ASSERT_NE(place, nullptr);
  int attached = 0;
  for (int i = 0; i < CDV_VrimQuickbarUI::kButtonCount; ++i)
  {
    const int64_t code = CDV_VrimQuickbarUI::ButtonCode(i);
    CDV_VrimQuickbarButton* button = bar->GetButton(i);
    if (code == 0)
    {
      EXPECT_EQ(button->GetNativePeer(), nullptr) << i;
      continue;
    }
    QWidget* view = FindWidgetByTag(place, code);
    ASSERT_NE(view, nullptr) << i;
    EXPECT_EQ(ControlOfView(view), button) << i;
    auto* native = qobject_cast<CDVNS_VrimQuickbarNSButton*>(view);
    ASSERT_NE(native, nullptr) << i;
    EXPECT_TRUE(native->HasIcon()) << uitest::LettersOf(code);
    ++attached;
  }
  EXPECT_EQ(attached, 13);
  // Pictures for while a button is off: only cut, copy, paste, undo and redo.
  std::vector<std::string> withDisabled;
  for (int i = 0; i < CDV_VrimQuickbarUI::kButtonCount; ++i)
    if (!bar->GetButton(i)->GetDisabledImageName().empty())
      withDisabled.push_back(uitest::LettersOf(CDV_VrimQuickbarUI::ButtonCode(i)));
  EXPECT_EQ(withDisabled, (std::vector<std::string>{"cut ", "copy", "past", "undV", "redV"}));
  // A click on "open" runs the workspace's open.
  QWidget* open = FindWidgetByTag(place, uitest::TagOf("open"));
  QTest::mouseClick(open, Qt::LeftButton);
  uitest::Flush();
  EXPECT_EQ(Workspace()->opens, 1);
  // Off: everything but "new " and "open".
  bar->EnableButtons(false);
  for (int i = 0; i < CDV_VrimQuickbarUI::kButtonCount; ++i)
  {
    const int64_t code = CDV_VrimQuickbarUI::ButtonCode(i);
    if (code == 0)
      continue;
    const bool stays = code == uitest::TagOf("new ") || code == uitest::TagOf("open");
    EXPECT_EQ(FindWidgetByTag(place, code)->isEnabled(), stays) << uitest::LettersOf(code);
  }
  bar->EnableButtons(true);
  EXPECT_TRUE(FindWidgetByTag(place, uitest::TagOf("zUvo"))->isEnabled());
  // The design library's button is on with the library window the program registered, as its
  // menu item is; without a window it stays off whatever asks for it.
  EXPECT_TRUE(FindWidgetByTag(place, uitest::TagOf("mWns"))->isEnabled());
  CDV_VrimWorkspaceLibraryWindow* library = Workspace()->GetLibraryWindow();
  ASSERT_NE(library, nullptr);
  Workspace()->SetLibraryWindow(nullptr);
  EXPECT_FALSE(FindWidgetByTag(place, uitest::TagOf("mWns"))->isEnabled());
  Workspace()->EnableQuickBarButton(uitest::TagOf("mWns"), true);
  EXPECT_FALSE(FindWidgetByTag(place, uitest::TagOf("mWns"))->isEnabled());
  Workspace()->SetLibraryWindow(library);
  EXPECT_TRUE(FindWidgetByTag(place, uitest::TagOf("mWns"))->isEnabled());
  // The workspace's hook reaches one button.
  Workspace()->EnableQuickBarButton(uitest::TagOf("past"), false);
  EXPECT_FALSE(FindWidgetByTag(place, uitest::TagOf("past"))->isEnabled());
  EXPECT_TRUE(FindWidgetByTag(place, uitest::TagOf("copy"))->isEnabled());
}

TEST_F(WorkspaceBarsTest, TheStatusBarZoomsTheMat)
{
  Start();
  AddProject(1);
  CDV_VrimStatusBarUI* status = Workspace()->GetStatusBar();
  ASSERT_NE(status, nullptr);
  QWidget* place = View("uStb");
  ASSERT_NE(FindWidgetByTag(place, uitest::TagOf("mZmm")), nullptr);
  ASSERT_NE(FindWidgetByTag(place, uitest::TagOf("stZm")), nullptr);
  EXPECT_EQ(status->GetZoomBox().GetItemCount(), CDV_VrimStatusBarUI::kZoomItemCount);
  CDV_VrimDocument* document = Workspace()->GetDocument();
  struct Case
  {
    const char* text;
    double zoom;  // the zoom afterwards
  };
  document->SetZoom(1.0);
  const Case cases[] = {{"abc", 1.0}, {"0", 1.0}, {"50", 0.5}, {"5", 0.1}, {"150%", 1.5}};
  for (const Case& c : cases)
  {
    status->GetZoomBox().SetText(c.text);
    status->OnEndEditing(nullptr, status->GetZoomBox().GetNativePeer());
    EXPECT_DOUBLE_EQ(document->m_dZoom, c.zoom) << c.text;
  }
  CDV_String shown;
  status->GetZoomBox().GetText(shown);
  EXPECT_STREQ(shown.GetBuffer(), "150%");
  // 10000 % and beyond: just inside the document's range, never refused.
  status->ZoomToTypedText("10000");
  EXPECT_EQ(document->m_dZoom, ClampMatZoom(100.0));
  status->GetZoomBox().GetText(shown);
  EXPECT_STREQ(shown.GetBuffer(), "9999%");
  status->ZoomToTypedText("100");
  EXPECT_DOUBLE_EQ(document->m_dZoom, 1.0);
  // The stepper at 0.1 going down stays there.
  status->ZoomToTypedText("10");
  status->OnStepper(uitest::TagOf("stZm"), -1);
  EXPECT_DOUBLE_EQ(document->m_dZoom, 0.1);
  status->OnStepper(uitest::TagOf("stZm"), 1);
  EXPECT_DOUBLE_EQ(document->m_dZoom, 0.2);
  // The first item fits the mat.
  status->GetZoomBox().SelectItem(0);
  status->OnCommand(uitest::TagOf("mZmm"), nullptr);
  EXPECT_DOUBLE_EQ(document->m_dZoom, ClampMatZoom(Workspace()->GetMatView()->GetFitZoom(1.0)));
  status->GetZoomBox().SelectItem(8);
  status->OnCommand(uitest::TagOf("mZmm"), nullptr);
  EXPECT_DOUBLE_EQ(document->m_dZoom, 0.5);
}

// Status texts: user text only ever goes in as an argument, and a localised format is used only
// when its conversions read the arguments given.
TEST_F(WorkspaceBarsTest, TheStatusTextsTakeUserTextOnlyAsArguments)
{
  Start();
  CDV_VrimStatusBarUI* status = Workspace()->GetStatusBar();
  ASSERT_NE(status, nullptr);
  QLabel* first = qobject_cast<QLabel*>(FindWidgetByTag(View("uStb"), uitest::TagOf("sSt1")));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(status->FormatTextId(0, 3150, "s", "50%n %s"));
  EXPECT_STREQ(status->GetText(0).GetBuffer(), "Delete the page \"50%n %s\"?");
  EXPECT_EQ(first->text().toStdString(), "Delete the page \"50%n %s\"?");
  // Arguments of other kinds than the format reads: refused, nothing changes.
  EXPECT_FALSE(status->FormatTextId(0, 3150, "i", 5));
  EXPECT_FALSE(status->FormatTextId(0, 3150, "ss", "a", "b"));
  EXPECT_FALSE(status->FormatTextId(0, 1449, "ii", 1, 2));
  EXPECT_TRUE(status->FormatTextId(0, 1449, "ll", int64_t(2), int64_t(7)));
  EXPECT_STREQ(status->GetText(0).GetBuffer(), "Job 2 of 7");
  status->FormatText(1, "%d of %s", 3, "a%sb");
  EXPECT_STREQ(status->GetText(1).GetBuffer(), "3 of a%sb");
  // Index 3 addresses field 2; other indices nothing.
  status->SetTextAt(3, "third");
  EXPECT_STREQ(status->GetText(2).GetBuffer(), "third");
  status->SetText(4, "none");
  status->SetText(-1, "none");
  EXPECT_STREQ(status->GetText(4).GetBuffer(), "");
  first->setText("changed");
  status->RefreshText(0);
  EXPECT_EQ(first->text().toStdString(), "Job 2 of 7");
}

// The selection's status text in the second field: its name or count and its size in the
// document's unit; nothing for no selection.
// The live transforms on the mat write into the status bar: the position and size into the
// first field, the rotation into the second; a formatted text arrives whole however long.
TEST_F(WorkspaceBarsTest, LiveTransformsOnTheMatShowInTheStatusBar)
{
  Start();
  AddProject(1);
  CDV_VrimStatusBarUI* status = Workspace()->GetStatusBar();
  ASSERT_NE(status, nullptr);
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  CDV_VrimObject* wide = vrimtest::NewRectShape(0, 0, 192, 96);  // 2 x 1 inches
  page->GetRoot()->AddChild(wide);
  page->GetSelection()->AddObject(wide, false, true);
  CDV_VrimControlMatUI* mat = Workspace()->GetMatView();
  const double snap = ApplicationSettings().GetDouble("snapto");
  ApplicationSettings().SetDouble("snapto", 0.0);
  mat->BeginDrag();
  mat->DragMoveSelection(3, 1.0, 2.0);
  ApplicationSettings().SetDouble("snapto", snap);
  EXPECT_STREQ(status->GetText(0).GetBuffer(), "1.00,2.00 (2.00 x 1.00)");
  const double a = 29.9 * M_PI / 180;
  mat->DragRotateSelection(0, std::cos(a) * 100, -std::sin(a) * 100);
  EXPECT_STREQ(status->GetText(1).GetBuffer(), "Rotate (330.10)");
  EXPECT_EQ(std::string(status->GetText(0).GetBuffer()).find("Rotate"), std::string::npos);
  mat->EndDrag();
  const std::string tail(700, 'x');
  Workspace()->ShowStatusTextFormatted("%s and %d", tail.c_str(), 5);
  EXPECT_EQ(std::string(status->GetText(1).GetBuffer()), tail + " and 5");
  Workspace()->ShowStatusText("plain");
  EXPECT_STREQ(status->GetText(0).GetBuffer(), "plain");
}

TEST_F(WorkspaceBarsTest, TheStatusBarTellsWhatIsSelected)
{
  Start();
  AddProject(1);
  CDV_VrimStatusBarUI* status = Workspace()->GetStatusBar();
  ASSERT_NE(status, nullptr);
  QLabel* second = qobject_cast<QLabel*>(FindWidgetByTag(View("uStb"), uitest::TagOf("sSt2")));
  ASSERT_NE(second, nullptr);
  CDV_VrimDocument* document = Workspace()->GetDocument();
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  CDV_VrimObject* wide = vrimtest::NewRectShape(0, 0, 192, 96);  // 2 x 1 inches
  wide->SetName("Banner %s");
  CDV_VrimObject* square = vrimtest::NewRectShape(288, 0, 96, 96);  // 1 inch, 3 inches on
  page->GetRoot()->AddChild(wide);
  page->GetRoot()->AddChild(square);
  struct Case
  {
    int selected;  // how many of the two, in order
    int32_t units;
    const char* text;
  };
  const Case cases[] = {
      {0, kVrimUnitsInches, ""},
      {1, kVrimUnitsInches, "Banner %s: 2.00 x 1.00 in"},
      {1, kVrimUnitsMillimetres, "Banner %s: 50.80 x 25.40 mm"},
      {2, kVrimUnitsInches, "2 objects: 4.00 x 1.00 in"},
      {2, kVrimUnitsCentimetres, "2 objects: 10.16 x 2.54 cm"},
  };
  CDV_VrimSelection* selection = page->GetSelection();
  for (const Case& c : cases)
  {
    selection->DeselectAll();
    for (int i = 0; i < c.selected; ++i)
      selection->AddObject(page->GetRoot()->GetChild(i), false, true);
    document->m_nMatUnits = c.units;
    Workspace()->ShowSelectionStatus(selection);
    EXPECT_STREQ(status->GetText(kVrimSelectionStatusField).GetBuffer(), c.text) << c.selected << " " << c.units;
    EXPECT_EQ(second->text().toStdString(), c.text);
  }
  // Without a name, one object says so.
  square->SetName("");
  selection->DeselectAll();
  selection->AddObject(square, false, true);
  EXPECT_EQ(FormatSelectionStatus(selection, kVrimUnitsInches), "1 object: 1.00 x 1.00 in");
  EXPECT_EQ(FormatSelectionStatus(nullptr, kVrimUnitsInches), "");
  // A change of the selection brings the status along.
  document->m_nMatUnits = kVrimUnitsInches;
  Workspace()->OnSelectionChanged(selection, 0);
  EXPECT_STREQ(status->GetText(kVrimSelectionStatusField).GetBuffer(), "1 object: 1.00 x 1.00 in");
  selection->DeselectAll();
  Workspace()->OnSelectionChanged(selection, 0);
  EXPECT_STREQ(status->GetText(kVrimSelectionStatusField).GetBuffer(), "");
}

TEST_F(WorkspaceBarsTest, TheProjectBarSwitchesClosesAndStartsProjects)
{
  Start();
  CDV_VrimControlProjectBar* bar = Workspace()->GetProjectBar();
  ASSERT_NE(bar, nullptr);
  QWidget* view = View("uPjb");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ControlOfView(view), bar);
  // No project: only the new-project button at x = 0.
  bar->Render();
  EXPECT_TRUE(bar->GetTabEdges().empty());
  const int64_t addWidth = bar->GetAddWidth();
  EXPECT_GT(addWidth, 28);
  Press(view, static_cast<int>(addWidth) + 1, 10);
  Release(view, static_cast<int>(addWidth) + 1, 10);
  EXPECT_EQ(Workspace()->newProjects, 0);
  Press(view, static_cast<int>(addWidth) - 1, 10);
  Release(view, static_cast<int>(addWidth) - 1, 10);
  EXPECT_EQ(Workspace()->newProjects, 1);
  // Two projects: the second is current; a click on the first's close mark makes it current
  // and then closes it.
  AddProject(1);
  AddProject(1);
  bar->Render();
  ASSERT_EQ(bar->GetTabEdges().size(), 2u);
  EXPECT_EQ(Workspace()->CurrentProjectIndex(), 1);
  const int64_t first = bar->GetTabEdges()[0];
  Press(view, static_cast<int>(first) - 30, 10);
  EXPECT_EQ(Workspace()->CurrentProjectIndex(), 0);
  EXPECT_EQ(Workspace()->closes, 0);
  Press(view, static_cast<int>(first) - 5, 10);
  EXPECT_EQ(Workspace()->closes, 1);
  EXPECT_EQ(Workspace()->closedIndex, 0);
  // A tab lying under the bar's rightmost 50 pixels is still reachable.
  view->resize(static_cast<int>(bar->GetTabEdges()[1]) + 20, view->height());
  uitest::Flush();
  bar->Render();
  Press(view, static_cast<int>(bar->GetTabEdges()[1]) - 30, 10);
  EXPECT_EQ(Workspace()->CurrentProjectIndex(), 1);
}

TEST_F(WorkspaceBarsTest, ThePageBarSelectsAddsAndDragsPages)
{
  Start();
  AddProject(3);
  CDV_VrimControlPageBar* bar = Workspace()->GetPageBar();
  ASSERT_NE(bar, nullptr);
  QWidget* view = View("uPgb");
  ASSERT_EQ(ControlOfView(view), bar);
  bar->Render();
  ASSERT_EQ(bar->GetTabEdges().size(), 3u);
  const std::vector<std::string> start = PageNames();
  const std::vector<int64_t> edges = bar->GetTabEdges();
  // A press and release on the second tab's body selects it and moves nothing.
  Press(view, static_cast<int>(edges[0]) + 5, 12);
  Release(view, static_cast<int>(edges[0]) + 5, 12);
  EXPECT_EQ(Workspace()->GetCurrentPage(), Workspace()->GetDocument()->m_vecPages[1]);
  EXPECT_EQ(PageNames(), start);
  // 1 pixel in x and y starts no drag; 2 in x do.
  Press(view, 5, 12);
  Drag(view, 6, 13);
  EXPECT_FALSE(bar->IsDragging());
  EXPECT_EQ(bar->GetDisplayMode(), 0);
  Drag(view, 7, 12);
  EXPECT_TRUE(bar->IsDragging());
  EXPECT_EQ(bar->GetDisplayMode(), 1);
  // Dropped on the right half of the last tab: the first page goes to the end.
  Drag(view, static_cast<int>(edges[2]) - 3, 12);
  EXPECT_EQ(bar->GetDropIndex(), 3);
  Release(view, static_cast<int>(edges[2]) - 3, 12);
  EXPECT_FALSE(bar->IsDragging());
  EXPECT_EQ(bar->GetDisplayMode(), 0);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{start[1], start[2], start[0]}));
  // A press on a close mark asks to delete the page and never arms a drag.
  bar->Render();
  Press(view, static_cast<int>(bar->GetTabEdges()[1]) - 4, 12);
  EXPECT_EQ(Workspace()->deletes, 1);
  EXPECT_FALSE(bar->IsArmed());
  Release(view, static_cast<int>(bar->GetTabEdges()[1]) - 4, 12);
  // A double click on a tab opens its page's properties.
  Press(view, 5, 12, true);
  EXPECT_EQ(Workspace()->edits, 1);
  EXPECT_EQ(Workspace()->GetCurrentPage(), Workspace()->GetDocument()->m_vecPages[0]);
  // The add button after the last tab adds a page.
  bar->Render();
  const int64_t last = bar->GetTabEdges().back();
  Press(view, static_cast<int>(last) + 10, 12);
  Release(view, static_cast<int>(last) + 10, 12);
  EXPECT_EQ(Workspace()->newPages, 1);
  EXPECT_EQ(Workspace()->GetDocument()->GetPageCount(), 4);
  bar->Render();
  EXPECT_EQ(bar->GetTabEdges().size(), 4u);
}

// The page bar painted while a job's worker takes a page away (as the Undo of a new page does)
// shows what it drew before the job and reads no page; after the job it shows the pages left.
TEST_F(WorkspaceBarsTest, ThePageBarPaintedDuringAJobShowsItsLastPictureUntilTheJobEnds)
{
  Start();
  CDV_VrimDocument* document = AddProject(3);
  CDV_VrimControlPageBar* bar = Workspace()->GetPageBar();
  ASSERT_NE(bar, nullptr);
  QWidget* view = View("uPgb");
  view->repaint();
  ASSERT_EQ(bar->GetTabEdges().size(), 3u);
  const std::vector<int64_t> before = bar->GetTabEdges();
  // Each side waits for the other at most five seconds: the worker takes the page, the main
  // thread (in the job's wait) paints the bar, then the worker ends.
  std::atomic<bool> taken{false}, painted{false};
  const auto waitFor = [](const std::atomic<bool>& flag) {
    for (int i = 0; i < 5000 && !flag; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  std::vector<int64_t> during;
  QTimer::singleShot(0, view, [&] {
    waitFor(taken);
    view->repaint();
    during = bar->GetTabEdges();
    painted = true;
  });
  // False: the job was not cancelled.
  EXPECT_FALSE(Workspace()->RunEditJob("Take a page",
                                       [&] {
                                         document->DeletePageAt(2);
                                         taken = true;
                                         waitFor(painted);
                                       },
                                       {}));
  ASSERT_TRUE(painted);
  EXPECT_EQ(during, before);
  uitest::Flush();
  EXPECT_EQ(bar->GetTabEdges().size(), 2u);
}

TEST_F(WorkspaceBarsTest, TheMenuButtonsCommandPopsUpThePagesMenuAndRunsTheChosenItem)
{
  // "bPgm" adds no page: it pops the pages menu up under the button (New Page, Delete Page, a
  // separator and the pages), and the chosen item runs as a command of the window.
  Start();
  AddProject(3);
  QWidget* button = View("bPgm");
  ASSERT_NE(button, nullptr);
  std::vector<int64_t> tags;
  bool under = false;
  QTimer::singleShot(0, [&] {
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    // Under the button at its left edge (moved up as far as the screen's bottom asks).
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    const QRect frame = popup->geometry();
    under = frame.left() == corner.x() &&
            (frame.top() == corner.y() || frame.bottom() == button->screen()->geometry().bottom());
    for (QAction* item : popup->actions())
      tags.push_back(item->isSeparator() ? -1 : ObjectTag(item));
    popup->actions().value(5)->trigger();
    popup->close();
  });
  EXPECT_TRUE(Workspace()->OnCommand(uitest::TagOf("bPgm")));
  uitest::Flush();
  EXPECT_EQ(tags, (std::vector<int64_t>{uitest::TagOf("mPgn"), uitest::TagOf("mPgd"), -1, 6500, 6501, 6502}));
  EXPECT_TRUE(under);
  EXPECT_EQ(Workspace()->newPages, 0);
  EXPECT_EQ(Workspace()->GetDocument()->GetPageCount(), 3);
  EXPECT_EQ(Workspace()->GetCurrentPage(), Workspace()->GetDocument()->m_vecPages[2]);

  // Its New Page item adds a page.
  QTimer::singleShot(0, [] {
    if (QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
    {
      popup->actions().value(0)->trigger();
      popup->close();
    }
  });
  EXPECT_TRUE(Workspace()->OnCommand(uitest::TagOf("bPgm")));
  uitest::Flush();
  EXPECT_EQ(Workspace()->newPages, 1);
  EXPECT_EQ(Workspace()->GetDocument()->GetPageCount(), 4);
}

TEST_F(WorkspaceBarsTest, ThePagesMenuListsThePagesWhenItOpens)
{
  Start();
  AddProject(3);
  CDV_VrimMenuButton* button = Workspace()->GetPageMenuButton();
  ASSERT_NE(button, nullptr);
  auto* native = qobject_cast<CDVNS_VrimMenuNSButton*>(View("bPgm"));
  ASSERT_NE(native, nullptr);
  QMenu* menu = native->menu();
  ASSERT_NE(menu, nullptr);
  // Opening the menu rebuilds it: new page, delete page, a separator and one item per page
  // (five items and the separator).
  emit menu->aboutToShow();
  CDV_Menu* pages = Workspace()->GetPageBar()->GetMenu();
  ASSERT_EQ(pages->GetItemCount(), 6);
  std::vector<int64_t> tags;
  for (QAction* item : menu->actions())
    tags.push_back(item->isSeparator() ? -1 : ObjectTag(item));
  EXPECT_EQ(tags, (std::vector<int64_t>{uitest::TagOf("mPgn"), uitest::TagOf("mPgd"), -1, 6500, 6501, 6502}));
  // Choosing a page's item shows that page.
  menu->actions()[4]->trigger();
  uitest::Flush();
  EXPECT_EQ(Workspace()->GetCurrentPage(), Workspace()->GetDocument()->m_vecPages[1]);
  // A menu handed over replaces the shown one; the flag follows the last call.
  CDV_Menu other;
  QMenu otherMenu;
  ASSERT_TRUE(other.AttachNativeMenu(AsNativeMenu(&otherMenu)));
  button->SetPopupMenu(&other, false);
  EXPECT_EQ(native->menu(), &otherMenu);
  EXPECT_FALSE(button->GetPopupMenuFlag());
  button->SetPopupMenu(pages, true);
  EXPECT_EQ(native->menu(), menu);
  EXPECT_TRUE(button->GetPopupMenuFlag());
  // The peer's item operations; an empty menu has no first item to remove.
  CDVNS_VrimMenuButton_Impl* peer = button->GetMenuPeer();
  ASSERT_NE(peer, nullptr);
  button->SetPopupMenu(nullptr, false);
  EXPECT_TRUE(peer->RemoveAllItems());
  EXPECT_FALSE(peer->RemoveFirstItem());
  EXPECT_FALSE(peer->RemoveLastItem());
  EXPECT_TRUE(peer->AddItem(uitest::TagOf("mPgn"), "New"));
  EXPECT_TRUE(peer->AddItem(uitest::TagOf("mPgd"), "Delete"));
  EXPECT_EQ(peer->IndexOfItem(uitest::TagOf("mPgd")), 1);
  EXPECT_TRUE(peer->RemoveFirstItem());
  EXPECT_EQ(peer->GetItemCount(), 1);
  EXPECT_EQ(peer->IndexOfItem(uitest::TagOf("mPgn")), -1);
}

// Two projects and three pages: two project tabs with the current one lighter, three page tabs
// and the add button; the picture of the window is kept.
TEST_F(WorkspaceBarsTest, TheWindowShowsItsBars)
{
  Start();
  AddProject(1);
  AddProject(3);
  m_delegate->window()->resize(1200, 800);
  uitest::Flush();
  CDV_VrimControlProjectBar* projects = Workspace()->GetProjectBar();
  CDV_VrimControlPageBar* pages = Workspace()->GetPageBar();
  projects->Render();
  pages->Render();
  ASSERT_EQ(projects->GetTabEdges().size(), 2u);
  ASSERT_EQ(pages->GetTabEdges().size(), 3u);
  // The current (second) project's tab is lighter than the first one's.
  const int64_t firstMiddle = projects->GetTabEdges()[0] / 2;
  const int64_t secondMiddle = (projects->GetTabEdges()[0] + projects->GetTabEdges()[1]) / 2;
  EXPECT_EQ(GreyAt(projects->GetPicture(), firstMiddle, 3), 150);
  EXPECT_EQ(GreyAt(projects->GetPicture(), secondMiddle, 3), 235);
  EXPECT_EQ(GreyAt(projects->GetPicture(), secondMiddle, 20), 215);
  // The add button after the last page tab.
  EXPECT_EQ(GreyAt(pages->GetPicture(), pages->GetTabEdges()[2] + 3, 3), 180);
  // Every bar shows in the window.
  for (const char* tag : {"uQkb", "uPjb", "uPgb", "bPgm", "uStb"})
    EXPECT_TRUE(View(tag)->isVisible()) << tag;
  vrimtest::TempDir temp;
  const QImage grab = m_delegate->window()->grab().toImage();
  EXPECT_FALSE(grab.isNull());
  grab.save(QString::fromStdString(uitest::PictureFolder(temp) + "/main_window_bars.png"));
}

}  // namespace workspace_bars_test
