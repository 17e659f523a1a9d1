// The Tamber Vantor laser calibration of the first two generations driven without its window:
// the cross, the offset growing by the head's move, the messages of a failed cross, Previous,
// Cancel and the Vantor1's opening and closing of the machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibrateDialog.h"

namespace tamber_vantor_calibrate_test {

namespace {

class CrossVantor : public CDV_VrimDeviceTamberVantor
{
public:
  CrossVantor(CDV_VrimCutter* cutter, std::vector<std::string>* log) : m_pLog(log) { m_pCutter = cutter; }
  ~CrossVantor() override { m_bPortOpen = false; }
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_pLog->push_back("open");
    return m_bOpens;
  }
  bool DrawCross() override
  {
    m_pLog->push_back("cross");
    if (!m_bDraws)
      m_nLastError = m_nError;
    return m_bDraws;
  }
  bool LaserOn(bool) override
  {
    m_pLog->push_back("laser on");
    return true;
  }
  void Finish(uint64_t flags) override { m_pLog->push_back("finish " + std::to_string(flags)); }
  bool Close() override
  {
    m_pLog->push_back("close");
    return true;
  }
  bool m_bOpens = true;
  bool m_bDraws = true;
  uint64_t m_nError = 3;
  std::vector<std::string>* m_pLog;
};

// The head position and the mat state scripted, the laser switch logged.
template <class Dialog>
class Scripted : public Dialog
{
public:
  Scripted(wiztest::WizardRun& run, CDV_VrimDevice* device, std::vector<std::string>* log)
      : Dialog(&run.m_Workspace, device, &run.m_Document), m_pLog(log)
  {
  }
  bool QueryHeadPosition(int64_t& x, int64_t& y) override
  {
    x = m_nHeadX, y = m_nHeadY;
    return true;
  }
  bool QueryMatLoaded() override { return true; }
  void SwitchLaserOff(bool move) override { m_pLog->push_back(move ? "laser off, moved" : "laser off"); }
  int64_t m_nHeadX = 0, m_nHeadY = 0;
  std::vector<std::string>* m_pLog;
};

class TamberVantorCalibrate : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = 855;
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetY = 0;
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  void TearDown() override
  {
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  template <class Dialog>
  std::unique_ptr<Scripted<Dialog>> Make()
  {
    auto dialog = std::make_unique<Scripted<Dialog>>(m_Run, &m_Device, &m_vLog);
    dialog->OnInitDialog();
    return dialog;
  }

  wiztest::WizardRun m_Run;
  std::vector<std::string> m_vLog;
  CrossVantor m_Device{&m_Run.m_Cutter, &m_vLog};
};

TEST_F(TamberVantorCalibrate, TheOffsetGrowsByTheMoveFromTheCrossToTheLaserSpot)
{
  auto d = Make<CDV_VrimTamberVantorCalibrateDialog>();
  EXPECT_EQ(d->GetPage(), 0);
  d->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(d->GetPage(), 1);
  EXPECT_EQ(d->m_bladeMover.GetPadMode(), 1);
  d->m_nHeadX = 1000, d->m_nHeadY = 2000;
  d->OnBladePosition(1000, 2000, 0);
  EXPECT_EQ(d->GetPage(), 2);
  EXPECT_EQ(d->m_bladeMover.GetPadMode(), 2);
  EXPECT_EQ(d->GetCrossX(), 1000);
  d->m_nHeadX = 1855, d->m_nHeadY = 2010;
  d->OnCommand(kVrimTagNext, nullptr);
  ASSERT_TRUE(d->IsEnded());
  EXPECT_EQ(d->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, 1710);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetY, 10);
  EXPECT_EQ(g_nLaserOffsetX.load(), 1710);
  EXPECT_EQ(g_nLaserOffsetY.load(), 10);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"cross", "laser off"}));
}

TEST_F(TamberVantorCalibrate, AFailedCrossNamesTheCauseAndGoesOn)
{
  struct Case
  {
    uint64_t error;
    const char* message;
  };
  for (const Case& c : {Case{3, "3084/3085"}, Case{5, "3086/3087"}})
  {
    m_Device.m_bDraws = false;
    m_Device.m_nError = c.error;
    m_Run.m_Workspace.m_vMessages.clear();
    auto d = Make<CDV_VrimTamberVantorCalibrateDialog>();
    d->OnCommand(kVrimTagNext, nullptr);
    d->OnCommand(kVrimTagNext, nullptr);
    EXPECT_EQ(d->GetPage(), 2);
    EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{c.message});
  }
}

TEST_F(TamberVantorCalibrate, PreviousToTheBladePageSwitchesTheLaserOff)
{
  auto d = Make<CDV_VrimTamberVantorCalibrateDialog>();
  d->OnCommand(kVrimTagNext, nullptr);
  d->OnCommand(kVrimTagNext, nullptr);
  m_vLog.clear();
  d->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(d->GetPage(), 1);
  EXPECT_EQ(m_vLog, std::vector<std::string>{"laser off"});
  d->OnCommand(kVrimTagPrevious, nullptr);
  d->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(d->GetPage(), 0);
  EXPECT_EQ(m_vLog, std::vector<std::string>{"laser off"});
}

TEST_F(TamberVantorCalibrate, CancelKeepsTheLaserOnOnlyForCentredCuts)
{
  for (int32_t mode : {0, 2})
  {
    m_Run.m_Cutter.m_Settings.m_nCutMode = mode;
    m_vLog.clear();
    auto d = Make<CDV_VrimTamberVantorCalibrateDialog>();
    d->OnCommand(kDV_EndCancel, nullptr);
    EXPECT_EQ(d->GetEndCode(), kDV_EndCancel);
    EXPECT_EQ(m_vLog, mode == 2 ? std::vector<std::string>{} : std::vector<std::string>{"laser off"}) << mode;
  }
}

TEST_F(TamberVantorCalibrate, TheVantor1OpensTheMachineAndClosesItAtEveryEnd)
{
  m_Device.m_bOpens = false;
  auto d = Make<CDV_VrimTamberVantor1CalibrateDialog>();
  d->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(d->GetPage(), 0);
  EXPECT_EQ(m_Run.m_Workspace.m_vReports.size(), 1u);
  m_Device.m_bOpens = true;
  d->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(d->GetPage(), 1);
  d->OnCommand(kDV_EndCancel, nullptr);
  EXPECT_EQ(d->GetEndCode(), kDV_EndCancel);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"open", "open", "laser off", "finish 1", "close"}));
  m_vLog.clear();
  auto e = Make<CDV_VrimTamberVantor1CalibrateDialog>();
  e->OnCommand(kVrimTagEditValues, nullptr);
  EXPECT_EQ(e->GetEndCode(), kVrimEndEditValues);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"finish 1", "close", "finish 1", "close"}));
}

}  // namespace

}  // namespace tamber_vantor_calibrate_test
