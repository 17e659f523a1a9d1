// The design library's files in the running program: a damaged favourites file is reported in a
// message box, and documents reach the shared shape-file list.

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <string>
#include <vector>

#include "app/internal/CDV_VrimLibraryFilesGlue.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "library/CDV_VrimShapeFileList.h"
#include "library/LibraryFavoritesDatabase.h"
#include "library/LibraryShapeFile.h"
#include "library/ShapeFileFixtures.h"
#include "support/TestSupport.h"

namespace library_files_glue_test {

// The box is modal to the call that opens the database, so nothing after OpenInFolder runs until
// it is answered. A repeating timer does that from the box's own event loop, which is why it must
// be started before the open.
TEST(LibraryFilesGlue, ADamagedFavouritesFileIsReportedInAMessageBox)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("Designs.fav"), "this is not a database"));
  std::vector<std::string> shown;
  // Declared after the vector its handler writes to, so it is destroyed first and cannot fire into
  // a dead vector.
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    // Accepting a box hides it, so the visibility check keeps a later tick from recording the same
    // box twice.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
      {
        shown.push_back(box->text().toStdString() + "|" + box->informativeText().toStdString());
        box->accept();
      }
  });
  answer.start();
  LibraryFavoritesDatabase db("Designs");
  // Opening succeeds in spite of the unreadable content, because an empty database takes the
  // file's place.
  ASSERT_TRUE(db.OpenInFolder(CDV_Path(dir.Str().c_str())));
  answer.stop();
  ASSERT_EQ(shown.size(), 1u);
  const std::string text = "The library file \"" + dir.File("Designs.fav") +
                           "\" was damaged or not one of this program's. It was kept as \"" +
                           dir.File("Designs.fav.damaged") + "\" and a new, empty one was made.";
  // A search, not a comparison: the recorded string joins the box's main and informative text with
  // "|", and the sentence may be in either.
  EXPECT_NE(shown[0].find(text), std::string::npos) << shown[0];
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("Designs.fav.damaged")), "this is not a database");
}

// The documents' list is the one registered under a null owner, so the hook and Find(nullptr) must
// give the same pointer on every call.
TEST(LibraryFilesGlue, DocumentsTakeTheSharedShapeFileListAndEmptyItsThirdList)
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  ASSERT_TRUE(hooks.getShapeFileList);
  ASSERT_TRUE(hooks.rewindShapeFileList);
  CDV_VrimShapeFileList* list = hooks.getShapeFileList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetOwner(), nullptr);
  EXPECT_EQ(hooks.getShapeFileList(), list);
  EXPECT_EQ(CDV_VrimShapeFileList::Find(nullptr), list);
  hooks.rewindShapeFileList(list);
  EXPECT_TRUE(list->GetListC().empty());
}

// Keeps the order of the list, so comparing the result also checks the order in which favourites
// were marked.
std::vector<std::string> Names(const std::vector<LibraryShapeFile*>& files)
{
  std::vector<std::string> names;
  for (const LibraryShapeFile* file : files)
    names.push_back(file->GetName().GetBuffer());
  return names;
}

// A folder of the shape files "A", "B" and "C".
void WriteShapeFiles(const vrimtest::TempDir& dir)
{
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.lcut2"), vrimtest::EmptyShapeFile("A", 0xD3D99E8Bu)));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("b.lcut2"), vrimtest::EmptyShapeFile("B", 0x4AD0CF31u)));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("c.lcut2"), vrimtest::EmptyShapeFile("C", 0x3DD7FFA7u)));
}

TEST(LibraryFilesGlue, FavouriteShapeNamesMarkTheLoadedFilesOnce)
{
  vrimtest::TempDir dir;
  WriteShapeFiles(dir);
  // Only the address matters here: it is the key of a list apart from the documents' one, and
  // Remove needs the same address at the end.
  const int owner = 0;
  CDV_VrimShapeFileList* list = CDV_VrimShapeFileList::Create(&owner);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(CDV_VrimShapeFileList::LoadFolder(list, CDV_Path(dir.Str()), false));
  ASSERT_EQ(list->GetAll().size(), 3u);
  const struct
  {
    std::vector<std::string> names;
    int marked;
    std::vector<std::string> favourites;
  } cases[] = {
      {{}, 0, {}},
      {{"C", "missing", "a"}, 1, {"C"}},  // names are exact: "a" is not "A"
      {{"A", "C", "A"}, 1, {"C", "A"}},   // a favourite already marked is not marked again
  };
  for (const auto& c : cases)
  {
    // The cases share one list, so marks add up. In the last case "A" is new, "C" was marked by
    // the case before and the second "A" is a repeat: one mark, and "A" follows "C".
    EXPECT_EQ(MarkFavoriteShapeFiles(list, c.names), c.marked);
    EXPECT_EQ(Names(list->GetFavorites()), c.favourites);
  }
  EXPECT_EQ(MarkFavoriteShapeFiles(nullptr, {"A"}), 0);
  EXPECT_TRUE(CDV_VrimShapeFileList::Remove(&owner));
}

TEST(LibraryFilesGlue, StartUpMarksTheSettingsFavouriteShapesInTheDocumentsList)
{
  // The null-owner list outlives a test, so one left by an earlier test would make the Find below
  // return it.
  CDV_VrimShapeFileList::Remove(nullptr);
  CDV_VrimApplicationSettings settings;
  // Without names the documents' list is not even loaded.
  EXPECT_EQ(LoadFavoriteShapeFiles(settings), 0);
  EXPECT_EQ(CDV_VrimShapeFileList::Find(nullptr), nullptr);

  vrimtest::TempDir dir;
  WriteShapeFiles(dir);
  CDV_VrimShapeFileList* list = CDV_VrimShapeFileList::Create(nullptr);
  ASSERT_TRUE(CDV_VrimShapeFileList::LoadFolder(list, CDV_Path(dir.Str()), false));
  settings.m_vFavoriteShapes = {"B", "Z", "A"};
  // "Z" matches no loaded file, so three names give two marks, in the order of the settings and
  // not of the files.
  EXPECT_EQ(LoadFavoriteShapeFiles(settings), 2);
  EXPECT_EQ(Names(list->GetFavorites()), (std::vector<std::string>{"B", "A"}));
  // GetAt counts within the current view: among the favourites B, A, index 1 is "A".
  CDV_VrimShapeFileList::SetView(list, CDV_VrimShapeFileList::kViewFavorites);
  ASSERT_NE(CDV_VrimShapeFileList::GetAt(list, 1), nullptr);
  EXPECT_STREQ(CDV_VrimShapeFileList::GetAt(list, 1)->GetName().GetBuffer(), "A");
  EXPECT_TRUE(CDV_VrimShapeFileList::Remove(nullptr));
}

}  // namespace library_files_glue_test
