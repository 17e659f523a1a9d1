// The Westvale family's manual print-and-cut wizard and laser calibration, made as the cut runner
// makes them from the brand's registration: where the wizard puts the laser and how it ends, and
// what the calibration stores for each model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "brands/westvale/CDV_VrimWestvaleBrand.h"
#include "brands/westvale/internal/CDV_VrimWestvalePrint2CutDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "foundation/CDV_Sleeper.h"

namespace westvale_print_cut_windows_test {

namespace {

using wiztest::WizardRun;

constexpr int32_t kWestvale = 131;

class WestvaleWindows : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(RegisterWestvaleBrand());
    SetSleeper(&m_Clock);
    SetCalibrationOffsetX(10);
    SetCalibrationOffsetY(20);
  }
  void TearDown() override
  {
    SetSleeper(nullptr);
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  // The window of the kind the runner shows for the family, made for the run's objects.
  template <class T>
  std::unique_ptr<T> Make(CDV_VrimCutDialogKind kind)
  {
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = kWestvale;
    request.m_pRunner = &m_Runner;
    request.m_pWorkspace = &run.m_Workspace;
    request.m_pCutter = &run.m_Cutter;
    request.m_pDevice = &run.m_Device;
    request.m_pDocument = &run.m_Document;
    const SDV_VrimCutWindow window = FindCutWindow(kind, kWestvale);
    if (!window.m_Factory)
      return nullptr;
    CDV_Dialog* dialog = window.m_Factory(request);
    auto* made = dynamic_cast<T*>(dialog);
    if (made == nullptr)
      delete dialog;
    return std::unique_ptr<T>(made);
  }
  CDV_VirtualSleeper m_Clock;
  WizardRun run;
  CDV_VrimCutUI m_Runner{&run.m_Workspace};
};

// The brand's registration gives the family both windows, in the common layouts under their ids,
// each run by the runner that asked.
TEST_F(WestvaleWindows, TheRunnerShowsTheBrandsWindowsInTheCommonLayouts)
{
  const SDV_VrimCutWindow wizard = FindCutWindow(CDV_VrimCutDialogKind::PrintAndCut, kWestvale);
  ASSERT_NE(wizard.m_pszLayout, nullptr);
  EXPECT_STREQ(wizard.m_pszLayout, "CDVNS_VrimHpglPrint2CutWindowController");
  EXPECT_EQ(wizard.m_nDialogId, 2152);
  const SDV_VrimCutWindow calibration = FindCutWindow(CDV_VrimCutDialogKind::Calibrate, kWestvale);
  ASSERT_NE(calibration.m_pszLayout, nullptr);
  EXPECT_STREQ(calibration.m_pszLayout, "CDVNS_VrimHpglCalibrateWindowController");
  EXPECT_EQ(calibration.m_nDialogId, 2155);
  auto w = Make<CDV_VrimWestvalePrint2CutDialog>(CDV_VrimCutDialogKind::PrintAndCut);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_pCutUI, &m_Runner);
  auto c = Make<CDV_VrimWestvaleCalibrateDialog>(CDV_VrimCutDialogKind::Calibrate);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->m_pCutUI, &m_Runner);
}

// The laser offset L is (10, 20): the models at 1, 2, 6, 9, 10 and 11 read the mark where the
// tool is, the others take the laser off as the common wizard does.
TEST_F(WestvaleWindows, WhereTheWizardPutsTheLaser)
{
  struct Case
  {
    int64_t position;
    double x, y;
  };
  for (const Case& c : {Case{9, 100, 100}, Case{1, 100, 100}, Case{11, 100, 100}, Case{3, 90, 80}, Case{8, 90, 80}})
  {
    run.m_Cutter.m_nSubModelIndex = c.position;
    auto wizard = Make<CDV_VrimWestvalePrint2CutDialog>(CDV_VrimCutDialogKind::PrintAndCut);
    ASSERT_NE(wizard, nullptr);
    double x = 0, y = 0;
    wizard->ToolToMarkPosition(100, 100, x, y);
    EXPECT_EQ(x, c.x) << c.position;
    EXPECT_EQ(y, c.y) << c.position;
  }
}

TEST_F(WestvaleWindows, TheWizardFinishesAndClosesForEveryCode)
{
  struct Case
  {
    int64_t position;
    int64_t code;
    const char* finish;
  };
  for (const Case& c :
       {Case{9, kDV_EndOK, "finish 2"}, Case{3, kDV_EndOK, "finish 1"}, Case{9, kDV_EndCancel, "finish 1"}})
  {
    run.m_Device.m_vCalls.clear();
    run.m_Cutter.m_nSubModelIndex = c.position;
    auto wizard = Make<CDV_VrimWestvalePrint2CutDialog>(CDV_VrimCutDialogKind::PrintAndCut);
    ASSERT_NE(wizard, nullptr);
    wizard->BeginDeviceJob();
    wizard->EndWizard(c.code);
    EXPECT_EQ(run.m_Device.m_vCalls, (std::vector<std::string>{"begin", c.finish, "close"})) << c.position;
    EXPECT_EQ(wizard->GetEndCode(), c.code);
  }
}

TEST_F(WestvaleWindows, TheCalibrationStoresByModelPosition)
{
  struct Case
  {
    int64_t position;
    int64_t x;
  };
  run.m_Device.m_nCrossOffsetX = 7;
  run.m_Device.m_nCrossOffsetY = 0;
  // Position p = 520, cross offset c = 7, L = 3; the reference r is taken without moving: 500
  // for the models that keep the blade page's job (10 and 11), else 0 in the laser page's new job.
  for (const Case& c :
       {Case{1, 520}, Case{2, 513}, Case{6, 513}, Case{9, 513}, Case{10, 20}, Case{11, 20}, Case{4, 516}})
  {
    run.m_Cutter.m_nSubModelIndex = c.position;
    SetCalibrationOffsetX(3);
    auto dialog = Make<CDV_VrimWestvaleCalibrateDialog>(CDV_VrimCutDialogKind::Calibrate);
    ASSERT_NE(dialog, nullptr);
    dialog->OnInitControls();
    EXPECT_EQ(dialog->GetHelpPageName(), c.position == 9 ? "intro_westvaletc" : "intro");
    dialog->OnNext();
    run.m_Device.m_nHeadX = 500;
    run.m_Device.m_nHeadY = 400;
    dialog->OnNext();
    run.m_Device.m_nHeadX = 520;
    dialog->OnNext();
    EXPECT_EQ(g_nLaserOffsetX.load(), c.x) << c.position;
  }
}

}  // namespace

}  // namespace westvale_print_cut_windows_test
