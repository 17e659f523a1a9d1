// Renaming a library file: the one-step rename inside the folder and its window over the shipped
// layout (the name shown, a taken name, a refused name, a case-only change, Cancel).
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <filesystem>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "import/library/CDV_VrimSvgRenameFileDialog.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace svg_rename_file_dialog_test {

namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// literal list. The order is by byte, capitals before small letters: "Star.svg" comes before
// "moon.svg".
std::vector<std::string> Names(const vrimtest::TempDir& dir)
{
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(dir.Path()))
    names.push_back(item.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

using uitest::Click;

struct RenameCase
{
  std::string name;
  EDV_FileRenameResult expected;
};

TEST(RenameFileInFolder, RefusesNamesThatAreNotOneFileName)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("star.svg"), "S"));
  // The last name is built with an explicit length of 7, because a plain literal would end at its
  // zero byte and test only "a".
  const RenameCase cases[] = {
      {"a/b", EDV_FileRenameResult::Refused},
      {"../star2.svg", EDV_FileRenameResult::Refused},
      {".", EDV_FileRenameResult::Refused},
      {"..", EDV_FileRenameResult::Refused},
      {"", EDV_FileRenameResult::Refused},
      {std::string("a\0b.svg", 7), EDV_FileRenameResult::Refused},
  };
  for (const RenameCase& c : cases) {
    EXPECT_EQ(RenameFileInFolder(dir.File("star.svg"), c.name), c.expected) << c.name;
  }
  // Checked once after all the cases: a rename to "../star2.svg" that went through would leave
  // this folder empty, and any other would show a different name.
  EXPECT_EQ(Names(dir), std::vector<std::string>{"star.svg"});
}

TEST(RenameFileInFolder, NeverReplacesAnotherFile)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("star.svg"), "S"));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("moon.svg"), "M"));
  EXPECT_EQ(RenameFileInFolder(dir.File("star.svg"), "moon.svg"), EDV_FileRenameResult::Taken);
  // The result code alone would not show an overwrite, so the contents of both files are compared
  // too.
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("star.svg")), "S");
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("moon.svg")), "M");
}

TEST(RenameFileInFolder, RenamesAndChangesLetterCase)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("star.svg"), "S"));
  // Two dots inside a longer name are allowed; only the whole name ".." is refused.
  EXPECT_EQ(RenameFileInFolder(dir.File("star.svg"), "a..b star.svg"), EDV_FileRenameResult::Renamed);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"a..b star.svg"});
  // Where the file system ignores case, the new name already finds the file itself, which must not
  // count as taken. The listing below shows the letters as stored.
  EXPECT_EQ(RenameFileInFolder(dir.File("a..b star.svg"), "A..B Star.SVG"), EDV_FileRenameResult::Renamed);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"A..B Star.SVG"});
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("A..B Star.SVG")), "S");
  // A file that is not there cannot be renamed.
  EXPECT_EQ(RenameFileInFolder(dir.File("gone.svg"), "other.svg"), EDV_FileRenameResult::Failed);
}

class SvgRenameFileDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareSvgRenameFileWindow();
    // The current services must be remembered before the recording ones take their place, since
    // TearDown puts them back.
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("star.svg"), "S"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("moon.svg"), "M"));
    m_entry.SetFromFile(CDV_Path(m_dir.File("star.svg")), 0);
  }
  void TearDown() override
  {
    // m_alerts is destroyed with the fixture after TearDown, so it must be out of use by then.
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass(kDV_SvgRenameFileLayout);
    uitest::Flush();
  }

  // Runs the window: types each name in turn and presses OK, then Cancel when still open.
  // Gives the end code; the names shown at the start go to `shown`.
  int64_t Run(const std::vector<std::string>& typed, std::string& shown)
  {
    // Each call opens a new window on the same m_entry, so a second Run in one test starts from
    // the name the first one left.
    CDV_VrimSvgRenameFileDialog dialog(&m_entry);
    return uitest::RunDoModal(dialog, kDV_SvgRenameFileLayout, [&] {
      auto* edit = qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), kDV_SvgRenameFileNameTag));
      if (!edit) {
        // Without the name field there is nothing to type into, so the window is ended here rather
        // than left open in its modal loop.
        dialog.EndDialog(-3);
        return;
      }
      shown = edit->text().toStdString();
      for (const std::string& name : typed) {
        edit->setText(QString::fromStdString(name));
        ASSERT_TRUE(Click(kDV_EndOK));
        // An accepted name ends the window: the names left are not typed and Cancel is not
        // pressed. After a rejected one the next name goes into the same field.
        if (dialog.IsEnded())
          return;
      }
      ASSERT_TRUE(Click(kDV_EndCancel));
    });
  }

  std::vector<std::string> AlertMessages() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_alerts.GetAlerts())
      out.push_back(alert.title + "|" + alert.message);
    return out;
  }

  vrimtest::TempDir m_dir;
  CDV_VrimFileEntry m_entry;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
};

// Title and message joined by "|", the form AlertMessages gives.
const std::string kTaken = "Vrim|A file with this name already exists in the folder. Please choose another name.";
const std::string kFailed = "Vrim|The file could not be renamed.";

TEST_F(SvgRenameFileDialogTest, ShowsTheNameAndRenamesOnOk)
{
  std::string shown;
  EXPECT_EQ(Run({"sun.svg"}, shown), kDV_EndOK);
  EXPECT_EQ(shown, "star.svg");
  EXPECT_TRUE(AlertMessages().empty());
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("sun.svg")), "S");
  EXPECT_FALSE(fs::exists(m_dir.File("star.svg")));
  // The entry must follow the file on disk, both in its path and in its file name.
  EXPECT_EQ(m_entry.m_Path.GetPathString(), m_dir.File("sun.svg"));
  EXPECT_STREQ(m_entry.m_strFileName.GetBuffer(), "sun.svg");
}

TEST_F(SvgRenameFileDialogTest, TakenNameShowsTheMessageAndKeepsTheWindowOpen)
{
  std::string shown;
  // The Cancel code proves the window stayed open after OK, as Run presses Cancel only then.
  EXPECT_EQ(Run({"moon.svg"}, shown), kDV_EndCancel);
  EXPECT_EQ(AlertMessages(), std::vector<std::string>{kTaken});
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("star.svg")), "S");
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("moon.svg")), "M");
}

TEST_F(SvgRenameFileDialogTest, RefusedNameFailsAndASecondTryPasses)
{
  std::string shown;
  // The first two names each raise one alert, the third ends the window with OK, hence two
  // messages and no Cancel.
  EXPECT_EQ(Run({"a/b", "..", "b.svg"}, shown), kDV_EndOK);
  EXPECT_EQ(AlertMessages(), (std::vector<std::string>{kFailed, kFailed}));
  EXPECT_EQ(Names(m_dir), (std::vector<std::string>{"b.svg", "moon.svg"}));
}

TEST_F(SvgRenameFileDialogTest, UnchangedNamePassesAndCaseOnlyChangeRenames)
{
  std::string shown;
  // The name typed is the file's own, so its being in the folder already must not raise the taken
  // message.
  EXPECT_EQ(Run({"star.svg"}, shown), kDV_EndOK);
  EXPECT_EQ(Names(m_dir), (std::vector<std::string>{"moon.svg", "star.svg"}));
  EXPECT_EQ(Run({"Star.svg"}, shown), kDV_EndOK);
  EXPECT_EQ(Names(m_dir), (std::vector<std::string>{"Star.svg", "moon.svg"}));
  EXPECT_TRUE(AlertMessages().empty());
}

TEST_F(SvgRenameFileDialogTest, LongNamesAreCutAtACharacterBoundary)
{
  std::string shown;
  // The name is 260 bytes: 254 letters, a two-byte character and ".svg". A cut at 255 would split
  // that character, so it is dropped whole and the extension goes with it, leaving the 254
  // letters.
  const std::string typed = std::string(254, 'a') + "\xC3\xA9.svg";
  EXPECT_EQ(Run({typed}, shown), kDV_EndOK);
  EXPECT_EQ(Names(m_dir), (std::vector<std::string>{std::string(254, 'a'), "moon.svg"}));
}

}  // namespace

}  // namespace svg_rename_file_dialog_test
