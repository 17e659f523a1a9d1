// The property side bar in the running main window: the strip's seven icons in their groups, a
// click showing a section, the header's button floating a section into its own tool window,
// the panel's split bar keeping within its range, and a saved arrangement coming back after a
// restart.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollArea>

#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesParentView.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace property_side_bar_test {

namespace {

class PropertySideBarTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    m_sSavedConfig = config != nullptr ? config : "";
    setenv("XDG_CONFIG_HOME", m_config.Str().c_str(), 1);
    LaunchFixture::SetUp();
    Start();
  }
  void TearDown() override
  {
    LaunchFixture::TearDown();
    setenv("XDG_CONFIG_HOME", m_sSavedConfig.c_str(), 1);
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
  }
  void Start()
  {
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
    uitest::Flush();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPropSideBarUI* Bar() { return Workspace()->GetPropSideBar(); }
  CDV_VrimPropSideBarUI_EntryGroupList* List() { return Bar()->GetList(0); }
  QWidget* View(const char* tag) { return m_delegate->GetViewController()->GetNativeControl(uitest::TagOf(tag)); }
  // The kinds of each group of the strip, top to bottom.
  std::vector<std::vector<int32_t>> Groups()
  {
    std::vector<std::vector<int32_t>> groups;
    for (const auto& group : List()->GetGroups())
    {
      groups.emplace_back();
      for (const CDV_VrimPropSideBarUI_Entry* entry : group->GetEntries())
        groups.back().push_back(entry->GetKind());
    }
    return groups;
  }
  // The centre of the icon cell of an entry in the strip.
  QPoint IconCentre(int32_t kind)
  {
    CDV_VrimPropSideBarUI_Entry* entry = Bar()->GetEntry(kind);
    const int64_t index = entry->GetGroup()->IndexOf(entry);
    return QPoint(20, static_cast<int>(entry->GetGroup()->GetTop() + 22 + 42 * index + 16));
  }
  // The section's view as the user sees it (inside its scroll view or by itself).
  QWidget* SectionView(int32_t kind)
  {
    CDV_VrimPropertiesSectionUI4* section = Workspace()->GetProperties()->GetSection(kind);
    return section->GetNativeControllerOf() != nullptr ? section->GetNativeControllerOf()->PeekRootView() : nullptr;
  }

  vrimtest::TempDir m_config;
  std::string m_sSavedConfig;
};

// The start shows the strip with seven icons in the advanced arrangement: Document to Text above
// (as high as the tallest of them, 320, with header and grip), Layers and Hints below; the top
// group shows Document. The strip is drawn in its colour.
TEST_F(PropertySideBarTest, TheStripShowsSevenIconsInTwoGroups)
{
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6}, {7, 8}}));
  EXPECT_EQ(List()->GetGroup(0)->GetHeight(), 349);
  EXPECT_EQ(List()->GetGroup(1)->GetTop(), 349);
  EXPECT_EQ(List()->GetGroup(1)->GetBottom(), View("uPrb")->height());
  EXPECT_EQ(List()->GetGroup(0)->GetActive()->GetKind(), 2);
  EXPECT_EQ(List()->GetGroup(1)->GetActive()->GetKind(), 7);
  for (const char* line : {"Prop Remove Splitters", "Prop Add Split", "Prop resize fit: 349", "Adv done"})
    EXPECT_NE(std::find(Bar()->GetLayoutLog().begin(), Bar()->GetLayoutLog().end(), line), Bar()->GetLayoutLog().end())
        << line;
  QWidget* document = SectionView(2);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->isVisibleTo(View("vhPr")));
  EXPECT_EQ(SectionView(3), nullptr);  // not shown yet: its view has not loaded

  QMainWindow* window = m_delegate->window();
  uitest::Flush();
  const QImage picture = window->grab().toImage();
  const QPoint strip = View("uPrb")->mapTo(window, QPoint(0, 0));
  // Between the icons of the first group (Document's cell ends 32 below top + 22).
  EXPECT_EQ(QColor(picture.pixel(strip + QPoint(20, 22 + 32 + 5))), QColor(191, 186, 165));
  vrimtest::TempDir fallback;
  EXPECT_TRUE(picture.save(QString::fromStdString(uitest::PictureFolder(fallback) + "/main-window-side-bar.png")));
}

// A click on the Position and Size icon shows that section in the top group; the Layers group
// is untouched. A double click on the first icon of a group changes nothing.
TEST_F(PropertySideBarTest, ClickingAnIconShowsItsSection)
{
  QWidget* strip = View("uPrb");
  QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, IconCentre(3));
  uitest::Flush();
  EXPECT_EQ(List()->GetGroup(0)->GetActive()->GetKind(), 3);
  EXPECT_EQ(List()->GetGroup(1)->GetActive()->GetKind(), 7);
  ASSERT_NE(SectionView(3), nullptr);
  EXPECT_TRUE(SectionView(3)->isVisibleTo(View("vhPr")));
  EXPECT_FALSE(SectionView(2)->isVisibleTo(View("vhPr")));
  QTest::mouseDClick(strip, Qt::LeftButton, Qt::NoModifier, IconCentre(2));
  uitest::Flush();
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6}, {7, 8}}));
}

// The header's button floats the section into its own tool window; closing the window hides it
// and leaves the entry floating; a click on its icon shows the window again; the button in the
// window docks it back.
TEST_F(PropertySideBarTest, TheDockButtonFloatsASectionAndClosingOnlyHidesIt)
{
  QWidget* panel = View("vhPr");
  const QPoint button(panel->width() - 16, static_cast<int>(List()->GetGroup(1)->GetTop()) + 11);
  QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, button);
  uitest::Flush();
  CDV_VrimPropSideBarUI_Entry* layers = Bar()->GetEntry(7);
  ASSERT_TRUE(layers->IsFloating());
  // The group shows its first docked entry instead.
  EXPECT_EQ(List()->GetGroup(1)->GetActive()->GetKind(), 8);
  CDV_VrimPropertiesSectionWindow4* window = Workspace()->GetProperties()->GetSection(7)->GetSectionWindow();
  ASSERT_TRUE(window->IsVisible());
  QWidget* native = window->GetNativeControllerOf()->GetRootView();
  EXPECT_EQ(native->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(SectionView(7)->isVisibleTo(native));
  vrimtest::TempDir fallback;
  EXPECT_TRUE(native->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/floating-section.png")));
  // Closed with its close button: hidden, not deleted, still floating.
  native->close();
  uitest::Flush();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_TRUE(layers->IsFloating());
  EXPECT_FALSE(layers->IsActive());
  EXPECT_EQ(Workspace()->GetProperties()->GetSection(7)->GetSectionWindow(), window);
  // Its icon brings it back.
  QTest::mouseClick(View("uPrb"), Qt::LeftButton, Qt::NoModifier, IconCentre(7));
  uitest::Flush();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(layers->IsActive());
  // The window's header button docks it again.
  QWidget* windowPanel = FindWidgetByTag(native, uitest::TagOf("vhPr"));
  ASSERT_NE(windowPanel, nullptr);
  QTest::mouseClick(windowPanel, Qt::LeftButton, Qt::NoModifier, QPoint(windowPanel->width() - 16, 11));
  uitest::Flush();
  EXPECT_FALSE(layers->IsFloating());
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(List()->GetGroup(1)->GetActive()->GetKind(), 7);
  EXPECT_TRUE(SectionView(7)->isVisibleTo(View("vhPr")));
}

// The panel's split bar: from 50 while the strip's left edge is at 350 or less, else from the
// edge - 300, to the edge - 7; a drag beyond the range stops at its end and the mat and the panel
// move by what the bar actually moved.
TEST_F(PropertySideBarTest, ThePanelSplitBarKeepsWithinItsRange)
{
  CDV_VrimControlPropertiesSplitBar* bar = Workspace()->GetPropSplitBar();
  ASSERT_NE(bar, nullptr);
  const int stripLeft = View("uPrb")->x();
  EXPECT_EQ(bar->GetLimits().left, CDV_VrimWorkspaceDialog::PropertyBarStart(stripLeft));
  EXPECT_EQ(bar->GetLimits().right, stripLeft - 7);
  EXPECT_EQ(CDV_VrimWorkspaceDialog::PropertyBarStart(350), 50);
  EXPECT_EQ(CDV_VrimWorkspaceDialog::PropertyBarStart(351), 51);
  QWidget* splitter = View("uPsp");
  const int matRight = View("uPgs")->geometry().right();
  const int panelLeft = View("vhPr")->x();
  // Dragged far to the left: it stops at the edge - 300.
  bar->BeginDrag(splitter->x() + 2, 100);
  bar->Drag(0, 100, 0);
  bar->EndDrag(0, 100, 0);
  const int moved = panelLeft - 7 - (stripLeft - 300);
  EXPECT_EQ(splitter->x(), stripLeft - 300);
  EXPECT_EQ(View("uPgs")->geometry().right(), matRight - moved);
  EXPECT_EQ(View("vhPr")->x(), panelLeft - moved);
  EXPECT_EQ(View("vhPr")->geometry().right() + 1, stripLeft);
}

// Growing the window keeps the top bars where they are and moves the strip with the right edge.
TEST_F(PropertySideBarTest, GrowingTheWindowMovesTheStripWithTheRightEdge)
{
  const QRect quickbar = View("uQkb")->geometry();
  const QRect strip = View("uPrb")->geometry();
  const QRect panel = View("vhPr")->geometry();
  m_delegate->window()->resize(m_delegate->window()->width() + 100, m_delegate->window()->height() + 80);
  uitest::Flush();
  EXPECT_EQ(View("uQkb")->geometry().topLeft(), quickbar.topLeft());
  EXPECT_EQ(View("uQkb")->width(), quickbar.width() + 100);
  EXPECT_EQ(View("uPrb")->geometry(), strip.translated(100, 0).adjusted(0, 0, 0, 80));
  EXPECT_EQ(View("vhPr")->geometry(), panel.translated(100, 0).adjusted(0, 0, 0, 80));
  // The last group ends at the strip's new height.
  EXPECT_EQ(List()->GetGroups().back()->GetBottom(), strip.height() + 80);
}

// A saved workspace whose groups start at Document and Layers, with the top group made higher,
// comes back after a restart as it was saved.
TEST_F(PropertySideBarTest, ASavedArrangementComesBackAfterARestart)
{
  CDV_VrimPropSideBarUI_EntryGroup* top = List()->GetGroup(0);
  List()->ResizeGroup(top, 400, kVrimPropResizeDrag);
  ASSERT_EQ(top->GetHeight(), 400);
  auto* record = new CDV_VrimWorkspaceRecord;
  record->m_sName = "Tall top";
  record->m_bChanged = true;
  Workspace()->BuildWorkspaceRecord(*record);
  EXPECT_EQ(record->m_vPropIndices, (std::vector<int64_t>{2, 7}));
  EXPECT_EQ(record->m_vPropHeights.front(), 400);
  ASSERT_TRUE(ApplicationSettings().AddWorkspaceLayout(record));
  ApplicationSettings().SetInt("current_workspace", 100 + ApplicationSettings().GetWorkspaceCount() - 1);
  ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));

  m_delegate.reset();
  uitest::Flush();
  CDV_PrefsManager::ResetAllForTesting();
  ApplicationSettings().Reset();
  Start();
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6}, {7, 8}}));
  EXPECT_EQ(List()->GetGroup(0)->GetHeight(), 400);
  EXPECT_EQ(List()->GetGroup(1)->GetBottom(), View("uPrb")->height());
}

// The cut preview switches the panel off and hides it; closing the preview shows it again and
// the sections show the selection again. Twice over, everything comes back; the hints section
// is never refreshed.
TEST_F(PropertySideBarTest, ThePreviewHidesThePanelAndBringsItBack)
{
  CDV_VrimPropertiesUI4* properties = Workspace()->GetProperties();
  for (int cycle = 0; cycle < 2; ++cycle)
  {
    const int64_t refreshed = properties->GetSection(2)->GetRefreshCount();
    const uint8_t hidden = Workspace()->HidePanelsForPreview();
    uitest::Flush();
    EXPECT_FALSE(properties->AreSectionsEnabled());
    EXPECT_FALSE(Bar()->IsEnabled());
    EXPECT_FALSE(View("uPrb")->isVisible());
    EXPECT_FALSE(View("vhPr")->isVisible());
    Workspace()->ShowPanelsAfterPreview(hidden);
    uitest::Flush();
    EXPECT_TRUE(properties->AreSectionsEnabled());
    EXPECT_TRUE(Bar()->IsEnabled());
    EXPECT_TRUE(View("uPrb")->isVisible());
    EXPECT_TRUE(View("vhPr")->isVisible());
    EXPECT_TRUE(SectionView(2)->isEnabled());
    EXPECT_GT(properties->GetSection(2)->GetRefreshCount(), refreshed);
  }
  EXPECT_EQ(properties->GetSection(8)->GetRefreshCount(), 0);
}

// With "auto_prop_tabs" on, selecting objects brings Position and Size forward and clearing the
// selection brings Document back; off, the shown section stays.
TEST_F(PropertySideBarTest, AutomaticSectionsFollowTheSelection)
{
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  auto* shape = new CDV_VrimObject();
  shape->m_nKind = kVrimKindShape;
  const double k = GetUnitsPerInch();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{k, k, 2 * k, 2 * k});
  page->AddObject(shape, 0, nullptr);
  page->GetSelection()->AddObject(shape, false, true);
  Workspace()->OnSelectionChanged(page->GetSelection(), 0);
  EXPECT_EQ(List()->GetGroup(0)->GetActive()->GetKind(), 2);
  ApplicationSettings().SetBool("auto_prop_tabs", true);
  Workspace()->OnSelectionChanged(page->GetSelection(), 0);
  EXPECT_EQ(List()->GetGroup(0)->GetActive()->GetKind(), 3);
  page->GetSelection()->DeselectAll();
  Workspace()->OnSelectionChanged(page->GetSelection(), 0);
  EXPECT_EQ(List()->GetGroup(0)->GetActive()->GetKind(), 2);
}

// The Document icon shows its second picture while the project has notes.
TEST_F(PropertySideBarTest, TheDocumentIconTellsOfProjectNotes)
{
  CDV_VrimPropSideBarUI_Entry* document = Bar()->GetEntry(2);
  EXPECT_EQ(document->GetShownImageIndex(), 0);
  Workspace()->GetDocument()->m_publishInfo.m_strAuthor = "A. Maker";
  Workspace()->RefreshAfterDocumentChange(0);
  EXPECT_EQ(document->GetShownImageIndex(), 1);
  Workspace()->GetDocument()->m_publishInfo.ClearPublishInfo();
  Bar()->UpdateDocumentIcon();
  EXPECT_EQ(document->GetShownImageIndex(), 0);
}

}  // namespace

}  // namespace property_side_bar_test
