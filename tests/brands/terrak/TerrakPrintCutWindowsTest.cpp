// The Terrak protocol's print-and-cut windows, which the brand registers by the traits keys many
// families name: where the wizard puts the laser and its option bits, what the calibration stores
// (absolute offsets, the keep-alive and the blade back at its spot), and the cut runner opening
// them for Terrak-keyed families from Print and Cut... and the calibration entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "brands/terrak/CDV_VrimTerrakBrand.h"
#include "brands/terrak/windows/CDV_VrimTerrakPrintCutWindows.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "foundation/CDV_Sleeper.h"

namespace terrak_print_cut_windows_test {

namespace {

using wiztest::CalibrationRunTest;
using wiztest::LaserOffsetRunTest;
using wiztest::WizardRun;

// The uncarried code 45 and the TESSUN (67) name the Terrak wizard and calibration.
constexpr int32_t kUncarriedTerrakCode = 45;
constexpr int32_t kTessunCode = 67;

class TerrakWizardTest : public LaserOffsetRunTest
{
protected:
  void SetUp() override
  {
    LaserOffsetRunTest::SetUp();
    ASSERT_TRUE(InstallHpglBrandDialogs());
    ASSERT_TRUE(RegisterTerrakBrand());
  }
};

// The keys give the Terrak classes once the brand registered them.
TEST_F(TerrakWizardTest, TheTraitsKeysGiveTheTerrakWindows)
{
  for (int32_t code : {kUncarriedTerrakCode, kVrimFamilyTerrak, kTessunCode})
  {
    EXPECT_STREQ(GetHpglPrint2CutClassName(code), "CDV_VrimTerrakPrint2CutSpDialog") << code;
    EXPECT_STREQ(GetHpglCalibrateClassName(code), "CDV_VrimTerrakCalibrateDialog") << code;
  }
}

// (x − Lx, y + Ly) at every model position.
TEST_F(TerrakWizardTest, WhereTheWizardPutsTheLaser)
{
  for (int64_t position : {0, 1})
  {
    run.m_Cutter.m_nSubModelIndex = position;
    std::unique_ptr<CDV_VrimHpglPrint2CutDialog> wizard(CreateHpglPrint2CutDialog(
        kUncarriedTerrakCode, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, nullptr));
    ASSERT_NE(wizard, nullptr);
    double x = 0, y = 0;
    wizard->ToolToMarkPosition(100, 100, x, y);
    EXPECT_EQ(x, 90) << position;
    EXPECT_EQ(y, 120) << position;
  }
}

TEST_F(TerrakWizardTest, TheKeepAliveOptionBits)
{
  run.m_Cutter.m_Settings.m_nKeepAlive = 0;
  std::unique_ptr<CDV_VrimHpglPrint2CutDialog> terrak(CreateHpglPrint2CutDialog(
      kUncarriedTerrakCode, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, nullptr));
  ASSERT_NE(terrak, nullptr);
  EXPECT_EQ(terrak->GetCapabilitiesA(), 0x08001040u);
}

// ------------------------------------------------------------------------------ calibration

class TerrakCalibrationTest : public CalibrationRunTest
{
protected:
  void SetUp() override
  {
    CalibrationRunTest::SetUp();
    ASSERT_TRUE(InstallHpglBrandDialogs());
    ASSERT_TRUE(RegisterTerrakBrand());
  }
  CDV_VrimCutterSettings& Settings() { return *run.m_Cutter.GetCurrentSettings(); }
};

// The tool ends 100 units left of and 30 above the reference: the offsets are stored as
// magnitudes.
TEST_F(TerrakCalibrationTest, StoresAbsoluteOffsets)
{
  std::unique_ptr<CDV_VrimHpglCalibrateDialog> dialog(
      CreateHpglCalibrateDialog(kUncarriedTerrakCode, &run.m_Workspace, &run.m_Device));
  ASSERT_NE(dialog, nullptr);
  wiztest::WalkCalibration(*dialog, run.m_Device, -100, -30);
  EXPECT_EQ(g_nLaserOffsetX.load(), 100);
  EXPECT_EQ(g_nLaserOffsetY.load(), 30);
  EXPECT_EQ(Settings().m_nLaserOffsetX, 100);
  EXPECT_EQ(Settings().m_nLaserOffsetY, 30);
}

TEST_F(TerrakCalibrationTest, KeepAliveAndTheBladeBackAtItsSpot)
{
  std::unique_ptr<CDV_VrimHpglCalibrateDialog> dialog(
      CreateHpglCalibrateDialog(kUncarriedTerrakCode, &run.m_Workspace, &run.m_Device));
  ASSERT_NE(dialog, nullptr);
  wiztest::ExpectKeepAliveAndTheBladeBackAtItsSpot(*dialog, run.m_Device);
}

// ------------------------------------------------------------------------------ the cut runner

// The Cut menu's Print and Cut... of a Terrak-keyed family with manual marks opens the Terrak
// wizard, and its calibration entry the Terrak calibration, with the runner's windows as the
// program has them (the common print-and-cut windows, then the brand's registrations).
TEST(TerrakRunner, PrintAndCutAndCalibrateOpenTheTerrakWindows)
{
  ClearCutWindows();
  ASSERT_TRUE(InstallHpglBrandDialogs());
  ASSERT_TRUE(RegisterTerrakBrand());
  const auto name = [](CDV_Dialog* dialog) -> std::string {
    if (dynamic_cast<CDV_VrimTerrakPrint2CutSpDialog*>(dialog))
      return "terrak";
    if (dynamic_cast<CDV_VrimTerrakCalibrateDialog*>(dialog))
      return "terrak-calibration";
    return "other";
  };
  for (int32_t code : {kUncarriedTerrakCode, kTessunCode})
    EXPECT_EQ(wiztest::OpenPrintCutWindows(code, name),
              (std::vector<std::string>{"terrak CDVNS_VrimHpglPrint2CutWindowController 2152",
                                        "terrak-calibration CDVNS_VrimHpglCalibrateWindowController 2155"}))
        << code;
  ClearCutWindows();
}

}  // namespace

}  // namespace terrak_print_cut_windows_test
