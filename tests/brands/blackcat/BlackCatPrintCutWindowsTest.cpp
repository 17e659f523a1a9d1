// The Black Cat's print-and-cut wizard and laser calibration, which the brand registers by its
// traits keys: the windows the cut window's print-and-cut buttons open for the Black Cat rows,
// where the wizard reads a mark and what the calibration stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrandPrintCutTestSupport.h"
#include "brands/blackcat/CDV_VrimBlackCatBrand.h"
#include "brands/blackcat/internal/CDV_VrimBlackCatPrintCutWindows.h"

namespace blackcat_print_cut_windows_test {

namespace {

using BlackCatWindows = wiztest::BrandPrintCutWindows<RegisterBlackCatBrand>;

constexpr int32_t kBlackCat = 14;

TEST_F(BlackCatWindows, ThePrintAndCutButtonsOpenTheBlackCatsWizardAndCalibration)
{
  EXPECT_EQ((OpenedWindows<CDV_VrimBlackCatPrint2CutSpDialog, CDV_VrimBlackCatCalibrateDialog>(kBlackCat)),
            (std::vector<std::string>{"wizard CDVNS_VrimHpglPrint2CutWindowController 2152",
                                      "calibration CDVNS_VrimHpglCalibrateWindowController 2155"}));
}

// The Terrak wizard's place: the laser left of and below the blade, (x − Lx, y + Ly), with the
// keep-alive options.
TEST_F(BlackCatWindows, TheWizardReadsTheMarkLeftOfAndBelowTheBlade)
{
  EXPECT_EQ(MarkPlace<CDV_VrimBlackCatPrint2CutSpDialog>(kBlackCat, 0), "90.0,120.0");
  run.m_Cutter.m_Settings.m_nKeepAlive = 0;
  std::unique_ptr<CDV_VrimHpglPrint2CutDialog> wizard(
      CreateHpglPrint2CutDialog(kBlackCat, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, nullptr));
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->GetCapabilitiesA(), 0x08001040u);
}

// Absolute values, with the device kept alive on the blade page.
TEST_F(BlackCatWindows, TheCalibrationStoresAbsoluteValuesAndKeepsTheDeviceAlive)
{
  EXPECT_EQ(StoredOffset<CDV_VrimBlackCatCalibrateDialog>(kBlackCat), "100.0,30.0 settings 100.0,30.0 keep-alive");
}

}  // namespace

}  // namespace blackcat_print_cut_windows_test
