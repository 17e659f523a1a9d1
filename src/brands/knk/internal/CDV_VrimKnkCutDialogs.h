// The cut windows of the KNK families: the plain cut settings window with the family's own general
// pane.
#pragma once

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"

// The KNK Force's layouts of the colour-job window and of the material preset editor (the common
// windows in layouts of their own).
inline constexpr const char* kVrimColourJobWindowClassKnkForce = "CDVNS_VrimCutColorJobWindowController_KnkForce";
inline constexpr const char* kVrimEditMaterialPresetClassKnkForce =
    "CDVNS_VrimEditMaterialPresetWindowController_KnkForce";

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
