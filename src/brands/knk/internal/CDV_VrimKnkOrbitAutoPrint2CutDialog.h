// The KNK Zing Orbit's automatic print-and-cut wizard: the sensor wizard with the Orbit's own hint
// folder, whose end always closes the device.
#pragma once

#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"

class CDV_VrimKnkOrbitAutoPrint2CutDialog : public CDV_VrimHpglAutoPrint2CutDialog
{
public:
  using CDV_VrimHpglAutoPrint2CutDialog::CDV_VrimHpglAutoPrint2CutDialog;
  void SetHintFolder() override;
  void EndWizard(int64_t code) override;
};
