// Saved workspaces: the record's defaults, copy and hundredths conversion, and the save, rename,
// manage and shortcut-warning windows over their shipped layouts.
#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"

namespace workspace_record_windows_test {

using namespace cmdtest;

namespace {

// Exercises the workspace record helpers on plain values, then runs the dialogs modally against
// the shared application settings. The dialog tests fill the settings' workspace list, open a
// dialog through uitest::RunDoModal and act as the user inside the lambda, by setting fields and
// sending commands by hand. Alerts get a preset answer and are collected, so texts and their order
// can be compared afterwards. Because the settings outlive a test, the fixture empties the list
// before and after, and puts the shortcut_warn flag back.
class WorkspaceRecordWindows : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    ASSERT_TRUE(DeclareWorkspaceRecordWindows());
    m_bSavedWarn = ApplicationSettings().GetBool("shortcut_warn");
    ApplicationSettings().m_vWorkspaces.clear();
  }
  void TearDown() override
  {
    ApplicationSettings().m_vWorkspaces.clear();
    ApplicationSettings().SetBool("shortcut_warn", m_bSavedWarn);
    for (const char* layout : {kVrimSaveWorkspaceLayout, kVrimRenameWorkspaceLayout, kVrimManageWorkspaceLayout,
                               kVrimShortcutWarningLayout})
      ForgetNativeControllerClass(layout);
    uitest::Flush();
    CommandTest::TearDown();
  }
  // The caller gets the same pointer that the settings' list holds, so a test can read what a
  // dialog changed in the record.
  CDV_VrimWorkspaceRecord* AddRecord(const char* name)
  {
    auto* record = new CDV_VrimWorkspaceRecord;
    // Defaults go in before the name, since initialising sets the name to "My Workspace" and would
    // overwrite it.
    InitWorkspaceRecord(*record);
    record->m_sName = name;
    ApplicationSettings().m_vWorkspaces.emplace_back(record);
    return record;
  }
  // Starts out true because GoogleTest still runs TearDown when the assertion in SetUp fails, and
  // then this value is what gets written back.
  bool m_bSavedWarn = true;
};

}  // namespace

TEST(WorkspaceRecordValues, HundredthsAndUnits)
{
  struct Case
  {
    int64_t hundredths;
    double units;
  };
  for (const Case& c : {Case{1234, 12.34}, Case{-1234, -12.34}, Case{5, 0.05}, Case{0, 0.0}, Case{1200, 12.0}})
    EXPECT_DOUBLE_EQ(HundredthsToUnits(c.hundredths), c.units) << c.hundredths;
  struct Back
  {
    double units;
    int64_t hundredths;
  };
  // The way back cuts toward zero and does not round: 0.999 is 99.9 hundredths and gives 99, and
  // -12.345 gives -1234, where rounding down would give -1235.
  for (const Back& b : {Back{12.345, 1234}, Back{0.999, 99}, Back{-12.345, -1234}, Back{12.0, 1200}})
    EXPECT_EQ(UnitsToHundredths(b.units), b.hundredths) << b.units;
}

TEST(WorkspaceRecordValues, ANewRecordAndItsCopy)
{
  CDV_VrimWorkspaceRecord record;
  InitWorkspaceRecord(record);
  EXPECT_EQ(record.m_nMatOrientation, 1);
  EXPECT_EQ(record.m_nMatUnits, 0);
  EXPECT_EQ(record.m_nMatWidth, 1200);
  EXPECT_EQ(record.m_nMatHeight, 1200);
  EXPECT_EQ(record.m_Shapes.m_nLeft, 150);
  EXPECT_EQ(record.m_Main.m_nBottom, 400);
  EXPECT_EQ(record.m_sName, "My Workspace");
  EXPECT_FALSE(record.m_bChanged);
  ASSERT_EQ(record.m_PopUp.size(), 7u);
  for (const auto& [section, popped] : record.m_PopUp)
  {
    EXPECT_FALSE(popped) << section;
    EXPECT_EQ(record.m_PopUpRect.at(section).m_nRight, 100) << section;
  }
  CDV_VrimWorkspaceRecord other;
  // The values differ from the defaults checked above, so a field the copy missed would show up.
  // The changed flag is carried over like the others, not cleared.
  other.m_sName = "Work";
  other.m_nMatWidth = 3000;
  other.m_bChanged = true;
  other.m_vPropHeights = {10, 20};
  CopyWorkspaceRecord(record, &other);
  EXPECT_EQ(record.m_sName, "Work");
  EXPECT_EQ(record.m_nMatWidth, 3000);
  EXPECT_TRUE(record.m_bChanged);
  EXPECT_EQ(record.m_vPropHeights, (std::vector<int64_t>{10, 20}));
  // A null source leaves the target as it was, so the name from the previous copy stays.
  CopyWorkspaceRecord(record, nullptr);
  EXPECT_EQ(record.m_sName, "Work");
}

TEST_F(WorkspaceRecordWindows, RenamingToASavedNameIsRefused)
{
  CDV_VrimWorkspaceRecord* work = AddRecord("Work");
  AddRecord("Other");
  CDV_VrimRenameWorkspaceDialog dialog(work);
  const int64_t code = uitest::RunDoModal(dialog, kVrimRenameWorkspaceLayout, [&] {
    CDV_String shown;
    dialog.m_editName.GetTextString(shown);
    EXPECT_STREQ(shown.GetBuffer(), "Work");
    // A name is taken regardless of case, and the record's own current name counts as taken too,
    // so "work" and "Work" fail just as "OTHER" does. The empty name gets a different message. A
    // refusal leaves the window open, which lets one lambda try them in turn.
    for (const char* refused : {"work", "Work", "OTHER", ""})
    {
      dialog.m_editName.SetText(refused, false);
      dialog.OnCommand(kDV_EndOK, nullptr);
    }
    dialog.m_editName.SetText("Home", false);
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  const std::string taken = "Vrim|A workspace of that name exists already.";
  // Exactly four alerts in the order of the attempts; a fifth would mean that "Home" had been
  // questioned as well.
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{taken, taken, taken, "Vrim|Enter a name."}));
  EXPECT_EQ(work->m_sName, "Home");
  EXPECT_TRUE(work->m_bChanged);
}

TEST_F(WorkspaceRecordWindows, SavingUnderASavedNameAsksFirst)
{
  AddRecord("Work");
  CDV_VrimWorkspaceRecord record;
  InitWorkspaceRecord(record);
  CDV_VrimSaveWorkspaceDialog dialog(&record);
  // The answer has to be set before the command, because the question is put and answered inside
  // OnCommand. Here 1 declines and 0 accepts.
  m_Alerts.SetAlertAnswer(1);
  const int64_t code = uitest::RunDoModal(dialog, kVrimSaveWorkspaceLayout, [&] {
    dialog.m_editName.SetText("WORK", false);
    dialog.OnCommand(kDV_EndOK, nullptr);
    // Declining leaves both the record and the window alone, so the same OK can be sent again with
    // the other answer.
    EXPECT_FALSE(record.m_bChanged);
    m_Alerts.SetAlertAnswer(0);
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(AlertTexts().size(), 2u);
  // The name is stored as typed, not in the spelling of the saved "Work" it matched.
  EXPECT_EQ(record.m_sName, "WORK");
  EXPECT_TRUE(record.m_bChanged);
}

TEST_F(WorkspaceRecordWindows, TheManageWindowRenamesAndDeletes)
{
  // No records: an empty list and both buttons off.
  {
    CDV_VrimManageWorkspaceDialog dialog;
    uitest::RunDoModal(dialog, kVrimManageWorkspaceLayout, [&] {
      EXPECT_EQ(dialog.m_listWorkspaces.GetItemCount(), 0);
      dialog.m_listWorkspaces.SetSelectedRows({});
      // Selecting rows from code is followed by the list's command, sent by hand, and the button
      // states are read after it.
      dialog.OnCommand(DV_FourCC("lvWn"), nullptr);
      EXPECT_FALSE(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("bWrn"))->isEnabled());
      EXPECT_FALSE(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("bWdl"))->isEnabled());
      dialog.OnCommand(kDV_EndOK, nullptr);
    });
  }
  // 254 letters and a two-byte UTF-8 character, then four more bytes. A cut at 255 bytes would
  // split that character, so the row has to end after 254.
  const std::string longName = std::string(254, 'a') + "\xC3\xA9" + "tail";
  AddRecord("Work");
  AddRecord(longName.c_str());
  CDV_VrimManageWorkspaceDialog dialog;
  uitest::RunDoModal(dialog, kVrimManageWorkspaceLayout, [&] {
    ASSERT_EQ(dialog.m_listWorkspaces.GetItemCount(), 2);
    // A long name is cut at a character boundary.
    EXPECT_EQ(dialog.m_listWorkspaces.GetItemText(1, 0), std::string(254, 'a'));
    dialog.m_listWorkspaces.SetSelectedRows({0});
    dialog.OnCommand(DV_FourCC("lvWn"), nullptr);
    EXPECT_TRUE(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("bWdl"))->isEnabled());
    // A declined question keeps the record.
    m_Alerts.SetAlertAnswer(1);
    dialog.OnCommand(DV_FourCC("bWdl"), nullptr);
    EXPECT_EQ(ApplicationSettings().GetWorkspaceCount(), 2);
    m_Alerts.SetAlertAnswer(0);
    // The selection is not set again: row 0 is still chosen after the declined question, so the
    // second command deletes "Work" and leaves the long-named record.
    dialog.OnCommand(DV_FourCC("bWdl"), nullptr);
    EXPECT_EQ(ApplicationSettings().GetWorkspaceCount(), 1);
    EXPECT_EQ(dialog.m_listWorkspaces.GetItemCount(), 1);
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(AlertTexts().back(), "Delete Workspace|Delete the workspace \"Work\"?");
}

TEST_F(WorkspaceRecordWindows, TickingDontShowTurnsTheShortcutWarningOff)
{
  struct Case
  {
    bool tick;
    bool warnAfter;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}})
  {
    // Set for both cases, since the first one turns the flag off and the second expects to find it
    // still on.
    ApplicationSettings().SetBool("shortcut_warn", true);
    CDV_VrimShortcutWarningDialog dialog;
    const int64_t code = uitest::RunDoModal(dialog, kVrimShortcutWarningLayout, [&] {
      dialog.m_checkDontShow.SetCheck(c.tick);
      dialog.OnCommand(kDV_EndOK, nullptr);
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(ApplicationSettings().GetBool("shortcut_warn"), c.warnAfter) << c.tick;
  }
}

}  // namespace workspace_record_windows_test
