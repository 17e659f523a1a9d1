// The mat view's document and object menus, loaded from menu resources into a pane of the
// toolkit, popped up offscreen and chosen from a timer.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/SelectionTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Menu.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"
#include "workspace/mat/CDV_VrimControlMat.h"
#include "workspace/MatViewTestSupport.h"

namespace mat_context_menu_test {

using uitest::TagOf;

// The constructor attaches a peer of the pane class, so the peer is already in place when SetUp
// calls CreateChildFromNib on the pane.
class Pane : public CDV_Dialog
{
public:
  Pane() { SetPeer(CreateDialogPeer(kDV_PeerClassPane, this)); }
};

// Stands in for the workspace behind the mat view. It records the calls it gets and leaves a
// visible mark on the menus it is handed, so a test can tell both that the view asked and that the
// answer reached the menu on screen.
class Owner : public mattest::FakeOwner
{
public:
  // Null until SetUp points it at the fixture's pane. The view gets its window from here when a
  // right click comes before any explicit LoadContextMenus.
  CDV_Dialog* m_pWindow = nullptr;
  std::vector<int64_t> m_vCommands;
  int m_nChecks = 0, m_nPathUpdates = 0;
  void GetMatScrollPosition(int64_t& x, int64_t& y) override { x = y = 0; }
  void ScrollMatTo(int64_t, int64_t) override {}
  CDV_Dialog* GetMatMenuWindow() override { return m_pWindow; }
  int64_t OnMatMenuCommand(int64_t code) override
  {
    // Codes are kept in order of arrival, so a test can check that one choice sends exactly one
    // command and that closing without a choice sends none.
    m_vCommands.push_back(code);
    return 1;
  }
  void CheckMatMenuItems(CDV_Menu* matSizes, CDV_Menu* units) override
  {
    ++m_nChecks;
    // Ticks one item in each sub-menu, mSzD and mRu3. The document menu test reads these two ticks
    // back while the menu is up, which shows that this call comes before the menu is shown and
    // gets the right sub-menus in the right order.
    matSizes->CheckItem(TagOf("mSzD"), false, true);
    units->CheckItem(TagOf("mRu3"), false, true);
  }
  void EnableMatPathItems(CDV_Menu* pathOperations) override
  {
    ++m_nPathUpdates;
    // The resource leaves mNin enabled, so finding it disabled in the open menu can only come from
    // this call.
    pathOperations->EnableItem(TagOf("mNin"), false, false);
  }
  // The workspace takes out the items of commands not built yet; here the grid switch.
  void DisableUnbuiltMatItems(CDV_Menu* menu) override
  {
    m_vUnbuiltPasses.push_back(menu);
    menu->EnableItem(TagOf("mGrd"), false, false);
  }
  // Holds one entry for each call, with the menu's address. Tests compare these with the addresses
  // of the view's own menus, so the entries are only meaningful while that view lives.
  std::vector<CDV_Menu*> m_vUnbuiltPasses;
};

// Sixteen document items with sub-menus at 0, 1, 2 and 15; the object menu's path operations at 3.
const char* const kDocumentMenu =
    "<menu>\n"
    "  <menu text=\"Mat\" code=\"mSzM\"><item code=\"mSz1\" text=\"a\"/><item code=\"mSz2\" text=\"b\"/>"
    "<item code=\"mSzD\" text=\"c\"/></menu>\n"
    "  <menu text=\"Orientation\" code=\"mMoM\"><item code=\"mMoH\" text=\"h\"/><item code=\"mMoV\" text=\"v\"/></menu>\n"
    "  <menu text=\"Material\" code=\"mPzM\"><item code=\"mPz1\" text=\"m\"/></menu>\n"
    "  <item code=\"past\" text=\"Paste\"/>\n"
    "  <separator/><item code=\"sall\" text=\"x\"/><item code=\"mDsl\" text=\"x\"/><separator/>\n"
    "  <item code=\"mZmi\" text=\"x\"/><item code=\"mZmo\" text=\"x\"/><item code=\"mZmf\" text=\"x\"/><separator/>\n"
    "  <item code=\"mGrd\" text=\"x\"/><item code=\"mSrl\" text=\"Rulers\"/><item code=\"mDou\" text=\"x\"/>\n"
    "  <menu text=\"Units\" code=\"mRuM\"><item code=\"mRu1\" text=\"in\"/><item code=\"mRu2\" text=\"cm\"/>"
    "<item code=\"mRu3\" text=\"mm\"/></menu>\n"
    "</menu>\n";
// The order matters: counting from 0 with the sub-menu as one entry, mObg is at 4 and mObu at 5,
// and the object menu test triggers entry 5 by position.
const char* const kObjectMenu =
    "<menu>\n"
    "  <item code=\"cut \" text=\"Cut\"/><item code=\"copy\" text=\"Copy\"/><item code=\"mOdu\" text=\"Dup\"/>\n"
    "  <menu text=\"Path\" code=\"mNpM\"><item code=\"mNun\" text=\"Weld\"/><item code=\"mNin\" text=\"Intersect\"/></menu>\n"
    "  <item code=\"mObg\" text=\"Group\"/><item code=\"mObu\" text=\"Ungroup\"/>\n"
    "</menu>\n";

class MatContextMenus : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The controller class and its layout are registered under the same name that
    // CreateChildFromNib uses below, so both come before it.
    DeclareNativeControllerClass(kPaneClass, CDV_ControllerKind::Pane);
    m_layouts.Write(kPaneClass, uitest::MakeLayout("QWidget", "pane", 120, 60, {}));
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("menus/IDR_CMENU_DOCUMENT.menu"), kDocumentMenu));
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("menus/IDR_CMENU_OBJECT.menu"), kObjectMenu));
    SetResourceFolderPath(m_resources.Str());
    ASSERT_TRUE(m_pane.CreateChildFromNib(GetAppInstance(), kPaneClass, 0, nullptr, nullptr, 3, false));
    // Selection() and AddSelected() use the current page without a null check, so the document
    // needs a page before a test calls them.
    m_document.AddPage(new CDV_VrimPage(&m_document));
    m_owner.m_pDocument = &m_document;
    m_owner.m_pWindow = &m_pane;
    // The setting belongs to the application and outlives the fixture. It is saved here because a
    // test overwrites it, and TearDown puts it back for the tests that follow.
    m_rulers = ApplicationSettings().GetBool("show_rulers");
  }
  void TearDown() override
  {
    ApplicationSettings().SetBool("show_rulers", m_rulers);
    SetResourceFolderPath("");
    uitest::Flush();
  }
  CDV_VrimSelection* Selection() { return m_document.GetCurrentPage()->GetSelection(); }
  // The object joins the page's root before it is selected. Earlier selections stay, so two calls
  // give a selection of two; call DeselectAll first to start over.
  void AddSelected(CDV_VrimObject* object)
  {
    m_document.GetCurrentPage()->GetRoot()->AddChild(object);
    Selection()->AddObject(object, false, true);
  }
  // Runs `inside` while the menu that the right click opens is up, then closes it.
  void RightClickWith(CDV_VrimControlMatUI& view, CDV_Menu& menu, const std::function<void()>& inside)
  {
    m_bRan = false;
    // The timer is queued before the click because the click does not return until the menu
    // closes. The menu's own event loop fires the timer, so `inside` sees the menu as the user
    // would. Closing the menu then lets OnRightMouseDown return.
    QTimer::singleShot(0, [&] {
      m_bRan = true;
      inside();
      // The native menu is looked up here and not before the click, since a view's first right
      // click is what loads its menus.
      if (QMenu* native = AsQMenu(menu.GetNativeMenu()))
        native->close();
    });
    view.OnRightMouseDown(30, 40, 0);
    // Fails if the click came back without running an event loop, which means no menu was up.
    // Without this check, a test whose expected values equal its starting values would pass
    // unnoticed.
    EXPECT_TRUE(m_bRan);
  }

  static constexpr const char* kPaneClass = "CDVNS_TestMatMenuPaneController";
  // Members are destroyed in reverse order, so the hooks, declared first, outlast the document and
  // its selection, and the document outlasts the owner that points to it.
  vrimseltest::ScopedSelectionHooks m_hooks;
  uitest::LayoutFolder m_layouts;
  vrimtest::TempDir m_resources;
  Pane m_pane;
  CDV_VrimDocument m_document{nullptr};
  Owner m_owner;
  bool m_rulers = true;
  bool m_bRan = false;
};

// The resource's 16 entries become 15 when Material at index 2 goes, which moves Paste from 3 to
// 2. In the mat sizes mSz1 goes, so mSz2 moves from 1 to 0. The other sub-menus keep their
// resource positions.
TEST_F(MatContextMenus, LoadingBindsTheSubMenusAndTakesOutMaterialSizesAndTheSmallestMat)
{
  CDV_VrimControlMat view(&m_owner);
  ASSERT_TRUE(view.LoadContextMenus(&m_pane));
  EXPECT_EQ(view.GetDocumentMenu().GetItemCount(), 15);
  EXPECT_EQ(view.GetDocumentMenu().IndexOfCommand(TagOf("past")), 2);
  EXPECT_EQ(view.GetMatSizeMenu().IndexOfCommand(TagOf("mSz1")), -1);
  EXPECT_EQ(view.GetMatSizeMenu().IndexOfCommand(TagOf("mSz2")), 0);
  EXPECT_EQ(view.GetOrientationMenu().IndexOfCommand(TagOf("mMoV")), 1);
  EXPECT_EQ(view.GetUnitsMenu().IndexOfCommand(TagOf("mRu3")), 2);
  EXPECT_EQ(view.GetPathOperationsMenu().IndexOfCommand(TagOf("mNin")), 1);
  // Once per view: a second load takes nothing more out.
  ASSERT_TRUE(view.LoadContextMenus(&m_pane));
  EXPECT_EQ(view.GetDocumentMenu().GetItemCount(), 15);
  EXPECT_EQ(view.GetDocumentMenu().IndexOfCommand(TagOf("past")), 2);
}

// The mat owns no size table: its owner titles the mat sizes. The main window's owner gives them
// the titles of the document's sizes; an owner that titles nothing leaves the resource's.
TEST_F(MatContextMenus, TheMainWindowsOwnerTitlesTheMatSizesOnceTheMenusLoad)
{
  struct Row
  {
    const char* code;
    const char* mainWindow;
    const char* otherOwner;
  };
  // The last column repeats the texts in kDocumentMenu. mSz1 has no row because loading takes it
  // out.
  const Row rows[] = {{"mSz2", "12\" x 12\"", "b"}, {"mSzD", "24\" x 24\"", "c"}};
  // (Both views load the pane's menus: the other owner's first, then the main window's.)
  CDV_VrimControlMat otherView(&m_owner);
  ASSERT_TRUE(otherView.LoadContextMenus(&m_pane));
  CDV_String title;
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.code);
    ASSERT_TRUE(otherView.GetMatSizeMenu().GetItemText(title, TagOf(row.code), false));
    EXPECT_STREQ(title.GetBuffer(), row.otherOwner);
  }
  CDV_VrimWorkspaceMatOwner mainWindowOwner(nullptr);
  CDV_VrimControlMat mainWindowView(&mainWindowOwner);
  ASSERT_TRUE(mainWindowView.LoadContextMenus(&m_pane));
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.code);
    ASSERT_TRUE(mainWindowView.GetMatSizeMenu().GetItemText(title, TagOf(row.code), false));
    EXPECT_STREQ(title.GetBuffer(), row.mainWindow);
  }
}

TEST_F(MatContextMenus, WithoutTheResourcesOrAWindowNothingLoads)
{
  CDV_VrimControlMat view(&m_owner);
  EXPECT_FALSE(view.LoadContextMenus(nullptr));
  vrimtest::TempDir empty;
  SetResourceFolderPath(empty.Str());
  Pane other;
  // The pane itself must still be created with the empty folder in place, so that the failed load
  // below comes from the missing menu files and not from a missing window.
  ASSERT_TRUE(other.CreateChildFromNib(GetAppInstance(), kPaneClass, 0, nullptr, nullptr, 3, false));
  EXPECT_FALSE(view.LoadContextMenus(&other));
  EXPECT_FALSE(view.AreContextMenusLoaded());
  EXPECT_EQ(view.GetDocumentMenu().GetNativePeer(), nullptr);
}

TEST_F(MatContextMenus, TheDocumentMenuShowsTheStateAndSendsTheChosenCommand)
{
  ApplicationSettings().SetBool("show_rulers", true);
  m_document.m_nOrientation = kVrimOrientationVertical;
  CDV_VrimControlMat view(&m_owner);
  // Each flag starts as the opposite of what is expected, so a value that was never read from the
  // menu fails the test.
  bool rulers = false, horizontal = true, vertical = false, mm = false, mat = false, grid = true;
  RightClickWith(view, view.GetDocumentMenu(), [&] {
    grid = view.GetDocumentMenu().IsItemEnabled(TagOf("mGrd"), false);
    rulers = view.GetDocumentMenu().IsItemChecked(TagOf("mSrl"), false);
    horizontal = view.GetOrientationMenu().IsItemChecked(TagOf("mMoH"), false);
    vertical = view.GetOrientationMenu().IsItemChecked(TagOf("mMoV"), false);
    mm = view.GetUnitsMenu().IsItemChecked(TagOf("mRu3"), false);
    mat = view.GetMatSizeMenu().IsItemChecked(TagOf("mSzD"), false);
    // Entry 1 of the units menu is mRu2, while the owner ticked mRu3. The command checked below
    // therefore comes from the choice and not from the ticked item.
    AsQMenu(view.GetUnitsMenu().GetNativeMenu())->actions().value(1)->trigger();
  });
  EXPECT_TRUE(view.AreContextMenusLoaded());  // loaded through the owner's window at first use
  EXPECT_EQ(m_owner.m_vUnbuiltPasses, std::vector<CDV_Menu*>{&view.GetDocumentMenu()});
  EXPECT_FALSE(grid);
  EXPECT_TRUE(rulers);
  EXPECT_FALSE(horizontal);
  EXPECT_TRUE(vertical);
  EXPECT_TRUE(mm);
  EXPECT_TRUE(mat);
  EXPECT_EQ(m_owner.m_nChecks, 1);
  EXPECT_EQ(m_owner.m_vCommands, std::vector<int64_t>{TagOf("mRu2")});

  // The rulers switched off, a horizontal mat, and no choice: nothing is sent.
  ApplicationSettings().SetBool("show_rulers", false);
  m_document.m_nOrientation = kVrimOrientationHorizontal;
  // The same view is opened again, and both flags still hold the first popup's values, the reverse
  // of those expected now. This shows that the ticks are refreshed at each popup and not only at
  // loading.
  RightClickWith(view, view.GetDocumentMenu(), [&] {
    rulers = view.GetDocumentMenu().IsItemChecked(TagOf("mSrl"), false);
    horizontal = view.GetOrientationMenu().IsItemChecked(TagOf("mMoH"), false);
  });
  EXPECT_FALSE(rulers);
  EXPECT_TRUE(horizontal);
  EXPECT_EQ(m_owner.m_vCommands.size(), 1u);
}

TEST_F(MatContextMenus, TheObjectMenuEnablesGroupingByTheSelection)
{
  CDV_VrimControlMat view(&m_owner);
  // Only `intersect` starts opposite to the first expectations; for the other two, the check
  // inside RightClickWith shows that the menu was really read.
  struct Seen { bool group = false, ungroup = false, intersect = true; } seen;
  auto look = [&] {
    seen.group = view.GetObjectMenu().IsItemEnabled(TagOf("mObg"), false);
    seen.ungroup = view.GetObjectMenu().IsItemEnabled(TagOf("mObu"), false);
    seen.intersect = view.GetPathOperationsMenu().IsItemEnabled(TagOf("mNin"), false);
  };
  AddSelected(vrimseltest::NewRect(1, 1, 1, 1));
  RightClickWith(view, view.GetObjectMenu(), look);
  EXPECT_FALSE(seen.group);
  EXPECT_FALSE(seen.ungroup);
  EXPECT_FALSE(seen.intersect);
  EXPECT_EQ(m_owner.m_nPathUpdates, 1);

  // The first rectangle is still selected, so this makes two objects, enough for grouping. Neither
  // is a group, so ungrouping stays disabled.
  AddSelected(vrimseltest::NewRect(3, 1, 1, 1));
  RightClickWith(view, view.GetObjectMenu(), look);
  EXPECT_TRUE(seen.group);
  EXPECT_FALSE(seen.ungroup);

  // Without this the two rectangles would stay selected beside the group, and grouping would be
  // enabled for three objects.
  Selection()->DeselectAll();
  AddSelected(vrimseltest::NewGroup({vrimseltest::NewRect(5, 1, 1, 1), vrimseltest::NewRect(7, 1, 1, 1)}));
  RightClickWith(view, view.GetObjectMenu(), [&] {
    look();
    AsQMenu(view.GetObjectMenu().GetNativeMenu())->actions().value(5)->trigger();
  });
  EXPECT_FALSE(seen.group);  // a group is one selected object
  EXPECT_TRUE(seen.ungroup);
  EXPECT_EQ(m_owner.m_vCommands, std::vector<int64_t>{TagOf("mObu")});
  EXPECT_EQ(m_owner.m_nChecks, 0);  // the document menu never showed
  // One pass for each of the three right clicks, so the owner is asked at every popup and not once
  // per view.
  EXPECT_EQ(m_owner.m_vUnbuiltPasses.size(), 3u);
  EXPECT_EQ(m_owner.m_vUnbuiltPasses.back(), &view.GetObjectMenu());
}

}  // namespace mat_context_menu_test
