/*
 * Builds small project files in a temporary directory, packs them into one bundle file, and checks
 * the virtual folder that reads the bundle back. Data runs from Design or Canvas through SaveFile
 * to a path on disk, then through Bundle to set.bnd, and last into SetFromBundle, whose parts are
 * compared with the files that went in. The member files stay on disk beside the bundle, so their
 * sizes can be used to work out the expected offsets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ObjectTestShapes.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/CDV_VrimFileEntryFolderBundle.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "support/TestSupport.h"

namespace file_entry_folder_bundle_test {

using namespace vrimtest;

namespace
{
CDV_VrimDigiFile_TagHeader* Header(const char* title)
{
  auto* header = new CDV_VrimDigiFile_TagHeader();
  header->SetTitle(title);
  return header;
}

// Takes over the file object and deletes it after saving, so the caller must not use the pointer
// again. EXPECT is used because the ASSERT macros return without a value and cannot stand in a
// function that returns a string.
std::string SaveFile(CDV_VrimDigiFile* file, const TempDir& dir, const std::string& name)
{
  const std::string path = dir.File(name);
  EXPECT_TRUE(file->SaveToFile(CDV_Path(path), 0, nullptr));
  delete file;
  return path;
}

// Without an object the file carries a header and no contents tag, which makes it the header-only
// member that names a bundle.
std::string Design(const TempDir& dir, const char* title, bool withObject)
{
  auto* file = new CDV_VrimDigiFile();
  file->SetHeader(Header(title));
  if (withObject)
  {
    auto* tag = new CDV_VrimDigiFile_TagContents();
    EXPECT_TRUE(tag->SetObject(NewRectShape(0, 0, 40, 20)));
    file->SetContents(tag);
  }
  return SaveFile(file, dir, std::string(title) + ".vrim");
}

std::string Canvas(const TempDir& dir, const char* title)
{
  auto* file = new CDV_VrimDigiCanvas();
  file->SetHeader(Header(title));
  auto* tag = new CDV_VrimDigiFile_TagContentsCanvas();
  EXPECT_TRUE(tag->SetObject(NewRectShape(0, 0, 30, 30)));
  file->SetContents(tag);
  return SaveFile(file, dir, std::string(title) + ".vrimmat");
}

// TBundle selects the plain or the canvas bundle. The output name is fixed, so a second call with
// the same directory would write to the same path.
template <class TBundle>
std::string Bundle(const TempDir& dir, const std::vector<std::string>& members)
{
  TBundle bundle(2);
  for (const std::string& member : members)
    EXPECT_TRUE(bundle.AddMemberPath(CDV_Path(member)));
  const std::string path = dir.File("set.bnd");
  EXPECT_TRUE(bundle.Save(CDV_Path(path), 0));
  return path;
}

std::vector<std::string> Titles(const std::vector<CDV_VrimFileEntry*>& list)
{
  std::vector<std::string> titles;
  for (CDV_VrimFileEntry* entry : list)
    titles.push_back(entry->m_strTitle.GetBuffer());
  return titles;
}
}  // namespace

TEST(FileEntryFolderBundle, HeaderOnlyMemberNamesTheBundle)
{
  TempDir dir;
  const std::string path = Bundle<CDV_VrimDigiBundle>(
      dir, {Design(dir, "Spring", false), Design(dir, "Tulip", true), Design(dir, "Daisy", true)});
  CDV_VrimFileEntryFolderVrimBundle folder;
  EXPECT_EQ(folder.m_nFolderKind, 12);
  EXPECT_TRUE(folder.IsVirtualFolder());
  EXPECT_TRUE(folder.IsBundleFolder());
  // Spring has no object, so it supplies the folder title and is left out of the parts: three
  // members give two entries, in bundle order.
  ASSERT_TRUE(folder.SetFromBundle(CDV_Path(path), 1));
  EXPECT_STREQ(folder.m_strTitle.GetBuffer(), "Spring");
  ASSERT_EQ(Titles(folder.m_Files), (std::vector<std::string>{"Tulip", "Daisy"}));
  const std::string date = CDV_VrimFileEntry::FileDateText(CDV_Path(path));
  // The casts are unchecked. They rely on this folder type creating bundle parts, and on the
  // ASSERT above having proved that both indexes exist.
  auto* first = static_cast<CDV_VrimFileEntryVrimBundlePart*>(folder.m_Files[0]);
  auto* second = static_cast<CDV_VrimFileEntryVrimBundlePart*>(folder.m_Files[1]);
  EXPECT_EQ(first->m_pParent, &folder);
  EXPECT_STREQ(first->m_strDate.GetBuffer(), date.c_str());
  // Tulip is the second member, so it starts after 26 + 4 + 27 = 57 bytes plus the whole of
  // Spring.vrim.
  EXPECT_EQ(first->m_nMemberOffset, 26 + 4 + 9 * 3 + static_cast<int64_t>(
                                        ReadBytes(dir.File("Spring.vrim")).size()));
  EXPECT_EQ(first->m_nMemberLength, static_cast<int64_t>(ReadBytes(dir.File("Tulip.vrim")).size()));
  // Members lie back to back, with no padding between them.
  EXPECT_EQ(second->m_nMemberOffset, first->m_nMemberOffset + first->m_nMemberLength);
  EXPECT_EQ(first->m_Path.GetPathString(), path);
  EXPECT_FALSE(first->CanMove());
}

TEST(FileEntryFolderBundle, MissingOrBrokenBundleGivesNoParts)
{
  TempDir dir;
  CDV_VrimFileEntryFolderVrimBundle folder;
  EXPECT_FALSE(folder.SetFromBundle(CDV_Path(dir.File("none.bnd")), 1));
  ASSERT_TRUE(WriteBytes(dir.File("bad.bnd"), "BVRIX not a bundle at all, no directory"));
  EXPECT_FALSE(folder.SetFromBundle(CDV_Path(dir.File("bad.bnd")), 1));
  EXPECT_TRUE(folder.m_Files.empty());
  // A failed read still leaves the bundle's file name as the title.
  EXPECT_STREQ(folder.m_strTitle.GetBuffer(), "bad.bnd");
}

TEST(FileEntryFolderBundle, CanvasBundleListsCanvasParts)
{
  TempDir dir;
  const std::string path =
      Bundle<CDV_VrimDigiBundleCanvas>(dir, {Canvas(dir, "Mat A"), Canvas(dir, "Mat B")});
  CDV_VrimFileEntryFolderVrimBundleCanvas folder;
  EXPECT_EQ(folder.m_nFolderKind, 19);
  ASSERT_TRUE(folder.SetFromBundle(CDV_Path(path), 1));
  ASSERT_EQ(Titles(folder.m_Files), (std::vector<std::string>{"Mat A", "Mat B"}));
  // This is the entry kind, numbered apart from the folder kind, so it has nothing to do with the
  // 12 in the first test.
  EXPECT_EQ(folder.m_Files[0]->m_nKind, 12);
  // Both members have contents, so no member names the bundle and the title falls back to the file
  // name.
  EXPECT_STREQ(folder.m_strTitle.GetBuffer(), "set.bnd");
}

}  // namespace file_entry_folder_bundle_test
