// The edit-material-preset window: the full material control group over the material settings
// of the selected objects or of one cut-by-material-preset group of the cut settings' layers
// pane. OK assigns the preset the group's tool record then holds to every selected object, or
// to the group (which passes it on to its members). Neither the tool list nor the holder-kind
// list is offered.
#pragma once

#include <cstdint>
#include <memory>

#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "document/CDV_VrimPresetGroup.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimCutterSettingsToolData;
class CDV_VrimSelection;

// What the window edits: the selected objects or one preset group (one of the two is set).
struct CDV_VrimEditMaterialPresetTarget
{
  CDV_VrimSelection* m_pSelection = nullptr;            // not owned
  CDV_VrimCutMaterialPresetGroup* m_pGroup = nullptr;  // not owned
};

class CDV_VrimEditMaterialPresetDialog : public CDV_Dialog, public CDV_VrimCutSettingsMaterialControls4
{
public:
  // Reads the cutter's speed and pressure ranges into the group and sets the list kind of the
  // cutter's current material preset manager to 0 (all presets).
  CDV_VrimEditMaterialPresetDialog(CDV_Dialog* owner, CDV_VrimDocument* document, CDV_VrimCutter* cutter,
                                   const CDV_VrimEditMaterialPresetTarget& target);
  ~CDV_VrimEditMaterialPresetDialog() override;

  // ---- operations of both bases: one implementation serves both
  bool AttachControls() override;
  bool InitControls() override;
  // The group's private tool record from the target, then the group's values.
  void DataToControls() override;
  // The group's values; the preset its tool record holds goes to the target.
  bool ControlsToData() override;
  int64_t SetUnits(int64_t unit) override { return CDV_VrimCutSettingsMaterialControls4::SetUnits(unit); }

  // ---- the toolkit's events
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // Whether the window added or removed a preset of the cutter's list.
  bool HasChangedPresetList() const { return m_bListChanged; }
  const CDV_VrimEditMaterialPresetTarget& GetTarget() const { return m_Target; }
  CDV_Dialog* GetOwnerDialog() const { return m_pOwnerDialog; }

  void OnAddPresetClosed(CDV_Dialog* window) override;
  void OnRemovePreset() override;

private:
  // The listed preset matching the probe (by the manager), or the custom preset of its kind.
  CDV_VrimCutMaterialPreset* ListedOrCustom(const CDV_VrimCutMaterialPreset& probe, bool draw);

  CDV_Dialog* m_pOwnerDialog;  // not owned
  CDV_VrimEditMaterialPresetTarget m_Target;
  bool m_bListChanged = false;
};

// Declares the edit window's controller classes with the window layer.
bool DeclareEditMaterialPresetWindows();
