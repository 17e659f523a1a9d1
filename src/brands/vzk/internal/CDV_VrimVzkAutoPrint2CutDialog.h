// The automatic print-and-cut wizard of the cutters that speak the Vzk dialect: their sensor
// reads the marks during the cut, so the wizard only confirms the material settings and hands the
// run back to the cut runner.
#pragma once

#include <cstdint>

#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"

// The text of the scan page's Next button.
inline constexpr int kVrimStringVzkScanNext = 1253;

// The Vzk cutters: the wizard only confirms the settings; the cut finds the marks.
class CDV_VrimVzkAutoPrint2CutDialog : public CDV_VrimHpglAutoPrint2CutDialog
{
public:
  using CDV_VrimHpglAutoPrint2CutDialog::CDV_VrimHpglAutoPrint2CutDialog;
  bool OnInitControls() override;
  void SetPage(int page) override;
  void OnNext() override;
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  // OK becomes 'bNxt'; any other code finishes (home) and closes the device.
  void EndWizard(int64_t code) override;
};
