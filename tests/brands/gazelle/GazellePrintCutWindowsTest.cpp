// The Gazelle's print-and-cut wizard and laser calibration, which the brand registers by its
// traits keys: the windows the cut window's print-and-cut buttons open for the Boss Kut Gazelle
// (38), where the wizard reads a mark and what the calibration stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrandPrintCutTestSupport.h"
#include "brands/gazelle/CDV_VrimGazelleBrand.h"
#include "brands/gazelle/internal/CDV_VrimGazellePrintCutWindows.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace gazelle_print_cut_windows_test {

namespace {

using GazelleWindows = wiztest::BrandPrintCutWindows<RegisterGazelleBrand>;

TEST_F(GazelleWindows, ThePrintAndCutButtonsOpenTheGazellesWizardAndCalibration)
{
  EXPECT_EQ((OpenedWindows<CDV_VrimGazellePrint2CutDialog, CDV_VrimGazelleCalibrateDialog>(kVrimFamilyGazelle)),
            (std::vector<std::string>{"wizard CDVNS_VrimHpglPrint2CutWindowController 2152",
                                      "calibration CDVNS_VrimHpglCalibrateWindowController 2155"}));
}

// The laser sits right of and above the blade: (x + Lx, y − Ly).
TEST_F(GazelleWindows, TheWizardReadsTheMarkRightOfAndAboveTheBlade)
{
  EXPECT_EQ(MarkPlace<CDV_VrimGazellePrint2CutDialog>(kVrimFamilyGazelle, 0), "110.0,80.0");
}

// The wizard finishes the device's job and closes the device at every end, OK too (the common
// wizard keeps the device for the cut after OK).
TEST_F(GazelleWindows, TheWizardFinishesAndClosesTheDeviceAtOk)
{
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
  std::unique_ptr<CDV_VrimHpglPrint2CutDialog> wizard(CreateHpglPrint2CutDialog(
      kVrimFamilyGazelle, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record));
  ASSERT_NE(dynamic_cast<CDV_VrimGazellePrint2CutDialog*>(wizard.get()), nullptr);
  wizard->OnInitDialog();
  wizard->OnCommand(kVrimTagNext, nullptr);
  ASSERT_TRUE(wizard->IsDeviceStarted());
  run.m_Device.m_vCalls.clear();
  wizard->EndWizard(kDV_EndOK);
  EXPECT_EQ(run.m_Device.m_vCalls, (std::vector<std::string>{"finish 1", "close"}));
  EXPECT_EQ(wizard->GetEndCode(), kDV_EndOK);
}

// The offset is stored as absolute values, and the device is not kept alive.
TEST_F(GazelleWindows, TheCalibrationStoresAbsoluteValuesWithoutKeepAlive)
{
  EXPECT_EQ(StoredOffset<CDV_VrimGazelleCalibrateDialog>(kVrimFamilyGazelle),
            "100.0,30.0 settings 100.0,30.0 no keep-alive");
}

}  // namespace

}  // namespace gazelle_print_cut_windows_test
