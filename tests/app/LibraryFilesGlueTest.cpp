// The design library's files in the running program: a damaged favourites file is reported in a
// message box, and documents reach the shared shape-file list.

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <string>
#include <vector>

#include "document/CDV_VrimDocumentHooks.h"
#include "library/CDV_VrimShapeFileList.h"
#include "library/LibraryFavoritesDatabase.h"
#include "support/TestSupport.h"

namespace library_files_glue_test {

TEST(LibraryFilesGlue, ADamagedFavouritesFileIsReportedInAMessageBox)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("Designs.fav"), "this is not a database"));
  std::vector<std::string> shown;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
      {
        shown.push_back(box->text().toStdString() + "|" + box->informativeText().toStdString());
        box->accept();
      }
  });
  answer.start();
  LibraryFavoritesDatabase db("Designs");
  ASSERT_TRUE(db.OpenInFolder(CDV_Path(dir.Str().c_str())));
  answer.stop();
  ASSERT_EQ(shown.size(), 1u);
  const std::string text = "The library file \"" + dir.File("Designs.fav") +
                           "\" was damaged or not one of this program's. It was kept as \"" +
                           dir.File("Designs.fav.damaged") + "\" and a new, empty one was made.";
  EXPECT_NE(shown[0].find(text), std::string::npos) << shown[0];
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("Designs.fav.damaged")), "this is not a database");
}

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

}  // namespace library_files_glue_test
