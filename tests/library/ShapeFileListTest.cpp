// The registry of shape-file lists and the loading of a folder of ".lcut2" files.

#include "library/CDV_VrimShapeFileList.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/LibraryShapeFile.h"
#include "support/TestSupport.h"

namespace shape_file_list_test {

// A current-format file with no parts, its name checked: "VRIM", two reserved words, id 1,
// the name, flags A 0, version 0, the three checks, count 0, flags B 0, reserved, "LCUT".
std::string EmptyShapeFile(const std::string& name, uint32_t nameCheck)
{
  std::string b("VRIM", 4);
  b += std::string(8, '\0');
  // The explicit length is needed for literals with zero bytes, as the string would otherwise end
  // at the first one.
  b += std::string("\x01\x00\x00\x00", 4);
  // The length is one byte followed by a zero byte, so names must stay below 256 characters.
  b += static_cast<char>(name.size());
  b += '\0';
  b += name;
  b += std::string(8, '\0');                 // flags A 0, version 0
  b += std::string("\x79\xb8\xf8\x99", 4);   // CRC-32 of 01 00 00 00
  b += std::string("\x1c\xdf\x44\x21", 4);   // CRC-32 of 00 00 00 00
  b += std::string(4, '\0');                 // no parts
  // Written lowest byte first: 0xD3D99E8B becomes 8B 9E D9 D3. The caller supplies the check and
  // nothing is computed here, so a wrong value is the way to make a damaged file.
  for (int i = 0; i < 4; ++i)
    b += static_cast<char>(nameCheck >> (8 * i));
  b += std::string(8, '\0');                 // flags B, reserved
  b += "LCUT";
  return b;
}

// Gives each test an empty registry and a folder with two good shape files, one damaged file and
// two with other extensions. The registry is shared by the whole program, so it is emptied both
// before and after: a list left over for the null owner would make the next Create(nullptr) return
// null.
class ShapeFileListTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_VrimShapeFileList::RemoveAll();
    // "A" (0xD3D99E8B), "B" (0x4AD0CF31), a damaged one and two that are no shape files.
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("a.lcut2"), EmptyShapeFile("A", 0xD3D99E8Bu)));
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("b.LCUT2"), EmptyShapeFile("B", 0x4AD0CF31u)));
    // The extension fits but 0 is not the check of "C", so this file is picked up and then fails
    // to load.
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("c.lcut2"), EmptyShapeFile("C", 0)));
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("d.lcut"), EmptyShapeFile("D", 0)));
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("e.txt"), "text"));
  }
  void TearDown() override { CDV_VrimShapeFileList::RemoveAll(); }
  CDV_Path Folder() const { return CDV_Path(m_dir.Str()); }

  vrimtest::TempDir m_dir;
};

// Gives the names in list order, so that comparisons cover the order as well as the content.
std::vector<std::string> Names(const std::vector<LibraryShapeFile*>& files)
{
  std::vector<std::string> names;
  for (const LibraryShapeFile* f : files)
    names.push_back(f->GetName().GetBuffer());
  return names;
}

TEST_F(ShapeFileListTest, OneListPerOwner)
{
  // Only the address of this variable matters: it is the key under which the list is registered.
  int owner = 0;
  CDV_VrimShapeFileList* list = CDV_VrimShapeFileList::Create(&owner);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetView(), CDV_VrimShapeFileList::kViewAll);
  // A second Create for the same owner returns null and not the existing list, which has to be
  // fetched with Find.
  EXPECT_EQ(CDV_VrimShapeFileList::Create(&owner), nullptr);
  EXPECT_EQ(CDV_VrimShapeFileList::Find(&owner), list);
  EXPECT_EQ(CDV_VrimShapeFileList::Find(nullptr), nullptr);
  // Null is an owner like any other. It has no list until one is created, and removing another
  // owner's list leaves it alone.
  CDV_VrimShapeFileList* shared = CDV_VrimShapeFileList::Create(nullptr);
  ASSERT_NE(shared, nullptr);
  EXPECT_TRUE(CDV_VrimShapeFileList::Remove(&owner));
  EXPECT_FALSE(CDV_VrimShapeFileList::Remove(&owner));
  EXPECT_EQ(CDV_VrimShapeFileList::Find(&owner), nullptr);
  EXPECT_EQ(CDV_VrimShapeFileList::Find(nullptr), shared);
}

TEST_F(ShapeFileListTest, LoadingTakesLcut2InAnyCaseAndAppendsOnEveryCall)
{
  // The log gets a folder of its own, so that it does not land among the files being loaded.
  vrimtest::TempDir logs;
  CDV_ProgramLog log(logs.Str(), "test", false);
  SetProgramLog(&log);
  CDV_VrimShapeFileList* list = CDV_VrimShapeFileList::Create(nullptr);
  EXPECT_TRUE(CDV_VrimShapeFileList::LoadFolder(list, Folder(), false));
  // The log is a local object, so the global pointer to it is taken back before the test can end.
  SetProgramLog(nullptr);
  EXPECT_EQ(Names(list->GetAll()), (std::vector<std::string>{"A", "B"}));
  const std::string text = vrimtest::ReadBytes(log.GetFilePath(time(nullptr)));
  EXPECT_NE(text.find("Path: " + m_dir.Str() + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\tLoad OK: " + m_dir.File("a.lcut2") + "\n"), std::string::npos);
  EXPECT_NE(text.find("\tLoad OK: " + m_dir.File("b.LCUT2") + "\n"), std::string::npos);
  EXPECT_NE(text.find("\tLoad FAILED: " + m_dir.File("c.lcut2") + "\n"), std::string::npos);
  size_t adds = 0;
  for (size_t at = text.find("\tadd\n"); at != std::string::npos; at = text.find("\tadd\n", at + 1))
    ++adds;
  // The three are a, b and the damaged c: the line is written for each file with a fitting
  // extension, whether or not it loads. d.lcut and e.txt leave no entry.
  EXPECT_EQ(adds, 3u);

  // The last argument decides whether the list is emptied first. With false the same two files are
  // added again, making four, and with true only two remain.
  EXPECT_TRUE(CDV_VrimShapeFileList::LoadFolder(list, Folder(), false));
  EXPECT_EQ(Names(list->GetAll()), (std::vector<std::string>{"A", "B", "A", "B"}));
  EXPECT_TRUE(CDV_VrimShapeFileList::LoadFolder(list, Folder(), true));
  EXPECT_EQ(list->GetAll().size(), 2u);
  // A missing folder is no failure, but the list is still emptied before anything is looked for.
  // Only a null list makes the call return false.
  EXPECT_TRUE(CDV_VrimShapeFileList::LoadFolder(list, CDV_Path(m_dir.File("missing")), true));
  EXPECT_TRUE(list->GetAll().empty());
  EXPECT_FALSE(CDV_VrimShapeFileList::LoadFolder(nullptr, Folder(), false));
}

TEST_F(ShapeFileListTest, FavouritesViewsAndSearches)
{
  CDV_VrimShapeFileList* list = CDV_VrimShapeFileList::Create(nullptr);
  ASSERT_TRUE(CDV_VrimShapeFileList::LoadFolder(list, Folder(), false));
  LibraryShapeFile* a = CDV_VrimShapeFileList::FindByName(list, "A");
  LibraryShapeFile* b = CDV_VrimShapeFileList::FindByName(list, "B");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Names are compared with regard to case, unlike the file extensions.
  EXPECT_EQ(CDV_VrimShapeFileList::FindByName(list, "a"), nullptr);

  EXPECT_TRUE(CDV_VrimShapeFileList::AddFavorite(list, b));
  EXPECT_FALSE(CDV_VrimShapeFileList::AddFavorite(list, b));
  EXPECT_FALSE(CDV_VrimShapeFileList::AddFavorite(list, nullptr));
  // A file the list does not hold is not taken.
  LibraryShapeFile stranger;
  EXPECT_FALSE(CDV_VrimShapeFileList::AddFavorite(list, &stranger));
  EXPECT_EQ(list->GetFavorites().size(), 1u);

  // An index counts within the current view, so index 0 is a among all files and b among the
  // favourites.
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(list, 0), a);
  CDV_VrimShapeFileList::SetView(list, CDV_VrimShapeFileList::kViewFavorites);
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(list, 0), b);
  // The favourites hold one file, so 1 is the first index past the end. That and a negative index
  // both give null.
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(list, 1), nullptr);
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(list, -1), nullptr);
  // The search is limited to the current view: "A" is loaded but is no favourite.
  EXPECT_EQ(CDV_VrimShapeFileList::FindInView(list, "A"), nullptr);
  EXPECT_EQ(CDV_VrimShapeFileList::FindInView(list, "B"), b);

  // One file may be in several sub-lists at a time, but only once in each.
  EXPECT_TRUE(CDV_VrimShapeFileList::AddToListB(list, a));
  EXPECT_TRUE(CDV_VrimShapeFileList::AddToListC(list, a));
  EXPECT_FALSE(CDV_VrimShapeFileList::AddToListC(list, a));
  CDV_VrimShapeFileList::SetView(list, CDV_VrimShapeFileList::kViewListC);
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(list, 0), a);
  CDV_VrimShapeFileList::SetView(list, CDV_VrimShapeFileList::kViewListB);
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(list, 0), a);
  // Clearing one sub-list drops its entries only: the file stays loaded and remains in list B.
  CDV_VrimShapeFileList::ClearListC(list);
  EXPECT_TRUE(list->GetListC().empty());
  EXPECT_EQ(list->GetListB().size(), 1u);

  EXPECT_TRUE(CDV_VrimShapeFileList::RemoveFavorite(list, b));
  EXPECT_FALSE(CDV_VrimShapeFileList::RemoveFavorite(list, b));

  // Clearing the files empties every sub-list with them: nothing points at a deleted file.
  CDV_VrimShapeFileList::AddFavorite(list, a);
  CDV_VrimShapeFileList::Clear(list);
  EXPECT_TRUE(list->GetAll().empty());
  EXPECT_TRUE(list->GetFavorites().empty());
  EXPECT_TRUE(list->GetListB().empty());
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(list, 0), nullptr);
  EXPECT_EQ(CDV_VrimShapeFileList::GetAt(nullptr, 0), nullptr);
  EXPECT_FALSE(CDV_VrimShapeFileList::AddFavorite(nullptr, a));
}

TEST_F(ShapeFileListTest, DocumentsTakeTheNullOwnersListFilledFromTheSourceShapesFolder)
{
  ResetAppFoldersForTesting();
  auto* folders = new CDV_VrimAppFolders();
  folders->GetFolder(kDV_AppFolderSourceShapes).SetPath(m_dir.Str());
  RegisterAppFolders(folders, nullptr);
  // SetUp has emptied the registry, so this first call must create the null owner's list and fill
  // it from the folder registered above.
  CDV_VrimShapeFileList* list = GetDocumentShapeFileList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetOwner(), nullptr);
  EXPECT_EQ(Names(list->GetAll()), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(GetDocumentShapeFileList(), list);
  // Loading appends, so a second load would have made four entries. Two show that the later call
  // only returned the existing list.
  EXPECT_EQ(list->GetAll().size(), 2u);
  // The fixture's TearDown empties the list registry but not the folders, so the test drops those
  // itself.
  ResetAppFoldersForTesting();
}

}  // namespace shape_file_list_test
