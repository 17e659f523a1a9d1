// The Westvale cutters' manual print-and-cut wizard and their laser offset calibration, over the
// Rheinstern variants (speed 1..9 and pressure 1..6; each calibration page ends the job in place),
// which the lower libraries keep for the Rheinstern rows; and their registration with the cut
// runner for the families whose traits name them.
#pragma once

#include <cstdint>

#include "printcut/brands/CDV_VrimHpglBrandWizards.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"

class CDV_VrimWestvalePrint2CutDialog : public CDV_VrimRheinsternPrint2CutDialog
{
public:
  using CDV_VrimRheinsternPrint2CutDialog::CDV_VrimRheinsternPrint2CutDialog;
  // The models at positions 1, 2, 6, 9, 10 and 11 read the marks where the tool is; the others
  // as the base.
  void ToolToMarkPosition(double x, double y, double& outX, double& outY) override;
  // Every code finishes the device (keeping the position as the saved point for the model at
  // position 9 after OK, else home first) and closes it.
  void EndWizard(int64_t code) override;
};

class CDV_VrimWestvaleCalibrateDialog : public CDV_VrimRheinsternCalibrateDialog
{
public:
  using CDV_VrimRheinsternCalibrateDialog::CDV_VrimRheinsternCalibrateDialog;
  // "intro_westvaletc" for the model at position 9, else "intro".
  void ShowIntroHint() override;
  void OnLeaveMoveBlade() override;
  void OnLeaveMoveLaser() override;
  // The offset by the model's position (see the source).
  void StoreLaserOffset() override;
};

// Registers the wizard and the calibration as the cut runner's print-and-cut and calibrate
// windows of every family whose traits name the Westvale ones
// (`EDV_VrimPrintCutWizard::Westvale`, `EDV_VrimPrintCutCalibration::Westvale`), in the common
// layouts.
void RegisterWestvalePrintCutWindows();
