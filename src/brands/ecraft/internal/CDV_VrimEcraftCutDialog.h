// The cut window of the Ecraft families (those whose traits name `EDV_VrimCutWindow::Ecraft`): the
// cut settings window with the Ecraft general pane, shown in the pane's own layout.
#pragma once

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"

// The layout (and controller class) of the Ecraft general pane.
inline constexpr const char* kVrimCutPaneGeneralEcraftClass = "CDVNS_VrimCutSettingsPane_GeneralViewController_Ecraft";

class CDV_VrimCutEcraft2Dialog : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  CDV_VrimCutSettings2Pane_General4* CreateGeneralPane() override;
  bool CreateGeneralPaneView() override;
};
