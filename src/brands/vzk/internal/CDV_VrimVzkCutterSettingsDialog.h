// The Vzk cutters' own older settings window, over the common one, in a layout of its own;
// `RegisterVzkCutterSettingsWindow` registers it for the families whose traits name it.
#pragma once

#include "cutjob/settings/CDV_VrimCutterSettingsDialog.h"

inline constexpr const char* kVrimCutterSettingsWindowClassVzk = "CDVNS_VrimCutterSettingsWindowController_Vzk";

// The Vzk window: the segment-sections switch always shows, and with the separate X row the Y
// switch is hidden. With capability word 2 bit 0x1 the job-code text takes digits only, is stored
// when its edit ends and on OK while the job code is ticked; a refused text is reported and keeps
// the window open.
class CDV_VrimCutterSettingsDialog_Vzk : public CDV_VrimCutterSettingsDialog
{
public:
  using CDV_VrimCutterSettingsDialog::CDV_VrimCutterSettingsDialog;
  bool AttachControls() override;
  bool InitControls() override;
  bool ControlsToData() override;
  bool OnEditEnd(CDV_Control* field) override;

protected:
  // Stores the job-code text; false (message 10001/3236) when the mark set refuses it.
  bool StoreJobCodeText();
};

// Registers the window and its layout with the cut runner for every family whose traits name the
// Vzk window, and declares the layout's controller; false when the declaration fails.
bool RegisterVzkCutterSettingsWindow();
