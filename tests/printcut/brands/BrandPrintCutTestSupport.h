// The fixture of a brand folder's print-and-cut windows tests: the runner's windows and the HP-GL
// protocols' variants installed as start-up installs them, then the brand's own registration; the
// windows the cut window's print-and-cut buttons open for a family, where a family's wizard reads a
// mark and what its calibration stores.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "foundation/CDV_Sleeper.h"
#include "printcut/brands/CDV_VrimHpglBrandWizards.h"

namespace wiztest {

template <bool (*RegisterBrand)()>
class BrandPrintCutWindows : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearCutWindows();
    ASSERT_TRUE(InstallHpglBrandDialogs());
    ASSERT_TRUE(RegisterBrand());
    // The device's pauses pass on a clock of the test's own.
    SetSleeper(&m_Clock);
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  void TearDown() override
  {
    ClearCutWindows();
    SetSleeper(nullptr);
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }

  // The windows the print-and-cut and calibrate buttons open for the family: "wizard" and
  // "calibration" when they are of the brand's classes, each with its layout and id.
  template <class Wizard, class Calibration>
  static std::vector<std::string> OpenedWindows(int32_t family)
  {
    return OpenPrintCutWindows(family, [](CDV_Dialog* dialog) -> std::string {
      if (dynamic_cast<Wizard*>(dialog) != nullptr)
        return "wizard";
      if (dynamic_cast<Calibration*>(dialog) != nullptr)
        return "calibration";
      return "other";
    });
  }

  // Where the family's wizard, made as the runner makes it, reads the mark for the tool at
  // (100, 100) with the laser offset (10, 20), for the model at the position; "no T" when the
  // wizard is not of the class T.
  template <class T>
  std::string MarkPlace(int32_t family, int64_t position)
  {
    SetCalibrationOffsetX(10);
    SetCalibrationOffsetY(20);
    run.m_Cutter.m_nSubModelIndex = position;
    std::unique_ptr<CDV_VrimHpglPrint2CutDialog> wizard(
        CreateHpglPrint2CutDialog(family, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, nullptr));
    if (dynamic_cast<T*>(wizard.get()) == nullptr)
      return "no T";
    double x = 0, y = 0;
    wizard->ToolToMarkPosition(100, 100, x, y);
    return Point(x, y);
  }

  // The offset the family's calibration stores (the laser offset and the settings' value) when
  // the tool ends 100 units left of and 30 above the reference, and whether it kept the device
  // alive on the blade page; "no T" when the calibration is not of the class T.
  template <class T>
  std::string StoredOffset(int32_t family)
  {
    run.m_Device.m_nCrossOffsetX = 0;
    run.m_Device.m_nCrossOffsetY = 0;
    std::unique_ptr<CDV_VrimHpglCalibrateDialog> dialog(
        CreateHpglCalibrateDialog(family, &run.m_Workspace, &run.m_Device));
    if (dynamic_cast<T*>(dialog.get()) == nullptr)
      return "no T";
    dialog->OnInitControls();
    dialog->OnNext();
    const bool keepAlive = dialog->IsKeepAliveStarted();
    run.m_Device.m_nHeadX = 500;
    run.m_Device.m_nHeadY = 400;
    dialog->OnNext();
    run.m_Device.m_nHeadX -= 100;
    run.m_Device.m_nHeadY -= 30;
    dialog->OnNext();
    return Point(static_cast<double>(g_nLaserOffsetX.load()), static_cast<double>(g_nLaserOffsetY.load())) +
           " settings " +
           Point(static_cast<double>(run.m_Cutter.GetCurrentSettings()->m_nLaserOffsetX),
                 static_cast<double>(run.m_Cutter.GetCurrentSettings()->m_nLaserOffsetY)) +
           (keepAlive ? " keep-alive" : " no keep-alive");
  }

  CDV_VirtualSleeper m_Clock;
  WizardRun run;
};

}  // namespace wiztest
