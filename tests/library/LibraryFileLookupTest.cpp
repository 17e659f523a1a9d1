// The design library's entry of a file for the lists that keep files by location: found in the
// tree, or made by the collection once and kept in the folder of its directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LibraryDataFixture.h"
#include "library/CDV_VrimLibraryFileLookup.h"
#include "library/CDV_VrimMyLibraryManager.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

using librarytest::LibraryDataTest;
using librarytest::TestEntry;

namespace {

// A collection whose entries are test entries titled "made"; it counts what it makes.
class CountingLibrary : public CDV_VrimMyLibraryManager
{
public:
  CountingLibrary() : CDV_VrimMyLibraryManager(nullptr) {}
  int64_t GetLibraryKind() const override { return 0; }
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void*, unsigned) override
  {
    ++m_nMade;
    return new TestEntry(kDV_EntryVrim, path.GetPathString(), "made");
  }
  int m_nMade = 0;
};

CDV_VrimFileEntry* AddFolder(CDV_VrimFileEntry* parent, CDV_VrimFileEntry* folder,
                             const std::string& path)
{
  folder->SetFromFile(CDV_Path(path), 255);
  parent->AddChild(folder, 0);
  return folder;
}

}  // namespace

TEST_F(LibraryDataTest, FileEntriesAreFoundInTheTreeOrMadeOnceInTheirFolder)
{
  const std::string held = Touch("My Designs/held.vrim");
  const std::string bundleFile = Touch("My Designs/flowers.vrim");
  const std::string fresh = Touch("My Designs/fresh.vrim");
  CountingLibrary library;
  CDV_VrimFileEntry* root = library.GetRoot();
  // The favourites and recent downloads list the same folder: neither is ever the answer's home.
  AddFolder(root, new CDV_VrimFileEntryFolderFavorites, File("My Designs"));
  CDV_VrimFileEntry* recent =
      AddFolder(root, new CDV_VrimFileEntryFolderRecentDownloads, File("My Designs"));
  CDV_VrimFileEntry* designs = AddFolder(root, new CDV_VrimFileEntryFolder("My Designs"), File("My Designs"));
  auto* heldEntry = new TestEntry(kDV_EntryVrim, held, "Held");
  designs->AddChild(heldEntry, 0);
  // A bundle file whose members share its location.
  auto* bundle = new CDV_VrimFileEntryFolder("flowers");
  bundle->m_nFolderKind = kDV_FolderVrimBundle;
  AddFolder(designs, bundle, bundleFile);
  auto* rose = new TestEntry(kDV_EntryVrim, bundleFile, "Rose");
  auto* tulip = new TestEntry(kDV_EntryVrim, bundleFile, "Tulip");
  bundle->AddChild(rose, 0);
  bundle->AddChild(tulip, 0);

  const struct
  {
    const char* label;
    std::string file;
    const char* title;
    unsigned create;
    CDV_VrimFileEntry* answer;  // null: none, or the entry made (checked below)
    int made;                   // entries made so far
  } cases[] = {
      {"no file", File("My Designs/gone.vrim"), nullptr, kDV_MakeFileEntry, nullptr, 0},
      {"held file", held, nullptr, kDV_MakeFileEntry, heldEntry, 0},
      {"bundle member by title", bundleFile, "Tulip", 0, tulip, 0},
      {"unknown title: the bundle's entry of the location", bundleFile, "Lily", 0, rose, 0},
      {"new file, not made", fresh, nullptr, 0, nullptr, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FindOrMakeFileEntry(&library, CDV_Path(c.file), c.title, recent, c.create), c.answer);
    EXPECT_EQ(library.m_nMade, c.made);
  }

  // Made once, sorted into the folder of its directory, then found there.
  CDV_VrimFileEntry* made = FindOrMakeFileEntry(&library, CDV_Path(fresh), nullptr, recent, kDV_MakeFileEntry);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(library.m_nMade, 1);
  EXPECT_EQ(made->m_pParent, designs);
  EXPECT_EQ(made->m_Path.GetPathString(), fresh);
  EXPECT_TRUE(recent->m_Files.empty());
  EXPECT_EQ(FindOrMakeFileEntry(&library, CDV_Path(fresh), nullptr, recent, kDV_MakeFileEntry), made);
  EXPECT_EQ(library.m_nMade, 1);

  // A file outside the tree: made, and the caller's.
  const std::string outside = Touch("Elsewhere/far.vrim");
  std::unique_ptr<CDV_VrimFileEntry> loose(
      FindOrMakeFileEntry(&library, CDV_Path(outside), nullptr, recent, kDV_MakeFileEntry));
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->m_pParent, nullptr);
  EXPECT_EQ(library.m_nMade, 2);
  EXPECT_EQ(FindOrMakeFileEntry(nullptr, CDV_Path(held), nullptr, recent, kDV_MakeFileEntry), nullptr);
}
