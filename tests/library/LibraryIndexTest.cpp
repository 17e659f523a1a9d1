/*
 * Checks the SQLite index behind the design library: the text of its table, the rows it writes,
 * the lookups it answers and how it recovers from a file it cannot use. A test opens an index by
 * name, inserts entries for files under the fixture's folder, then reads the .dat file back with
 * plain SQL, so the stored rows are checked apart from the index's own lookups. Lookups that hand
 * back entries go through FakeManager, whose CreateEntry turns a row's path into a CountedEntry.
 * Its two counters, of entries made and entries freed, show who owns an answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "LibraryDataFixture.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimLibraryNotice.h"
#include "library/CDV_VrimMyLibraryManager.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

using librarytest::LibraryDataTest;
using librarytest::TestEntry;

namespace {

// A design entry that counts its freeing.
class CountedEntry : public TestEntry
{
public:
  // The counter is held by shared pointer, so an entry that is freed after its manager still has a
  // live number to add to.
  CountedEntry(const std::string& path, std::shared_ptr<int> freed)
      : TestEntry(kDV_EntryVrim, path, nullptr), m_pFreed(std::move(freed))
  {
  }
  ~CountedEntry() override { ++*m_pFreed; }
  std::shared_ptr<int> m_pFreed;
};

// A collection whose entries are plain design entries of the files the index names.
class FakeManager : public CDV_VrimMyLibraryManager
{
public:
  FakeManager() : CDV_VrimMyLibraryManager(nullptr) {}
  int64_t GetLibraryKind() const override { return 0; }
  // Uses nothing but the path, so a row's title and type never reach the entry. The null title
  // passed on is why search results below are compared by file name.
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void*, unsigned) override
  {
    ++m_nCreated;
    return new CountedEntry(path.GetPathString(), m_pFreed);
  }
  // The index stays the caller's. Search reads through this pointer, so the index must outlive the
  // manager's use of it; declaring it before the manager ensures that.
  void UseIndex(CDV_VrimLibraryIndex* index) { m_pIndex = index; }
  int m_nCreated = 0;
  // How many of the entries made were freed.
  std::shared_ptr<int> m_pFreed = std::make_shared<int>(0);
};

// Compared as exact text with what SQLite keeps in sqlite_master, so spacing and quotes count as
// much as the columns. The primary key of fname, path and title decides when two entries share a
// row; file_id is not part of it and may repeat.
const char kTable[] =
    "CREATE TABLE files ('fname' VARCHAR(255) NOT NULL, 'path' VARCHAR(255) NOT NULL, 'flags' "
    "INTEGER NOT NULL, 'file_id' INTEGER, 'title' VARCHAR(64), 'category' VARCHAR(64), "
    "'keywords' VARCHAR(255), 'type' CHAR(8), PRIMARY KEY(fname, path,title))";

}  // namespace

TEST_F(LibraryDataTest, NewIndexHoldsTheTableWordForWordAndReopenKeepsIt)
{
  {
    // The inner scope destroys this index before the second one opens, so the reopening works from
    // what is on disk.
    CDV_VrimLibraryIndex index("Designs");
    ASSERT_TRUE(index.Open());
    EXPECT_TRUE(index.WasCreated());
  }
  // SQLite stores the creating statement as text, which makes a word for word comparison possible.
  // In the index query below, the test for a non-null sql leaves out the automatic index that
  // SQLite makes for the primary key.
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT sql FROM sqlite_master WHERE name='files'"),
            std::vector<std::string>{kTable});
  // The content id lookup has an index of its own beside the table.
  EXPECT_EQ(Rows(Data("Designs.dat"),
                 "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='files' AND "
                 "sql IS NOT NULL"),
            std::vector<std::string>{"files_file_id"});
  CDV_VrimLibraryIndex again("Designs");
  ASSERT_TRUE(again.Open());
  EXPECT_FALSE(again.WasCreated());
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT count(*) FROM sqlite_master WHERE name='files'"),
            std::vector<std::string>{"1"});
}

TEST_F(LibraryDataTest, SameKeyTwiceLeavesOneRowWithTheLaterValues)
{
  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  const std::string file = Touch("My Designs/star.vrim");
  TestEntry first(kDV_EntryVrim, file, "Star", 11);
  first.SetCategory("Shapes");
  ASSERT_TRUE(index.InsertEntry(&first, 0));
  // File and title match the first entry, so the key is the same and this insert replaces the row:
  // id 11 becomes 12 and Shapes becomes Stars. The two keywords are stored in one column, joined
  // by a space.
  TestEntry second(kDV_EntryVrim, file, "Star", 12);
  second.SetCategory("Stars");
  second.AddKeyword(new CDV_String("five"));
  second.AddKeyword(new CDV_String("point"));
  ASSERT_TRUE(index.InsertEntry(&second, 0));
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT * FROM files"),
            std::vector<std::string>{"star.vrim|" + File("My Designs") +
                                     "|0|12|Star|Stars|five point|vrim"});
}

TEST_F(LibraryDataTest, FlagsOfBundleMembersAndBuiltInEntries)
{
  struct Case
  {
    int32_t parentKind;
    int64_t flags;
    const char* stored;
  };
  // A bundle parent of these kinds adds the bits of 3 to the flags passed in: 9 gives 11, 17 gives
  // 19 and 33 gives 35. It is an OR and not a sum, since 3 stays 3. A plain parent leaves the
  // flags as they are.
  const Case cases[] = {{kDV_FolderVrimBundle, 0, "3"},
                        {kDV_FolderVrimBundle, 3, "3"},
                        {kDV_FolderVrimBundleCanvas, 9, "11"},
                        {kDV_FolderVrimBundleMonogramFrame, 17, "19"},
                        {kDV_FolderVrimBundleMonogramText, 33, "35"},
                        {kDV_FolderPlain, 0, "0"},
                        {kDV_FolderPlain, 4, "4"}};
  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  const std::string file = Touch("My Designs/set.vrim");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(index.DeleteAll());
    CDV_VrimFileEntryFolder parent("set");
    parent.m_nFolderKind = c.parentKind;
    auto* member = new TestEntry(kDV_EntryVrim, file, "member");
    // The member must be in its folder before it is inserted, because the stored flags depend on
    // the kind of its parent.
    parent.AddChild(member, 0);
    ASSERT_TRUE(index.InsertEntry(member, c.flags));
    EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT flags FROM files"),
              std::vector<std::string>{c.stored});
  }
}

TEST_F(LibraryDataTest, TypeWordsAndPlaceholders)
{
  struct Case
  {
    int32_t kind;
    const char* file;
    int64_t flags;
    const char* pathAndType;
  };
  // A leading $ marks a folder whose full path is known only at run time; the other texts are the
  // placeholders expected word for word. Two pattern kinds share the word vrimpat, and the
  // monogram frame is stored as bin.
  const Case cases[] = {
      {kDV_EntrySvg, "My Designs/a.svg", 0, "$My Designs|svg"},
      {kDV_EntryJurn, "My Projects/a.jurn", 0, "$My Projects|jurn"},
      {kDV_EntryVrim, "Resources/Library/a.vrim", 2, "<lib>|vrim"},
      {kDV_EntryVrimPattern, "Resources/Patterns/a.vrimpat", 4, "<pat>|vrimpat"},
      {kDV_EntryPattern, "My Patterns/a.png", 0, "$My Patterns|vrimpat"},
      {kDV_EntryVrimCanvas, "Resources/Mats/a.vrimmat", 8, "<mat>|vrimmat"},
      {kDV_EntryVrimMonogramFrame, "My Designs/a.vrimmgf", 0, "$My Designs|bin"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.file);
    CDV_VrimLibraryIndex index("Designs");
    ASSERT_TRUE(index.Open());
    ASSERT_TRUE(index.DeleteAll());
    TestEntry entry(c.kind, Touch(c.file), "T");
    ASSERT_TRUE(index.InsertEntry(&entry, c.flags));
    // File receives everything after the $, type word included: "$My Designs|svg" becomes the full
    // path of My Designs with "|svg" still at its end, which is the form Rows returns.
    std::string expected = c.pathAndType;
    if (expected[0] == '$')
      expected = File(expected.substr(1));
    EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT path,type FROM files"),
              std::vector<std::string>{expected});
  }
  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  ASSERT_TRUE(index.DeleteAll());
  CDV_VrimFileEntryFolder bundle("B");
  bundle.m_nFolderKind = kDV_FolderVrimBundle;
  bundle.SetFromFile(CDV_Path(Touch("My Designs/b.vrim")), 0);
  CDV_VrimFileEntryFolderFont font;
  // The byte ff is not valid UTF-8. The row is expected to hold the replacement character (ef bf
  // bd) in fname but the raw byte in title. The font has no file, so its path is empty, while the
  // bundle's title is its file name and not the "B" it was built with.
  font.m_strTitle.Assign("Caption \xff Sans");
  ASSERT_TRUE(index.InsertEntry(&bundle, 0));
  ASSERT_TRUE(index.InsertEntry(&font, 0));
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT fname,path,title,type FROM files ORDER BY type"),
            (std::vector<std::string>{"b.vrim|" + File("My Designs") + "|b.vrim|vrim",
                                      "Caption \xef\xbf\xbd Sans||Caption \xff Sans|vrimfont"}));
}

TEST_F(LibraryDataTest, BuiltInRowIsRemovedAndRetaggedAndSurvivesAPurge)
{
  CDV_VrimLibraryIndex index("Patterns");
  ASSERT_TRUE(index.Open());
  TestEntry pattern(kDV_EntryVrimPattern, Touch("Resources/Patterns/dots.vrimpat"), "Dots", 5);
  ASSERT_TRUE(index.InsertEntry(&pattern, 4));
  pattern.SetCategory("Fill");
  // The entry holds a real path while the row holds <pat>, so the update, like the removal at the
  // end, has to translate the path before it can match the row.
  ASSERT_TRUE(index.UpdateMetadata(&pattern));
  EXPECT_EQ(Rows(Data("Patterns.dat"), "SELECT path,category FROM files"),
            std::vector<std::string>{"<pat>|Fill"});
  // A user's copy of the same content whose file is gone goes; the built-in row stays.
  TestEntry gone(kDV_EntryVrimPattern, File("My Patterns/dots.vrimpat"), "Dots", 5);
  // File only names the path and, unlike Touch, creates nothing. The folder text differs from
  // <pat>, so this is a second row beside the built-in one, although title and id are equal.
  ASSERT_TRUE(index.InsertEntry(&gone, 0));
  ASSERT_TRUE(index.PurgeMissing(kDV_IndexTypePattern));
  EXPECT_EQ(Rows(Data("Patterns.dat"), "SELECT path,file_id FROM files"),
            std::vector<std::string>{"<pat>|5"});
  ASSERT_TRUE(index.RemoveEntry(&pattern));
  EXPECT_TRUE(Rows(Data("Patterns.dat"), "SELECT * FROM files").empty());
}

TEST_F(LibraryDataTest, SearchTakesWildcardsLiterallyAndRanksTitlesFirst)
{
  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  FakeManager manager;
  manager.UseIndex(&index);
  struct Row
  {
    const char* file;
    const char* title;
    const char* keyword;
  };
  // The rows include near misses. With % and _ taken as SQL wildcards, "50%" would also match
  // "Sale 500 off" and "A_B" would also match "AxB".
  const Row rows[] = {{"a.vrim", "Sale 500 off", "other"},
                      {"b.vrim", "Plain", "50% off"},
                      {"c.vrim", "Half 50% off", "x"},
                      {"d.vrim", "Heart", "heart love"},
                      {"e.vrim", "love", "y"},
                      {"f.vrim", "A_B", "z"},
                      {"g.vrim", "AxB", "z"}};
  for (const Row& r : rows)
  {
    TestEntry entry(kDV_EntryVrim, Touch(std::string("My Designs/") + r.file), r.title);
    entry.AddKeyword(new CDV_String(r.keyword));
    ASSERT_TRUE(index.InsertEntry(&entry, 0));
  }
  struct Case
  {
    const char* text;
    const char* titles;
  };
  // The manager's entries are captioned by their file names.
  const Case cases[] = {{"50%", "c.vrim|b.vrim"},
                        {"LOVE", "e.vrim|d.vrim"},
                        {"A_B", "f.vrim"},
                        {"%", "c.vrim|b.vrim"},
                        // A file's name finds it whatever its title ("Heart").
                        {"d.VR", "d.vrim"},
                        {"nothing", ""}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    CDV_VrimFileEntry* result = manager.Search(c.text);
    ASSERT_NE(result, nullptr);
    std::string titles;
    for (CDV_VrimFileEntry* entry : result->m_Files)
      titles += (titles.empty() ? "" : "|") + std::string(entry->m_strTitle.GetBuffer());
    EXPECT_EQ(titles, c.titles);
  }
}

TEST_F(LibraryDataTest, IdListsByType)
{
  CDV_VrimLibraryIndex closed("Designs");
  std::vector<int64_t> none;
  // An empty list has nothing to look up, so the call succeeds on an index that was never opened,
  // and does not open it.
  EXPECT_TRUE(closed.FilterUnindexedIds(none, kDV_IndexTypeVrim));
  EXPECT_FALSE(closed.IsOpen());

  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  TestEntry a(kDV_EntryVrim, Touch("My Designs/a.vrim"), "a", 7);
  TestEntry b(kDV_EntrySvg, Touch("My Designs/b.svg"), "b", 8);
  TestEntry c(kDV_EntryJurn, Touch("My Designs/c.jurn"), "c", 9);
  TestEntry d(kDV_EntryVrim, Touch("My Designs/d.vrim"), "d", 0);
  for (TestEntry* entry : {&a, &b, &c, &d})
    ASSERT_TRUE(index.InsertEntry(entry, 0));
  // The 1 already in the list shows two things: the refused calls leave the list alone, and the
  // good one appends. Of the four entries, b is left out by its type and d by its id of 0, which
  // leaves 7 and 9.
  std::vector<int64_t> ids = {1};
  EXPECT_FALSE(index.ListFileIds(ids, 0));
  EXPECT_FALSE(index.ListFileIds(ids, 0x40));
  EXPECT_EQ(ids, std::vector<int64_t>{1});
  EXPECT_TRUE(index.ListFileIds(ids, kDV_IndexTypeVrim | kDV_IndexTypeJurn));
  EXPECT_EQ(ids, (std::vector<int64_t>{1, 7, 9}));
  // Only 7 is removed, being held as a vrim. The ids 8 and 9 are held too, but under types not
  // asked for, so they count as unindexed here; 3 and 2 are in no row.
  std::vector<int64_t> filter = {9, 3, 7, 8, 2};
  EXPECT_TRUE(index.FilterUnindexedIds(filter, kDV_IndexTypeVrim));
  EXPECT_EQ(filter, (std::vector<int64_t>{9, 3, 8, 2}));
  // A long list is answered the same way: only the held ids of the types go, order kept.
  std::vector<int64_t> longList;
  std::vector<int64_t> expected;
  // Of the ids 400 down to 1, the answer drops 7 and 9, as both types are asked for this time. The
  // svg's 8 stays.
  for (int64_t id = 400; id > 0; --id)
  {
    longList.push_back(id);
    if (id != 7 && id != 9)
      expected.push_back(id);
  }
  EXPECT_TRUE(index.FilterUnindexedIds(longList, kDV_IndexTypeVrim | kDV_IndexTypeJurn));
  EXPECT_EQ(longList, expected);
  std::vector<int64_t> untyped = {7, 8};
  EXPECT_FALSE(index.FilterUnindexedIds(untyped, 0));
  EXPECT_EQ(untyped, (std::vector<int64_t>{7, 8}));
  // The six low bits give six type words in a fixed order, with a leading space and no word for
  // svg. The mask 0x40 refused above is the next bit up.
  EXPECT_EQ(CDV_VrimLibraryIndex::TypeClause(0x3f),
            " type='vrim2' OR type='vrim' OR type='vrimfont' OR type='vrimpat' OR "
            "type='vrimmat' OR type='jurn'");
}

TEST_F(LibraryDataTest, FindByFileIdAnswersTheLastRow)
{
  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  FakeManager manager;
  TestEntry first(kDV_EntryVrim, Touch("My Designs/one.vrim"), "one", 4);
  TestEntry second(kDV_EntryVrim, Touch("My Designs/two.vrim"), "two", 4);
  ASSERT_TRUE(index.InsertEntry(&first, 0));
  ASSERT_TRUE(index.InsertEntry(&second, 0));
  // Without the last argument, a file that has no entry yet is not given one. The count of two
  // below therefore comes from the second call alone, one entry for each row with id 4.
  EXPECT_EQ(index.FindByFileId(4, &manager, false), nullptr);
  CDV_VrimFileEntry* found = index.FindByFileId(4, &manager, true);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->m_Path.GetFileName(), "two.vrim");
  EXPECT_EQ(manager.m_nCreated, 2);
  // The entry of the first row, placed nowhere, was freed; the answer is the caller's.
  EXPECT_EQ(*manager.m_pFreed, 1);
  delete found;
  EXPECT_EQ(*manager.m_pFreed, 2);
  EXPECT_EQ(index.FindByFileId(0, &manager, true), nullptr);
}

TEST_F(LibraryDataTest, InsertIsTrueOnlyWhenTheRowWasWritten)
{
  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  // Added after Open because the trigger needs the files table. It makes SQLite abort each insert,
  // so InsertEntry has to report the failed statement and not merely that it ran.
  ASSERT_TRUE(Exec(Data("Designs.dat"),
                   "CREATE TRIGGER refuse BEFORE INSERT ON files BEGIN SELECT RAISE(ABORT, "
                   "'refused'); END"));
  TestEntry entry(kDV_EntryVrim, Touch("My Designs/a.vrim"), "a");
  EXPECT_FALSE(index.InsertEntry(&entry, 0));
  EXPECT_FALSE(index.InsertEntry(nullptr, 0));
  EXPECT_TRUE(Rows(Data("Designs.dat"), "SELECT * FROM files").empty());
}

TEST_F(LibraryDataTest, DamagedOrForeignFileIsKeptAsideAndRebuilt)
{
  struct Case
  {
    const char* name;
    bool foreign;
  };
  // One file is not a database at all: 4096 letters without SQLite's header. The other is a valid
  // database whose files table has the wrong columns, so it fails only when the table is looked
  // at.
  for (const Case& c : {Case{"Designs", false}, Case{"Fonts", true}})
  {
    SCOPED_TRACE(c.name);
    const std::string path = Data(std::string(c.name) + ".dat");
    std::string old;
    if (c.foreign)
    {
      ASSERT_TRUE(Exec(path, "CREATE TABLE files (a TEXT, b TEXT)"));
      old = vrimtest::ReadBytes(path);
    }
    else
    {
      old = std::string(4096, 'Z');
      vrimtest::WriteBytes(path, old);
    }
    std::vector<std::string> told;
    // The hook refers to told, which ends with this round of the loop, so it must be reset before
    // then. The check in between is an EXPECT, which does not return early and skip the reset.
    SetLibraryNoticeHook([&](const std::string& text) { told.push_back(text); });
    CDV_VrimLibraryIndex index(c.name);
    EXPECT_TRUE(index.Open());
    SetLibraryNoticeHook(nullptr);
    EXPECT_TRUE(index.WasCreated());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("kept as \"" + path + ".damaged\""), std::string::npos) << told[0];
    EXPECT_EQ(vrimtest::ReadBytes(path + ".damaged"), old);
    EXPECT_EQ(Rows(path, "SELECT sql FROM sqlite_master WHERE name='files'"),
              std::vector<std::string>{kTable});
  }
}

TEST_F(LibraryDataTest, BatchCommitsOnceAndUnchangedFilesAreKnown)
{
  CDV_VrimLibraryIndex index("Designs");
  ASSERT_TRUE(index.Open());
  const std::string file = Touch("My Designs/a.vrim", "abc");
  TestEntry entry(kDV_EntryVrim, file, "a");
  EXPECT_FALSE(index.IsFileUnchanged(CDV_Path(file)));
  ASSERT_TRUE(index.BeginBatch());
  // Batches nest. The first EndBatch only closes the inner one, so the file still shows no row to
  // a reader outside the batch; the second EndBatch commits.
  ASSERT_TRUE(index.BeginBatch());
  ASSERT_TRUE(index.InsertEntry(&entry, 0));
  ASSERT_TRUE(index.NoteFileStamp(CDV_Path(file)));
  ASSERT_TRUE(index.EndBatch());
  EXPECT_TRUE(Rows(Data("Designs.dat"), "SELECT fname FROM files").empty());
  ASSERT_TRUE(index.EndBatch());
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT fname FROM files"),
            std::vector<std::string>{"a.vrim"});
  EXPECT_TRUE(index.IsFileUnchanged(CDV_Path(file)));
  // Four bytes replace three, so the file differs in size even if both writes fall within the same
  // clock tick.
  vrimtest::WriteBytes(file, "abcd");
  EXPECT_FALSE(index.IsFileUnchanged(CDV_Path(file)));
}

TEST_F(LibraryDataTest, FindByTitleAndPathResolvePlaceholders)
{
  CDV_VrimLibraryIndex index("Patterns");
  ASSERT_TRUE(index.Open());
  FakeManager manager;
  const std::string file = Touch("Resources/Patterns/dots.vrimpat");
  TestEntry pattern(kDV_EntryVrimPattern, file, "Dots", 5);
  ASSERT_TRUE(index.InsertEntry(&pattern, kDV_IndexBuiltInPattern));
  struct Case
  {
    const char* title;
    const char* fileName;
    bool found;
  };
  // The title must match in letter case, so "dots" finds nothing. A file name narrows the match
  // when given and is ignored when null, while a null title finds nothing.
  for (const Case& c : {Case{"Dots", nullptr, true}, Case{"Dots", "dots.vrimpat", true},
                        Case{"Dots", "other.vrimpat", false}, Case{"dots", nullptr, false},
                        Case{nullptr, nullptr, false}})
  {
    SCOPED_TRACE(c.title != nullptr ? c.title : "null");
    // No folder takes the entry made here, so the test owns it and the unique_ptr frees it.
    std::unique_ptr<CDV_VrimFileEntry> entry(index.FindByTitle(c.title, c.fileName, &manager, true));
    ASSERT_EQ(entry != nullptr, c.found);
    if (entry)
      EXPECT_EQ(entry->m_Path.GetPathString(), file);
  }
  std::unique_ptr<CDV_VrimFileEntry> byPath(index.FindByPath(CDV_Path(file), "Dots", &manager, true));
  ASSERT_NE(byPath, nullptr);
  EXPECT_EQ(byPath->m_Path.GetPathString(), file);
  EXPECT_EQ(index.FindByPath(CDV_Path(file), "Other", &manager, true), nullptr);
  EXPECT_EQ(index.FindByPath(CDV_Path(File("Resources/Patterns/none.vrimpat")), nullptr, &manager, true),
            nullptr);
  // The text depends on the path alone: x.vrimpat is never created, yet its folder is answered in
  // full, while a file in the built-in patterns folder gives the placeholder.
  EXPECT_EQ(CDV_VrimLibraryIndex::FolderTextOfFile(CDV_Path(file)), "<pat>");
  EXPECT_EQ(CDV_VrimLibraryIndex::FolderTextOfFile(CDV_Path(File("My Patterns/x.vrimpat"))),
            File("My Patterns"));
}
