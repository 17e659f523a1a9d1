// The favourites of a library collection in their SQLite file.

#include "library/LibraryFavoritesDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "support/TestSupport.h"

namespace library_favorites_database_test {

// Runs a query over a connection of the test's own; one "a|b|c" text per row.
std::vector<std::string> Query(const std::string& file, const std::string& sql, int create = 0)
{
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // With `create` at 0 a missing file fails to open, so a check cannot bring into being the very
  // file it looks for. Access is read-write because the tests also change the schema through this
  // function. The checks are EXPECT ones, since ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | create, nullptr),
            SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // SQLite prepares just the first statement of the text, so `sql` must hold one. A CREATE TRIGGER
  // with its inner semicolons, up to END, counts as one.
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
  int rc;
  // A statement without rows does its work in the first step and returns SQLITE_DONE at once. The
  // last code is kept so that the check after the loop can tell a normal end from an error.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
  {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
    {
      // A NULL column becomes empty text, so a row whose last column is NULL ends in "|".
      const unsigned char* text = sqlite3_column_text(statement, i);
      row += (i > 0 ? "|" : "") +
             std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(row);
  }
  EXPECT_EQ(rc, SQLITE_DONE) << sql;
  // The statement must be finalized first: sqlite3_close refuses with SQLITE_BUSY while one is
  // open, and the connection would linger beside the one under test.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// The kind and the built-in mark are set directly rather than worked out from the path, so a test
// can pair any file name with any kind.
std::unique_ptr<CDV_VrimFileEntry> MakeEntry(const std::string& path, const char* title,
                                             int32_t kind, uint8_t inLibrary = 0)
{
  auto entry = std::make_unique<CDV_VrimFileEntry>();
  entry->m_Path.SetPath(path.c_str());
  entry->SetTitle(title);
  entry->m_nKind = kind;
  entry->m_bInLibrary = inLibrary;
  return entry;
}

// SQLite keeps the text of the statement that made a table, and the tests compare it with this
// string, so even a change of spacing or quotes shows. The key is name, folder and title; flags
// and type are not part of it.
const char kCreate[] =
    "CREATE TABLE favorites ('fname' VARCHAR(255), 'path' VARCHAR(255), 'flags' INTEGER NOT "
    "NULL, 'title' VARCHAR(64), 'type' CHAR(8), PRIMARY KEY(fname,path,title))";

// Each test gets its own temporary folder set and collects the notices the library raises. The app
// folders and the notice hook are shared state, so SetUp installs them and TearDown takes them
// away again.
class LibraryFavoritesDatabaseTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Folders left registered by an earlier test are dropped before the new set is made.
    ResetAppFoldersForTesting();
    auto* folders = new CDV_VrimAppFolders();
    folders->GetFolder(kDV_AppFolderUserRoot).SetPath(m_dir.Str());
    folders->GetFolder(kDV_AppFolderData).SetPath(m_dir.File("Data"));
    folders->GetFolder(kDV_AppFolderFavorites).SetPath(m_dir.File("Data/Favorites"));
    std::filesystem::create_directories(m_dir.File("Data/Favorites"));
    RegisterAppFolders(folders, nullptr);
    SetLibraryNoticeHook(
        [this](const std::string& text) { m_notices.push_back(text); });
  }
  void TearDown() override
  {
    // The hook captures the fixture and writes to `m_notices`, so it has to go before the fixture
    // is destroyed.
    SetLibraryNoticeHook(nullptr);
    ResetAppFoldersForTesting();
  }
  // The file takes the collection's name, so "Designs" gives "Designs.fav". Every test that looks
  // at this file must use that name.
  std::string FavFile() const { return m_dir.File("Data/Favorites/Designs.fav"); }

  vrimtest::TempDir m_dir;
  std::vector<std::string> m_notices;
};

TEST_F(LibraryFavoritesDatabaseTest, OpenMakesExactlyTheFavoritesTableInTheFavoritesFolder)
{
  LibraryFavoritesDatabase db("Designs");
  // Constructing the object leaves the disk alone; the file appears with Open.
  EXPECT_FALSE(std::filesystem::exists(FavFile()));
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(db.GetFilePath().GetPathString(), FavFile());
  // The second row is the index SQLite makes by itself for the primary key. It has no SQL text,
  // hence the empty last column.
  EXPECT_EQ(Query(FavFile(), "SELECT type,name,sql FROM sqlite_master"),
            (std::vector<std::string>{std::string("table|favorites|") + kCreate,
                                      "index|sqlite_autoindex_favorites_1|"}));
  // A second object over the existing file finds the table and adds nothing.
  LibraryFavoritesDatabase again("Designs");
  // The first object still has the file open here. The count stays at 2, the table and its
  // automatic index.
  ASSERT_TRUE(again.Open());
  EXPECT_EQ(Query(FavFile(), "SELECT count(*) FROM sqlite_master"),
            std::vector<std::string>{"2"});
  EXPECT_TRUE(m_notices.empty());
}

TEST_F(LibraryFavoritesDatabaseTest, RowsCarryTheOneKeyAndTheTypeText)
{
  LibraryFavoritesDatabase db("Designs");
  ASSERT_TRUE(db.Open());
  // The bundle stands for one file that holds several designs. It is made outside the loop because
  // the entries below point at it as their parent.
  auto bundle = MakeEntry("/lib/Flowers.vrim", "Flowers", kDV_EntryFolder);
  bundle->m_nFolderKind = kDV_FolderVrimBundle;
  struct Case
  {
    const char* path;
    const char* title;
    int32_t kind;
    uint8_t inLibrary;
    bool bundlePart;
    const char* row;
  };
  // For a built-in item the kind decides whether a placeholder such as "<lib>" replaces the
  // folder: rose.vrim gets one, card.jurn keeps its real folder. The type text follows the kind as
  // well, not the extension: wood.png is stored as "vrimpat" and a.png as "bin". Tulip and Daisy
  // share file and folder, so their titles alone keep the two keys apart, and their flags are 1 as
  // parts of a bundle.
  const Case cases[] = {
      {"/home/u/Designs/star.svg", "Star", kDV_EntrySvg, 0, false,
       "star.svg|/home/u/Designs|0|Star|svg"},
      {"/home/u/Projects/card.jurn", "Card", kDV_EntryJurn, 1, false,
       "card.jurn|/home/u/Projects|0|Card|jurn"},
      {"/c/Library/rose.vrim", "Rose", kDV_EntryVrim, 1, false, "rose.vrim|<lib>|0|Rose|vrim"},
      {"/c/Patterns/dots.vrimpat", "Dots", kDV_EntryVrimPattern, 1, false,
       "dots.vrimpat|<pat>|0|Dots|vrimpat"},
      {"/c/Patterns/wood.png", "Wood", kDV_EntryPattern, 1, false,
       "wood.png|<pat>|0|Wood|vrimpat"},
      {"/c/Mats/mat.vrimmat", "Mat", kDV_EntryVrimCanvas, 1, false, "mat.vrimmat|<mat>|0|Mat|bin"},
      {"/u/a.png", "Leaf", kDV_EntryPressleafImage, 0, false, "a.png|/u|0|Leaf|bin"},
      {"/lib/Flowers.vrim", "Tulip", kDV_EntryVrim, 0, true, "Flowers.vrim|/lib|1|Tulip|vrim"},
      {"/lib/Flowers.vrim", "Daisy", kDV_EntryVrim, 0, true, "Flowers.vrim|/lib|1|Daisy|vrim"},
      {"/u/m.vrimmono", "Mono", kDV_EntryVrimMonogramText, 0, false, "m.vrimmono|/u|0|Mono|bin"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases)
  {
    auto entry = MakeEntry(c.path, c.title, c.kind, c.inLibrary);
    if (c.bundlePart)
      entry->m_pParent = bundle.get();
    EXPECT_TRUE(db.Add(entry.get())) << c.row;
    expected.push_back(c.row);
  }
  // This sorts whole joined strings while the query sorts column by column. The two orders agree
  // as long as no file name in the cases is the beginning of another, because "|" sorts after
  // letters; keep that in mind when adding a case.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Query(FavFile(), "SELECT fname,path,flags,title,type FROM favorites ORDER BY 1,2,3,4"),
            expected);
}

TEST_F(LibraryFavoritesDatabaseTest, MarkingTwiceLeavesOneRowAndBuiltInItemsCanBeUnmarked)
{
  LibraryFavoritesDatabase db("Designs");
  ASSERT_TRUE(db.Open());
  // Both items are built in, but they form different keys: the rose is stored under "<lib>" and
  // the SVG under its real folder. Removal has to work for both forms.
  auto rose = MakeEntry("/c/Library/rose.vrim", "Rose", kDV_EntryVrim, 1);
  auto star = MakeEntry("/c/Library/star.svg", "Star", kDV_EntrySvg, 1);
  EXPECT_TRUE(db.Add(rose.get()));
  // The second marking still answers true, although the key allows one row and the table keeps
  // one.
  EXPECT_TRUE(db.Add(rose.get()));
  EXPECT_TRUE(db.Add(star.get()));
  EXPECT_EQ(Query(FavFile(), "SELECT fname,path FROM favorites ORDER BY 1"),
            (std::vector<std::string>{"rose.vrim|<lib>", "star.svg|/c/Library"}));
  // Removing forms the same key as adding did: both rows go.
  EXPECT_TRUE(db.Remove(rose.get()));
  EXPECT_TRUE(db.Remove(star.get()));
  EXPECT_EQ(Query(FavFile(), "SELECT count(*) FROM favorites"), std::vector<std::string>{"0"});
}

TEST_F(LibraryFavoritesDatabaseTest, LoadResolvesRowsAndDropsTheRowsOfDeletedFiles)
{
  const std::string folder = m_dir.File("designs");
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/a.svg", "<svg/>"));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/b.svg", "<svg/>"));
  LibraryFavoritesDatabase db("Designs");
  ASSERT_TRUE(db.Open());
  auto a = MakeEntry(folder + "/a.svg", "A", kDV_EntrySvg);
  auto b = MakeEntry(folder + "/b.svg", "B", kDV_EntrySvg);
  // No rose file exists on disk. Its row survives loading because the resolver answers "<lib>"
  // without looking for a file.
  auto rose = MakeEntry("/c/Library/rose.vrim", "Rose", kDV_EntryVrim, 1);
  ASSERT_TRUE(db.Add(a.get()));
  ASSERT_TRUE(db.Add(b.get()));
  ASSERT_TRUE(db.Add(rose.get()));

  // The resolver stands for the manager's tree: a placeholder row resolves to the built-in
  // item, a folder row to the entry of an existing file.
  std::vector<std::string> asked;
  // The lambda's return type is deduced and its return statements must agree, so the null answer
  // is cast to the entry pointer type. Null means the row's file is gone.
  const FavoriteRowResolver resolve = [&](const std::string& name, const std::string& key,
                                          const std::string& title, int flags) {
    asked.push_back(name + "|" + key + "|" + title + "|" + std::to_string(flags));
    if (key == "<lib>")
      return rose.get();
    if (!std::filesystem::exists(key + "/" + name))
      return static_cast<CDV_VrimFileEntry*>(nullptr);
    return name == "a.svg" ? a.get() : b.get();
  };
  // The list already holds the rose before loading. A size of 3 afterwards, not 4, shows that it
  // is not listed twice.
  std::vector<CDV_VrimFileEntry*> entries{rose.get()};
  ASSERT_TRUE(db.Load(resolve, entries));
  // The order in which rows are asked for is not part of the test, so the questions are sorted.
  // Three questions for three rows mean that each row is asked about once.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"a.svg|" + folder + "|A|0",
                                             "b.svg|" + folder + "|B|0",
                                             "rose.vrim|<lib>|Rose|0"}));
  EXPECT_EQ(entries.size(), 3u);

  // The row of b.svg is still in the database at this point. The next Load gets null for it, takes
  // the entry out of the list and deletes the row from the file for good.
  std::filesystem::remove(folder + "/b.svg");
  ASSERT_TRUE(db.Load(resolve, entries));
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), b.get()), 0);
  EXPECT_EQ(Query(FavFile(), "SELECT fname FROM favorites ORDER BY 1"),
            (std::vector<std::string>{"a.svg", "rose.vrim"}));
}

TEST_F(LibraryFavoritesDatabaseTest, AddAnswersTheResultOfStoringTheRow)
{
  // This object is never opened, so each operation on it must answer false instead of failing
  // harder.
  LibraryFavoritesDatabase closed("Designs");
  auto star = MakeEntry("/u/star.svg", "Star", kDV_EntrySvg);
  EXPECT_FALSE(closed.Add(star.get()));
  EXPECT_FALSE(closed.Remove(star.get()));
  std::vector<CDV_VrimFileEntry*> entries;
  EXPECT_FALSE(closed.Load(nullptr, entries));
  EXPECT_FALSE(closed.Clear());

  LibraryFavoritesDatabase db("Designs");
  ASSERT_TRUE(db.Open());
  // A missing entry and a missing folder key are refused even on an open database.
  EXPECT_FALSE(db.Add(nullptr));
  EXPECT_FALSE(db.DeleteRow("star.svg", nullptr, "Star"));
  // Another program refuses every insert: the statement is prepared but storing fails.
  Query(FavFile(), "CREATE TRIGGER refuse BEFORE INSERT ON favorites BEGIN SELECT "
                   "RAISE(ABORT, 'refused'); END");
  // The result has to come from running the insert, not from preparing it. The empty table
  // confirms that nothing was stored.
  EXPECT_FALSE(db.Add(star.get()));
  EXPECT_EQ(Query(FavFile(), "SELECT count(*) FROM favorites"), std::vector<std::string>{"0"});
  Query(FavFile(), "DROP TRIGGER refuse");
  // The same object stores the same entry once the trigger is gone, so the earlier failure left
  // nothing behind in it.
  EXPECT_TRUE(db.Add(star.get()));
  // Clear removes the rows and leaves the table, or the count query after it would fail.
  EXPECT_TRUE(db.Clear());
  EXPECT_EQ(Query(FavFile(), "SELECT count(*) FROM favorites"), std::vector<std::string>{"0"});
}

TEST_F(LibraryFavoritesDatabaseTest, DamagedOrForeignFilesAreKeptAsideAndAFreshOneMade)
{
  struct Case
  {
    const char* what;
    std::string setUp;  // bytes of the file, or "sql:" and a statement making a foreign file
  };
  // The lengths are given because these texts hold control bytes. Without a length the last one
  // would stop at its zero byte after 15 characters. Its 18 bytes begin like a real SQLite file
  // but fall short of the 100-byte header. The foreign file is a valid database with a table of
  // the right name and the wrong columns.
  const Case cases[] = {
      {"garbage", std::string("not a database at all \x01\x02\x03", 25)},
      {"foreign table", "sql:CREATE TABLE favorites (a INTEGER)"},
      {"truncated header", std::string("SQLite format 3\0\x10\x00", 18)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Emptying the folder also removes the ".damaged" file of the previous case. Otherwise the
    // next one would be kept under a numbered name and the expected path would not match.
    std::filesystem::remove_all(m_dir.File("Data/Favorites"));
    std::filesystem::create_directories(m_dir.File("Data/Favorites"));
    m_notices.clear();
    // Searching backwards from position 0 matches at the start alone, so this tests for the
    // prefix, and substr(4) cuts it off. The create flag is needed because the folder has just
    // been emptied.
    if (c.setUp.rfind("sql:", 0) == 0)
      Query(FavFile(), c.setUp.substr(4), SQLITE_OPEN_CREATE);
    else
      ASSERT_TRUE(vrimtest::WriteBytes(FavFile(), c.setUp));
    // The bytes are read before Open so that the copy kept aside can be shown to be unchanged.
    const std::string before = vrimtest::ReadBytes(FavFile());

    LibraryFavoritesDatabase db("Designs");
    ASSERT_TRUE(db.Open());
    const std::string aside = FavFile() + ".damaged";
    EXPECT_EQ(db.GetDatabaseFile().GetKeptAsidePath(), aside);
    EXPECT_EQ(vrimtest::ReadBytes(aside), before);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0], "The library file \"" + FavFile() +
                                "\" was damaged or not one of this program's. It was kept as \"" +
                                aside + "\" and a new, empty one was made.");
    // The replacement has the full schema and, as the Add below shows, can be used at once through
    // the same object.
    EXPECT_EQ(Query(FavFile(), "SELECT sql FROM sqlite_master WHERE name='favorites'"),
              std::vector<std::string>{kCreate});
    auto star = MakeEntry("/u/star.svg", "Star", kDV_EntrySvg);
    EXPECT_TRUE(db.Add(star.get()));
  }
}

TEST_F(LibraryFavoritesDatabaseTest, ASecondDamagedFileDoesNotReplaceTheFirstOneKeptAside)
{
  // The first kept file is planted by the test. The new one must move on to the suffix "-2" and
  // leave it untouched, and just this second move raises a notice.
  ASSERT_TRUE(vrimtest::WriteBytes(FavFile() + ".damaged", "first"));
  ASSERT_TRUE(vrimtest::WriteBytes(FavFile(), "second damaged file, not sqlite"));
  LibraryFavoritesDatabase db("Designs");
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(vrimtest::ReadBytes(FavFile() + ".damaged"), "first");
  EXPECT_EQ(vrimtest::ReadBytes(FavFile() + ".damaged-2"), "second damaged file, not sqlite");
  EXPECT_EQ(m_notices.size(), 1u);
}

TEST_F(LibraryFavoritesDatabaseTest, WithoutAFolderSetNothingOpens)
{
  // This undoes what SetUp registered, so the object has no favorites folder to build a path from.
  ResetAppFoldersForTesting();
  LibraryFavoritesDatabase db("Designs");
  EXPECT_FALSE(db.Open());
  // The folder given here exists, so the refusal comes from the empty name.
  LibraryFavoritesDatabase unnamed("");
  EXPECT_FALSE(unnamed.OpenInFolder(CDV_Path(m_dir.Str().c_str())));
}

}  // namespace library_favorites_database_test
