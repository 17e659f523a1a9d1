/*
 * Checks the base library entry: its place in a tree of folders and files, its text fields, the
 * rules that depend on its kind, its icons, and the selection that refers to entries by index. A
 * parent keeps folders and files in separate lists, sets each child's parent pointer unless told
 * to keep it, and deletes the children it still holds when it goes. Tests that take a child out
 * again therefore have to delete it themselves. Two small subclasses make deletions and drawing
 * visible from outside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

namespace file_entry_test {

using namespace vrimtest;

namespace
{
// The result is on the heap because a parent deletes its children. Until AddChild succeeds, and
// again after Detach, the caller has to delete it.
CDV_VrimFileEntry* MakeEntry(const char* title, int32_t kind = kDV_EntrySvg)
{
  auto* entry = new CDV_VrimFileEntry;
  entry->m_nKind = kind;
  entry->m_strTitle.Assign(title);
  return entry;
}

// Copies the texts, so that lists compare by content and not by pointer.
std::vector<std::string> Titles(const std::vector<CDV_VrimFileEntry*>& list)
{
  std::vector<std::string> titles;
  for (CDV_VrimFileEntry* entry : list)
    titles.push_back(entry->m_strTitle.GetBuffer());
  return titles;
}

// Counts its own deletions, to check what a folder deletes.
struct CountedEntry : CDV_VrimFileEntry
{
  // Holds a reference to the counter, which must outlive the entry; the counter is therefore
  // declared before the root whose destructor deletes the entries.
  explicit CountedEntry(int& deleted) : m_deleted(deleted) { m_nKind = kDV_EntrySvg; }
  ~CountedEntry() override { ++m_deleted; }
  int& m_deleted;
};

// Paints its rectangle black, to see that icons carry the thumbnail.
struct BlackEntry : CDV_VrimFileEntry
{
  // Reporting success matters as much as painting, because CreateIconFromThumbnail needs a
  // thumbnail that was drawn.
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned) override
  {
    context.FillRect(rect, 0x00000000u);
    return true;
  }
};
}  // namespace

// A comparison by character code would put "Gamma" before "alpha". Ignoring case makes "Alpha" and
// "alpha" equal, and the later one goes behind the earlier.
TEST(FileEntry, SortedInsertionIgnoresCaseAndKeepsEqualTitlesInOrder)
{
  CDV_VrimFileEntryRoot root;
  for (const char* title : {"beta", "Alpha", "alpha", "Gamma"})
    ASSERT_TRUE(root.AddChild(MakeEntry(title), kDV_EntrySorted));
  EXPECT_EQ(Titles(root.m_Files), (std::vector<std::string>{"Alpha", "alpha", "beta", "Gamma"}));
  EXPECT_TRUE(root.m_Folders.empty());
  // Index 2 is "beta", added first and then pushed back twice; its parent pointer is unaffected by
  // the moves.
  EXPECT_EQ(root.m_Files[2]->m_pParent, &root);
}

TEST(FileEntry, ChildListsAndParentFlags)
{
  CDV_VrimFileEntryRoot root("Designs");
  EXPECT_STREQ(root.m_strTitle.GetBuffer(), "Designs");
  EXPECT_STREQ(root.m_strFileName.GetBuffer(), "Designs");
  EXPECT_EQ(root.m_nKind, 1);
  CDV_VrimFileEntry* folder = MakeEntry("Sub", kDV_EntryFolder);
  CDV_VrimFileEntry* file = MakeEntry("File");
  EXPECT_FALSE(root.AddChild(nullptr, 0));
  EXPECT_TRUE(root.AddChild(folder, 0));
  EXPECT_TRUE(root.AddChild(file, 0));
  // A child already in the list is refused, which keeps one entry from being deleted twice.
  EXPECT_FALSE(root.AddChild(file, 0));
  ASSERT_EQ(root.m_Folders.size(), 1u);
  ASSERT_EQ(root.m_Files.size(), 1u);
  EXPECT_EQ(folder->GetRoot(), &root);

  CDV_VrimFileEntry other;
  // With the keep-parent flag an entry can be listed in a second place while its parent stays the
  // root.
  EXPECT_TRUE(other.AddChild(file, kDV_EntryKeepParent));
  EXPECT_EQ(file->m_pParent, &root);
  // The file has to leave this list again: it is deleted below while "other" is still alive and
  // would otherwise hold a dangling pointer.
  EXPECT_TRUE(other.RemoveChild(file, kDV_EntryKeepParent));
  EXPECT_EQ(file->m_pParent, &root);

  // Detach works through the parent pointer, so it finds the root because the calls above kept
  // that pointer. From here on the test owns the file.
  EXPECT_TRUE(file->Detach());
  EXPECT_EQ(file->m_pParent, nullptr);
  EXPECT_TRUE(root.m_Files.empty());
  EXPECT_FALSE(root.RemoveChild(file, 0));
  delete file;
}

// The new folder's kind is not set by the test; AddChild derives it from the parent's, so adding
// to a downloads folder is enough to make it 7.
TEST(FileEntry, DownloadsFoldersMakeTheirSubFoldersDownloadChildren)
{
  CDV_VrimFileEntry downloads;
  downloads.m_nKind = kDV_EntryFolder;
  downloads.m_nFolderKind = kDV_FolderDownloadsChild;
  CDV_VrimFileEntry* sub = MakeEntry("New", kDV_EntryFolder);
  ASSERT_TRUE(downloads.AddChild(sub, 0));
  EXPECT_EQ(sub->m_nFolderKind, 7);
}

TEST(FileEntry, RemoveAllChildrenDeletesOnlyWhatIsAsked)
{
  int deleted = 0;
  {
    CDV_VrimFileEntryRoot root;
    auto* first = new CountedEntry(deleted);
    auto* kept = new CountedEntry(deleted);
    root.AddChild(first, 0);
    root.AddChild(kept, 0);
    // Keeping the children empties the list without deleting anything and leaves their parent
    // pointers as they were, so the test must delete both entries.
    root.RemoveAllChildren(kDV_EntryFiles | kDV_EntryKeepChildren);
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(root.m_Files.empty());
    EXPECT_EQ(kept->m_pParent, &root);
    // Both were given back to the test.
    delete first;
    delete kept;
    EXPECT_EQ(deleted, 2);
    // Restarts the count, so that the final 2 stands for the next two entries alone.
    deleted = 0;
    root.AddChild(new CountedEntry(deleted), 0);
    // Asking for folders leaves the file where it is. With the one added next, the root holds two
    // files when the block ends, and its destructor deletes both.
    root.RemoveAllChildren(kDV_EntryFolders);
    EXPECT_EQ(deleted, 0);
    root.AddChild(new CountedEntry(deleted), 0);
  }
  EXPECT_EQ(deleted, 2);
}

// Titles may have 1 to 64 characters and descriptions up to 255. A text that is too long is
// refused as a whole, not cut, and the earlier value stays.
TEST(FileEntry, TextLengthLimits)
{
  CDV_VrimFileEntry entry;
  const std::string b64(64, 'a'), b65(65, 'a'), b255(255, 'd'), b256(256, 'd');
  EXPECT_TRUE(entry.SetTitle(b64.c_str()));
  EXPECT_FALSE(entry.SetTitle(b65.c_str()));
  EXPECT_EQ(std::string(entry.m_strTitle.GetBuffer()), b64);
  EXPECT_FALSE(entry.SetTitle(""));
  EXPECT_FALSE(entry.SetArtist(b65.c_str()));
  EXPECT_TRUE(entry.SetCategory("Flowers"));
  EXPECT_TRUE(entry.SetDescription(b255.c_str()));
  EXPECT_FALSE(entry.SetDescription(b256.c_str()));
  EXPECT_EQ(std::string(entry.m_strDescription.GetBuffer()), b255);
  EXPECT_TRUE(entry.m_strArtist.IsEmpty());
}

TEST(FileEntry, KeywordsJoinWithSpaces)
{
  CDV_VrimFileEntry entry;
  CDV_String joined;
  entry.GetKeywordsString(joined);
  EXPECT_STREQ(joined.GetBuffer(), "");
  CDV_String empty;
  // A refused keyword is not taken over, which is why a string on the stack can be passed here.
  EXPECT_FALSE(entry.AddKeyword(&empty));
  EXPECT_FALSE(entry.AddKeyword(nullptr));
  EXPECT_TRUE(entry.AddKeyword(new CDV_String("rose")));
  EXPECT_TRUE(entry.AddKeyword(new CDV_String("red")));
  entry.GetKeywordsString(joined);
  EXPECT_STREQ(joined.GetBuffer(), "rose red");
}

// Kinds 10 and 11 show "<pat>" and kind 12 "<mat>". Kind 5 shows "<lib>" just while the library
// flag is set; without it the folder of the path appears. Kind 3 shows its folder even with the
// flag on.
TEST(FileEntry, LocationPlaceholders)
{
  struct Case
  {
    int32_t kind;
    uint8_t inLibrary;
    const char* expected;
  };
  const Case cases[] = {{10, 1, "<pat>"}, {11, 1, "<pat>"},         {12, 1, "<mat>"},
                        {5, 1, "<lib>"},  {5, 0, "/home/u/Designs"}, {3, 1, "/home/u/Designs"}};
  for (const Case& c : cases)
  {
    CDV_VrimFileEntry entry;
    entry.m_nKind = c.kind;
    entry.m_bInLibrary = c.inLibrary;
    entry.m_Path.SetPath("/home/u/Designs/rose.vrim");
    CDV_String location;
    entry.GetLocationString(location);
    EXPECT_STREQ(location.GetBuffer(), c.expected) << c.kind;
  }
}

// The extension is lowered to "svg" for comparisons, while name and title keep their spelling. In
// the base class the title includes the extension.
TEST(FileEntry, SetFromFileTakesNameExtensionTitleAndDate)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("Rose.SVG"), "x"));
  CDV_VrimFileEntry entry;
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("Rose.SVG")), 0));
  EXPECT_STREQ(entry.m_strFileName.GetBuffer(), "Rose.SVG");
  EXPECT_STREQ(entry.m_strExtension.GetBuffer(), "svg");
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "Rose.SVG");
  const std::string date = entry.m_strDate.GetBuffer();
  // Ten characters with dashes at 4 and 7 match the form YYYY-MM-DD; the day itself depends on
  // when the test runs.
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[4], '-');
  EXPECT_EQ(date[7], '-');

  CDV_VrimFileEntry copy;
  EXPECT_FALSE(copy.CopyFrom(nullptr));
  EXPECT_TRUE(copy.CopyFrom(&entry));
  EXPECT_STREQ(copy.m_strTitle.GetBuffer(), "Rose.SVG");
  EXPECT_TRUE(copy.m_Path.IsEqual(entry.m_Path));
}

TEST(FileEntry, KindRules)
{
  CDV_VrimFileEntry folder;
  folder.m_nKind = kDV_EntryFolder;
  for (int32_t kind : {12, 19, 20, 21})
  {
    folder.m_nFolderKind = kind;
    EXPECT_TRUE(folder.IsBundleFolder()) << kind;
  }
  folder.m_nFolderKind = 4;
  EXPECT_FALSE(folder.IsBundleFolder());

  CDV_VrimFileEntry entry;
  entry.m_nKind = kDV_EntryVrim;
  EXPECT_TRUE(entry.CanMove());
  folder.m_nFolderKind = kDV_FolderVrimBundle;
  // Sets the pointer directly, without AddChild, so the folder never lists this stack object and
  // will not try to delete it.
  entry.m_pParent = &folder;
  EXPECT_FALSE(entry.CanMove());
  entry.m_pParent = nullptr;
  // With no parent at all, the answer now depends on the entry's own kind: a pattern stays put, a
  // jurn entry may move.
  entry.m_nKind = kDV_EntryPattern;
  EXPECT_FALSE(entry.CanMove());
  entry.m_nKind = kDV_EntryJurn;
  EXPECT_TRUE(entry.CanMove());
}

TEST(FileEntry, CreateIconSizeClasses)
{
  CDV_VrimFileEntry plain;
  EXPECT_EQ(plain.CreateIcon(32), nullptr);
  // Pairs of pixel size and icon size class. The expected width comes from an icon built with the
  // class, while the image inside must have the pixel size itself.
  const std::pair<int64_t, int32_t> cases[] = {{16, 1}, {32, 3}, {48, 6}};
  for (const auto& [size, sizeClass] : cases)
  {
    BlackEntry entry;
    for (bool oneSurface : {false, true})
    {
      std::unique_ptr<CDV_Icon> icon(entry.CreateIconFromThumbnail(size, oneSurface));
      ASSERT_NE(icon, nullptr);
      CDV_Icon expected(sizeClass);
      EXPECT_EQ(icon->GetWidth(), expected.GetWidth()) << size;
      ASSERT_NE(icon->GetCGImage(), nullptr);
      EXPECT_EQ(icon->GetCGImage()->GetWidth(), size);
    }
  }
}

// The anchor is the index of the latest successful Add, even when that index replaces an entry, as
// 3 does here. Refused calls leave it alone, Remove does not move it even if its entry is gone,
// and Clear sets it back to -1.
TEST(FileEntrySelection, AnchorFollowsTheLastAdded)
{
  CDV_VrimFileEntrySelection selection;
  CDV_VrimFileEntry a, b;
  EXPECT_EQ(selection.m_nAnchor, -1);
  EXPECT_FALSE(selection.Add(-1, &a));
  EXPECT_FALSE(selection.Add(3, nullptr));
  EXPECT_TRUE(selection.Add(3, &a));
  EXPECT_TRUE(selection.Add(1, &b));
  EXPECT_EQ(selection.m_nAnchor, 1);
  EXPECT_TRUE(selection.Add(3, &b));
  EXPECT_EQ(selection.GetEntry(3), &b);
  EXPECT_EQ(selection.m_nAnchor, 3);
  EXPECT_TRUE(selection.Remove(3));
  EXPECT_FALSE(selection.Remove(3));
  EXPECT_EQ(selection.m_nAnchor, 3);
  EXPECT_EQ(selection.GetEntry(3), nullptr);
  selection.Clear();
  EXPECT_EQ(selection.m_nAnchor, -1);
  EXPECT_TRUE(selection.m_Entries.empty());
}

}  // namespace file_entry_test
