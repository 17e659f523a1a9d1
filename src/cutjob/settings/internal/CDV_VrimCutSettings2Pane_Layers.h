// The layers pane of the cut settings window (tab 1): whether the cut uses the material presets
// that objects carry ("cutmpreset"), and then one job per preset group or, for sub-models that
// allow it, all groups in one job ("cutmpreset_j") in one of two orders ("cutmpreset_jo"). It
// lists the groups with their cut marks and gives the selected group another preset or edits
// it. Its choices live in the application settings, from which the window builds the jobs.
#pragma once

#include <cstdint>

#include "cutjob/settings/internal/CDV_VrimControlCutLayers.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_VrimCutSettings2Pane_Layers : public CDV_VrimCutSettings2Pane, public CDV_VrimCutLayersSelectionTarget
{
public:
  explicit CDV_VrimCutSettings2Pane_Layers(CDV_VrimCutSettings2Dialog* host);
  ~CDV_VrimCutSettings2Pane_Layers() override;

  // Binds the controls, then fills the lists.
  bool OnInitDialog() override;
  void DataToControls() override;
  // Always true.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The row selected in the group list (null: none): "mLps" shows its preset.
  virtual void ShowGroupPreset(CDV_VrimCutMaterialPresetGroup* group);
  void OnCutLayerSelected(CDV_VrimCutMaterialPresetGroup* row) override { ShowGroupPreset(row); }
  // Edits the preset of the selected group in the edit-material-preset window.
  virtual void EditGroupPreset();
  // Runs the editor window over the group; answers its end code and whether it changed the
  // cutter's preset list. Tests replace it.
  virtual int64_t RunPresetEditor(CDV_VrimCutMaterialPresetGroup* group, bool& listChanged);

  bool IsSingleJobAllowed() const { return m_bSingleJob; }

  CDV_ControlDropList m_comboCutLayers, m_comboCutLayersOrder;
  CDV_VrimControlCutLayers m_controlCutLayersView;
  CDV_ControlScrollView m_controlCutLayersScrollView;
  CDV_ControlStaticText m_staticPreset;
  CDV_ControlDropList m_comboPreset;
  CDV_ControlButton m_editPreset;
  CDV_ControlCheckBox m_checkUsePresets, m_checkCheckUncheckAll;

private:
  // Fills "mLps" and the two mode lists.
  void FillLists();
  // The group that now holds the preset of that name and tool, selected and shown.
  void SelectGroupHolding(const CDV_String& name, int64_t tool);

  bool m_bSingleJob = false;
};
