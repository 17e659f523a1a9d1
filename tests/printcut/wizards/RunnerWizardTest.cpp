// The cut runner with the wizards installed: a print-and-cut command for a sensor cutter opens
// the family's automatic wizard under the wizard window and dialog id, with the runner, the run
// record and the run's device; the calibrate command of a sensor cutter opens the auto-mark window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"
#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"
#include "support/ScopedFamilyTraits.h"

namespace runner_wizard_test {

namespace {

// Records the windows the runner asks for instead of showing them.
class WindowWorkspace : public wiztest::RecordingWorkspace
{
public:
  int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId) override
  {
    std::string kind = "other";
    if (auto* wizard = dynamic_cast<CDV_VrimHpglAutoPrint2CutDialog*>(dialog))
    {
      kind = "auto";
      m_bRunnerSet = wizard->m_pCutUI != nullptr;
      m_bRecordSet = wizard->m_pMarks != nullptr;
    }
    else if (dynamic_cast<CDV_VrimAutoMarkCalibrateEditDialogGaldro*>(dialog))
      kind = "galdro";
    m_vWindows.push_back(kind + " " + windowClass + " " + std::to_string(dialogId));
    delete dialog;
    return kDV_EndCancel;
  }
  std::vector<std::string> m_vWindows;
  bool m_bRunnerSet = false;
  bool m_bRecordSet = false;
};

class RunnerWizards : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearCutWindows();
    ASSERT_TRUE(InstallPrintCutWizards());
    m_Cutter.m_Settings.m_nMarkMode = 2;
    m_Workspace.m_pDocument = &m_Document;
  }
  void TearDown() override { ClearCutWindows(); }

  wiztest::DeviceCutter m_Cutter;
  CDV_VrimDocument m_Document{nullptr};
  WindowWorkspace m_Workspace;
};

TEST_F(RunnerWizards, PrintAndCutOfASensorCutterOpensTheAutomaticWizard)
{
  m_Cutter.m_nFamily = 12;
  CDV_VrimCutUI runner(&m_Workspace);
  runner.StartCutCommand(&m_Cutter, CUTRUN_PRINT_AND_CUT);
  EXPECT_EQ(m_Workspace.m_vWindows,
            std::vector<std::string>{"auto CDVNS_VrimHpglPrint2CutWindowController 2152"});
  EXPECT_TRUE(m_Workspace.m_bRunnerSet);
  EXPECT_TRUE(m_Workspace.m_bRecordSet);
}

TEST_F(RunnerWizards, CalibrateOfASensorCutterOpensTheAutoMarkWindow)
{
  // A family whose traits record names the Galdro auto-mark calibration.
  const vrimtest::ScopedFamilyTraits sensor(
      vrimtest::kTestFamilyCode, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Galdro, .m_bHpglAutoPrintCut = true});
  m_Cutter.m_nFamily = vrimtest::kTestFamilyCode;
  CDV_VrimCutUI runner(&m_Workspace);
  runner.StartCalibrate(&m_Cutter);
  EXPECT_EQ(m_Workspace.m_vWindows,
            std::vector<std::string>{"galdro CDVNS_VrimHpglCalibrateEditWindowController 2175"});
}

}  // namespace

}  // namespace runner_wizard_test
