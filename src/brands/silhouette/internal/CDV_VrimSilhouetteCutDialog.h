// The cut window of the Silhouette families (those whose traits name `EDV_VrimCutWindow::Silhouette`):
// the cut settings window with the Silhouette general pane, and the calibrate button, which ends
// the window with "bCal".
#pragma once

#include <cstdint>

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "ui/CDV_Control.h"

// The calibrate button of the window.
inline constexpr int64_t kVrimCutCalibrateTag = DV_FourCC("bCal");

class CDV_VrimCutSilhouette2Dialog : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  bool AttachControls() override;
  bool InitControls() override;
  // The plain window's codes first; an unhandled "bCal" ends the window with "bCal" without
  // reading the panes back.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  CDV_VrimCutSettings2Pane_General4* CreateGeneralPane() override;

  CDV_ControlButton m_buttonCalibrate;
};
