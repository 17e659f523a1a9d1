// The Vantor2's laser calibration and mat origin driven without their windows: the laser offset
// growing by the move from the cross (not by the machine's counters), the mat question's two
// answers, a refused cross, and box and boy from the laser spot on the mat's origin mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TamberVantorTestSupport.h"
#include "WizardTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantor2CalibrateDialog.h"

namespace tamber_vantor2_calibrate_test {

namespace {

// Drives the two calibration dialogs by sending them commands and setting the head position on a
// logging device, with no window shown. The dialog wrapper and the device write to one shared log,
// so a test can compare the order of laser, port and mat calls as a single list. Results are read
// from the cutter's settings, the global laser offsets and the end code the workspace receives.
// The device belongs to the fixture and keeps its state between the cases of a table, so the loops
// reset the flags they depend on.
template <class Dialog>
class Logged : public Dialog
{
public:
  // The log is borrowed from the fixture, which must outlive the dialog. The base is built before
  // the log pointer is set, so the override can't be used during the base's construction.
  Logged(CDV_VrimCutWorkspace* workspace, wiztest::WizardRun& run, CDV_VrimDevice* device,
         std::vector<std::string>* log)
      : Dialog(workspace, device, &run.m_Document), m_pLog(log)
  {
  }
  // Replaces the dialog's own switching, so no laser command goes to the device; the text keeps
  // whether a move was asked for.
  void SwitchLaserOff(bool move) override { m_pLog->push_back(move ? "laser off, moved" : "laser off"); }
  std::vector<std::string>* m_pLog;
};

class TamberVantor2Calibrate : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The starting offset for all the sums below, for example -20 + 10 = -10 and 892 + 900 = 1792.
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = -20;
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetY = 892;
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  void TearDown() override
  {
    // These offsets are not members of the fixture, so a value left here would reach later tests.
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  template <class Dialog>
  std::unique_ptr<Logged<Dialog>> Make()
  {
    auto dialog = std::make_unique<Logged<Dialog>>(&m_Workspace, m_Run, &m_Device, &m_vLog);
    // Called by hand, since no window is opened that would do it; tests get a dialog that is ready
    // for its first command.
    dialog->OnInitDialog();
    return dialog;
  }
  void Next(CDV_Dialog& dialog) { dialog.OnCommand(kVrimTagNext, nullptr); }

  wiztest::PromptWorkspace m_Workspace;
  wiztest::WizardRun m_Run;
  std::vector<std::string> m_vLog;
  // Must stay declared after the run and the log, because members are built in order and the
  // device is given the addresses of both.
  wiztest::LoggingVantor2 m_Device{&m_Run.m_Cutter, &m_vLog};
};

TEST_F(TamberVantor2Calibrate, TheOffsetGrowsByTheMoveNotByTheCounters)
{
  auto d = Make<CDV_VrimTamberVantor2CalibrateDialog>();
  Next(*d);
  ASSERT_EQ(d->GetPage(), 1);
  m_Device.m_nHeadPosX = 1000, m_Device.m_nHeadPosY = 2000;
  Next(*d);
  ASSERT_EQ(d->GetPage(), 2);
  // The head moved by 10 and 900 since the cross at 1000,2000, and only that difference is added
  // to the old offset. Taking the counters themselves would store values near 1010 and 2900.
  m_Device.m_nHeadPosX = 1010, m_Device.m_nHeadPosY = 2900;
  Next(*d);
  ASSERT_TRUE(d->IsEnded());
  EXPECT_EQ(d->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, -10);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetY, 1792);
  EXPECT_EQ(g_nLaserOffsetX.load(), -10);
  EXPECT_EQ(g_nLaserOffsetY.load(), 1792);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"open", "finish 0", "cross", "finish 0", "close"}));
}

TEST_F(TamberVantor2Calibrate, TheMatQuestionLoadsTheMatOrTakesItAsLoaded)
{
  struct Case
  {
    int64_t answer;
    std::vector<std::string> calls;
  };
  const Case cases[] = {{DV_FourCC("not!"), {"open", "load mat", "finish 0"}},
                        {kDV_EndOK, {"open", "mat loaded", "finish 0"}}};
  for (const Case& c : cases)
  {
    // Without a loaded mat the dialog has to ask; the flag is reset because the previous case may
    // have changed it.
    m_Device.m_bMat = false;
    m_Device.m_bPortOpen = false;
    m_vLog.clear();
    m_Workspace.m_vMessages.clear();
    m_Workspace.m_nAnswer = c.answer;
    auto d = Make<CDV_VrimTamberVantor2CalibrateDialog>();
    Next(*d);
    EXPECT_EQ(d->GetPage(), 1);
    EXPECT_EQ(m_Workspace.m_vMessages, std::vector<std::string>{"3159/3160?"});
    EXPECT_EQ(m_vLog, c.calls);
  }
}

TEST_F(TamberVantor2Calibrate, ACrossTooNearTheEdgeIsRefusedAndThePageStays)
{
  // The device now refuses to draw the cross. The first Next still reaches page 1, and the second
  // asks for the cross and must stay there with a message.
  m_Device.m_bDraws = false;
  auto d = Make<CDV_VrimTamberVantor2CalibrateDialog>();
  Next(*d);
  Next(*d);
  EXPECT_EQ(d->GetPage(), 1);
  EXPECT_EQ(m_Workspace.m_vMessages, std::vector<std::string>{"10000/3171"});
}

TEST_F(TamberVantor2Calibrate, TheMatOriginStoresBoyOnlyAboveTheLaserLine)
{
  struct Case
  {
    int64_t y;
    int64_t boy;
  };
  // The limit is the laser's Y offset of 892. A head at 893 stores 893 - 892 = 1, at 892 it stores
  // 0, and at 880 it stores 0 as well, not -12. The old value of 3 is replaced in each case.
  for (const Case& c : {Case{893, 1}, Case{892, 0}, Case{880, 0}})
  {
    m_Device.m_bPortOpen = false;
    m_Device.m_bSessionOpen = false;
    // Nonzero start values show up in the first laser move: -20 + 7 = -13 and 892 + 3 = 895.
    m_Run.m_Cutter.m_Settings.m_nBoxOffsetX = 7;
    m_Run.m_Cutter.m_Settings.m_nBoxOffsetY = 3;
    m_vLog.clear();
    auto d = Make<CDV_VrimTamberVantor2CalibrateMatOriginDialog>();
    for (int i = 0; i < 4; ++i)
      Next(*d);
    ASSERT_EQ(d->GetPage(), 4) << c.y;
    EXPECT_EQ(d->GetHintFile().GetFileName(), "movelaser.html");
    m_Device.m_nHeadPosX = 500, m_Device.m_nHeadPosY = c.y;
    d->OnBladePosition(500, c.y, 1);
    ASSERT_TRUE(d->IsEnded()) << c.y;
    // X has no such limit: 500 - (-20) = 520 in all three cases.
    EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nBoxOffsetX, 520) << c.y;
    EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nBoxOffsetY, c.boy) << c.y;
    // The laser spot first shows where the origin is now: (lx + box, ly + boy).
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"open", "finish 256", "begin", "laser on, moved", "move -13,895",
                                                "begin", "laser off", "finish 256", "close"}))
        << c.y;
  }
}

TEST_F(TamberVantor2Calibrate, TheLaserCalibrationButtonEndsTheMatOrigin)
{
  auto d = Make<CDV_VrimTamberVantor2CalibrateMatOriginDialog>();
  Next(*d);
  d->OnCommand(kVrimTagLaserCalibration, nullptr);
  ASSERT_TRUE(d->IsEnded());
  EXPECT_EQ(d->GetEndCode(), kVrimTagLaserCalibration);
}

// Every way out of both windows ends the window first and then tells the owner the same code.
TEST_F(TamberVantor2Calibrate, TheOwnerIsToldTheEndCode)
{
  struct Case
  {
    const char* name;
    bool matOrigin;
    std::vector<int64_t> commands;  // Next is kVrimTagNext
    int64_t code;
  };
  // The mat origin needs five Next commands, four to reach its last page and one to store, while
  // the laser calibration ends after three.
  const Case cases[] = {
      {"calibrated", false, {kVrimTagNext, kVrimTagNext, kVrimTagNext}, kDV_EndOK},
      {"cancelled", false, {kVrimTagNext, kDV_EndCancel}, kDV_EndCancel},
      {"edit values", false, {kVrimEndEditValues}, DV_FourCC("bEdt")},
      {"origin stored", true, {kVrimTagNext, kVrimTagNext, kVrimTagNext, kVrimTagNext, kVrimTagNext}, kDV_EndOK},
      {"laser first", true, {kVrimTagNext, kVrimTagLaserCalibration}, DV_FourCC("bLzr")},
      {"origin cancelled", true, {kDV_EndCancel}, DV_FourCC("not!")},
  };
  for (const Case& c : cases)
  {
    m_Device.m_bPortOpen = false;
    m_Device.m_bSessionOpen = false;
    m_Workspace.m_vEnded.clear();
    std::unique_ptr<CDV_Dialog> d;
    if (c.matOrigin)
      d = Make<CDV_VrimTamberVantor2CalibrateMatOriginDialog>();
    else
      d = Make<CDV_VrimTamberVantor2CalibrateDialog>();
    for (int64_t command : c.commands)
      d->OnCommand(command, nullptr);
    ASSERT_TRUE(d->IsEnded()) << c.name;
    EXPECT_EQ(d->GetEndCode(), c.code) << c.name;
    ASSERT_EQ(m_Workspace.m_vEnded.size(), 1u) << c.name;
    EXPECT_EQ(m_Workspace.m_vEnded[0].dialog, d.get()) << c.name;
    EXPECT_EQ(m_Workspace.m_vEnded[0].code, c.code) << c.name;
    // The owner may act on the dialog as soon as it is told, so the dialog must already count as
    // ended by then.
    EXPECT_TRUE(m_Workspace.m_vEnded[0].endedBefore) << c.name;
  }
}

// A machine begun in this run is begun, has its laser switched off and is finished before it is
// closed; when it does not open again it is only closed; a machine never begun is only closed.
TEST_F(TamberVantor2Calibrate, TheEndSwitchesTheLaserOffOnlyOnABegunMachineThatOpens)
{
  struct Case
  {
    bool begun;
    bool opens;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {true, true, {"open", "begin", "laser off", "finish 256", "close"}},
      {true, false, {"open", "close"}},
      {false, true, {"close"}},
  };
  for (const Case& c : cases)
  {
    auto d = Make<CDV_VrimTamberVantor2CalibrateDialog>();
    // The state is set only after the dialog is made, and the log is cleared after that, so the
    // list holds just the calls of the ending.
    m_Device.m_bPortOpen = false;
    m_Device.m_bSessionOpen = c.begun;
    m_Device.m_bOpens = c.opens;
    m_vLog.clear();
    d->OnCommand(kDV_EndCancel, nullptr);
    ASSERT_TRUE(d->IsEnded());
    EXPECT_EQ(m_vLog, c.calls) << c.begun << c.opens;
  }
  m_Device.m_bOpens = true;
  m_Device.m_bSessionOpen = false;
}

TEST_F(TamberVantor2Calibrate, UnloadingTheMatWaitsTwoSecondsBeforeTheButtonReturns)
{
  auto d = Make<CDV_VrimTamberVantor2CalibrateDialog>();
  m_vLog.clear();
  EXPECT_EQ(d->OnCommand(DV_FourCC("bUnm"), nullptr), 1);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"open", "unload mat"}));
  EXPECT_TRUE(d->IsUnloadMatWaiting());
  EXPECT_EQ(d->GetTimerIntervalMs(CDV_VrimTamberVantor2CalibrateDialog::kUnloadMatTimer), 2000u);
  // The timer is fired by hand, so the test checks the two-second interval without waiting for it.
  d->OnTimer(CDV_VrimTamberVantor2CalibrateDialog::kUnloadMatTimer);
  EXPECT_FALSE(d->IsUnloadMatWaiting());

  // Loading gives the button back at once.
  m_vLog.clear();
  EXPECT_EQ(d->OnCommand(DV_FourCC("bMat"), nullptr), 1);
  // No second "open" is expected, as the port is still open from the unloading.
  EXPECT_EQ(m_vLog, std::vector<std::string>{"load mat"});
  EXPECT_FALSE(d->IsUnloadMatWaiting());
}

}  // namespace

}  // namespace tamber_vantor2_calibrate_test
