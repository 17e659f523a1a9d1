// The Pelliton protocol's auto-mark offset editor: lx/ly as the Terrak editor keeps them, also sent
// to the machine. A failed open or send is reported and keeps the window open with the settings
// unchanged. The cut runner's calibration entry opens it for the families whose traits name
// `EDV_VrimAutoMarkCalibration::Pelliton`.
#pragma once

#include "brands/terrak/windows/CDV_VrimTerrakAutoMarkCalibrateEditDialog.h"

class CDV_VrimPellitonAutoMarkCalibrateEditDialog : public CDV_VrimTerrakAutoMarkCalibrateEditDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimPellitonAutoMarkCalibrateEditDialog";
  using CDV_VrimTerrakAutoMarkCalibrateEditDialog::CDV_VrimTerrakAutoMarkCalibrateEditDialog;
  void ShowHint() override;
  bool ControlsToData() override;
};
