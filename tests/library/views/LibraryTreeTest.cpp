// The projects view over a collection on disk: its folder tree (labels with counts, the folder
// menu by kind, folder drops, the path search), the tree pane's buttons, deleting, dropping,
// adding files and reloading, and the view's layout, split and favourites.
#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include "LibraryPaneTestSupport.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "support/FakeEditingHost.h"
#include "library/CDV_VrimMyLibraryView_Projects.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace libviews {
namespace {

// Drives a complete projects view over folders that really exist on disk and compares the entry
// tree, the rows of the tree control and the files themselves. The fixture makes the folders, lets
// the manager build its entries, hands the manager to the view and then creates the view's
// controls, so the rows are there when a test starts. Tests act through the tree pane or the view
// and then look entries up by name, because deleting or rescanning can take entries away. Alert
// answers are set before the action that asks, and file choosing goes through a hook.
class ProjectsViewTest : public LibraryPaneTest
{
protected:
  // The folders must be on disk before BuildTree, since the tests expect entries and rows for
  // Cards, Birthday and Gifts without any rescan.
  void SetUp() override
  {
    LibraryPaneTest::SetUp();
    m_Manager.SetUserFolder(MakeFolder("Projects"));
    MakeFolder("Projects/Cards/Birthday");
    MakeFolder("Projects/Gifts");
    m_Manager.BuildTree();
    m_View.SetManager(&m_Manager);
    // The layout tests count on this width: 212 for the tree, 7 for the gap and 481 for the
    // thumbnails make 700.
    const DV_RECT rect{0, 0, 700, 478};
    ASSERT_TRUE(m_View.CreateChildFromNib(GetAppInstance(), kVrimProjectsViewLayout, DV_FourCC("vVew"), &rect,
                                          nullptr, kVrimProjectsViewDialogId, false));
    // The tree control belongs to the pane, so this pointer is only borrowed. If creating the view
    // fails, the ASSERT above leaves SetUp early and GoogleTest skips the test body, so no test
    // runs with a null tree.
    m_pTree = m_View.m_TreePane.GetTreeControl();
  }
  void TearDown() override
  {
    // The hooks set by tests capture locals of the test body by reference. Clearing the hook here
    // keeps a later test from calling into a stack frame that is gone.
    SetLibraryChooseFilesHook(nullptr);
    LibraryPaneTest::TearDown();
  }
  CDV_VrimFileEntry* User() { return m_Manager.m_User; }
  // Looks one level down, among folders only, and compares the last part of the path exactly, not
  // the row label with its count. The folder must not be null, so in a nested call the outer
  // folder has to exist.
  CDV_VrimFileEntry* Child(CDV_VrimFileEntry* folder, const std::string& name)
  {
    for (CDV_VrimFileEntry* child : folder->m_Folders) {
      if (child->m_Path.GetFileName() == name)
        return child;
    }
    return nullptr;
  }
  // A row without text gives the same "<no row>" as a missing row, so either one fails a label
  // comparison with a readable value.
  std::string RowText(CDV_VrimFileEntry* entry)
  {
    DV_HTREEITEM row = FindRowOfEntry(m_pTree, entry, nullptr);
    return row != nullptr && row->pszText != nullptr ? row->pszText : "<no row>";
  }
  // A project entry of a file in the folder, owned by the folder.
  CDV_VrimFileEntry* Project(CDV_VrimFileEntry* folder, const std::string& name, const std::string& bytes = "x")
  {
    const std::string path = folder->m_Path.GetPathString() + "/" + name;
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // SetFromFile reads the path.
    std::ofstream(path) << bytes;
    auto* entry = new CDV_VrimFileEntry();
    entry->m_nKind = kDV_EntryJurn;
    entry->SetFromFile(CDV_Path(path), kDV_EntryReadTexts);
    // This changes the entry tree only. The folder's row keeps its old count until something
    // refreshes the label.
    folder->AddChild(entry, kDV_EntrySorted);
    return entry;
  }
  QWidget* ViewWidget() { return m_View.GetNativeController()->GetRootView(); }

  // The manager is declared before the view because members are destroyed in reverse order: the
  // view, which holds a pointer to the manager, goes first.
  FakeManager m_Manager;
  CDV_VrimMyLibraryView_Projects m_View{nullptr, nullptr, "Projects"};
  CDV_VrimControlMyLibraryTree* m_pTree = nullptr;
};

TEST_F(ProjectsViewTest, FolderRowsCountTheirItemsAndFallBackToTheName)
{
  CDV_VrimFileEntry* cards = Child(User(), "Cards");
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(RowText(cards), "Cards");
  EXPECT_EQ(RowText(Child(cards, "Birthday")), "Birthday");
  for (const char* name : {"a.jurn5", "b.jurn5", "c.jurn5"})
    Project(cards, name);
  // Here the row is null and the entry is given; the second refresh below passes the row and a
  // null entry. Either form has to reach the same label.
  RefreshRowLabels(m_pTree, nullptr, cards, false);
  EXPECT_EQ(RowText(cards), "Cards (3)");
  // With no files left the label must fall back to the bare name: "Cards (3)" becomes "Cards", not
  // "Cards (0)".
  cards->RemoveAllChildren(kDV_EntryFiles);
  RefreshRowLabels(m_pTree, FindRowOfEntry(m_pTree, cards, nullptr), nullptr, false);
  EXPECT_EQ(RowText(cards), "Cards");
  // Top level: favourites first, then the user's folder; rows below sorted by name.
  ASSERT_EQ(m_pTree->GetTopItems().size(), 2u);
  EXPECT_EQ(GetRowEntry(m_pTree, m_pTree->GetTopItems()[0]), m_Manager.m_Favorites);
  EXPECT_EQ(GetRowEntry(m_pTree, m_pTree->GetTopItems()[1]), User());
}

TEST_F(ProjectsViewTest, TheFolderMenuFollowsTheFolderKind)
{
  struct MenuCase
  {
    int32_t kind;
    bool states[4];  // add folder, rename, delete, add files
  };
  // Kind 11 leaves the states the previous menu set (here: all off from kind 4).
  const MenuCase cases[] = {{kDV_FolderPlain, {true, true, true, true}},
                            {kDV_FolderVrimLibrary, {false, false, false, false}},
                            {kDV_FolderMyLibrary, {true, false, false, true}},
                            {kDV_FolderMyPatterns, {true, false, false, true}},
                            {3, {true, true, true, true}},
                            {kDV_FolderFavorites, {false, false, false, false}},
                            {kDV_FolderShortcut, {false, false, false, false}},
                            {kDV_FolderVrimBundle, {false, false, false, false}}};
  // Runs parallel to MenuCase::states: the command at index i is checked against states[i], so
  // both lists must keep the same order.
  const int64_t commands[4] = {kVrimCommandAddFolder, kVrimCommandRenameFolder, kVrimCommandDeleteFolder,
                               kVrimCommandAddFiles};
  CDV_Menu& menu = m_pTree->GetContextMenu();
  ASSERT_EQ(menu.GetItemCount(), 5);
  for (const MenuCase& c : cases) {
    // Without a parent nobody else owns the entry, hence the unique_ptr. Making "Other" again on
    // each pass is harmless, as create_directories accepts a folder that exists.
    std::unique_ptr<CDV_VrimFileEntry> folder(Folder(MakeFolder("Other"), c.kind, nullptr));
    m_pTree->ApplyMenuStates(folder.get());
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(menu.IsItemEnabled(commands[i], false), c.states[i]) << "kind " << c.kind << " item " << i;
  }
}

TEST_F(ProjectsViewTest, DroppedFoldersMoveOnlyIntoFoldersThatTakeThemAndNeverOverAnother)
{
  CDV_VrimFileEntry* cards = Child(User(), "Cards");
  CDV_VrimFileEntry* gifts = Child(User(), "Gifts");
  // A user library folder is not moved.
  CDV_VrimFileEntry* birthday = Child(cards, "Birthday");
  // Changing the kind on the entry alone is enough to make the drop refuse; the folder on disk is
  // the same one that moves later in this test.
  birthday->m_nFolderKind = kDV_FolderMyLibrary;
  m_pTree->MoveFolderOnDrop(FindRowOfEntry(m_pTree, birthday, nullptr), birthday,
                            FindRowOfEntry(m_pTree, gifts, nullptr), gifts);
  EXPECT_TRUE(std::filesystem::is_directory(m_Root.Path() / "Projects/Cards/Birthday"));
  // A plain folder whose name the target holds already stays where it is.
  birthday->m_nFolderKind = kDV_FolderPlain;
  // A plain file blocks the name as well as a folder would, so the check has to look at what is on
  // disk and not only at the target's entries.
  MakeFile("Projects/Gifts/Birthday", "kept");
  m_pTree->MoveFolderOnDrop(FindRowOfEntry(m_pTree, birthday, nullptr), birthday,
                            FindRowOfEntry(m_pTree, gifts, nullptr), gifts);
  EXPECT_TRUE(std::filesystem::is_directory(m_Root.Path() / "Projects/Cards/Birthday"));
  // With the blocking file gone the very same drop must succeed, which shows that the name was the
  // only obstacle.
  std::filesystem::remove(m_Root.Path() / "Projects/Gifts/Birthday");
  m_pTree->MoveFolderOnDrop(FindRowOfEntry(m_pTree, birthday, nullptr), birthday,
                            FindRowOfEntry(m_pTree, gifts, nullptr), gifts);
  EXPECT_TRUE(std::filesystem::is_directory(m_Root.Path() / "Projects/Gifts/Birthday"));
  // The entry object itself changes parent; it is not replaced by a new one. That is why birthday
  // can still be used to find the row under Gifts.
  EXPECT_EQ(birthday->m_pParent, gifts);
  EXPECT_EQ(Child(cards, "Birthday"), nullptr);
  DV_HTREEITEM moved = FindRowOfEntry(m_pTree, birthday, nullptr);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(GetRowEntry(m_pTree, m_pTree->GetParentItem(moved)), gifts);
  EXPECT_EQ(m_pTree->GetSelectedItem(), moved);
  // One message for the refused kind and one for the taken name. The drop that worked adds none.
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Vrim|This folder cannot be moved there.",
                                                    "Vrim|This folder cannot be moved there."}));
}

TEST_F(ProjectsViewTest, ThePathSearchIgnoresLetterCase)
{
  CDV_VrimFileEntry* birthday = Child(Child(User(), "Cards"), "Birthday");
  std::string upper = birthday->m_Path.GetPathString();
  // "Birthday" and "BIRTHDAY" both have 8 letters, so only the last part of the path changes and
  // its length stays the same.
  upper.replace(upper.size() - 8, 8, "BIRTHDAY");
  CDV_VrimFileEntry* found = nullptr;
  DV_HTREEITEM row = FindRowByPath(m_pTree, CDV_Path(upper), nullptr, &found);
  EXPECT_EQ(found, birthday);
  EXPECT_EQ(row, FindRowOfEntry(m_pTree, birthday, nullptr));
  // found still holds birthday from the search before, so the null checked next proves that a
  // failed search resets it.
  EXPECT_EQ(FindRowByPath(m_pTree, CDV_Path(upper + "x"), nullptr, &found), nullptr);
  EXPECT_EQ(found, nullptr);
}

TEST_F(ProjectsViewTest, ButtonsFollowThePickedFolderKind)
{
  struct ButtonCase
  {
    int32_t kind;
    bool add, remove, addFile;
  };
  // Kind 9 keeps what the kind before it (11) set.
  const ButtonCase cases[] = {{kDV_FolderVrimLibrary, false, false, false}, {kDV_FolderShortcut, true, true, true},
                              {9, true, true, true},                         {kDV_FolderMyLibrary, true, false, true},
                              {5, false, true, false},                       {kDV_FolderDownloads, true, false, false},
                              {kDV_FolderDownloadsChild, true, true, false}, {kDV_FolderFavorites, false, false, false},
                              {kDV_FolderPlain, true, true, true}};
  CDV_VrimMyLibraryTreeView_Projects& pane = m_View.m_TreePane;
  for (const ButtonCase& c : cases) {
    std::unique_ptr<CDV_VrimFileEntry> folder(Folder(MakeFolder("Other"), c.kind, nullptr));
    pane.OnFolderPicked(folder.get());
    EXPECT_EQ(pane.m_buttonAddFolder.IsEnabled(), c.add) << c.kind;
    EXPECT_EQ(pane.m_buttonDeleteFolder.IsEnabled(), c.remove) << c.kind;
    EXPECT_EQ(pane.m_buttonAddFile.IsEnabled(), c.addFile) << c.kind;
    // The entry is deleted at the end of this pass, so the view has to let go of it first. The
    // button states must survive this call, or the kind 9 case would have nothing to keep.
    m_View.ShowFolder(nullptr);
  }
}

TEST_F(ProjectsViewTest, DeletingALinkedFolderTrashesOnlyTheLink)
{
  // The target lies outside Projects, so anything that followed the link while deleting would show
  // up as a loss under Elsewhere.
  const std::string target = MakeFolder("Elsewhere/Linked");
  MakeFile("Elsewhere/Linked/keep.jurn5");
  std::filesystem::create_directory_symlink(target, m_Root.Path() / "Projects/Link");
  auto* link = new CDV_VrimFileEntryFolderShortcut();
  ASSERT_TRUE(link->SetFromFile(CDV_Path((m_Root.Path() / "Projects/Link").string()), kDV_EntryReadTexts));
  User()->AddChild(link, kDV_EntrySorted);
  // AddChild above touched only the entries; the row has to be added separately, below the row of
  // the user's folder.
  m_View.m_TreePane.AddRow(link, FindRowOfEntry(m_pTree, User(), nullptr));
  m_pTree->Refresh();
  EXPECT_EQ(RowText(link), "Link");
  m_Alerts.SetAlertAnswer(1);  // "Yes"
  m_View.m_TreePane.DeleteFolder(link);
  // symlink_status looks at the link itself. Plain exists() follows it and would report a link
  // left behind as gone if its target had been deleted.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_Root.Path() / "Projects/Link")));
  EXPECT_TRUE(std::filesystem::is_symlink(m_Data.Path() / "Trash/files/Link"));
  EXPECT_TRUE(std::filesystem::exists(m_Root.Path() / "Elsewhere/Linked/keep.jurn5"));
  EXPECT_EQ(Child(User(), "Linked"), nullptr);
  // Cards and Gifts remain, so the count of 2 means the link's row went with its entry.
  EXPECT_EQ(m_pTree->GetChildCount(FindRowOfEntry(m_pTree, User(), nullptr)), 2);
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Delete Folder|Do you want to move the folder \"Link\" to the Trash?"}));
}

TEST_F(ProjectsViewTest, DeletingAPlainFolderMovesItToTheTrashAfterTheQuestion)
{
  // After "No" this entry is still in place and can be passed again. After "Yes" the test goes
  // back to a lookup by name and leaves the pointer alone.
  CDV_VrimFileEntry* gifts = Child(User(), "Gifts");
  m_Alerts.SetAlertAnswer(0);  // "No"
  m_View.m_TreePane.DeleteFolder(gifts);
  EXPECT_TRUE(std::filesystem::is_directory(m_Root.Path() / "Projects/Gifts"));
  m_Alerts.SetAlertAnswer(1);
  m_View.m_TreePane.DeleteFolder(gifts);
  EXPECT_FALSE(std::filesystem::exists(m_Root.Path() / "Projects/Gifts"));
  EXPECT_TRUE(std::filesystem::is_directory(m_Data.Path() / "Trash/files/Gifts"));
  // The freedesktop.org Trash keeps a .trashinfo record beside each trashed item, and a file
  // manager needs it to restore the folder.
  EXPECT_TRUE(std::filesystem::exists(m_Data.Path() / "Trash/info/Gifts.trashinfo"));
  EXPECT_EQ(Child(User(), "Gifts"), nullptr);
}

TEST_F(ProjectsViewTest, AFolderThatGoesIsNoLongerShownNorAnyOfItsSubfolders)
{
  struct Case
  {
    const char* shown;    // the folder picked, below Projects
    const char* removed;  // the folder trashed; empty: Projects' subfolders are read again
    bool letGo;           // whether the view lets go of the shown folder
  };
  // The cases cover the shown folder itself, a parent of it, an unrelated sibling and a rescan. In
  // the last one Birthday is still on disk, yet the view must let go, because reading the
  // subfolders again replaces the entry it was showing.
  const Case cases[] = {
      {"Gifts", "Gifts", true},
      {"Cards/Birthday", "Cards", true},
      {"Cards", "Gifts", false},
      {"Cards/Birthday", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " / " + c.removed);
    // Earlier passes trashed some of these folders, so each pass makes them again and rescans
    // before it looks up any entry.
    MakeFolder("Projects/Cards/Birthday");
    MakeFolder("Projects/Gifts");
    m_View.m_TreePane.RescanFolderRows(User());
    CDV_VrimFileEntry* shown = User();
    // Walks the path one level at a time. For "Cards/Birthday" the slash is at 5, so Cards is
    // looked up and "Birthday" remains; then find gives npos, substr takes the whole rest, and the
    // loop ends on the empty string. A missing level ends it with null.
    for (std::string rest = c.shown; shown != nullptr && !rest.empty();) {
      const size_t slash = rest.find('/');
      shown = Child(shown, rest.substr(0, slash));
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    ASSERT_NE(shown, nullptr);
    m_View.ShowFolder(shown);
    ASSERT_EQ(m_View.GetShownFolder(), shown);
    ASSERT_EQ(m_View.m_ThumbPane.GetCurrentFolder(), shown);
    if (c.removed[0] != '\0') {
      m_Alerts.SetAlertAnswer(1);
      // Gifts is trashed in the first and the third case, so the second time the Trash already
      // holds a folder of that name, and the deletion must still go through.
      m_View.m_TreePane.DeleteFolder(Child(User(), c.removed));
      ASSERT_EQ(Child(User(), c.removed), nullptr);
    } else {
      m_View.m_TreePane.RescanFolderRows(User());
    }
    // When the folder is let go, shown may point to a deleted entry, so it is neither followed nor
    // compared from here on. The view, its thumbnail pane and the current folder all have to agree
    // on the result.
    CDV_VrimFileEntry* const expected = c.letGo ? nullptr : shown;
    EXPECT_EQ(m_View.GetShownFolder(), expected);
    EXPECT_EQ(m_View.m_ThumbPane.GetCurrentFolder(), expected);
    EXPECT_EQ(m_View.GetCurrentFolder(), expected);
  }
}

TEST_F(ProjectsViewTest, ThreeDroppedEntriesWithOneBlockedShowOneMessage)
{
  CDV_VrimFileEntry* cards = Child(User(), "Cards");
  std::vector<CDV_VrimFileEntry*> entries;
  // The text written differs from "old b" below, so the bytes tell which b.jurn5 is in Cards after
  // the drop.
  for (const char* name : {"a.jurn5", "b.jurn5", "c.jurn5"})
    entries.push_back(Project(User(), name, std::string("new ") + name));
  // This file gets no entry in Cards, so the name clash can only be noticed on disk.
  MakeFile("Projects/Cards/b.jurn5", "old b");
  for (size_t i = 0; i < entries.size(); ++i)
    m_View.GetSelection()->Add(static_cast<int64_t>(i), entries[i]);
  // The drop takes its entries from the view's selection filled above; the source is merely an
  // address that belongs to no control.
  int source = 0;
  m_View.m_TreePane.DropOnFolder(&source, cards);
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{
                              "Vrim|Some items could not be moved into this folder. An item of the same name may be "
                              "there already."}));
  EXPECT_TRUE(std::filesystem::exists(m_Root.Path() / "Projects/Cards/a.jurn5"));
  EXPECT_TRUE(std::filesystem::exists(m_Root.Path() / "Projects/Cards/c.jurn5"));
  EXPECT_TRUE(std::filesystem::exists(m_Root.Path() / "Projects/b.jurn5"));
  std::ifstream kept(m_Root.Path() / "Projects/Cards/b.jurn5");
  std::string bytes;
  std::getline(kept, bytes);
  EXPECT_EQ(bytes, "old b");
  // Only a and c arrived. The blocked entry keeps its old parent, and both folders' labels follow
  // without a refresh from the test.
  EXPECT_EQ(cards->m_Files.size(), 2u);
  EXPECT_EQ(entries[1]->m_pParent, User());
  EXPECT_EQ(RowText(cards), "Cards (2)");
  EXPECT_EQ(RowText(User()), "Projects (1)");
}

TEST_F(ProjectsViewTest, AddedFilesNeverReplaceAFileOfTheSameName)
{
  CDV_VrimFileEntry* gifts = Child(User(), "Gifts");
  const std::string fresh = MakeFile("Downloads/tag.jurn5", "fresh");
  const std::string clash = MakeFile("Downloads/box.jurn6", "downloaded");
  MakeFile("Projects/Gifts/box.jurn6", "mine");
  std::vector<std::string> patterns;
  // Stands in for the file panel and returns both paths as if the user had picked them. The
  // offered patterns are copied out so the check after the call also proves that the hook ran.
  SetLibraryChooseFilesHook([&](const std::string& title, const std::vector<std::string>& offered) {
    EXPECT_EQ(title, "Import");
    patterns = offered;
    return std::vector<std::string>{fresh, clash};
  });
  m_View.m_TreePane.AddFiles(gifts);
  EXPECT_EQ(patterns, (std::vector<std::string>{"*.jurn3", "*.jurn4", "*.jurn5", "*.jurn6"}));
  // Only the file really copied is registered; the one with the taken name must leave no trace in
  // the manager.
  EXPECT_EQ(m_Manager.registered, (std::vector<std::string>{(m_Root.Path() / "Projects/Gifts/tag.jurn5").string()}));
  std::ifstream kept(m_Root.Path() / "Projects/Gifts/box.jurn6");
  std::string bytes;
  std::getline(kept, bytes);
  EXPECT_EQ(bytes, "mine");
}

TEST_F(ProjectsViewTest, ReloadingPicksTheSameFolderAgainOrNothingWhenItWentAway)
{
  CDV_VrimMyLibraryTreeView_Projects& pane = m_View.m_TreePane;
  ASSERT_TRUE(SelectEntryRow(m_pTree, Child(User(), "Gifts")));
  // Lets pending events run, so that the pick has reached the view before its current folder is
  // read.
  QCoreApplication::processEvents();
  ASSERT_NE(m_View.GetCurrentFolder(), nullptr);
  pane.ReloadKeepingSelection();
  ASSERT_NE(m_View.GetCurrentFolder(), nullptr);
  // The comparison goes by name because a reload may build new entries; the old pointer says
  // nothing about the folder's identity.
  EXPECT_EQ(m_View.GetCurrentFolder()->m_Path.GetFileName(), "Gifts");
  EXPECT_EQ(GetChosenEntry(m_pTree), m_View.GetCurrentFolder());
  // Removed directly on disk, so neither the entries nor the rows know of it until the reload. The
  // reload must then clear the pick and switch all three buttons off.
  std::filesystem::remove_all(m_Root.Path() / "Projects/Gifts");
  pane.ReloadKeepingSelection();
  EXPECT_EQ(m_View.GetCurrentFolder(), nullptr);
  EXPECT_EQ(GetChosenEntry(m_pTree), nullptr);
  EXPECT_FALSE(pane.m_buttonAddFolder.IsEnabled());
  EXPECT_FALSE(pane.m_buttonDeleteFolder.IsEnabled());
  EXPECT_FALSE(pane.m_buttonAddFile.IsEnabled());
}

TEST_F(ProjectsViewTest, AFolderTheUserExpandsIsReadAgainFromDisk)
{
  CDV_VrimFileEntry* cards = Child(User(), "Cards");
  // Made after the tree was read, so there is no entry for it until Cards is read again.
  MakeFolder("Projects/Cards/New");
  // Showing a row expands its parents: that reads nothing.
  ASSERT_TRUE(SelectEntryRow(m_pTree, Child(cards, "Birthday")));
  QCoreApplication::processEvents();
  EXPECT_EQ(Child(cards, "New"), nullptr);
  ASSERT_TRUE(SelectEntryRow(m_pTree, cards));
  auto* view = reinterpret_cast<QWidget*>(m_pTree->GetNativeView());
  // Left collapses the selected Cards row and Right opens it again, as a user would at the
  // keyboard. Only this kind of expanding may read the disk.
  QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, Qt::Key_Right);
  QCoreApplication::processEvents();
  CDV_VrimFileEntry* added = Child(cards, "New");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(RowText(added), "New");
  EXPECT_EQ(RowText(Child(cards, "Birthday")), "Birthday");
  // Birthday and New make 2. A reading that added rows without dropping the old ones would count
  // Birthday twice.
  EXPECT_EQ(m_pTree->GetChildCount(FindRowOfEntry(m_pTree, cards, nullptr)), 2);
}

TEST_F(ProjectsViewTest, PanesNeverShrinkBelowTenPointsAndTheSplitKeepsItsGap)
{
  EXPECT_EQ(m_View.GetTreeWidth(), 212);
  EXPECT_EQ(m_View.GetThumbWidth(), 700 - 212 - 7);
  // 215 - 212 - 7 would be -4, so the thumbnails get the minimum of 10 instead.
  m_View.OnSize(215, 478);
  EXPECT_EQ(m_View.GetThumbWidth(), 10);
  m_View.OnSize(700, 10);
  EXPECT_EQ(m_View.GetPaneHeight(), 10);
  m_View.OnSize(700, 478);
  // The tree kept its 212 through the narrow size, so moving by -30 gives 182. The thumbnails then
  // start at 182 + 7 = 189 and get 700 - 189 = 511.
  m_View.MoveSplit(-30);
  EXPECT_EQ(m_View.GetTreeWidth(), 182);
  EXPECT_EQ(m_View.GetThumbLeft(), 189);
  EXPECT_EQ(m_View.GetThumbWidth(), 511);
  DV_RECT frame;
  m_View.m_TreePane.GetWindowRect(frame);
  EXPECT_EQ(frame.right - frame.left, 182);
  // Through the bar: from 300 to 250 in two steps, then a press at the edge does nothing.
  CDV_VrimControlMyLibrarySplitBar& bar = m_View.GetSplitBar();
  // Each step counts from the one before: 182 - 25 - 25 = 132. If the second step were measured
  // from the press, the result would be 182 - 25 - 50 = 107.
  ASSERT_TRUE(bar.BeginDrag(300, 100));
  bar.Drag(275, 100, 0);
  bar.Drag(250, 100, 0);
  bar.EndDrag(250, 100, 0);
  EXPECT_EQ(m_View.GetTreeWidth(), 132);
  EXPECT_FALSE(bar.BeginDrag(690, 100));
  // 212 is the width the first view started with, so an answer of 132 can only be the kept one.
  EXPECT_EQ(m_View.SavedTreeWidth(212, 700), 132);
  // A new view starts with the width kept.
  CDV_VrimMyLibraryView_Projects second(nullptr, nullptr, "Projects");
  // The first view is still open here, so its width must have been kept by the time the drag ended
  // and not on closing.
  second.SetManager(&m_Manager);
  const DV_RECT rect{0, 0, 700, 478};
  ASSERT_TRUE(second.CreateChildFromNib(GetAppInstance(), kVrimProjectsViewLayout, DV_FourCC("vVew"), &rect,
                                        nullptr, kVrimProjectsViewDialogId, false));
  EXPECT_EQ(second.GetTreeWidth(), 132);
}

TEST_F(ProjectsViewTest, LeavingAPlainFolderDropsItsItemsButFavouritesKeepTheirs)
{
  CDV_VrimFileEntry* cards = Child(User(), "Cards");
  CDV_VrimFileEntry* kept = Project(cards, "a.jurn5");
  Project(cards, "b.jurn5");
  m_View.ShowFolder(cards);
  ASSERT_TRUE(m_View.AddToFavorites(kept, true));
  // Adding the same project again is refused, and the manager's list below shows that it was
  // stored only once.
  EXPECT_FALSE(m_View.AddToFavorites(kept, true));
  EXPECT_EQ(RowText(m_Manager.m_Favorites), "Favourites (1)");
  EXPECT_EQ(m_Manager.stored, (std::vector<std::string>{"+a.jurn5"}));
  m_View.ShowFolder(m_Manager.m_Favorites);
  EXPECT_TRUE(cards->m_Files.empty());
  EXPECT_EQ(m_Manager.favoritesLoads, 1);
  m_Manager.m_Favorites->RemoveAllChildren(kDV_EntryKeepChildren | kDV_EntryFiles);
  // Showing the favourites dropped the entries of Cards, so the earlier pointer is not used again
  // and the project is made anew.
  kept = Project(cards, "a.jurn5");
  ASSERT_TRUE(m_View.AddToFavorites(kept, true));
  m_View.ShowFolder(cards);
  EXPECT_EQ(m_Manager.m_Favorites->m_Files.size(), 1u);
  EXPECT_EQ(m_View.GetShownFolder(), cards);
  EXPECT_EQ(m_Manager.loaded.back(), cards);
}

// All recorded calls land in one list, so a test can check their order as well as their number.
// The two ways of opening leave different texts, a bare name or the name with its flags, which
// shows the one the view chose.
class RecordingHost : public vrimtest::FakeEditingHost, public CDV_VrimMyLibraryHost
{
public:
  bool OpenLibraryProject(const CDV_Path& path) override
  {
    opened.push_back(path.GetFileName());
    return true;
  }
  bool OpenProjectFile(const CDV_Path& path, int64_t flags) override
  {
    opened.push_back(path.GetFileName() + "|" + std::to_string(flags));
    return true;
  }
  // This call and the three after it leave nothing in the list, so a test cannot tell from opened
  // whether they happened.
  bool AddObjectsToPage(const std::vector<CDV_VrimObject*>&, uint64_t) override { return false; }
  bool ApplyFont(CDV_VrimFont*, uint64_t) override { return false; }
  void BeginUndoStep() override {}
  void EndUndoStep() override {}
  void FinishToolEdits() override { opened.push_back("finish"); }
  std::vector<std::string> opened;
};

TEST_F(ProjectsViewTest, OpeningAProjectGoesThroughTheHostAndFoldersOpenNothing)
{
  RecordingHost host;
  CDV_VrimFileEntry* project = Project(User(), "card.jurn5");
  m_View.OpenEntry(project);  // no host yet
  SetMyLibraryHost(&host);
  m_View.OpenEntry(project);
  m_View.OpenEntry(Child(User(), "Cards"));
  m_View.OpenEntry(nullptr);
  // The host is a local of this test while the view lives on in the fixture, so the registration
  // has to end before the host goes out of scope.
  SetMyLibraryHost(nullptr);
  // Opened as File > Open opens, in the workspace's turn.
  EXPECT_EQ(host.opened, (std::vector<std::string>{"card.jurn5|4"}));
}

TEST_F(ProjectsViewTest, AddingFilesFinishesTheMatsEditBeforeThePanelOpens)
{
  RecordingHost host;
  SetMyLibraryHost(&host);
  SetLibraryChooseFilesHook([&](const std::string&, const std::vector<std::string>&) {
    host.opened.push_back("panel");
    // An empty list is what a cancelled panel gives: nothing is copied, and only the order of the
    // two calls is tested.
    return std::vector<std::string>{};
  });
  m_View.m_TreePane.AddFiles(Child(User(), "Gifts"));
  SetMyLibraryHost(nullptr);
  EXPECT_EQ(host.opened, (std::vector<std::string>{"finish", "panel"}));
}

TEST_F(ProjectsViewTest, FoldersOfAPathAreMadeLevelByLevelWithTheirRows)
{
  CDV_VrimFileEntry* cards = Child(User(), "Cards");
  const std::string base = cards->m_Path.GetPathString();
  // Birthday exists already, while 2026 and June do not. The call has to reuse the first, make the
  // other two on disk, as entries and as rows, and return the deepest.
  CDV_VrimFileEntry* made = m_View.FindOrCreateFolderRow(CDV_Path(base + "/Birthday/2026/June"), cards);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(std::filesystem::is_directory(base + "/Birthday/2026/June"));
  CDV_VrimFileEntry* year = Child(Child(cards, "Birthday"), "2026");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(Child(year, "June"), made);
  EXPECT_EQ(RowText(made), "June");
  EXPECT_EQ(GetRowEntry(m_pTree, m_pTree->GetParentItem(FindRowOfEntry(m_pTree, made, nullptr))), year);
  // The second time finds what the first made; a folder without a row is answered as given.
  EXPECT_EQ(m_View.FindOrCreateFolderRow(CDV_Path(base + "/Birthday/2026/June"), cards), made);
  std::unique_ptr<CDV_VrimFileEntry> loose(Folder(MakeFolder("Loose"), kDV_FolderPlain, nullptr));
  // The entry comes back unchanged and no folder "a" is made, so a caller cannot take a non-null
  // answer as proof that the path now exists.
  EXPECT_EQ(m_View.FindOrCreateFolderRow(CDV_Path(MakeFolder("Loose") + "/a"), loose.get()), loose.get());
  EXPECT_FALSE(std::filesystem::exists(MakeFolder("Loose") + "/a"));
  // The ".." leads out of Cards to Projects/Escape. Such a path must give null and make nothing on
  // disk.
  EXPECT_EQ(m_View.FindOrCreateFolderRow(CDV_Path(base + "/../Escape"), cards), nullptr);
  EXPECT_FALSE(std::filesystem::exists(m_Root.Path() / "Projects/Escape"));
}

TEST_F(ProjectsViewTest, TheViewShowsTheTreeButtonsAndSplitBar)
{
  for (const char* name : {"a.jurn5", "b.jurn5"})
    Project(Child(User(), "Cards"), name);
  RefreshRowLabels(m_pTree, nullptr, User(), true);
  QWidget* view = ViewWidget();
  view->resize(700, 478);
  ASSERT_TRUE(SelectEntryRow(m_pTree, Child(User(), "Cards")));
  QCoreApplication::processEvents();
  const QImage picture = Picture(view, "library_projects_view.png");
  ASSERT_EQ(picture.width(), 700);
  // The split bar's picture lies between the panes.
  EXPECT_NE(picture.pixel(215, 240), picture.pixel(100, 470));
  EXPECT_TRUE(m_View.m_TreePane.m_buttonAddFolder.IsEnabled());
}

}  // namespace
}  // namespace libviews
