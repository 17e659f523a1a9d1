// The Pazzles Vue's automatic print-and-cut wizard: one page that confirms the material settings
// and hands the run back to the cut runner; the Vue reads the marks itself during the cut, so the
// wizard never touches the device.
#pragma once

#include <cstdint>

#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"

// The wizard's layout; it opens under the automatic wizards' dialog id (`kVrimPrint2CutDialogId`).
inline constexpr const char* kVrimPazzlesPrint2CutWindowClass = "CDVNS_VrimPazzlesPrint2CutWindowController";

// One page that never touches the device and ends with 'bNxt'.
class CDV_VrimPazzlesAutoPrint2CutDialog : public CDV_VrimHpglAutoPrint2CutDialog
{
public:
  using CDV_VrimHpglAutoPrint2CutDialog::CDV_VrimHpglAutoPrint2CutDialog;
  bool OnInitControls() override;
  // "Hints/pazzles/PrintCut".
  void SetHintFolder() override;
  void OnNext() override;
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override { (void)x, (void)y, (void)flags; }
  void EndWizard(int64_t code) override;
};

// Registers the wizard for the families whose traits name it and, for each of them, its window
// with the cut runner (their `CDV_VrimCutDialogKind::AutoPrintAndCut`); whether its layout's class
// was declared.
bool RegisterPazzlesAutoPrint2CutWindow();
