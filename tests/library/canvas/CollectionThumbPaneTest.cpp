// The pattern and canvas thumbnail panes, offscreen over their shipped layouts: the grid shows
// the folder at the slider's zoom, a press chooses an item for the window, list mode shows the
// same folder as rows, and the image pane has the grid only.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "../LibraryGridTestSupport.h"
#include "UiTestSupport.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/internal/CDV_VrimMyCollectionThumbView.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_ControlSegmentedView.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"

namespace collection_thumb_pane_test {

using namespace gridtest;

namespace {

// Fixture that opens a pane from its registered layout and drives it by widget tags, commands and
// direct calls to the grid and list. The folder of 30 pattern entries belongs to the fixture and
// is lent to the pane. What the pane reports through its two handlers is gathered in m_chosen and
// m_searches, so a test can check both the order and the number of reports. A test that shows the
// folder calls Open, then SetFolder, then its actions, and ForgetFolder last.
class CollectionPane : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Cleared here and again in TearDown, so that no preference carries over from one test into
    // the next.
    CDV_PrefsManager::ResetAllForTesting();
    // The peers, thumbnail views and layouts must be registered before Open creates a pane from
    // its layout.
    RegisterCutListPeers();
    RegisterLibraryThumbViews();
    ASSERT_TRUE(DeclareMyCollectionThumbViewLayouts());
    // The entries have indexes 0 to 29, so row 30 is the first one past the end.
    m_folder = MakeFolder(30, kDV_EntryVrimPattern);
  }
  void TearDown() override { CDV_PrefsManager::ResetAllForTesting(); }

  // Returns null when the layout cannot be loaded, so callers assert on the result before using
  // it. The handlers are set before the pane is built, so a report made while building would be
  // recorded too.
  QWidget* Open(CDV_VrimMyCollectionThumbView& pane)
  {
    pane.ChosenHandler() = [this](CDV_VrimFileEntry* entry) { m_chosen.push_back(entry); };
    pane.GetActions().search = [this](const std::string& text) { m_searches.push_back(text); };
    if (!pane.CreateChildFromNib(GetAppInstance(), pane.GetLayoutName(), 0, nullptr, nullptr, 1, false))
      return nullptr;
    QWidget* root = pane.GetNativeController()->GetRootView();
    root->resize(600, 440);
    root->show();
    uitest::Flush();
    return root;
  }

  // m_home must stay declared above m_config, whose initialiser asks it for a path: members are
  // initialised in the order of their declaration.
  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::TempDir m_pictures;
  std::unique_ptr<CDV_VrimFileEntryFolder> m_folder;
  std::vector<CDV_VrimFileEntry*> m_chosen;
  std::vector<std::string> m_searches;
};

}  // namespace

TEST_F(CollectionPane, TheGridShowsTheFolderAndAPressChoosesAnItem)
{
  for (bool canvas : {false, true}) {
    SCOPED_TRACE(canvas ? "canvas" : "patterns");
    // Both passes share the fixture's list, so it is emptied to keep the counts below at 1 and 2.
    m_chosen.clear();
    CDV_VrimMyPatternsThumbView patterns;
    CDV_VrimMyCanvasThumbView canvases;
    // The cast gives the conditional a common base type; without it neither pane class converts to
    // the other and the line does not compile.
    CDV_VrimMyCollectionThumbView& pane = canvas ? static_cast<CDV_VrimMyCollectionThumbView&>(canvases) : patterns;
    QWidget* root = Open(pane);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(pane.GetViewMode(), kVrimCollectionIconMode);
    EXPECT_EQ(pane.GetViewSwitch().GetSelectedSegment(), 1);
    // The view-mode switch shows its list and icon pictures.
    auto* modes = qobject_cast<CDVNS_NSSegmentedControl*>(FindWidgetByTag(root, uitest::TagOf("rViw")));
    ASSERT_NE(modes, nullptr);
    for (int segment : {0, 1})
      EXPECT_FALSE(modes->segmentButton(segment)->icon().isNull()) << segment;
    EXPECT_FALSE(FindWidgetByTag(root, uitest::TagOf("lvTh"))->isVisible());
    EXPECT_EQ(pane.GetThumbnailsControl()->GetCellSize(), 50.0);
    pane.SetFolder(m_folder.get());
    uitest::Flush();
    QWidget* view = FindWidgetByTag(root, uitest::TagOf("uThm"));
    ASSERT_NE(view, nullptr);
    const QImage picture = view->grab().toImage();
    root->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + (canvas ? "/canvas_pane.png" : "/patterns_pane.png")));
    // Patterns draw the thumbnail (the test entries paint only that); canvases the image, which
    // these entries leave white.
    EXPECT_EQ(picture.pixel(27, 27) & 0xFFFFFFu, canvas ? 0xFFFFFFu : AsRgb(ItemColour(0)));
    // The mask drops the alpha byte, as pixel() returns 0xAARRGGBB. This point lies outside the
    // first item's picture and shows the grey around it.
    EXPECT_EQ(picture.pixel(1, 1) & 0xFFFFFFu, 0xDDDDDDu);
    // Cells are 50 wide: 125 / 50 is 2 with 25 left over, so the press lands in the middle of the
    // third cell, item 2. Press and release together must report one choice.
    pane.GetCollectionGrid().OnViewMouseDown(125, 25, 0);
    pane.GetCollectionGrid().OnViewMouseUp(125, 25, 0);
    ASSERT_EQ(m_chosen.size(), 1u);
    EXPECT_EQ(m_chosen[0], m_folder->m_Files[2]);
    EXPECT_EQ(pane.GetInfoText(), "/lib/item2.svg");
    // Empty space chooses nothing and clears the info line.
    pane.GetCollectionGrid().OnViewMouseDown(52, 25, 0);
    // No release was sent, so the press alone reports the choice. An x of 52 is just 2 points past
    // the first cell, where the margin belongs to no item.
    ASSERT_EQ(m_chosen.size(), 2u);
    EXPECT_EQ(m_chosen[1], nullptr);
    EXPECT_EQ(pane.GetInfoText(), "");
    // The folder outlives this pane and is shown again in the next pass, so the pane lets go of it
    // before it is destroyed.
    pane.ForgetFolder();
  }
}

TEST_F(CollectionPane, ListModeShowsTheSameFolderAndChoosesTheSelectedRow)
{
  CDV_VrimMyCanvasThumbView pane;
  QWidget* root = Open(pane);
  ASSERT_NE(root, nullptr);
  pane.SetFolder(m_folder.get());
  pane.OnCommand(uitest::TagOf("rVwL"), nullptr);
  uitest::Flush();
  EXPECT_EQ(pane.GetViewMode(), kVrimCollectionListMode);
  EXPECT_FALSE(FindWidgetByTag(root, uitest::TagOf("uThs"))->isVisible());
  EXPECT_FALSE(FindWidgetByTag(root, uitest::TagOf("sTsz"))->isVisible());
  EXPECT_FALSE(FindWidgetByTag(root, uitest::TagOf("sInf"))->isVisible());
  EXPECT_TRUE(FindWidgetByTag(root, uitest::TagOf("eSch"))->isVisible());
  EXPECT_TRUE(FindWidgetByTag(root, uitest::TagOf("lvTh"))->isVisible());
  // The folder was set in icon mode, so the 30 rows show that the list gets it without another
  // SetFolder.
  EXPECT_EQ(pane.GetList().GetItemCount(), 30);
  root->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_list.png"));
  // Row numbers are indexes into m_Files, so row 4 reports m_Files[4]. An empty selection reports
  // null, as a press on empty space does in the grid.
  pane.GetList().OnUserSelection({4});
  ASSERT_EQ(m_chosen.size(), 1u);
  EXPECT_EQ(m_chosen[0], m_folder->m_Files[4]);
  pane.GetList().OnUserSelection({});
  ASSERT_EQ(m_chosen.size(), 2u);
  EXPECT_EQ(m_chosen[1], nullptr);
  EXPECT_EQ(pane.GetInfoText(), "");
  // The window's item: its row is selected without the window being told again.
  EXPECT_TRUE(pane.SelectFile(m_folder->m_Files[7]));
  EXPECT_EQ(pane.GetList().GetSelectedRows(), std::vector<int64_t>{7});
  // An entry from outside the folder makes SelectFile return false and clears the row selected
  // before. The count of 2 below shows that neither call reached the chosen handler.
  CDV_VrimFileEntry stranger;
  EXPECT_FALSE(pane.SelectFile(&stranger));
  EXPECT_TRUE(pane.GetList().GetSelectedRows().empty());
  EXPECT_EQ(m_chosen.size(), 2u);
  pane.OnCommand(uitest::TagOf("rVwI"), nullptr);
  EXPECT_EQ(pane.GetViewMode(), kVrimCollectionIconMode);
  EXPECT_EQ(pane.GetCollectionGrid().GetCurrentFolder(), m_folder.get());
  pane.ForgetFolder();
}

TEST_F(CollectionPane, SliderAndSearch)
{
  CDV_VrimMyPatternsThumbView pane;
  QWidget* root = Open(pane);
  ASSERT_NE(root, nullptr);
  // Position 4 gives zoom 0.4 and position 9 gives 0.9. The doubles are compared exactly, so the
  // pane's result must round as a division by 10.0 does.
  for (int64_t position : {4, 9, 5}) {
    pane.SetThumbSize(position);
    EXPECT_EQ(pane.GetThumbnailsControl()->GetZoom(), static_cast<double>(position) / 10.0);
  }
  // An empty search goes on too: the view shows its folder again.
  pane.SetSearchText("");
  pane.DoSearch();
  EXPECT_EQ(m_searches, std::vector<std::string>{""});
  // The text goes straight into the widget, so the search command has to read the field when it
  // runs.
  FindWidgetByTag(root, uitest::TagOf("eSch"))->setProperty("text", QString("abc"));
  pane.OnCommand(uitest::TagOf("bSch"), nullptr);
  EXPECT_EQ(m_searches, (std::vector<std::string>{"", "abc"}));
}

TEST_F(CollectionPane, TheImagePaneHasTheGridOnly)
{
  CDV_VrimMyPatternsThumbView pane(nullptr, true);
  QWidget* root = Open(pane);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(FindWidgetByTag(root, uitest::TagOf("lvTh")), nullptr);
  EXPECT_EQ(FindWidgetByTag(root, uitest::TagOf("eSch")), nullptr);
  // With no list to show, the request is ignored and the pane stays in icon mode.
  pane.SetViewMode(kVrimCollectionListMode, true);
  EXPECT_EQ(pane.GetViewMode(), kVrimCollectionIconMode);
  pane.SetFolder(m_folder.get());
  EXPECT_EQ(pane.GetCollectionGrid().GetCurrentFolder(), m_folder.get());
  EXPECT_EQ(pane.OnCommand(uitest::TagOf("rVwL"), nullptr), 0);
  pane.ForgetFolder();
}

}  // namespace collection_thumb_pane_test

namespace collection_thumb_pane_test {

// In list mode a right click on a canvas row pops up the item menu of the row's entry there, and
// its commands act on that entry; the pattern list has no row menu.
TEST_F(CollectionPane, ACanvasRowOffersTheItemMenuThePatternRowNone)
{
  for (bool canvas : {true, false}) {
    SCOPED_TRACE(canvas ? "canvas" : "patterns");
    CDV_VrimMyPatternsThumbView patterns;
    CDV_VrimMyCanvasThumbView canvases;
    CDV_VrimMyCollectionThumbView& pane = canvas ? static_cast<CDV_VrimMyCollectionThumbView&>(canvases) : patterns;
    QWidget* root = Open(pane);
    ASSERT_NE(root, nullptr);
    std::vector<CDV_VrimFileEntry*> favourites;
    // Takes the place of storing a favourite and records which entry the menu command acted on.
    pane.GetCollectionGrid().GetActions().items.addFavorite = [&](CDV_VrimFileEntry* entry) {
      favourites.push_back(entry);
      return true;
    };
    pane.SetFolder(m_folder.get());
    pane.OnCommand(uitest::TagOf("rVwL"), nullptr);
    uitest::Flush();
    auto* rows = qobject_cast<QTreeView*>(FindWidgetByTag(root, uitest::TagOf("lvTh")));
    ASSERT_NE(rows, nullptr);
    // visualRect gives viewport coordinates, which is why the event is sent to the viewport and
    // the viewport maps the global point.
    const QRect cell = rows->visualRect(rows->model()->index(3, 0));
    ASSERT_TRUE(cell.isValid());
    QStringList shown;
    bool popped = false;
    // Queued before the right click, because a menu running its own event loop holds up the code
    // after sendEvent. The timer fires inside that loop, inspects the menu and closes it, which
    // lets sendEvent return. In the pattern pass no menu opens, so the timer finds no active
    // popup.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr)
        return;
      popped = true;
      menu->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_row_menu.png"));
      // Disabled items get a suffix. contains() compares whole strings, so finding the plain "Add
      // to Favorites" later also proves that the item is enabled.
      for (QAction* action : menu->actions())
        if (!action->isSeparator())
          shown << action->text() + (action->isEnabled() ? "" : " (off)");
      for (QAction* action : menu->actions())
        if (ObjectTag(action) == uitest::TagOf("mFav"))
          action->trigger();
      menu->close();
    });
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
    QContextMenuEvent press(QContextMenuEvent::Mouse, cell.center(), rows->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(rows->viewport(), &press);
    uitest::Flush();
    EXPECT_EQ(popped, canvas);
    if (canvas) {
      EXPECT_TRUE(shown.contains("Add to Favorites")) << shown.join(", ").toStdString();
      EXPECT_EQ(favourites, std::vector<CDV_VrimFileEntry*>{m_folder->m_Files[3]});
    } else {
      EXPECT_TRUE(favourites.empty());
      // Row 3 exists, so this refusal comes from the pane itself and not from a bad row number.
      EXPECT_FALSE(pane.OnListRowMenu(3, 10, 10));
    }
    // Outside list mode, or past the rows, nothing pops up.
    EXPECT_FALSE(pane.GetList().OnRowMenu(30, 10, 10));
    pane.OnCommand(uitest::TagOf("rVwI"), nullptr);
    EXPECT_FALSE(pane.OnListRowMenu(3, 10, 10));
    pane.ForgetFolder();
  }
}

}  // namespace collection_thumb_pane_test
