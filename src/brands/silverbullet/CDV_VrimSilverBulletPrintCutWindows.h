// The Silver Bullet's manual print-and-cut wizard (over the Terrak wizard, with its own laser
// place for the model at position 1) and its laser calibration (the blade-back window with the
// keep-alive and absolute offsets), which the cut runner opens for the families whose traits name
// them.
#pragma once

#include "brands/terrak/windows/CDV_VrimTerrakPrintCutWindows.h"

class CDV_VrimSilverBulletPrint2CutSpDialog : public CDV_VrimTerrakPrint2CutSpDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimSilverBulletPrint2CutSpDialog";
  using CDV_VrimTerrakPrint2CutSpDialog::CDV_VrimTerrakPrint2CutSpDialog;
  // (x + Lx, y + Ly) for the model at position 1, else as the Terrak wizard.
  void ToolToMarkPosition(double x, double y, double& outX, double& outY) override;
};

class CDV_VrimSilverBulletCalibrateDialog : public CDV_VrimBladeBackCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimSilverBulletCalibrateDialog";
  CDV_VrimSilverBulletCalibrateDialog(CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
      : CDV_VrimBladeBackCalibrateDialog(w, d, true, true)
  {
  }
};

// Registers the wizard and the calibration by the traits keys
// `EDV_VrimPrintCutWizard::SilverBullet` and `EDV_VrimPrintCutCalibration::SilverBullet`.
void RegisterSilverBulletPrintCutWindows();
