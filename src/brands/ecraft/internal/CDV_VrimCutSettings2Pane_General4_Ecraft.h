// The general pane of the Craftwell eCraft cut window: the firmware generation, the cut/draw mode
// and the paper mode of the machine, kept in the eCraft settings record. The firmware choice is
// stored as soon as it is made; the other two when the window's values are read back.
#pragma once

#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "ui/CDV_ControlDropList.h"

class CDV_VrimCutterSettings_Craftwell;

inline constexpr int64_t kVrimTagEcraftFirmware = DV_FourCC("mVer");
inline constexpr int64_t kVrimTagEcraftCutDraw = DV_FourCC("mCdm");
inline constexpr int64_t kVrimTagEcraftPaper = DV_FourCC("mPap");

class CDV_VrimCutSettings2Pane_General4_Ecraft : public CDV_VrimCutSettings2Pane_General4
{
public:
  explicit CDV_VrimCutSettings2Pane_General4_Ecraft(CDV_VrimCutSettings2Dialog* host);

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The eCraft record of the current sub-model (null for another record kind).
  CDV_VrimCutterSettings_Craftwell* GetEcraftSettings() const;

  CDV_ControlDropList m_comboFirmware;
  CDV_ControlDropList m_comboCutDraw;
  CDV_ControlDropList m_comboPaperMode;
};
