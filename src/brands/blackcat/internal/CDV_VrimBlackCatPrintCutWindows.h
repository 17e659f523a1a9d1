// The Black Cat's manual print-and-cut wizard (the Terrak wizard's laser place and keep-alive
// options under the brand's own class) and its laser calibration (the blade-back window with the
// keep-alive and absolute offsets), which the cut runner opens for the families whose traits name
// them.
#pragma once

#include "brands/terrak/windows/CDV_VrimTerrakPrintCutWindows.h"

class CDV_VrimBlackCatPrint2CutSpDialog : public CDV_VrimTerrakPrint2CutSpDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimBlackCatPrint2CutSpDialog";
  using CDV_VrimTerrakPrint2CutSpDialog::CDV_VrimTerrakPrint2CutSpDialog;
};

class CDV_VrimBlackCatCalibrateDialog : public CDV_VrimBladeBackCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimBlackCatCalibrateDialog";
  CDV_VrimBlackCatCalibrateDialog(CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
      : CDV_VrimBladeBackCalibrateDialog(w, d, true, true)
  {
  }
};

// Registers the wizard and the calibration by the traits keys `EDV_VrimPrintCutWizard::BlackCat`
// and `EDV_VrimPrintCutCalibration::BlackCat`.
void RegisterBlackCatPrintCutWindows();
