// The Terrak protocol's auto-mark offset editor: the laser offsets lx/ly of the settings record
// within the family's laser-offset range, which other brands' editors build on;
// the cut runner's calibration entry opens it for the families whose traits name
// `EDV_VrimAutoMarkCalibration::Terrak`.
#pragma once

#include <cstdint>

#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"

class CDV_VrimTerrakAutoMarkCalibrateEditDialog : public CDV_VrimAutoMarkCalibrateEditDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimTerrakAutoMarkCalibrateEditDialog";
  using CDV_VrimAutoMarkCalibrateEditDialog::CDV_VrimAutoMarkCalibrateEditDialog;
  void ShowHint() override;
  void DataToControls() override;
  void StoreValues(int64_t x, int64_t y) override;

protected:
  // The family's laser-offset range of the settings record.
  int64_t GetRange() const override;
};
