// The AM.CO.ZA's manual print-and-cut wizard (over the forward-only HP-GL wizard it shares with
// the Janome wizard, in the hint folder "amcoza") and its laser calibration (the blade-back window
// with the keep-alive and signed offsets), which the cut runner opens for the families whose
// traits name them.
#pragma once

#include <cstdint>

#include "printcut/brands/CDV_VrimHpglBrandWizards.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"

class CDV_VrimAmCoZaPrint2CutDialog : public CDV_VrimHpglPrint2CutForwardOnlyDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimAmCoZaPrint2CutDialog";
  using CDV_VrimHpglPrint2CutForwardOnlyDialog::CDV_VrimHpglPrint2CutForwardOnlyDialog;
  // "Hints/amcoza/PrintCut_VSmart".
  void SetHintFolder() override;
  // The marks are predicted from the mat and the marks measured so far (see the source).
  void SetPage(int page) override;
  // Stores TL only.
  void SetMarkTopLeft(double x, double y) override;
  // Stores BR and, unless the page has four marks of its own, derives BL and hands the marks to
  // the mark set: TR for "3t", BL for "3b", then TL and BR, then the correction.
  void SetMarkBottomRight(double x, double y) override;

protected:
  // The pause after the blade reached the predicted top-left mark.
  virtual void PauseAfterMove(uint64_t milliseconds);
};

class CDV_VrimAmCoZaCalibrateDialog : public CDV_VrimBladeBackCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimAmCoZaCalibrateDialog";
  CDV_VrimAmCoZaCalibrateDialog(CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
      : CDV_VrimBladeBackCalibrateDialog(w, d, true, false)
  {
  }
};

// Registers the wizard and the calibration by the traits keys `EDV_VrimPrintCutWizard::AmCoZa`
// and `EDV_VrimPrintCutCalibration::AmCoZa`.
void RegisterAmCoZaPrintCutWindows();
