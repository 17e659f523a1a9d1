// The Gazelle's manual print-and-cut wizard (the laser right of and above the blade, the device
// finished and closed at its end) and its laser calibration (the blade-back window without the
// keep-alive), which the cut runner opens for the families whose traits name them.
#pragma once

#include "printcut/brands/CDV_VrimHpglBrandWizards.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"

class CDV_VrimGazellePrint2CutDialog : public CDV_VrimHpglPrint2CutDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimGazellePrint2CutDialog";
  using CDV_VrimHpglPrint2CutDialog::CDV_VrimHpglPrint2CutDialog;
  // (x + Lx, y − Ly).
  void ToolToMarkPosition(double x, double y, double& outX, double& outY) override;
  void EndWizard(int64_t code) override;
};

class CDV_VrimGazelleCalibrateDialog : public CDV_VrimBladeBackCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimGazelleCalibrateDialog";
  CDV_VrimGazelleCalibrateDialog(CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
      : CDV_VrimBladeBackCalibrateDialog(w, d, false, true)
  {
  }
};

// Registers the wizard and the calibration by the traits keys `EDV_VrimPrintCutWizard::Gazelle`
// and `EDV_VrimPrintCutCalibration::Gazelle`.
void RegisterGazellePrintCutWindows();
