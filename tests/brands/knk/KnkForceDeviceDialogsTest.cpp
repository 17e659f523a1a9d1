// The set-origin and replace-tool windows with the KNK Force: the calls the windows make in order
// and the Force's command text they make it send (the recording Force writes nothing), the pages,
// captions and read-outs in the windows, offscreen.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"
#include "cutjob/devicedialogs/CDV_VrimHpglReplaceToolDialog.h"
#include "cutjob/devicedialogs/CDV_VrimHpglSetOriginDialog.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"
#include "support/FakeEditingHost.h"

namespace knk_force_device_dialogs_test {

namespace {

using runnertest::Button;
using runnertest::Label;
using runnertest::Tagged;
using runnertest::Text;

// Model flag that makes the set-origin window reset the origin when its device job begins and show
// the bRes button.
constexpr uint64_t kOriginResetModel = 0x800000;
// Model flag that makes OK in the set-origin window move the head by the laser offsets before it
// finishes.
constexpr uint64_t kLaserOriginModel = 0x01000000;

// Serves as editing host and cut workspace at once. Its constructor points the workspace at its
// own document, so the dialogs have a document to pass to Connect, which the recording device
// checks.
class DialogWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  DialogWorkspace() { m_pDocument = &m_Document; }
  CDV_VrimDocument m_Document{nullptr};
};

// Reports a company id the test can change between cases; 65 is the value when a test sets none.
class DialogCutter : public devtest::TestCutter
{
public:
  int32_t GetCompanyId() override { return m_nCompany; }
  int32_t m_nCompany = 65;
};

// A KNK Force device whose command text is recorded instead of written, with the dialog's
// device calls in order.
class RecordingForce : public CDV_VrimDeviceKnkForce, public CDV_VrimOriginResetDevice
{
public:
  explicit RecordingForce(CDV_VrimCutter* cutter) { m_pCutter = cutter; }

  // A wrong argument is recorded as "connect?", which fails the exact comparison of the call list.
  // The result is m_bReachable, so a test can play a cutter that does not answer.
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override
  {
    m_vCalls.push_back(progress == nullptr && document != nullptr ? "connect" : "connect?");
    return m_bReachable;
  }
  // The real header is not built, so its text never mixes with the commands the dialogs cause.
  bool BuildHeader() override
  {
    m_vCalls.push_back("header");
    return true;
  }
  void Finish(uint64_t flags) override
  {
    // The flags are recorded as the dialog passed them, before 0x200 is masked out. A confirm thus
    // shows as "finish 512" while the base class gets 0, and a cancel as "finish 1" with the base
    // class queueing the move to 0,0.
    m_vCalls.push_back("finish " + std::to_string(flags));
    // The position read-back of flag 0x200 is the machine's: only the return move is kept.
    CDV_VrimDeviceKnkForce::Finish(flags & ~uint64_t(0x200));
  }
  bool Close() override
  {
    m_vCalls.push_back("close");
    return true;
  }
  // Records the target and queues no text. The "U 2000,0;" of the replace-tool window has no
  // "move" entry beside it, so it does not come through this method.
  void MoveToPosition(int64_t x, int64_t y) override
  {
    m_vCalls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
  bool ResetOrigin() override
  {
    m_vCalls.push_back("reset");
    return true;
  }
  // Takes the place of the write to the machine. Pending text becomes one entry in both lists and
  // is then cleared, or the next flush would record it again; a flush with nothing pending leaves
  // no trace.
  void Flush() override
  {
    if (!m_strCommands.empty())
    {
      m_vCalls.push_back(std::string("send ") + m_strCommands.str());
      m_vSent.push_back(m_strCommands.str());
    }
    m_strCommands = "";
  }

  bool m_bReachable = true;
  // Holds the device calls and the sent text in one sequence, so a test can check that the return
  // move comes before the close.
  std::vector<std::string> m_vCalls;
  // Holds the sent text alone, for tests that do not care about the calls around it.
  std::vector<std::string> m_vSent;
};

// Everything a dialog needs for one test. The cutter is declared before the device because the
// device is built with its address.
struct Rig
{
  Rig()
  {
    // The sleeper is set for the whole program, so the dialogs' waits are recorded by this clock.
    // The destructor takes it out while the clock still exists, since members are destroyed after
    // the destructor's body.
    SetSleeper(&m_Clock);
    // Three tools let the tests select slots 0, 1 and 2.
    m_Cutter.m_Settings.m_nToolCount = 3;
  }
  ~Rig() { SetSleeper(nullptr); }

  CDV_VirtualSleeper m_Clock;
  DialogCutter m_Cutter;
  RecordingForce m_Device{&m_Cutter};
  DialogWorkspace m_Workspace;
};

// A set-origin dialog whose not-found window is recorded instead of shown.
class QuietSetOrigin : public CDV_VrimHpglSetOriginDialog
{
public:
  using CDV_VrimHpglSetOriginDialog::CDV_VrimHpglSetOriginDialog;
  // The base method is not called, so no message window holds up the test, and OK has to be
  // disabled here.
  void ShowCutterNotFound(CDV_Control* okButton) override
  {
    ++m_nNotFound;
    okButton->Enable(false);
  }
  int m_nNotFound = 0;
};

class QuietReplaceTool : public CDV_VrimHpglReplaceToolDialog
{
public:
  using CDV_VrimHpglReplaceToolDialog::CDV_VrimHpglReplaceToolDialog;
  void ShowCutterNotFound(CDV_Control* okButton) override
  {
    ++m_nNotFound;
    okButton->Enable(false);
  }
  int m_nNotFound = 0;
};

// ---- set origin

TEST(SetOriginDialog, CancelAfterJoggingReturnsToTheOriginBeforeTheClose)
{
  Rig rig;
  QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
  ASSERT_TRUE(dialog.OnInitDialog());
  EXPECT_TRUE(dialog.IsDeviceJobBegun());
  EXPECT_TRUE(dialog.GetJogPad().IsEnabled());
  EXPECT_EQ(dialog.GetJogPad().GetPadMode(), 2);
  EXPECT_EQ(dialog.GetHelpPageName(), "intro");
  EXPECT_NE(dialog.GetHelpFile().GetPathString().find("/Hints/hpgl/SetOrigin/intro"), std::string::npos);
  int64_t x = 508, y = 1016;
  // A position report that is not Return updates the window and leaves it open.
  dialog.UpdatePosition(&x, &y, 4);
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_EQ(dialog.OnCommand(kDV_EndCancel, nullptr), 1);
  EXPECT_TRUE(dialog.IsEnded());
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel);
  // Cancel finishes with flag 1, whose return move must be sent while the device is still
  // connected, hence before "close".
  EXPECT_EQ(rig.m_Device.m_vCalls, (std::vector<std::string>{"connect", "header", "finish 1", "send U 0,0;", "close"}));
  EXPECT_EQ(rig.m_Clock.GetPauseLengths(), std::vector<uint64_t>{1000});
  EXPECT_EQ(dialog.m_nNotFound, 0);
}

TEST(SetOriginDialog, ConfirmFinishesByCompany)
{
  // 512 is 0x200. Companies 64 and 66 finish with 0, but 65 between them does not, so the choice
  // cannot be written as a range.
  const std::pair<int32_t, const char*> cases[] = {
      {64, "finish 0"}, {66, "finish 0"}, {65, "finish 512"}, {12, "finish 512"}, {0, "finish 512"}};
  for (const auto& [company, finish] : cases)
  {
    // A fresh rig for each company keeps the calls of the previous case out of the list.
    Rig rig;
    rig.m_Cutter.m_nCompany = company;
    QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
    dialog.OnInitDialog();
    dialog.OnCommand(kDV_EndOK, nullptr);
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK) << company;
    EXPECT_EQ(rig.m_Device.m_vCalls, (std::vector<std::string>{"connect", "header", finish, "close"})) << company;
  }
}

TEST(SetOriginDialog, ReturnOnThePadConfirmsAndItsOkOnlyRefreshes)
{
  Rig rig;
  QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
  dialog.OnInitDialog();
  int64_t x = 10, y = 20;
  dialog.UpdatePosition(&x, &y, 0);
  EXPECT_FALSE(dialog.IsEnded());
  dialog.UpdatePosition(&x, &y, kVrimPadReturn);
  EXPECT_TRUE(dialog.IsEnded());
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
}

TEST(SetOriginDialog, OriginResetAtTheJobStartAndOnTheButton)
{
  Rig rig;
  rig.m_Cutter.m_Settings.m_nModelFlags = kOriginResetModel;
  QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
  dialog.OnInitDialog();
  EXPECT_EQ(rig.m_Device.m_vCalls, (std::vector<std::string>{"connect", "header", "reset"}));
  EXPECT_EQ(dialog.OnCommand(DV_FourCC("bRes"), nullptr), 1);
  EXPECT_FALSE(dialog.IsEnded());
  // The job has already begun, so a second call must not connect, build the header or reset again:
  // the two resets below come from the opening and from the button.
  dialog.BeginDeviceJob();
  EXPECT_EQ(rig.m_Device.m_vCalls, (std::vector<std::string>{"connect", "header", "reset", "reset"}));
  // A code the dialog does not know returns 0, while the ones it handles return 1.
  EXPECT_EQ(dialog.OnCommand(DV_FourCC("xxxx"), nullptr), 0);
}

TEST(SetOriginDialog, LaserOriginMovesByTheOffsetsBeforeTheFinish)
{
  Rig rig;
  rig.m_Cutter.m_nCompany = 64;
  rig.m_Cutter.m_Settings.m_nModelFlags = kLaserOriginModel;
  rig.m_Cutter.m_Settings.m_nLaserOffsetX = 100;
  rig.m_Cutter.m_Settings.m_nLaserOffsetY = 50;
  QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
  dialog.OnInitDialog();
  rig.m_Device.m_nHeadX = 300;
  rig.m_Device.m_nHeadY = 400;
  dialog.OnCommand(kDV_EndOK, nullptr);
  // The X offset is subtracted and the Y offset added: 300 - 100 = 200 and 400 + 50 = 450. The
  // move has to come before the finish, and there is no "reset" because that flag is not set here.
  EXPECT_EQ(rig.m_Device.m_vCalls,
            (std::vector<std::string>{"connect", "header", "move 200,450", "finish 0", "close"}));
}

TEST(SetOriginDialog, UnreachableCutterDisablesPadAndOkAndCancelOnlyCloses)
{
  Rig rig;
  rig.m_Device.m_bReachable = false;
  // The reset flag is set to show that a failed connection also skips the reset.
  rig.m_Cutter.m_Settings.m_nModelFlags = kOriginResetModel;
  QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.m_nNotFound, 1);
  EXPECT_FALSE(dialog.GetJogPad().IsEnabled());
  EXPECT_FALSE(dialog.m_buttonOk.IsEnabled());
  EXPECT_FALSE(dialog.IsDeviceJobBegun());
  dialog.OnCommand(kDV_EndCancel, nullptr);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel);
  // The job never began, so cancel sends no finish and no return move, but the device is still
  // closed.
  EXPECT_EQ(rig.m_Device.m_vCalls, (std::vector<std::string>{"connect", "close"}));
}

TEST(SetOriginDialog, ReadOutsInTheWindow)
{
  Rig rig;
  rig.m_Cutter.m_Settings.m_dSetOriginX = 1.5;
  rig.m_Cutter.m_Settings.m_dSetOriginY = 2.25;
  rig.m_Cutter.m_Settings.m_nModelFlags = kOriginResetModel;
  rig.m_Workspace.m_Document.m_nMatUnits = kVrimUnitsMillimetres;
  QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
  std::string initialX, initialY, position, afterX, afterY, cmX;
  bool resetShown = false;
  // The first function opens the window and blocks until it ends; the second works the window
  // while it is open. The last click ends it with cancel.
  const int64_t code = uitest::RunModal(
      [&] {
        return dialog.DoModal(GetAppInstance(), kVrimSetOriginWindowClass, nullptr, kVrimSetOriginDialogId, nullptr);
      },
      [&] {
        initialX = Label("sMvx");
        initialY = Label("sMvy");
        position = Label("sPos");
        resetShown = Tagged("bRes") && Tagged("bRes")->isVisibleTo(uitest::ModalWindow());
        int64_t x = 1016, y = 2032;
        dialog.UpdatePosition(&x, &y, 0);
        afterX = Label("sMvx");
        afterY = Label("sMvy");
        // The units are changed while the window is open to show that each update reads them anew:
        // 2032 units are 2 inches, shown as 50.80 mm before and 5.08 cm after.
        rig.m_Workspace.m_Document.m_nMatUnits = kVrimUnitsCentimetres;
        dialog.UpdatePosition(&x, &y, 0);
        cmX = Label("sMvx");
        Button("not!")->click();
      });
  EXPECT_EQ(code, kDV_EndCancel);
  // Before the first update the labels show the stored settings with three decimals and no unit.
  EXPECT_EQ(initialX, "1.500");
  EXPECT_EQ(initialY, "2.250");
  EXPECT_EQ(position, Text(kVrimStringToolPosition));
  EXPECT_TRUE(resetShown);
  // The device's first coordinate is shown under Y, the second under X.
  EXPECT_EQ(afterY, "25.40 mm");
  EXPECT_EQ(afterX, "50.80 mm");
  EXPECT_EQ(cmX, "5.08 cm");
  uitest::Flush();
}

// ---- replace tool

TEST(ReplaceToolDialog, TwoPagesSendSlotLiftThenLowerAndEndAtTheOrigin)
{
  Rig rig;
  ASSERT_TRUE(rig.m_Cutter.m_Settings.SetCurrentTool(1));
  QuietReplaceTool dialog(&rig.m_Workspace, &rig.m_Device);
  ASSERT_TRUE(dialog.OnInitDialog());
  EXPECT_EQ(dialog.GetPage(), 0);
  EXPECT_EQ(dialog.GetToolSlot(), 1);
  EXPECT_EQ(dialog.GetHelpPageName(), "intro_right");
  EXPECT_NE(dialog.GetHelpFile().GetPathString().find("/Hints/hpgl/ReplaceTool/intro_right"), std::string::npos);
  EXPECT_EQ(dialog.m_nOkCaption, 1050);
  // Opening the window already selects the tool slot and then moves to 2000,0, as two separate
  // sends.
  EXPECT_EQ(rig.m_Device.m_vSent, (std::vector<std::string>{"tool=1;", "U 2000,0;"}));

  // OK on the first page does not end the window. It turns to the second page, sends the lowering
  // command and changes the button's caption.
  dialog.OnCommand(kDV_EndOK, nullptr);
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_EQ(dialog.GetPage(), 1);
  EXPECT_EQ(dialog.GetHelpPageName(), "add_tool");
  EXPECT_EQ(dialog.m_nOkCaption, 10026);
  EXPECT_EQ(rig.m_Device.m_vSent, (std::vector<std::string>{"tool=1;", "U 2000,0;", "ps=20;DP 300;"}));

  dialog.OnCommand(kDV_EndOK, nullptr);
  EXPECT_TRUE(dialog.IsEnded());
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  EXPECT_FALSE(dialog.GetJogPad().IsEnabled());
  // The second OK ends the window with the same finish, return move and close that cancel makes;
  // the end code tells the two apart.
  EXPECT_EQ(rig.m_Device.m_vCalls,
            (std::vector<std::string>{"connect", "header", "send tool=1;", "send U 2000,0;", "send ps=20;DP 300;",
                                      "finish 1", "send U 0,0;", "close"}));
}

TEST(ReplaceToolDialog, WindowButtonCaptionFollowsThePage)
{
  Rig rig;
  QuietReplaceTool dialog(&rig.m_Workspace, &rig.m_Device);
  std::string first, second;
  const int64_t code = uitest::RunModal(
      [&] {
        return dialog.DoModal(GetAppInstance(), kVrimReplaceToolWindowClass, nullptr, kVrimReplaceToolDialogId,
                              nullptr);
      },
      [&] {
        first = Button("ok  ")->text().toStdString();
        Button("ok  ")->click();
        second = Button("ok  ")->text().toStdString();
        Button("ok  ")->click();
      });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(first, Text(1050));
  EXPECT_EQ(second, Text(10026));
  // No tool was chosen, so slot 0 is selected. The list also shows that clicks on the real button
  // send the same text as direct commands.
  EXPECT_EQ(rig.m_Device.m_vSent, (std::vector<std::string>{"tool=0;", "U 2000,0;", "ps=20;DP 300;", "U 0,0;"}));
  uitest::Flush();
}

TEST(ReplaceToolDialog, ToolSurfaceHeightOfTheSettings)
{
  Rig rig;
  rig.m_Cutter.m_Settings.m_nToolSurfaceHeight = 420;
  QuietReplaceTool dialog(&rig.m_Workspace, &rig.m_Device);
  dialog.OnInitDialog();
  // A step past the last page stops at page 1, and the step of -3 below stops at page 0. The
  // height of 420 from the settings takes the place of the 300 seen in the other tests.
  dialog.StepPage(5);
  EXPECT_EQ(dialog.GetPage(), 1);
  EXPECT_EQ(rig.m_Device.m_vSent, (std::vector<std::string>{"tool=0;", "U 2000,0;", "ps=20;DP 420;"}));
  dialog.StepPage(-3);
  EXPECT_EQ(dialog.GetPage(), 0);
}

TEST(ReplaceToolDialog, HelpPageBySlot)
{
  // Slot 1 has the right-hand page; slots 0 and 2 share the left-hand one.
  const std::pair<int64_t, const char*> cases[] = {{0, "intro_left"}, {1, "intro_right"}, {2, "intro_left"}};
  for (const auto& [slot, page] : cases)
  {
    Rig rig;
    ASSERT_TRUE(rig.m_Cutter.m_Settings.SetCurrentTool(slot));
    QuietReplaceTool dialog(&rig.m_Workspace, &rig.m_Device);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetHelpPageName(), page) << slot;
  }
}

TEST(ReplaceToolDialog, CancelOnEitherPageReturnsToTheOrigin)
{
  for (int page : {0, 1})
  {
    Rig rig;
    QuietReplaceTool dialog(&rig.m_Workspace, &rig.m_Device);
    dialog.OnInitDialog();
    if (page == 1)
      dialog.OnCommand(kDV_EndOK, nullptr);
    // Drops what opening and paging recorded, so both pages can be held to the same three calls.
    rig.m_Device.m_vCalls.clear();
    dialog.OnCommand(kDV_EndCancel, nullptr);
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel) << page;
    EXPECT_EQ(rig.m_Device.m_vCalls, (std::vector<std::string>{"finish 1", "send U 0,0;", "close"})) << page;
  }
}

TEST(ReplaceToolDialog, PadReturnActsAsTheButtonAndItsOkDoesNothing)
{
  Rig rig;
  QuietReplaceTool dialog(&rig.m_Workspace, &rig.m_Device);
  dialog.OnInitDialog();
  int64_t x = 0, y = 0;
  dialog.UpdatePosition(&x, &y, 0);
  EXPECT_EQ(dialog.GetPage(), 0);
  // Return on the pad acts like one press of OK: it turns the page here and leaves the window
  // open, whereas in the set-origin window it confirms at once.
  dialog.UpdatePosition(&x, &y, kVrimPadReturn);
  EXPECT_EQ(dialog.GetPage(), 1);
  EXPECT_FALSE(dialog.IsEnded());
}

TEST(ReplaceToolDialog, UnreachableCutterIsSentNothing)
{
  Rig rig;
  rig.m_Device.m_bReachable = false;
  QuietReplaceTool dialog(&rig.m_Workspace, &rig.m_Device);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.m_nNotFound, 1);
  EXPECT_EQ(dialog.GetPage(), 0);
  EXPECT_FALSE(dialog.m_buttonOk.IsEnabled());
  EXPECT_FALSE(dialog.GetJogPad().IsEnabled());
  // Without a connection neither the slot selection nor the move goes out, although the window
  // still stands on its first page.
  EXPECT_TRUE(rig.m_Device.m_vSent.empty());
  dialog.OnCommand(kDV_EndCancel, nullptr);
  EXPECT_EQ(rig.m_Device.m_vCalls, (std::vector<std::string>{"connect", "close"}));
}

// ---- the set-origin window's jog pad

TEST(SetOriginDialog, ReturnOnTheJogPadConfirms)
{
  Rig rig;
  QuietSetOrigin dialog(&rig.m_Workspace, &rig.m_Device);
  ASSERT_TRUE(dialog.OnInitDialog());
  EXPECT_TRUE(dialog.GetJogPad().IsJogPad());
  EXPECT_TRUE(dialog.GetJogPad().IsActive());
  // An arrow key reports the move, which does not end the window; Return confirms.
  EXPECT_TRUE(dialog.GetJogPad().OnKeyDown(kVrimPadKeyUp, 0));
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_TRUE(dialog.GetJogPad().OnKeyDown(kVrimPadKeyReturn, 0));
  EXPECT_TRUE(dialog.IsEnded());
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
}

}  // namespace

}  // namespace knk_force_device_dialogs_test
