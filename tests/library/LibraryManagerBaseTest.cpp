/*
 * Runs the library's database set, manager base class and tree searches against real folders and
 * database files under the LibraryDataTest fixture. PlainManager supplies the overrides the base
 * class needs, so the tree tests run without any one library's rules. A database set has to be
 * created and opened before entries go into it, and a manager has to be bound to one database
 * before its index is used. Results are checked on several sides: return values, the entry tree
 * and the disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "LibraryDataFixture.h"
#include "foundation/CDV_TempFolder.h"
#include "library/internal/CDV_VrimLibraryFolders.h"
#include "library/CDV_VrimLibraryTreeSearch.h"
#include "library/CDV_VrimMyLibraryManager.h"
#include "library/LibraryDatabaseSet.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

using librarytest::LibraryDataTest;
using librarytest::TestEntry;

namespace {

// Smallest concrete manager. Its kind is 0, and CreateEntry builds an entry from the path alone
// without looking at the disk, so files made by Touch are good enough for the tests.
class PlainManager : public CDV_VrimMyLibraryManager
{
public:
  // With the default null set a manager has only its tree, which is enough for the folder and path
  // tests. The search test passes a real set.
  explicit PlainManager(LibraryDatabaseSet* set = nullptr) : CDV_VrimMyLibraryManager(set) {}
  int64_t GetLibraryKind() const override { return 0; }
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void*, unsigned) override
  {
    return new TestEntry(kDV_EntryVrim, path.GetPathString(), nullptr);
  }
  // Makes BindIndex callable from a test. The name picks the database in the set that GetIndex
  // then works on.
  bool Bind(const char* name) { return BindIndex(name); }
};

}  // namespace

// A folder standing at the path of one database file makes that open fail. OpenAll must report the
// failure by returning false and still open the databases that can be opened.
TEST_F(LibraryDataTest, OpenAllWithOneBadDatabaseOpensTheOthers)
{
  // A folder where "Fonts.dat" should be: that one cannot open.
  std::filesystem::create_directories(Data("Fonts.dat"));
  LibraryDatabaseSet* set = CreateDatabaseSet(nullptr);
  ASSERT_NE(set, nullptr);
  // There is one set per key: a second creation for the same null key gives null, and the lookup
  // still returns the first set.
  EXPECT_EQ(CreateDatabaseSet(nullptr), nullptr);
  EXPECT_EQ(FindDatabaseSet(nullptr), set);
  EXPECT_FALSE(OpenAll(set));
  // Checking for a regular file as well as IsOpen shows that opening also put the database on
  // disk.
  for (const char* name : {"Designs", "Projects", "Patterns", "Mats", "MonogramFrames",
                           "MonogramText"})
  {
    SCOPED_TRACE(name);
    EXPECT_TRUE(set->Find(name)->IsOpen());
    EXPECT_TRUE(std::filesystem::is_regular_file(Data(std::string(name) + ".dat")));
  }
  // Find returns an object for a closed database too, so its state can be asked directly.
  EXPECT_FALSE(set->Find("Fonts")->IsOpen());
  EXPECT_FALSE(set->Find("Pressleaf")->IsOpen());
  EXPECT_FALSE(set->Find("BoxMaker")->IsOpen());
}

// Follows four content ids through collecting, the ownership check and the purge of rows whose
// file is gone.
TEST_F(LibraryDataTest, SetAnswersOwnedContentByKind)
{
  LibraryDatabaseSet* set = CreateDatabaseSet(nullptr);
  std::vector<int64_t> empty;
  // Nothing asked: true without a query, even before anything is open.
  EXPECT_TRUE(RemoveOwnedIds(set, empty, 0x3f));
  ASSERT_TRUE(OpenAll(set));
  // These entries live on the stack, so InsertEntry may only copy what it needs into a row; it
  // must not take ownership. The last argument is the content id expected back below.
  TestEntry design(kDV_EntryVrim, Touch("My Designs/a.vrim"), "a", 21);
  TestEntry mat(kDV_EntryVrimCanvas, Touch("My Mats/m.vrimmat"), "m", 22);
  TestEntry pattern(kDV_EntryVrimPattern, Touch("My Patterns/p.vrimpat"), "p", 23);
  TestEntry project(kDV_EntryJurn, Touch("My Projects/j.jurn"), "j", 24);
  ASSERT_TRUE(set->Find("Designs")->InsertEntry(&design, 0));
  ASSERT_TRUE(set->Find("Mats")->InsertEntry(&mat, 0));
  ASSERT_TRUE(set->Find("Patterns")->InsertEntry(&pattern, 0));
  ASSERT_TRUE(set->Find("Projects")->InsertEntry(&project, 0));
  std::vector<int64_t> ids;
  ASSERT_TRUE(CollectContentIds(set, ids, 0x1f));
  // The comparison includes order: design 21, pattern 23, mat 22, although the mat was inserted
  // before the pattern. Project id 24 stays out and is asked for by its own function.
  EXPECT_EQ(ids, (std::vector<int64_t>{21, 23, 22}));
  std::vector<int64_t> projects;
  ASSERT_TRUE(CollectProjectContentIds(set, projects, kDV_LibraryKindJurn));
  EXPECT_EQ(projects, std::vector<int64_t>{24});
  std::vector<int64_t> owned = {21, 22};
  // Owned ids are struck from the list, and true means that none is left. Here 21 is found among
  // the designs and 22 among the mats.
  EXPECT_TRUE(RemoveOwnedIds(set, owned, kDV_LibraryKindVrim | kDV_LibraryKindMat));
  EXPECT_TRUE(owned.empty());
  std::vector<int64_t> notOwned = {21, 99};
  // The list changes even when the answer is false: 21 is struck out, 99 is unknown and stays, so
  // the caller can see what is still missing.
  EXPECT_FALSE(RemoveOwnedIds(set, notOwned, kDV_LibraryKindVrim));
  EXPECT_EQ(notOwned, std::vector<int64_t>{99});
  // The design's file goes: the purge forgets it and nothing else.
  std::filesystem::remove(File("My Designs/a.vrim"));
  ASSERT_TRUE(PurgeMissing(set, 0x1f));
  ids.clear();
  ASSERT_TRUE(CollectContentIds(set, ids, 0x1f));
  EXPECT_EQ(ids, (std::vector<int64_t>{23, 22}));
}

// Covers three cases: a file directly in the given folder, a file two levels down with one level
// lacking an entry, and a file outside the folder.
TEST_F(LibraryDataTest, FindOrCreateFolderMakesTheMissingLevelOnce)
{
  PlainManager manager;
  CDV_VrimFileEntryFolder* top = new CDV_VrimFileEntryFolder("My Designs");
  top->SetFromFile(CDV_Path(File("My Designs")), 255);
  manager.GetRoot()->AddChild(top, 0);
  auto* upper = new CDV_VrimFileEntryFolder("");
  // Both levels exist on disk but only "up" gets an entry, so "low" is the level that has to be
  // made.
  std::filesystem::create_directories(File("My Designs/up/low"));
  upper->SetFromFile(CDV_Path(File("My Designs/up")), 255);
  top->AddChild(upper, 0);
  const std::string deep = Touch("My Designs/up/low/d.vrim");

  // The file lies directly in the folder, so the folder itself is the answer and no child is
  // added.
  EXPECT_EQ(manager.FindOrCreateFolder(CDV_Path(Touch("My Designs/flat.vrim")), top), top);
  EXPECT_EQ(top->m_Folders.size(), 1u);
  CDV_VrimFileEntry* low = manager.FindOrCreateFolder(CDV_Path(deep), top);
  ASSERT_NE(low, nullptr);
  // The existing "up" entry is reused as parent; a second entry for the same path would show here.
  EXPECT_EQ(low->m_pParent, upper);
  EXPECT_EQ(low->m_Path.GetPathString(), File("My Designs/up/low"));
  // The same pointer and a single child show that the second call finds the folder made by the
  // first.
  EXPECT_EQ(manager.FindOrCreateFolder(CDV_Path(deep), top), low);
  EXPECT_EQ(upper->m_Folders.size(), 1u);
  // Outside the folder: nothing.
  EXPECT_EQ(manager.FindOrCreateFolder(CDV_Path(Touch("My Mats/x.vrimmat")), top), nullptr);
}

// Favourites shares its path with the real designs folder and comes first in the root, so a search
// that did not skip it would return the wrong folder.
TEST_F(LibraryDataTest, PathSearchesPassOverFavourites)
{
  PlainManager manager;
  CDV_VrimFileEntry* root = manager.GetRoot();
  auto* favourites = new CDV_VrimFileEntryFolderFavorites;
  favourites->SetFromFile(CDV_Path(File("My Designs")), 255);
  root->AddChild(favourites, 0);
  auto* mine = new CDV_VrimFileEntryFolder("");
  mine->SetFromFile(CDV_Path(File("Site One")), 255);
  root->AddChild(mine, 0);
  auto* designs = new CDV_VrimFileEntryFolder("");
  designs->SetFromFile(CDV_Path(File("My Designs")), 255);
  mine->AddChild(designs, 0);
  EXPECT_EQ(FindFolderByPath(root, CDV_Path(File("My Designs"))), designs);
  EXPECT_EQ(FindParentFolder(root, designs), mine);
  // Positions count the favourites folder too: 0 is favourites, 1 is mine. One past the end and
  // negative positions give null.
  EXPECT_EQ(GetSubfolderAt(root, 1), mine);
  EXPECT_EQ(GetSubfolderAt(root, 2), nullptr);
  EXPECT_EQ(GetSubfolderAt(root, -1), nullptr);

  // A file found again, then made once and kept in its folder.
  const std::string file = Touch("My Designs/e.vrim");
  // Without the create flag the call only looks, so a file that has no entry yet gives null.
  EXPECT_EQ(FindOrAddEntry(root, CDV_Path(file), nullptr, &manager, 0), nullptr);
  CDV_VrimFileEntry* made = FindOrAddEntry(root, CDV_Path(file), nullptr, &manager, kDV_FindOrAddCreate);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->m_pParent, designs);
  EXPECT_EQ(FindOrAddEntry(root, CDV_Path(file), nullptr, &manager, kDV_FindOrAddCreate), made);
  // Starts at -1 so that the 0 expected below must have been written by the call.
  int64_t index = -1;
  EXPECT_EQ(FindItemByName(designs, "e.vrim", &index), made);
  EXPECT_EQ(index, 0);
  // Names are matched with case, and the position pointer may be null.
  EXPECT_EQ(FindItemByName(designs, "E.vrim", nullptr), nullptr);
  // No such file exists. PlainManager would make an entry for any path, so the null has to come
  // from FindOrAddEntry before it asks the manager.
  EXPECT_EQ(FindOrAddEntry(root, CDV_Path(File("My Designs/none.vrim")), nullptr, &manager,
                           kDV_FindOrAddCreate),
            nullptr);
}

// The entry has to be in both places: the index row is what the search text matches, and the tree
// entry is what the result lists.
TEST_F(LibraryDataTest, SearchKeepsOneResultAndUpdatesInfo)
{
  LibraryDatabaseSet* set = CreateDatabaseSet(nullptr);
  PlainManager manager(set);
  ASSERT_TRUE(manager.Bind("Designs"));
  auto* designs = new CDV_VrimFileEntryFolder("");
  designs->SetFromFile(CDV_Path(File("My Designs")), 255);
  manager.GetRoot()->AddChild(designs, 0);
  auto* entry = new TestEntry(kDV_EntryVrim, Touch("My Designs/rose.vrim"), "Rose", 3);
  designs->AddChild(entry, 0);
  ASSERT_TRUE(manager.GetIndex()->InsertEntry(entry, 0));
  // The keyword is added after the row was inserted, so the row learns of it only through
  // UpdateEntryInfo. The search for "flow" then matches the start of "flower".
  entry->AddKeyword(new CDV_String("flower"));
  ASSERT_TRUE(manager.UpdateEntryInfo(entry));
  CDV_VrimFileEntry* first = manager.Search("flow");
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->m_Files.size(), 1u);
  EXPECT_EQ(first->m_Files[0], entry);
  // The result folder lists the entry without adopting it; its parent is still the designs folder.
  EXPECT_EQ(entry->m_pParent, designs);
  // Matches the title "Rose" in another case. The manager keeps just the latest result, so the
  // first pointer is not used from here on.
  CDV_VrimFileEntry* second = manager.Search("rose");
  EXPECT_EQ(manager.GetSearchResult(), second);
  ASSERT_EQ(second->m_Files.size(), 1u);
  std::vector<int64_t> ids;
  EXPECT_TRUE(manager.GetContentIds(ids));
  EXPECT_EQ(ids, std::vector<int64_t>{3});
  manager.SetCurrentFolder(designs);
  EXPECT_EQ(manager.GetCurrentFolder(), designs);
  // A search result is not accepted as the current folder; the root is reported instead.
  manager.SetCurrentFolder(second);
  EXPECT_EQ(manager.GetCurrentFolder(), manager.GetRoot());
}

// Checks where the built-in folders lie, then which instance folders are cleared away. Those are
// named by process id, and the running process's own folder must survive.
TEST_F(LibraryDataTest, BuiltInFoldersAndStaleInstanceFolders)
{
  CDV_Path folder;
  ASSERT_TRUE(GetBuiltInMonogramTextFolder(nullptr, folder));
  EXPECT_EQ(folder.GetPathString(), File("Resources/Monogram/Text"));
  ASSERT_TRUE(GetBuiltInMatsFolder(nullptr, folder));
  EXPECT_EQ(folder.GetPathString(), File("Resources/Mats"));

  // Set before the private root is asked for, so that the root and the deletions below stay inside
  // the test's folder.
  vrimtest::ScopedEnv cache("XDG_CACHE_HOME", File("cache"));
  std::string root;
  ASSERT_TRUE(GetPrivateTempRoot(root));
  const std::string own = std::to_string(getpid());
  // Three kinds of name: a number taken to belong to no running process, a word, and 0. Only the
  // first counts as stale, hence the result of 1.
  for (const char* name : {"4000000", "notes", "0"})
    std::filesystem::create_directories(root + "/" + name);
  std::filesystem::create_directories(root + "/" + own);
  EXPECT_EQ(DeleteStaleInstanceFolders(CDV_Path(root + "/" + own)), 1);
  EXPECT_FALSE(std::filesystem::exists(root + "/4000000"));
  EXPECT_TRUE(std::filesystem::exists(root + "/" + own));
  EXPECT_TRUE(std::filesystem::exists(root + "/notes"));
  EXPECT_TRUE(std::filesystem::exists(root + "/0"));
  // Outside the private root nothing is touched.
  std::filesystem::create_directories(File("shared/4000001"));
  std::filesystem::create_directories(File("shared/" + own));
  // The folder names have the same form as before, but the parent is not the private root, so the
  // count is 0 and the neighbour stays.
  EXPECT_EQ(DeleteStaleInstanceFolders(CDV_Path(File("shared/" + own))), 0);
  EXPECT_TRUE(std::filesystem::exists(File("shared/4000001")));
}
