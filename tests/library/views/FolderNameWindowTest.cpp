// The folder name window: names that would leave the folder are refused, long names are cut on a
// character boundary, a case-only rename touches no disk, existing names and failures show their
// messages and keep the window open, and Escape closes it.
#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include "LibraryViewsTestSupport.h"

namespace libviews {
namespace {

// One row of the check: the text as typed, the verdict expected for it, and the name expected in
// the output string, which is compared for refused names too.
struct NameCase
{
  std::string typed;
  EDV_FolderNameCheck check;
  std::string name;
};

TEST(LibraryFolderName, RefusesNamesThatLeaveTheFolderAndCutsOnACharacterBoundary)
{
  // 127 two-byte letters and one more: 256 bytes, cut to 254 (255 would split a letter).
  std::string longName;
  for (int i = 0; i < 128; ++i)
    longName += "\xC3\xA9";
  // Refused names still come back as typed, except the one with an embedded zero byte, which
  // leaves the name empty. That row passes the length 3, because a plain literal would end at "a"
  // and test an ordinary name. "..x" is usable: two leading dots are refused only when they are
  // the whole name or lead into a path.
  const NameCase cases[] = {
      {"", EDV_FolderNameCheck::Empty, ""},
      {"../x", EDV_FolderNameCheck::Refused, "../x"},
      {"a/b", EDV_FolderNameCheck::Refused, "a/b"},
      {".", EDV_FolderNameCheck::Refused, "."},
      {"..", EDV_FolderNameCheck::Refused, ".."},
      {std::string("a\0b", 3), EDV_FolderNameCheck::Refused, ""},
      {"..x", EDV_FolderNameCheck::Usable, "..x"},
      {"Patterns", EDV_FolderNameCheck::Usable, "Patterns"},
      {longName, EDV_FolderNameCheck::Usable, longName.substr(0, 254)},
  };
  for (const NameCase& c : cases) {
    // Fresh for each row, so a name left by an earlier row cannot pass for this one's result.
    std::string name;
    EXPECT_EQ(CheckLibraryFolderName(c.typed, name), c.check) << c.typed;
    EXPECT_EQ(name, c.name) << c.typed;
  }
}

TEST_F(LibraryViewsTest, AddingMakesTheFolderAndRefusesExistingFilesAndOutsideNames)
{
  const std::string base = MakeFolder("Projects");
  MakeFolder("Projects/Cards");
  MakeFile("Projects/notes");
  std::unique_ptr<CDV_VrimFileEntry> folder(Folder(base, kDV_FolderPlain, nullptr));
  // With 0 the dialog makes a new folder inside the entry; the rename tests pass 1 and it acts on
  // the entry itself. It gets a bare pointer, so the owning pointer is declared first and
  // destroyed last.
  CDV_VrimSvgAddFolderDialog dialog(folder.get(), 0);
  EXPECT_FALSE(dialog.ApplyName(""));
  EXPECT_FALSE(dialog.ApplyName("cards/../Cards"));
  EXPECT_FALSE(dialog.ApplyName("../x"));
  EXPECT_FALSE(dialog.ApplyName("Cards"));
  // A file stands where the folder would go: not a folder, so not made.
  EXPECT_FALSE(dialog.ApplyName("notes"));
  // Must stay ahead of "Gifts": the five failed attempts leave the result path empty, and the
  // first success fills it.
  EXPECT_TRUE(dialog.GetResultPath().IsEmpty());
  ASSERT_TRUE(dialog.ApplyName("Gifts"));
  EXPECT_EQ(dialog.GetResultPath().GetPathString(), base + "/Gifts");
  EXPECT_TRUE(std::filesystem::is_directory(base + "/Gifts"));
  // Taken from Projects, "../x" would have landed directly under the root.
  EXPECT_FALSE(std::filesystem::exists(m_Root.Path() / "x"));
  // One alert for each failed call, in call order. Only "Cards" gets the existing-name message;
  // the plain file "notes" counts as a failed creation.
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Vrim|Please enter a folder name.",
                                                    "Vrim|The folder could not be created.",
                                                    "Vrim|The folder could not be created.",
                                                    "Vrim|A folder with this name already exists.",
                                                    "Vrim|The folder could not be created."}));
}

TEST_F(LibraryViewsTest, RenamingInOtherLetterCaseTouchesNoDisk)
{
  const std::string path = MakeFolder("Projects/Cards");
  MakeFolder("Projects/Gifts");
  std::unique_ptr<CDV_VrimFileEntry> folder(Folder(path, kDV_FolderPlain, nullptr));
  CDV_VrimSvgAddFolderDialog dialog(folder.get(), 1);
  EXPECT_TRUE(dialog.ApplyName("CARDS"));
  // Where letter case matters, a real rename to "CARDS" would have removed this path.
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_FALSE(dialog.ApplyName("Gifts"));
  EXPECT_FALSE(dialog.ApplyName("../Cards2"));
  ASSERT_TRUE(dialog.ApplyName("Birthday"));
  EXPECT_FALSE(std::filesystem::exists(path));
  // A successful rename updates the entry in place, both its path and its file name. MakeFolder
  // runs again here just for the parent's path.
  EXPECT_EQ(folder->m_Path.GetPathString(), MakeFolder("Projects") + "/Birthday");
  EXPECT_STREQ(folder->m_strFileName.GetBuffer(), "Birthday");
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Vrim|A folder with this name already exists.",
                                                    "Vrim|The folder could not be renamed."}));
}

TEST_F(LibraryViewsTest, TheWindowShowsTheNameAndEscapeClosesIt)
{
  const std::string path = MakeFolder("Projects/Cards");
  std::unique_ptr<CDV_VrimFileEntry> folder(Folder(path, kDV_FolderPlain, nullptr));
  CDV_VrimSvgAddFolderDialog dialog(folder.get(), 1);
  std::string shown;
  const int64_t code = uitest::RunDoModal(dialog, kVrimRenameFolderLayout, [&] {
    CDV_String text;
    dialog.m_editName.GetTextString(text);
    // The buffer can be null, and a std::string must not be assigned from a null pointer.
    shown = text.GetBuffer() != nullptr ? text.GetBuffer() : "";
    QWidget* window = uitest::ModalWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Rename Folder");
    const QImage picture = Picture(window, "library_rename_folder.png");
    EXPECT_FALSE(picture.isNull());
    QCoreApplication::processEvents();  // the window becomes the active one
    window->activateWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    // Fallback if Escape did not end the dialog: the modal loop still finishes, and -4 then fails
    // the comparison with kDV_EndCancel instead of leaving the test hanging.
    if (!dialog.IsEnded())
      dialog.EndDialog(-4);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(shown, "Cards");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(LibraryViewsTest, ConfirmingAnExistingNameKeepsTheWindowOpen)
{
  const std::string base = MakeFolder("Projects");
  MakeFolder("Projects/Cards");
  std::unique_ptr<CDV_VrimFileEntry> folder(Folder(base, kDV_FolderPlain, nullptr));
  CDV_VrimSvgAddFolderDialog dialog(folder.get(), 0);
  const int64_t code = uitest::RunDoModal(dialog, kVrimSvgAddFolderLayout, [&] {
    EXPECT_EQ(uitest::ModalWindow()->windowTitle().toStdString(), "Add Folder");
    dialog.m_editName.SetText("Cards", false);
    dialog.OnCommand(kDV_EndOK, nullptr);
    // The refused name has already raised its alert here, so the same run can go on to try
    // another.
    EXPECT_FALSE(dialog.IsEnded());
    dialog.m_editName.SetText("Labels", false);
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(dialog.GetResultPath().GetPathString(), base + "/Labels");
  // Just one alert: "Labels" was accepted silently and ended the dialog with kDV_EndOK.
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Vrim|A folder with this name already exists."}));
}

}  // namespace
}  // namespace libviews
