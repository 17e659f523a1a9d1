// The add-folder window of the library trees over its shipped layout: plain folders, shortcuts
// (symbolic links), the refusals with their messages, the chosen folder's name, the warning
// before a shortcut, Escape.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "library/CDV_VrimMyLibraryAddFolderDialog.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "support/ScriptedFilePanel.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace add_folder_dialog_test {

namespace {

namespace fs = std::filesystem;

using uitest::Click;
using uitest::Find;

// What the user does in one run of the window.
struct Steps
{
  bool tick = false;              // tick the shortcut box first
  bool choose = false;            // then press the choose button (the panel answers)
  bool untick = false;            // then clear the box again
  // A refused name leaves the window open, so the next one is tried in the same window. The run
  // stops at the first name that is accepted.
  std::vector<std::string> names; // each typed in turn, then OK
  bool typeName = true;           // false: OK with the name the window shows
};

// Each test gets two separate folder trees: a library holding Mine/Old, where new entries land,
// and an outside tree holding Stars, which shortcuts point to. Run() drives the window and stores
// what it showed in the members; the tests then check those members, the alerts and the disk.
class AddFolderDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareMyLibraryAddFolderWindow();
    // The replacement services are a member of this fixture and die with it, so the earlier
    // pointer is kept and put back in TearDown().
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    // Each request gets a new panel, but all of them read the one script in m_panel. An answer
    // that one window leaves unused is therefore still there for the next window of the same test.
    m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panel); });
    // Old is the name that the tests collide with when they need one already taken.
    fs::create_directories(m_library.File("Mine/Old"));
    fs::create_directories(m_elsewhere.File("Stars"));
    m_parent.m_Path.SetPath(m_library.File("Mine"));
    m_parent.m_nKind = kDV_EntryFolder;
  }
  void TearDown() override
  {
    // The warning test installs lambdas that capture its local variables by reference. Both hooks
    // are cleared here so that no later test calls into a finished stack frame.
    SetShortcutWarningRunner(nullptr);
    SetShortcutWarningWanted(nullptr);
    SetFilePanelFactory(m_oldFactory);
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass(kDV_AddFolderLayout);
    uitest::Flush();
  }

  // Runs the window with the steps, then Cancel when it is still open; the end code.
  int64_t Run(CDV_VrimMyLibraryAddFolderDialog& dialog, const Steps& steps)
  {
    // The end code comes back only after the window closes, so the lambda has to close it on its
    // normal paths: by an accepted OK or by the final Cancel.
    return uitest::RunDoModal(dialog, kDV_AddFolderLayout, [&] {
      auto* edit = Find<QLineEdit>(kDV_AddFolderNameTag);
      auto* box = Find<QCheckBox>(kDV_AddFolderShortcutTag);
      auto* choose = Find<QAbstractButton>(kDV_AddFolderChooseTag);
      if (!edit || !box || !choose)
      {
        // Without its controls the window could not be driven further, so it is ended at once
        // instead of being left open in the modal run.
        dialog.EndDialog(-3);
        return;
      }
      // The button state is sampled at three moments because the steps change it. Only the tests
      // know which value is right for their steps, so nothing is checked here.
      m_chooseEnabledAtStart = choose->isEnabled();
      if (steps.tick)
        box->click();
      m_chooseEnabledAfterTick = choose->isEnabled();
      // QAbstractButton::click() does nothing on a disabled button, so this step opens the panel
      // only if the tick before it enabled the button.
      if (steps.choose)
        choose->click();
      if (steps.untick)
        box->click();
      m_chooseEnabledAtEnd = choose->isEnabled();
      // Read before any name is typed, so this is the text the window itself put there: empty at
      // first, or the name taken from the chosen folder.
      m_shownName = edit->text().toStdString();
      if (auto* link = Find<QLabel>(kDV_AddFolderLinkTag))
        m_shownLink = link->text().toStdString();
      // With typeName false the names list is left empty, so after this OK the loop below is
      // skipped and only the closing Cancel check remains.
      if (!steps.typeName)
      {
        ASSERT_TRUE(Click(kDV_EndOK));
      }
      for (const std::string& name : steps.names)
      {
        edit->setText(QString::fromStdString(name));
        ASSERT_TRUE(Click(kDV_EndOK));
        // An accepted name ends the window, so the loop must leave before it touches the edit
        // field again.
        if (dialog.IsEnded())
          return;
      }
      // Reached when every name was refused. A test that gets kDV_EndCancel back from Run() thus
      // knows that no OK was accepted.
      if (!dialog.IsEnded())
      {
        ASSERT_TRUE(Click(kDV_EndCancel));
      }
    });
  }

  // The list grows over the whole test, in the order shown. A test that runs two windows sees the
  // first one's messages again in front of the second's.
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_alerts.GetAlerts())
      out.push_back(alert.message);
    return out;
  }

  std::vector<std::string> Names() const
  {
    std::vector<std::string> names;
    // symlink_status() looks at the link itself, where status() would follow it and report a
    // folder. A shortcut is thus listed as "Stars@" and a real folder as "Stars".
    for (const auto& item : fs::directory_iterator(m_library.File("Mine")))
      names.push_back(item.path().filename().string() + (fs::is_symlink(item.symlink_status()) ? "@" : ""));
    // Directory iteration has no defined order. Sorting is by byte, so capitals come first: "Old"
    // before "note".
    std::sort(names.begin(), names.end());
    return names;
  }

  vrimtest::TempDir m_library;
  vrimtest::TempDir m_elsewhere;
  CDV_VrimFileEntry m_parent;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  vrimtest::PanelScript m_panel;
  CDV_FilePanelFactory m_oldFactory;
  // The first two start at the opposite of what the tests expect, so a run that never reaches the
  // sampling fails instead of passing by chance.
  bool m_chooseEnabledAtStart = true, m_chooseEnabledAfterTick = false, m_chooseEnabledAtEnd = false;
  std::string m_shownName, m_shownLink;
};

const std::string kEmpty = "Please enter a folder name.";
const std::string kExists = "A folder with this name already exists.";
const std::string kRefused = "The folder could not be created.";
const std::string kNoTarget = "Please choose the folder that the shortcut links to.";

// Dots are refused only when they are the whole name: "." and ".." fail while "a..b" and ".hidden"
// pass. Bytes outside ASCII are fine, but a name of blanks alone is not.
TEST(PlainLibraryName, RefusesSeparatorsDotsAndControlCharacters)
{
  const struct
  {
    // A std::string can carry a zero byte. The case "a\0b" is built with its length of 3; from the
    // bare literal it would be cut to "a" and count as plain.
    std::string name;
    bool plain;
  } cases[] = {
      {"Stars", true},        {"a..b", true},       {".hidden", true},  {"Été", true},
      {"", false},            {".", false},         {"..", false},      {"a/b", false},
      {"/", false},           {"../x", false},      {"   ", false},     {std::string("a\0b", 3), false},
      {"a\tb", false},        {"a\nb", false},      {"a\x7f", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPlainLibraryName(c.name), c.plain) << c.name;
  }
}

TEST_F(AddFolderDialogTest, MakesAPlainFolderAndReportsIt)
{
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  Steps steps;
  steps.names = {"New"};
  EXPECT_EQ(Run(dialog, steps), kDV_EndOK);
  // The box starts clear, and without it there is no target to choose.
  EXPECT_FALSE(m_chooseEnabledAtStart);
  EXPECT_EQ(m_shownName, "");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Names(), (std::vector<std::string>{"New", "Old"}));
  EXPECT_EQ(dialog.GetResultPath().GetPathString(), m_library.File("Mine/New"));
  EXPECT_FALSE(dialog.IsShortcut());
}

TEST_F(AddFolderDialogTest, RefusalsShowTheirMessageAndMakeNothing)
{
  // A file of the name counts as taken as well.
  ASSERT_TRUE(vrimtest::WriteBytes(m_library.File("Mine/note"), "n"));
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  Steps steps;
  // All eight names go through one window and give eight messages: one for the empty name, two for
  // taken names, five for names that are not plain. Both ".." and "." do exist as folders, yet
  // they get the refusal and not the "already exists" message.
  steps.names = {"", "Old", "note", "a/b", "..", ".", std::string("x\x01y"), "../Escaped"};
  EXPECT_EQ(Run(dialog, steps), kDV_EndCancel);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kEmpty, kExists, kExists, kRefused, kRefused, kRefused, kRefused,
                                                  kRefused}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Old", "note"}));
  // Seen from Mine, "../Escaped" would land beside it in the library root, where Names() does not
  // look.
  EXPECT_FALSE(fs::exists(m_library.File("Escaped")));
  EXPECT_TRUE(dialog.GetResultPath().IsEmpty());
}

TEST_F(AddFolderDialogTest, ShortcutLinksToTheChosenFolderUnderItsName)
{
  m_panel.answers.push_back(m_elsewhere.File("Stars"));
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  Steps steps;
  steps.tick = true;
  steps.choose = true;
  // OK is pressed on the name the window filled in, the last part of the chosen path.
  steps.typeName = false;
  EXPECT_EQ(Run(dialog, steps), kDV_EndOK);
  EXPECT_TRUE(m_chooseEnabledAfterTick);
  EXPECT_EQ(m_shownName, "Stars");
  EXPECT_EQ(m_shownLink, m_elsewhere.File("Stars"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Old", "Stars@"}));
  // read_symlink() returns the stored target unresolved, so this checks that the full chosen path
  // was written into the link.
  EXPECT_EQ(fs::read_symlink(m_library.File("Mine/Stars")).string(), m_elsewhere.File("Stars"));
  EXPECT_TRUE(dialog.IsShortcut());
  EXPECT_EQ(dialog.GetResultPath().GetPathString(), m_library.File("Mine/Stars"));
}

TEST_F(AddFolderDialogTest, ShortcutWithoutTargetOrOverAnExistingNameIsRefused)
{
  m_panel.answers.push_back(m_elsewhere.File("Stars"));
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  Steps steps;
  steps.tick = true;
  steps.names = {"Link"};
  EXPECT_EQ(Run(dialog, steps), kDV_EndCancel);
  // The panel was never opened in this run, so the scripted answer stays unused and serves the
  // second window.
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoTarget});

  // With a chosen folder, a name that exists is refused.
  CDV_VrimMyLibraryAddFolderDialog second(&m_parent, 0);
  steps.choose = true;
  steps.names = {"Old"};
  EXPECT_EQ(Run(second, steps), kDV_EndCancel);
  // The first entry is left over from the first window; only kExists belongs to the second.
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoTarget, kExists}));
  EXPECT_EQ(Names(), std::vector<std::string>{"Old"});
}

TEST_F(AddFolderDialogTest, ClearingTheBoxKeepsTheTargetAndMakesAPlainFolder)
{
  m_panel.answers.push_back(m_elsewhere.File("Stars"));
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  Steps steps;
  // The box is ticked, a folder chosen, and the box cleared again before OK. Its state at OK
  // decides what is made: the target is still remembered, but Stars becomes a real folder, listed
  // without "@".
  steps.tick = steps.choose = steps.untick = true;
  steps.typeName = false;
  EXPECT_EQ(Run(dialog, steps), kDV_EndOK);
  EXPECT_FALSE(m_chooseEnabledAtEnd);
  EXPECT_EQ(dialog.GetLinkTarget().GetPathString(), m_elsewhere.File("Stars"));
  EXPECT_FALSE(dialog.IsShortcut());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Old", "Stars"}));
}

TEST_F(AddFolderDialogTest, WarningComesOnEveryTickWhileWanted)
{
  int warnings = 0;
  bool wanted = true;
  SetShortcutWarningWanted([&] { return wanted; });
  SetShortcutWarningRunner([&](void*) {
    ++warnings;
    // After the first warning 1 < 2 keeps it wanted; after the second 2 < 2 is false. Six clicks
    // tick the box on the 1st, 3rd and 5th, so the third tick passes silently and the count ends
    // at 2.
    wanted = warnings < 2;  // the second warning has its do-not-show-again box ticked
  });
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  int64_t code = uitest::RunDoModal(dialog, kDV_AddFolderLayout, [&] {
    auto* box = Find<QCheckBox>(kDV_AddFolderShortcutTag);
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < 6; ++i)
      box->click();  // ticked three times
    ASSERT_TRUE(Click(kDV_EndCancel));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(warnings, 2);
}

TEST_F(AddFolderDialogTest, EscapeCancelsAndMakesNothing)
{
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  int64_t code = uitest::RunDoModal(dialog, kDV_AddFolderLayout, [&] {
    auto* edit = Find<QLineEdit>(kDV_AddFolderNameTag);
    ASSERT_NE(edit, nullptr);
    QCoreApplication::processEvents();  // the window becomes the active one
    // The name would be accepted on OK, so an empty result on disk shows that Escape dropped it.
    edit->setText("Typed");
    // The key goes to the native window, not to the edit field, so Qt routes it to the focused
    // widget as it would a real key press.
    QTest::keyClick(uitest::ModalWindow()->windowHandle(), Qt::Key_Escape);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(Names(), std::vector<std::string>{"Old"});
}

TEST_F(AddFolderDialogTest, WindowPicture)
{
  vrimtest::TempDir fallback;
  const std::string folder = uitest::PictureFolder(fallback);
  CDV_VrimMyLibraryAddFolderDialog dialog(&m_parent, 0);
  // Stays false if the lambda leaves early or the picture cannot be written, and the check after
  // the run then fails.
  bool saved = false;
  uitest::RunDoModal(dialog, kDV_AddFolderLayout, [&] {
    QWidget* window = uitest::ModalWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Add Folder");
    saved = window->grab().save(QString::fromStdString(folder + "/add_folder.png"));
    ASSERT_TRUE(Click(kDV_EndCancel));
  });
  EXPECT_TRUE(saved);
}

}  // namespace

}  // namespace add_folder_dialog_test
