// The manual print-and-cut wizard driven without a window: the page orders of the mark types,
// the predicted moves, the hand-off to the mark set, the mat map and the ends of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"

namespace manual_wizard_test {

namespace {

using wiztest::WizardRun;

class ManualWizard : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Page rotation and calibration offsets are global, so each test starts by setting them. A 12
    // inch side is 12192 machine units, the number behind the expected positions below.
    SetPageRotation(0, 12.0, 12.0);
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
    m_Run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(1, 100, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(2, 100, 5000);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(3, 4000, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(4, 4000, 5000);
  }
  void TearDown() override { ResetPageRotation(); }

  // Destroys the wizard of an earlier call, so pointers returned before are dead afterwards.
  // Anything the initialisation depends on must be set in m_Run first. A null job list skips the
  // check for something to cut; an empty list does not.
  CDV_VrimHpglPrint2CutDialog* Make(CDV_VrimCutJobList* jobs = nullptr)
  {
    m_pWizard = std::make_unique<CDV_VrimHpglPrint2CutDialog>(&m_Run.m_Workspace, &m_Run.m_Document, jobs,
                                                              &m_Run.m_Device, &m_Run.m_Record);
    m_pWizard->OnInitDialog();
    return m_pWizard.get();
  }
  // The user brings the tool to (x, y) and confirms with Next.
  void Confirm(int64_t x, int64_t y)
  {
    // The head must be in place before the command, because Next reads it there and then.
    m_Run.m_Device.m_nHeadX = x;
    m_Run.m_Device.m_nHeadY = y;
    m_pWizard->OnCommand(kVrimTagNext, nullptr);
  }

  // Declared before the wizard so that it is destroyed after it: the wizard holds pointers into
  // the run.
  WizardRun m_Run;
  std::unique_ptr<CDV_VrimHpglPrint2CutDialog> m_pWizard;
};

TEST_F(ManualWizard, ThreeTopMarksReachTheMarkSetAndEndWithOk)
{
  CDV_VrimHpglPrint2CutDialog* w = Make();
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_TRUE(m_Run.m_Cutter.m_Marks.IsShown());
  // No cutter yet: the pad's arrows only report to the wizard (which says why nothing moves).
  EXPECT_EQ(w->GetJogPad().GetPadMode(), kVrimPadCentreDirections);
  EXPECT_TRUE(w->GetJogPad().IsActive());
  EXPECT_FALSE(w->IsCutterConnected());
  EXPECT_EQ(w->GetHelpPageName(), "intro");

  // This Next leaves the intro and starts the device; it confirms no mark.
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_TRUE(w->IsCutterConnected());
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTL");
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 2);
  EXPECT_TRUE(w->GetJogPad().IsActive());
  Confirm(1000, 2000);
  EXPECT_EQ(w->GetPage(), 2);
  Confirm(1000, 9000);
  EXPECT_EQ(w->GetPage(), 4);
  // Pad mode 1 belongs to the last mark's page, mode 2 to the mark pages before it.
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 1);
  EXPECT_FALSE(w->IsEnded());
  Confirm(8000, 9000);

  EXPECT_TRUE(w->IsEnded());
  // TL was confirmed at (1000, 2000), giving 12192 - 2000 = 10192 and 12192 - 1000 = 11192. TR is
  // logged ahead of TL although it was confirmed later, so marks are not passed on one by one as
  // they are confirmed.
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  // Mark positions: (12192 - y, 12192 - x) on a vertical 12-inch mat; BL derived.
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TR 3192.0,11192.0", "TL 10192.0,11192.0", "BR 3192.0,4192.0", "compute"}));
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_nComputed, 1);
  // The fourth corner completes the parallelogram, TL + BR - TR: 10192 + 3192 - 3192 = 10192 and
  // 11192 + 4192 - 11192 = 4192.
  EXPECT_EQ(wiztest::Point(m_Run.m_Record.m_measured[kVrimMarkBL].x, m_Run.m_Record.m_measured[kVrimMarkBL].y),
            "10192.0,4192.0");
  // Predicted moves: TL from the mat size, TR and BR from the measured TL; nothing finishes.
  EXPECT_EQ(m_Run.m_Device.m_vCalls,
            (std::vector<std::string>{"open", "begin", "laser 4800,3900", "laser -3800,2000", "laser -3800,-1900"}));
  EXPECT_TRUE(m_Run.m_Cutter.m_Marks.IsShown());
}

TEST_F(ManualWizard, ReverseOrderStartsAtBottomRightFromTheOrigin)
{
  m_Run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3tbr);
  CDV_VrimHpglPrint2CutDialog* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetPage(), 4);
  EXPECT_TRUE(w->GetJogPad().IsActive());
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 2);
  // The first move here uses the blade and goes to the origin, not to a predicted laser position.
  EXPECT_EQ(m_Run.m_Device.m_vCalls, (std::vector<std::string>{"open", "begin", "blade 0,0"}));
  // Previous follows the mark order, not the page numbers: from page 4, the first mark here, it
  // goes straight to the intro.
  w->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(w->GetPage(), 0);
}

TEST_F(ManualWizard, ReverseOrderConfirmsBottomRightTopRightTopLeft)
{
  m_Run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3tbr);
  CDV_VrimHpglPrint2CutDialog* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  Confirm(8000, 9000);
  EXPECT_EQ(w->GetPage(), 2);
  Confirm(1000, 9000);
  EXPECT_EQ(w->GetPage(), 1);
  // Top left is the last mark in this order, so its page gets pad mode 1.
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 1);
  Confirm(1000, 2000);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  // The same log as in the forward order: the hand-off sequence does not follow the order of
  // confirming.
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TR 3192.0,11192.0", "TL 10192.0,11192.0", "BR 3192.0,4192.0", "compute"}));
}

TEST_F(ManualWizard, FourMarksOfThePageGoToTheSetInTheirOwnOrder)
{
  // The mark kind of the page, not the cutter's mark type, adds the fourth mark here.
  m_Run.m_pPage->SetRegMarkType(2);
  CDV_VrimHpglPrint2CutDialog* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  Confirm(1000, 2000);
  Confirm(1000, 9000);
  EXPECT_EQ(w->GetPage(), 4);
  Confirm(8000, 9000);
  EXPECT_EQ(w->GetPage(), 3);
  EXPECT_FALSE(w->IsEnded());
  Confirm(8000, 2000);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  // BL is now measured and passed on: (8000, 2000) becomes 12192 - 2000 = 10192 and 12192 - 8000 =
  // 4192.
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TR 3192.0,11192.0", "TL 10192.0,11192.0", "BR 3192.0,4192.0",
                                      "BL 10192.0,4192.0", "compute"}));
}

TEST_F(ManualWizard, CancelAfterTheStartReturnsHomeAndClosesTheDevice)
{
  CDV_VrimHpglPrint2CutDialog* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  // Drops the calls of the start, so the log holds only what cancelling does.
  m_Run.m_Device.m_vCalls.clear();
  w->OnCommand(kDV_EndCancel, nullptr);
  EXPECT_EQ(w->GetEndCode(), kDV_EndCancel);
  // The device is finished before it is closed. A run that ends with OK does neither and leaves
  // the marks shown.
  EXPECT_EQ(m_Run.m_Device.m_vCalls, (std::vector<std::string>{"finish 1", "close"}));
  EXPECT_FALSE(m_Run.m_Cutter.m_Marks.IsShown());
}

TEST_F(ManualWizard, HorizontalMatStoresTheMarksAtTheTurnedIndexes)
{
  m_Run.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  CDV_VrimHpglPrint2CutDialog* w = Make();
  struct Case
  {
    void (CDV_VrimHpglPrint2CutDialog::*set)(double, double);
    int index;
  };
  // On a horizontal mat the corners move to other slots: TL to 2, TR to 0, BL to 3 and, checked at
  // the end, BR to 1.
  const Case cases[] = {{&CDV_VrimHpglPrint2CutDialog::SetMarkTopLeft, 2},
                        {&CDV_VrimHpglPrint2CutDialog::SetMarkTopRight, 0},
                        {&CDV_VrimHpglPrint2CutDialog::SetMarkBottomLeft, 3}};
  for (const Case& c : cases)
  {
    // A fresh record for each case, or the slot filled by the previous case would count as written
    // too.
    m_Run.m_Record = CDV_VrimPrint2CutMarks();
    (w->*c.set)(500, 700);
    // The stored y is 700, so a nonzero y shows which slot was written; the other three must stay
    // untouched.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(m_Run.m_Record.m_measured[i].y != 0.0, i == c.index) << c.index << " " << i;
    // Horizontal: a = 12192 - x, b = y.
    EXPECT_EQ(wiztest::Point(m_Run.m_Record.m_measured[c.index].x, m_Run.m_Record.m_measured[c.index].y),
              "11692.0,700.0");
  }
  EXPECT_EQ(w->MarkIndex(kVrimMarkBR), 1);
}

TEST_F(ManualWizard, MatMapBackUndoesTheMapToTheMat)
{
  for (int orientation : {kVrimOrientationVertical, kVrimOrientationHorizontal})
  {
    m_Run.m_Document.m_nOrientation = orientation;
    // Unequal sides, so that mixing up width and height cannot go unnoticed.
    SetPageRotation(0, 12.0, 24.0);
    CDV_VrimHpglPrint2CutDialog* w = Make();
    double a = 0, b = 0, x = 0, y = 0;
    w->MatToMachine(1234.0, -567.0, true, a, b);
    w->MatToMachine(a, b, false, x, y);
    EXPECT_DOUBLE_EQ(x, 1234.0) << orientation;
    EXPECT_DOUBLE_EQ(y, -567.0) << orientation;
    // Two maps that both did nothing would pass the round trip; this rules them out.
    EXPECT_NE(a, 1234.0);
  }
}

TEST_F(ManualWizard, LaserOffsetsAreTakenOffTheConfirmedPosition)
{
  SetCalibrationOffsetX(100);
  SetCalibrationOffsetY(-50);
  CDV_VrimHpglPrint2CutDialog* w = Make();
  double x = 0, y = 0;
  w->ToolToMarkPosition(1000, 2000, x, y);
  // 1000 - 100 = 900 and 2000 - (-50) = 2050: a negative offset moves the position up.
  EXPECT_EQ(wiztest::Point(x, y), "900.0,2050.0");
  // TearDown resets only the page rotation, so the offsets are put back here for tests outside
  // this fixture.
  SetCalibrationOffsetX(0);
  SetCalibrationOffsetY(0);
}

// A cutter that was not found is told as print and cut's own need (the model named); any other
// failure goes to the workspace's device report with the company and the error.
TEST_F(ManualWizard, ADeviceThatDoesNotOpenIsReportedAndTheIntroStays)
{
  const std::pair<uint64_t, const char*> cases[] = {{19, "print and cut without the Test Cutter"}, {12, "12/12"}};
  for (const auto& [error, report] : cases)
  {
    wiztest::WizardRun run;
    run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
    run.m_Device.m_bOpens = false;
    run.m_Device.m_nLastError = error;
    CDV_VrimHpglPrint2CutDialog w(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
    w.OnInitDialog();
    w.OnCommand(kVrimTagNext, nullptr);
    EXPECT_EQ(w.GetPage(), 0) << error;
    EXPECT_EQ(run.m_Workspace.m_vReports, std::vector<std::string>{report}) << error;
    // The window is compared as an untyped pointer, so the wizard is first cast to its dialog
    // base, whose address may differ from that of the whole object.
    EXPECT_EQ(run.m_Workspace.m_pReportWindow, static_cast<void*>(static_cast<CDV_Dialog*>(&w))) << error;
    // After a failed open nothing more is sent: no begin, no move and no close.
    EXPECT_EQ(run.m_Device.m_vCalls, std::vector<std::string>{"open"}) << error;
  }
}

TEST_F(ManualWizard, MarkLayoutsTheWizardCannotFinishAreRefusedAtOnce)
{
  // The third type is refused only because of page kind 2: the order starting at bottom right has
  // no place for a fourth mark, while the order starting at top left has.
  const std::pair<int32_t, int> cases[] = {{kVrimMarkType3b, 0}, {3, 0}, {kVrimMarkType3tbr, 2}};
  for (const auto& [type, kind] : cases)
  {
    m_Run.m_Cutter.m_Marks.SetMarkType(type);
    m_Run.m_pPage->SetRegMarkType(kind);
    m_Run.m_Workspace.m_vMessages.clear();
    m_Run.m_Device.m_vCalls.clear();
    CDV_VrimHpglPrint2CutDialog* w = Make();
    // The wizard has already ended when Make returns; no command is needed.
    EXPECT_EQ(w->GetEndCode(), kDV_EndCancel) << type;
    EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{"10000/3290"}) << type;
    // Only a close, without the finish that cancelling a started run sends.
    EXPECT_EQ(m_Run.m_Device.m_vCalls, std::vector<std::string>{"close"}) << type;
  }
  EXPECT_TRUE(IsManualMarkTypeSupported(kVrimMarkType3t, 2));
  EXPECT_FALSE(IsManualMarkTypeSupported(kVrimMarkType3tbr, 2));
}

TEST_F(ManualWizard, KeepAliveRunsFromTheStartOfTheDevice)
{
  m_Run.m_Cutter.m_Settings.m_nKeepAlive = 1;
  CDV_VrimHpglPrint2CutDialog* w = Make();
  EXPECT_FALSE(w->IsKeepAliveStarted());
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_TRUE(w->IsKeepAliveStarted());
  m_Run.m_Device.m_vCalls.clear();
  // Calls the timer handler directly, so the test need not wait; one tick sends one keep-alive.
  w->OnTimer(kVrimKeepAliveTimerId);
  EXPECT_EQ(m_Run.m_Device.m_vCalls, std::vector<std::string>{"keepalive"});
}

TEST_F(ManualWizard, WithoutKeepAliveNoTimerStarts)
{
  CDV_VrimHpglPrint2CutDialog* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_FALSE(w->IsKeepAliveStarted());
}

TEST_F(ManualWizard, AMeasuredRunOpensOnTheLastMarkAndMovesThroughTheMatMap)
{
  // Must be set before Make, because the initialisation chooses the opening page and sends the
  // move.
  m_Run.m_Record.m_bMeasured = 1;
  m_Run.m_Record.m_measured[kVrimMarkBR] = {3192.0, 4192.0};
  CDV_VrimHpglPrint2CutDialog* w = Make();
  EXPECT_EQ(w->GetPage(), 4);
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 1);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR");
  // (3192, 4192) in the mark set's frame is the tool position (8000, 9000).
  EXPECT_EQ(m_Run.m_Device.m_vCalls, std::vector<std::string>{"laser 8000,9000"});
}

TEST_F(ManualWizard, NothingToCutKeepsTheWizardOnTheLastPage)
{
  CDV_VrimCutJobList jobs;
  CDV_VrimHpglPrint2CutDialog* w = Make(&jobs);
  w->OnCommand(kVrimTagNext, nullptr);
  // With an empty list the first Next warns but still moves on; only the end of the run is held
  // back.
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{"10000/3093"});
  m_Run.m_Workspace.m_vMessages.clear();
  Confirm(1000, 2000);
  Confirm(1000, 9000);
  Confirm(8000, 9000);
  EXPECT_FALSE(w->IsEnded());
  EXPECT_EQ(w->GetPage(), 4);
  // One message after three confirmations: the list is checked again at the last mark, not at the
  // ones between.
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{"10000/3093"});
}

TEST_F(ManualWizard, CalibrateAndPrintCommands)
{
  CDV_VrimHpglPrint2CutDialog* w = Make();
  w->OnCommand(kVrimTagPrint, nullptr);
  EXPECT_EQ(m_Run.m_Workspace.m_nPrints, 1);
  // Printing left the wizard running, while calibrating ends it with a code of its own that the
  // caller can tell from OK and cancel.
  w->OnCommand(kVrimTagCalibrate, nullptr);
  EXPECT_EQ(w->GetEndCode(), kVrimEndCalibrate);
}

}  // namespace

}  // namespace manual_wizard_test
