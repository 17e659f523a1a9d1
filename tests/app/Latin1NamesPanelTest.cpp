// Files whose names are no UTF-8 text (Latin-1 "caf\xe9", as an older disk names them) through the
// program's own file dialog, as a user meets them: File > Import lists "caf\xe9.svg" with a
// replacement character, and picking it and pressing Open imports its square; File > Open lists
// and opens the project "caf\xe9.jurn6", whose name titles the window as the program shows it.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <filesystem>
#include <memory>
#include <string>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_FileDialog.h"

namespace latin1_names_panel_test {

namespace {

// What the user saw in the file dialog before pressing its confirming button.
struct SeenInPanel
{
  bool listed = false;    // the entry was in the folder's list
  std::string nameField;  // the name field after the entry was clicked
  bool buttonEnabled = false;
  QStringList shown;  // the entries the shown list holds
};

class Latin1NamesPanel : public apptest::AlertingDesignFixture
{
protected:
  int64_t Objects() { return Page()->GetRoot()->GetChildCount(); }
  // From now on the program's own file dialog, answered as a user answers it: the folder typed
  // into the name field and Return pressed, then, once the folder's list shows the entry (by
  // the name as shown) beside its ordinary sibling, a click on the entry and on the button. The
  // dialog's picture with the entry picked goes into the picture folder as `picture`.
  void PickInTheFileDialog(const std::string& folder, const QString& entry, const QString& sibling, SeenInPanel& seen,
                           const std::string& picture)
  {
    SetFilePanelFactory([] { return std::make_unique<CDVNS_QtFilePanel>(); });
    auto entered = std::make_shared<bool>(false);
    const std::string pictureFile = uitest::PictureFolder(m_pictures) + "/" + picture;
    uitest::Retrying([folder, entry, sibling, entered, pictureFile, &seen] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
      // The list the dialog shows: the detailed one or the plain one.
      QAbstractItemView* view = nullptr;
      for (const char* name : {"treeView", "listView"})
        if (auto* list = dialog ? dialog->findChild<QAbstractItemView*>(QLatin1String(name)) : nullptr;
            list != nullptr && list->isVisible())
          view = list;
      if (field == nullptr || view == nullptr)
        return false;
      if (!*entered)
      {
        field->setFocus();
        field->setText(QString::fromStdString(folder));
        QTest::keyClick(field, Qt::Key_Return);
        *entered = true;
        return false;
      }
      QModelIndex found, other;
      const QModelIndex root = view->rootIndex();
      for (int row = 0; row < view->model()->rowCount(root); ++row)
      {
        const QModelIndex index = view->model()->index(row, 0, root);
        if (index.data().toString() == entry)
          found = index;
        if (index.data().toString() == sibling)
          other = index;
      }
      if (!found.isValid() || !other.isValid())
        return false;
      seen.listed = true;
      view->setFocus();
      view->scrollTo(found);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(found).center());
      seen.nameField = field->text().toStdString();
      dialog->grab().save(QString::fromStdString(pictureFile));

      auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      QPushButton* open = box ? box->button(QDialogButtonBox::Open) : nullptr;
      seen.buttonEnabled = open != nullptr && open->isEnabled();
      if (open != nullptr)
        QTest::mouseClick(open, Qt::LeftButton);
      if (dialog->isVisible())
        dialog->reject();  // the test failed: the dialog does not keep the program waiting
      return true;
    })();
  }
  // From now on the program's own file dialog, answered as a user answers a save panel: what it
  // shows noted, the name typed into its name field and its Save button clicked; a question
  // whether to replace a file is noted and answered `replace`, and a dialog still open after
  // that is cancelled. The dialog's picture with the name typed goes into the picture folder.
  void SaveInTheFileDialog(const QString& name, bool replace, SeenInPanel& seen, QString& folder, QString& question)
  {
    SetFilePanelFactory([] { return std::make_unique<CDVNS_QtFilePanel>(); });
    const std::string pictureFile = uitest::PictureFolder(m_pictures) + "/save-panel.png";
    uitest::Retrying([name, replace, pictureFile, &seen, &folder, &question] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
      auto* box = dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
      QPushButton* save = box ? box->button(QDialogButtonBox::Save) : nullptr;
      if (field == nullptr || save == nullptr)
        return false;
      // The folder Qt lists, and what the shown list holds at its top.
      folder = dialog->directory().absolutePath();
      for (const char* list : {"treeView", "listView"})
        if (auto* view = dialog->findChild<QAbstractItemView*>(QLatin1String(list));
            view != nullptr && view->isVisible())
          for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            seen.shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
      // The question, asked while the click on Save runs; not looked for after that.
      auto clicked = std::make_shared<bool>(false);
      uitest::Retrying([replace, clicked, &question] {
        if (*clicked)
          return true;
        auto* ask = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (ask == nullptr)
          return false;
        question = ask->text();
        QTest::mouseClick(ask->button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        return true;
      })();
      field->setFocus();
      field->setText(name);
      dialog->grab().save(QString::fromStdString(pictureFile));
      seen.buttonEnabled = save->isEnabled();
      QTest::mouseClick(save, Qt::LeftButton);
      *clicked = true;
      if (dialog->isVisible())
        dialog->reject();
      return true;
    })();
  }
  static std::string Read(const std::string& path)
  {
    return std::filesystem::exists(path) ? vrimtest::ReadBytes(path) : std::string();
  }
  std::string Square(const std::string& name)
  {
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(vrimtest::WriteBytes(file,
                                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"1in\" "
                                     "viewBox=\"0 0 2 1\"><rect width=\"2\" height=\"1\"/></svg>"));
    return file;
  }

  vrimtest::TempDir m_dir;
  vrimtest::TempDir m_pictures;
};

}  // namespace

// The SVG's Latin-1 name is listed as "caf\uFFFD.svg"; picked and opened, its 2 by 1 inch
// rectangle is on the mat and nothing was refused.
TEST_F(Latin1NamesPanel, FileImportListsAndImportsAnSvgWhoseNameIsNotUtf8)
{
  Square("caf\xe9.svg");
  Square("plain.svg");
  SeenInPanel seen;
  PickInTheFileDialog(m_dir.Str(), QStringLiteral(u"caf\uFFFD.svg"), QStringLiteral("plain.svg"), seen,
                      "import-panel.png");
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return seen.listed && (Objects() == 1 || !m_presenter.m_vMessages.empty()); }));
  uitest::Flush();
  EXPECT_EQ(seen.nameField, "caf\xef\xbf\xbd.svg");
  EXPECT_TRUE(seen.buttonEnabled);
  EXPECT_TRUE(m_presenter.m_vMessages.empty()) << m_presenter.m_vMessages.front();
  ASSERT_EQ(Objects(), 1);
  const CDV_Box2d box = Page()->GetRoot()->GetChild(0)->GetBounds();
  EXPECT_NEAR((box.maxX - box.minX) / GetUnitsPerInch(), 2.0, 1e-6);
  EXPECT_NEAR((box.maxY - box.minY) / GetUnitsPerInch(), 1.0, 1e-6);
}

// The project saved as "caf\xe9.jurn6" is listed by File > Open as "caf\uFFFD.jurn6"; picked and
// opened it gives back its rectangle, and the window is titled "caf\uFFFD".
TEST_F(Latin1NamesPanel, FileOpenListsAndOpensAProjectWhoseNameIsNotUtf8)
{
  m_panels.answers.push_back(Square("plain.svg"));
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 1; }));
  const std::string project = m_dir.File("caf\xe9.jurn6");
  SaveAs(project);
  SaveAs(m_dir.File("plain.jurn6"), true);
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }));

  SeenInPanel seen;
  PickInTheFileDialog(m_dir.Str(), QStringLiteral(u"caf\uFFFD.jurn6"), QStringLiteral("plain.jurn6"), seen,
                      "open-panel.png");
  ASSERT_TRUE(Choose("open"));
  ASSERT_TRUE(uitest::RunUntil(
      [&] { return seen.listed && (Workspace()->GetDocument() != nullptr || !m_presenter.m_vMessages.empty()); }));
  uitest::Flush();
  EXPECT_EQ(seen.nameField, "caf\xef\xbf\xbd.jurn6");
  EXPECT_TRUE(seen.buttonEnabled);
  EXPECT_TRUE(m_presenter.m_vMessages.empty()) << m_presenter.m_vMessages.front();
  ASSERT_NE(Workspace()->GetDocument(), nullptr);
  EXPECT_EQ(Objects(), 1);
  EXPECT_EQ(m_delegate->window()->windowTitle().toStdString(), "caf\xef\xbf\xbd");
}

// A project in a folder whose name is not UTF-8 ("Entw\xfcrfe"): File > Save As opens in that
// folder (shown as "Entw\uFFFDrfe", listing the project that Qt alone would not), and a name
// typed there saves into it; a name that is taken there asks first, and only Yes replaces it.
TEST_F(Latin1NamesPanel, SaveAsSavesIntoTheProjectsFolderWhoseNameIsNotUtf8)
{
  const std::string folder = m_dir.File("Entw\xfcrfe");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  m_panels.answers.push_back(Square("plain.svg"));
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 1; }));
  SaveAs(folder + "/plain.jurn6");
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/taken.jurn6", "old"));

  struct Case
  {
    const char* typed;
    bool replace;
    const char* file;      // the file in the folder that the answer concerns
    const char* question;  // the question asked, "" for none
    bool written;          // whether the project went into the file
  };
  const Case cases[] = {
      {"copy", false, "copy.jurn6", "", true},
      {"taken.jurn6", false, "taken.jurn6", "\"taken.jurn6\" already exists. Do you want to replace it?", false},
      {"taken.jurn6", true, "taken.jurn6", "\"taken.jurn6\" already exists. Do you want to replace it?", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.typed) + (c.replace ? " replaced" : ""));
    const std::string file = folder + "/" + c.file;
    const bool existed = std::filesystem::exists(file);
    SeenInPanel seen;
    QString shownFolder, question;
    SaveInTheFileDialog(QString::fromUtf8(c.typed), c.replace, seen, shownFolder, question);
    ASSERT_TRUE(Choose("svas"));
    ASSERT_TRUE(
        uitest::RunUntil([&] { return !shownFolder.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
    uitest::Flush();
    // Qt lists the folder above; the list shows the folder's entries (Qt alone shows none).
    EXPECT_EQ(shownFolder.toStdString(), m_dir.Str());
    EXPECT_TRUE(seen.shown.contains(QStringLiteral("plain.jurn6"))) << seen.shown.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(seen.shown.contains(QStringLiteral("taken.jurn6")));
    EXPECT_FALSE(seen.shown.contains(QStringLiteral(u"Entw\uFFFDrfe")));
    EXPECT_TRUE(seen.buttonEnabled);
    EXPECT_EQ(question.toStdString(), c.question);
    EXPECT_TRUE(m_presenter.m_vMessages.empty()) << m_presenter.m_vMessages.front();
    if (c.written)
    {
      EXPECT_TRUE(uitest::RunUntil([&] { return Read(file).size() > 3; }));
      EXPECT_EQ(m_delegate->window()->windowTitle().toStdString(), std::filesystem::path(c.file).stem().string());
    }
    else
    {
      EXPECT_EQ(Read(file), existed ? "old" : "");
    }
  }
}

}  // namespace latin1_names_panel_test
