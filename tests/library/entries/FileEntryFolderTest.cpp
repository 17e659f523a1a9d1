/*
 * Checks how library folders name themselves, own their children and pass calls down to them.
 * Children are allocated with new and handed to AddChild; an ordinary folder then deletes them,
 * while the virtual lists borrow file entries that belong elsewhere. Two small entry types count
 * deletions and unloads, which makes ownership and forwarding visible from outside. Folders that
 * mirror the disk are pointed at a temporary directory, and the font folder is driven through
 * process-wide hooks that have to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"

namespace file_entry_folder_test {

using namespace vrimtest;

namespace
{
// Counts its own destruction in a counter owned by the test. The counter is held by reference, so
// it must outlive every entry that uses it.
struct CountedEntry : CDV_VrimFileEntry
{
  explicit CountedEntry(int& deleted) : m_deleted(deleted) { m_nKind = kDV_EntrySvg; }
  ~CountedEntry() override { ++m_deleted; }
  int& m_deleted;
};

// Counts the unload calls that reach it, to show whether a parent forwards them.
struct PictureEntry : CDV_VrimFileEntry
{
  bool UnloadPreview() override
  {
    ++m_unloads;
    return true;
  }
  int m_unloads = 0;
};
}  // namespace

TEST(FileEntryFolder, KindsAndCaptions)
{
  struct Case
  {
    // The unique_ptr makes a row movable but not copyable, so the loop below has to take each row
    // by reference.
    std::unique_ptr<CDV_VrimFileEntry> folder;
    int32_t folderKind;
    const char* caption;
    bool isVirtual;
  };
  Case cases[] = {
      {std::make_unique<CDV_VrimFileEntryFolder>("Sub"), 0, "Sub", false},
      {std::make_unique<CDV_VrimFileEntryFolderVrimLibrary>(), 1, "VRIM Library", false},
      {std::make_unique<CDV_VrimFileEntryFolderMyLibrary>(), 2, "My Library", false},
      {std::make_unique<CDV_VrimFileEntryFolderFavorites>(), 4, "Favorites", true},
      {std::make_unique<CDV_VrimFileEntryFolderDownloads>("Get"), 6, "Get", false},
      {std::make_unique<CDV_VrimFileEntryFolderDownloadsChild>("Got"), 7, "Got", false},
      {std::make_unique<CDV_VrimFileEntryFolderRecentDownloads>(), 8, "Recent Downloads", true},
      {std::make_unique<CDV_VrimFileEntryFolderSvgCuts>(), 9, "SVGCuts", false},
      {std::make_unique<CDV_VrimFileEntryFolderTest>(), 10, "** Testing **", false},
      {std::make_unique<CDV_VrimFileEntryFolderShortcut>(), 11, "", false},
      {std::make_unique<CDV_VrimFileEntryFolderPressleaf>("Stamps"), 13, "Stamps", false},
      {std::make_unique<CDV_VrimFileEntryFolderFont>(), 14, "", false},
      {std::make_unique<CDV_VrimFileEntryFolderMyPatterns>(), 15, "My Patterns", false},
      {std::make_unique<CDV_VrimFileEntryFolderMyCanvas>(), 17, "My Mat Templates", false},
  };
  for (Case& c : cases)
  {
    // Every folder shares entry kind 2; the folder kind is what tells them apart.
    EXPECT_EQ(c.folder->m_nKind, 2) << c.caption;
    EXPECT_EQ(c.folder->m_nFolderKind, c.folderKind) << c.caption;
    EXPECT_STREQ(c.folder->m_strTitle.GetBuffer(), c.caption);
    EXPECT_STREQ(c.folder->m_strFileName.GetBuffer(), c.caption);
    EXPECT_EQ(c.folder->IsVirtualFolder(), c.isVirtual) << c.caption;
  }
}

TEST(FileEntryFolder, PointedAtAFolderShowsItsName)
{
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "My Designs");
  CDV_VrimFileEntryFolderMyLibrary folder;
  // Pointing the folder at a directory replaces the built-in caption "My Library" with the
  // directory's own name.
  ASSERT_TRUE(folder.SetFromFile(CDV_Path(dir.File("My Designs")), 0));
  EXPECT_STREQ(folder.m_strTitle.GetBuffer(), "My Designs");
  EXPECT_STREQ(folder.m_strFileName.GetBuffer(), "My Designs");
}

TEST(FileEntryFolder, UnloadPreviewVisitsFileChildren)
{
  CDV_VrimFileEntryFolder folder("F");
  auto* a = new PictureEntry;
  auto* b = new PictureEntry;
  folder.AddChild(a, 0);
  folder.AddChild(b, 0);
  EXPECT_TRUE(folder.UnloadPreview());
  EXPECT_EQ(a->m_unloads, 1);
  EXPECT_EQ(b->m_unloads, 1);
  // The root differs from an ordinary folder: it reports success but does not pass the call to its
  // file child, so the count stays at 0.
  CDV_VrimFileEntryRoot root;
  auto* c = new PictureEntry;
  root.AddChild(c, 0);
  EXPECT_TRUE(root.UnloadPreview());
  EXPECT_EQ(c->m_unloads, 0);
}

TEST(FileEntryFolder, FavoritesDeleteNoFileEntry)
{
  // Declared before the owner, so it is destroyed after it and can still be incremented when the
  // owner deletes the design.
  int deleted = 0;
  CDV_VrimFileEntryFolder owner("Designs");
  auto* design = new CountedEntry(deleted);
  owner.AddChild(design, 0);
  {
    CDV_VrimFileEntryFolderFavorites favorites;
    // kDV_EntryKeepParent lists the entry without taking it from its owner, which is why m_pParent
    // still points at owner further down.
    ASSERT_TRUE(favorites.AddChild(design, kDV_EntryKeepParent));
    auto* sub = new CDV_VrimFileEntryFolder("Sub");
    sub->AddChild(new CountedEntry(deleted), 0);
    favorites.AddChild(sub, 0);
    // The two children fare differently. The sub-folder belongs to the favorites and is deleted
    // along with its file, giving a count of 1, while the borrowed design is only dropped from the
    // list.
    favorites.RemoveAllChildren(3);
    EXPECT_EQ(deleted, 1);  // the sub-folder's own file
    EXPECT_TRUE(favorites.m_Files.empty());
    EXPECT_TRUE(favorites.m_Folders.empty());
    EXPECT_EQ(design->m_pParent, &owner);
    // Listed again, now in two virtual folders, so that the end of the scope tests their
    // destructors as well as RemoveAllChildren.
    favorites.AddChild(design, kDV_EntryKeepParent);
    CDV_VrimFileEntryFolderRecentDownloads recent;
    recent.AddChild(design, kDV_EntryKeepParent);
  }
  // Still 1: neither destructor deleted the design, and the owner can go on using it.
  EXPECT_EQ(deleted, 1);
  ASSERT_EQ(owner.m_Files.size(), 1u);
  EXPECT_STREQ(owner.m_Files[0]->m_strTitle.GetBuffer(), "");
}

TEST(FileEntryFolder, DownloadsSubFoldersBecomeKindSeven)
{
  CDV_VrimFileEntryFolderDownloads downloads("Downloads");
  auto* sub = new CDV_VrimFileEntryFolder("A");
  // Adding a folder to Downloads changes its kind from 0 to 7. A folder added below that one
  // becomes 7 too, so the kind spreads down one AddChild at a time. Here the parent is attached
  // first, before its own child is added.
  downloads.AddChild(sub, 0);
  EXPECT_EQ(sub->m_nFolderKind, 7);
  auto* subsub = new CDV_VrimFileEntryFolder("B");
  sub->AddChild(subsub, 0);
  EXPECT_EQ(subsub->m_nFolderKind, 7);
  CDV_VrimFileEntryFolder plain("P");
  auto* other = new CDV_VrimFileEntryFolder("C");
  plain.AddChild(other, 0);
  EXPECT_EQ(other->m_nFolderKind, 0);
}

TEST(FileEntryFolder, ShortcutListsItsTargetUnderItsOwnName)
{
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Projects");
  std::filesystem::create_directory_symlink(dir.Path() / "Projects", dir.Path() / "Work");
  CDV_VrimFileEntryFolderShortcut shortcut;
  // The link is resolved on loading: m_Path and the file name describe the target, while the title
  // and m_ShortcutPath keep the link itself.
  ASSERT_TRUE(shortcut.SetFromFile(CDV_Path(dir.File("Work")), 0));
  EXPECT_STREQ(shortcut.m_strTitle.GetBuffer(), "Work");
  EXPECT_STREQ(shortcut.m_strFileName.GetBuffer(), "Projects");
  // Comparing as filesystem paths goes element by element, so repeated separators would not
  // matter.
  EXPECT_EQ(std::filesystem::path(shortcut.m_Path.GetPathString()), dir.Path() / "Projects");
  EXPECT_EQ(std::filesystem::path(shortcut.m_ShortcutPath.GetPathString()), dir.Path() / "Work");

  CDV_VrimFileEntryFolderShortcut broken;
  // A symbolic link can be created although its target does not exist. Loading it must fail and
  // leave both paths unset, not half filled.
  std::filesystem::create_symlink(dir.Path() / "gone", dir.Path() / "Lost");
  EXPECT_FALSE(broken.SetFromFile(CDV_Path(dir.File("Lost")), 0));
  EXPECT_TRUE(broken.m_ShortcutPath.IsEmpty());
  EXPECT_TRUE(broken.m_Path.IsEmpty());
}

TEST(FileEntryFolder, FontFolder)
{
  CDV_VrimFileEntryFolderFont entry;
  // An entry without a font must answer each call without crashing, and it counts as a font entry
  // even so.
  EXPECT_FALSE(entry.SetFont(nullptr));
  EXPECT_FALSE(entry.LoadShapes(0, 0));
  EXPECT_FALSE(entry.IsContentFont());
  EXPECT_EQ(entry.GetFileId(), 0);
  EXPECT_TRUE(entry.IsFontEntry());

  int loads = 0, drops = 0;
  // The hooks are global and the lambdas capture local counters by reference, so they must be
  // cleared before this function ends.
  GetFontShapeHooks().loadShapeFile = [&](CDV_VrimFont*, int64_t, int64_t) { ++loads; };
  GetFontShapeHooks().dropShapeFile = [&](CDV_VrimFont*) { ++drops; };
  CDV_VrimFont font;
  font.SetNames(CDV_String("Garden"));
  font.SetContentId(77);
  ASSERT_TRUE(entry.SetFont(&font));
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "Garden");
  EXPECT_STREQ(entry.m_strFileName.GetBuffer(), "Garden");
  EXPECT_EQ(entry.GetFileId(), 77);
  // Unloading before anything was loaded succeeds without calling the drop hook. Only after
  // LoadShapes has set m_bShapesLoaded does it drop the shapes, once, and clear the flag.
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_EQ(drops, 0);
  EXPECT_TRUE(entry.LoadShapes(1, 2));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(entry.m_bShapesLoaded, 1);
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(entry.m_bShapesLoaded, 0);
  EXPECT_EQ(entry.CreateIcon(32), nullptr);
  EXPECT_TRUE(entry.m_strArtist.IsEmpty());
  GetFontShapeHooks() = {};

  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("garden.vrim"), "x"));
  CDV_VrimFont content;
  // One byte of text is enough here: the names and labels are set by hand below, not taken from
  // the file.
  ASSERT_TRUE(content.SetContentFont(CDV_Path(dir.File("garden.vrim"))));
  content.SetNames(CDV_String("Garden Script"));
  content.SetContentLabel1(CDV_String("Anna"));
  content.SetContentLabel2(CDV_String("Script"));
  CDV_VrimFileEntryFolderFont contentEntry;
  ASSERT_TRUE(contentEntry.SetFont(&content));
  EXPECT_TRUE(contentEntry.IsContentFont());
  // For a content font the first label becomes the artist and the second the category; the plain
  // font above left the artist empty.
  EXPECT_STREQ(contentEntry.m_strArtist.GetBuffer(), "Anna");
  EXPECT_STREQ(contentEntry.m_strCategory.GetBuffer(), "Script");
}

}  // namespace file_entry_folder_test
