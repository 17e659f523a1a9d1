// The projects collection's thumbnail pane, offscreen over its shipped layout: the grid in its
// scroll view with the selection tint, the size slider kept in the preferences, the icon/list
// switch, the search and the opening of projects.

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "LibraryGridTestSupport.h"
#include "UiTestSupport.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyLibraryThumbView_Projects.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"

namespace library_thumb_pane_test {

using namespace gridtest;

namespace {

class ProjectsPane : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    RegisterCutListPeers();  // the scroll view's peer
    RegisterLibraryThumbViews();
    DeclareNativeControllerClass(kDV_LibraryProjectsPane, CDV_ControllerKind::Pane);
    m_folder = MakeFolder(30, kDV_EntryJurn);
    m_pane.GetActions().openProject = [this](const CDV_Path& path) { m_opened.push_back(path.GetPathString()); };
    m_pane.GetActions().search = [this](const std::string& text) { m_searches.push_back(text); };
    m_pane.GetThumbnailsControl()->SetSelection(&m_selection);
    ASSERT_TRUE(m_pane.CreateChildFromNib(GetAppInstance(), kDV_LibraryProjectsPane, 0, nullptr, nullptr, 1, false));
    m_root = m_pane.GetNativeController()->GetRootView();
    ASSERT_NE(m_root, nullptr);
    // Sized as the library view sizes its panes: the frame, then the pane's own layout.
    m_pane.SetWindowRect(DV_RECT{0, 0, 600, 440});
    m_pane.OnSize(600, 440);
    m_root->show();
    uitest::Flush();
  }
  void TearDown() override { CDV_PrefsManager::ResetAllForTesting(); }

  QWidget* View(const char* tag) { return FindWidgetByTag(m_root, uitest::TagOf(tag)); }

  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::TempDir m_pictures;
  CDV_VrimMyLibraryThumbView_Projects m_pane;
  CDV_VrimFileEntrySelection m_selection;
  std::unique_ptr<CDV_VrimFileEntryFolder> m_folder;
  QWidget* m_root = nullptr;
  std::vector<std::string> m_opened;
  std::vector<std::string> m_searches;
};

}  // namespace

TEST_F(ProjectsPane, GridShowsTheFolderWithTheSelectionTintedAndOpensAClickedProject)
{
  EXPECT_EQ(m_pane.GetThumbSize(), 5);
  EXPECT_EQ(m_pane.GetViewMode(), kDV_LibraryIconMode);
  CDV_VrimControlMyLibraryThumbnails* grid = m_pane.GetThumbnailsControl();
  EXPECT_EQ(grid->GetCellSize(), 50.0);
  m_pane.SetFolder(m_folder.get());
  uitest::Flush();
  int64_t width = 0, height = 0;
  grid->GetVisibleSize(width, height);
  ASSERT_GT(width, 500);
  EXPECT_EQ(grid->GetColumns(), width / 50);
  // Control-click two projects: both tinted, nothing opened.
  grid->OnViewMouseDown(75, 25, kDV_ModifierCommand);
  grid->OnViewMouseUp(75, 25, kDV_ModifierCommand);
  grid->OnViewMouseDown(175, 75, kDV_ModifierCommand);
  grid->OnViewMouseUp(175, 75, kDV_ModifierCommand);
  ASSERT_EQ(m_selection.m_Entries.size(), 2u);
  EXPECT_TRUE(m_opened.empty());
  uitest::Flush();
  QWidget* view = View("uThm");
  ASSERT_NE(view, nullptr);
  const QImage picture = view->grab().toImage();
  m_root->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/library_projects_pane.png"));
  // Item 1's corner is tinted (0xDD under 40 % of 0x88), item 0's is the plain grey.
  EXPECT_NEAR(qRed(picture.pixel(51, 1)), 0xBB, 1);
  EXPECT_EQ(picture.pixel(1, 1) & 0xFFFFFFu, 0xDDDDDDu);
  EXPECT_EQ(picture.pixel(27, 27) & 0xFFFFFFu, AsRgb(ItemColour(0)));
  EXPECT_NE(picture.pixel(77, 27) & 0xFFFFFFu, AsRgb(ItemColour(1)));  // under the tint
  // A plain click opens the project under it.
  grid->OnViewMouseDown(125, 25, 0);
  grid->OnViewMouseUp(125, 25, 0);
  EXPECT_EQ(m_opened, std::vector<std::string>{"/lib/item2.svg"});
  EXPECT_EQ(m_pane.GetInfoText(), "/lib/item2.svg");
  EXPECT_TRUE(m_selection.m_Entries.empty());
}

TEST_F(ProjectsPane, SliderSetsTheCellAndIsKept)
{
  struct Row
  {
    int64_t position;
    double cell;
  };
  for (const Row& row : {Row{4, 40.0}, Row{9, 90.0}, Row{5, 50.0}, Row{3, 40.0}, Row{12, 90.0}})
  {
    m_pane.SetThumbSize(row.position);
    EXPECT_EQ(m_pane.GetThumbnailsControl()->GetCellSize(), row.cell) << row.position;
  }
  m_pane.SetThumbSize(7);
  CDV_PrefsManager::ResetAllForTesting();  // read back from the file
  EXPECT_EQ(CDV_VrimMyLibraryThumbView::StoredThumbSize("LibraryProjectsThumbSize"), 7);
}

TEST_F(ProjectsPane, ListModeHidesGridSliderAndInfoKeepsSearchAndOpensTheChosenRow)
{
  m_pane.SetFolder(m_folder.get());
  m_pane.SetViewMode(kDV_LibraryListMode, true);
  uitest::Flush();
  EXPECT_FALSE(View("uThs")->isVisible());
  EXPECT_FALSE(View("sTsz")->isVisible());
  EXPECT_FALSE(View("sInf")->isVisible());
  EXPECT_TRUE(View("eSch")->isVisible());
  EXPECT_TRUE(View("bSch")->isVisible());
  EXPECT_TRUE(View("lvTh")->isVisible());
  EXPECT_EQ(m_pane.GetList().GetItemCount(), 30);
  m_root->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/library_projects_list.png"));
  m_pane.GetList().OnUserSelection({4});
  EXPECT_EQ(m_opened, std::vector<std::string>{"/lib/item4.svg"});
  CDV_PrefsManager::ResetAllForTesting();
  EXPECT_EQ(CDV_VrimMyLibraryThumbView_Projects::StoredViewMode(), kDV_LibraryListMode);
  m_pane.SetViewMode(kDV_LibraryIconMode, true);
  uitest::Flush();
  EXPECT_TRUE(View("uThs")->isVisible());
  EXPECT_FALSE(View("lvTh")->isVisible());
}

TEST_F(ProjectsPane, ClearingTheFolderLetsTheGridAndListGoOfIt)
{
  m_pane.SetFolder(m_folder.get());
  m_pane.GetList().SetFolder(m_folder.get());
  ASSERT_EQ(m_pane.GetList().GetItemCount(), 30);
  m_pane.ForgetFolder();
  m_folder.reset();  // the tree pane reloads: the entries are freed
  EXPECT_EQ(m_pane.GetCurrentFolder(), nullptr);
  EXPECT_EQ(m_pane.GetThumbnailsControl()->GetCurrentFolder(), nullptr);
  EXPECT_FALSE(m_pane.GetThumbnailsControl()->IsEnabled());
  EXPECT_EQ(m_pane.GetList().GetItemCount(), 0);
  EXPECT_EQ(m_pane.GetList().GetCurrentFolder(), nullptr);
  m_pane.GetThumbnailsControl()->RefreshItems();  // a resize lays out nothing of the old folder
  EXPECT_EQ(m_pane.GetThumbnailsControl()->GetColumns(), 0);
  m_pane.RefreshFolder();  // nothing to reload
  EXPECT_EQ(m_pane.GetThumbnailsControl()->GetCurrentFolder(), nullptr);
}

TEST_F(ProjectsPane, AnEmptySearchAsksForTheWholeFolder)
{
  // An empty text goes on to the view, which shows its folder again in place of the last result.
  m_pane.SetSearchText("");
  m_pane.DoSearch();
  EXPECT_EQ(m_searches, std::vector<std::string>{""});
  auto* field = View("eSch");
  ASSERT_NE(field, nullptr);
  field->setProperty("text", QString("heart"));
  m_pane.OnCommand(uitest::TagOf("bSch"), nullptr);
  EXPECT_EQ(m_searches, (std::vector<std::string>{"", "heart"}));
}

}  // namespace library_thumb_pane_test
