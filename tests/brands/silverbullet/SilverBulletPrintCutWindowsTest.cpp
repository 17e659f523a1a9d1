// The Silver Bullet's print-and-cut wizard and laser calibration, which the brand registers by its
// traits keys: the windows the cut window's print-and-cut buttons open for the Silver Bullet rows,
// where the wizard reads a mark for each model and what the calibration stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrandPrintCutTestSupport.h"
#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"
#include "brands/silverbullet/internal/CDV_VrimSilverBulletPrintCutWindows.h"

namespace silverbullet_print_cut_windows_test {

namespace {

using SilverBulletWindows = wiztest::BrandPrintCutWindows<RegisterSilverBulletBrand>;

constexpr int32_t kSilverBullet = 121;

TEST_F(SilverBulletWindows, ThePrintAndCutButtonsOpenTheSilverBulletsWizardAndCalibration)
{
  EXPECT_EQ((OpenedWindows<CDV_VrimSilverBulletPrint2CutSpDialog, CDV_VrimSilverBulletCalibrateDialog>(kSilverBullet)),
            (std::vector<std::string>{"wizard CDVNS_VrimHpglPrint2CutWindowController 2152",
                                      "calibration CDVNS_VrimHpglCalibrateWindowController 2155"}));
}

// The model at position 1 has the laser right of and below the blade, (x + Lx, y + Ly); the
// others the Terrak wizard's (x − Lx, y + Ly).
TEST_F(SilverBulletWindows, TheWizardReadsTheMarkByTheModelsPosition)
{
  EXPECT_EQ(MarkPlace<CDV_VrimSilverBulletPrint2CutSpDialog>(kSilverBullet, 1), "110.0,120.0");
  EXPECT_EQ(MarkPlace<CDV_VrimSilverBulletPrint2CutSpDialog>(kSilverBullet, 2), "90.0,120.0");
  EXPECT_EQ(MarkPlace<CDV_VrimSilverBulletPrint2CutSpDialog>(kSilverBullet, 0), "90.0,120.0");
}

// Absolute values, with the device kept alive on the blade page.
TEST_F(SilverBulletWindows, TheCalibrationStoresAbsoluteValuesAndKeepsTheDeviceAlive)
{
  EXPECT_EQ(StoredOffset<CDV_VrimSilverBulletCalibrateDialog>(kSilverBullet),
            "100.0,30.0 settings 100.0,30.0 keep-alive");
}

}  // namespace

}  // namespace silverbullet_print_cut_windows_test
