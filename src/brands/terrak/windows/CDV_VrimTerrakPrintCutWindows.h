// The Terrak protocol's manual print-and-cut wizard (the laser left of and below the blade, with
// the keep-alive options), which other brands' wizards build on, and its
// laser calibration (the blade-back window with the keep-alive and absolute offsets); the cut
// runner opens them for the families whose traits name the Terrak keys.
#pragma once

#include "printcut/brands/CDV_VrimHpglBrandWizards.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"

// (x − Lx, y + Ly) with the keep-alive options.
class CDV_VrimTerrakPrint2CutSpDialog : public CDV_VrimHpglPrint2CutDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimTerrakPrint2CutSpDialog";
  CDV_VrimTerrakPrint2CutSpDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                  CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
  void ToolToMarkPosition(double x, double y, double& outX, double& outY) override;
};

class CDV_VrimTerrakCalibrateDialog : public CDV_VrimBladeBackCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimTerrakCalibrateDialog";
  CDV_VrimTerrakCalibrateDialog(CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
      : CDV_VrimBladeBackCalibrateDialog(w, d, true, true)
  {
  }
};

// Registers the wizard, the calibration and the auto-mark offset editor by the traits keys
// `EDV_VrimPrintCutWizard::Terrak`, `EDV_VrimPrintCutCalibration::Terrak` and
// `EDV_VrimAutoMarkCalibration::Terrak`.
void RegisterTerrakPrintCutWindows();
