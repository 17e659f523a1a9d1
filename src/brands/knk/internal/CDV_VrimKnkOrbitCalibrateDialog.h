// The KNK Zing Orbit's laser offset calibration wizard: it measures into the machine, so the
// laser offsets of the settings become 0 and the machine's stored offset is read back into them.
#pragma once

#include "printcut/calibrate/CDV_VrimHpglCalibrateDialog.h"

class CDV_VrimKnkOrbitCalibrateDialog : public CDV_VrimHpglCalibrateDialog
{
public:
  using CDV_VrimHpglCalibrateDialog::CDV_VrimHpglCalibrateDialog;
  void SetHintFolder() override;
  void ShowIntroHint() override;
  void ShowMoveBladeHint() override;
  bool DrawCrossAtBlade() override;
  void ShowMoveLaserPage() override;
  void StoreLaserOffset() override;
  // The machine's stored offset; false when it did not answer.
  virtual bool ReadStoredOffset(TDV_CalibratePoint& offset);
};

// The offset the KNK Zing Orbit keeps ("CMD:20;", answered y first); false when the device is
// not that machine's or did not answer.
bool ReadKnkOrbitStoredOffset(CDV_VrimDevice* device, TDV_CalibratePoint& offset);
