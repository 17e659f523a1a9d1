// The general pane of the KNK Force cut window: its load-tool button ends the window with "bTlr"
// (the runner then reads the chosen tool), and the depth and speed lists of the machine reach the
// material controls even where the general group does not route them.
#pragma once

#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"

// The pane's view controller class (also the name of its layout).
inline constexpr const char* kVrimCutPaneGeneralKnkForceClass =
    "CDVNS_VrimCutSettingsPane_GeneralViewController_KnkForce";

class CDV_VrimCutSettings2Pane_General4_KnkForce : public CDV_VrimCutSettings2Pane_General4
{
public:
  using CDV_VrimCutSettings2Pane_General4::CDV_VrimCutSettings2Pane_General4;

  bool AttachControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlButton m_buttonLoadTool;
};
