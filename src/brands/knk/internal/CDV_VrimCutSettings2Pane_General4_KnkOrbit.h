// The general pane of the KNK Zing Orbit cut window: the orbit mode with the cylinder's diameter
// and the motor switch. The diameter and the motor are shown only for the two rotary modes, and
// a rotary mode refuses a diameter that is not above 0.
#pragma once

#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"

// The pane's view controller class (also the name of its layout).
inline constexpr const char* kVrimCutPaneGeneralKnkOrbitClass =
    "CDVNS_VrimCutSettingsPane_GeneralViewController_KnkOrbit";

class CDV_VrimCutterSettings_KnkOrbit;

inline constexpr int64_t kVrimTagOrbitMode = DV_FourCC("mOrb");
inline constexpr int64_t kVrimTagOrbitDiameterCaption = DV_FourCC("sDia");
inline constexpr int64_t kVrimTagOrbitDiameter = DV_FourCC("eDia");
inline constexpr int64_t kVrimTagOrbitMotor = DV_FourCC("cMot");
// The first entry of the orbit list (no rotary attachment).
inline constexpr int kVrimStringOrbitNone = 1370;

class CDV_VrimCutSettings2Pane_General4_KnkOrbit : public CDV_VrimCutSettings2Pane_General4
{
public:
  explicit CDV_VrimCutSettings2Pane_General4_KnkOrbit(CDV_VrimCutSettings2Dialog* host);

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t SetUnits(int64_t unit) override;
  bool OnEditEnd(CDVNS_Control_Impl* field) override;

  // Shows the diameter and the motor exactly for the rotary modes.
  void ShowRotaryControls(int64_t mode);
  // The Orbit record of the current sub-model (null for another record kind).
  CDV_VrimCutterSettings_KnkOrbit* GetOrbitSettings() const;

  CDV_ControlDropList m_comboOrbitMode;
  CDV_ControlStaticText m_staticDiameter;
  CDV_ControlEditBoxMeasure m_editDiameter;
  CDV_ControlCheckBox m_checkEnableMotor;
};
