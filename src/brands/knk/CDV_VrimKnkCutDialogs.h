// The cut windows of the KNK families: the plain cut settings window with the family's own general
// pane.
#pragma once

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"

// The KNK Force's layout of the colour-job window (the common window in a layout of its own).
inline constexpr const char* kVrimColourJobWindowClassKnkForce = "CDVNS_VrimCutColorJobWindowController_KnkForce";

// KNK Force (65): its pane carries the replace-tool button.
class CDV_VrimCutKnkForce2Dialog : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  CDV_VrimCutSettings2Pane_General4* CreateGeneralPane() override;
  bool CreateGeneralPaneView() override;
};

// KNK Zing Orbit (66).
class CDV_VrimCutKnkOrbit2Dialog : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  CDV_VrimCutSettings2Pane_General4* CreateGeneralPane() override;
  bool CreateGeneralPaneView() override;
};
