// The Silhouette cutters' print-and-cut offsets editor, a variant of the automatic-mark offsets
// editor of the print-and-cut wizards shown in its layout.
#pragma once

#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"

// The offsets box and boy: the device units are named "GP-GL"; the hint page has no translations.
class CDV_VrimSilhouetteCalibrateEditDialog : public CDV_VrimAutoMarkCalibrateEditDialog
{
public:
  using CDV_VrimAutoMarkCalibrateEditDialog::CDV_VrimAutoMarkCalibrateEditDialog;
  void FillUnits() override;
  void ShowHint() override;
};

// Registers the editor as the family's window of the cut run's calibrate-edit step
// (`CDV_VrimCutDialogKind::CalibrateEdit`), in the offsets editors' layout.
void RegisterSilhouetteCalibrateEditWindow(int32_t family);
