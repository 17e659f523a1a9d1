/*
 * Edits the material preset of a selection of objects or of a preset group, whichever the target
 * names; the selection wins if both are set. DataToControls finds the target's tool and preset and
 * gives the shared controls a private copy of the tool record to work on. ControlsToData then
 * writes the chosen preset to the selected objects, or down through the group's whole tree. A
 * small registry beside the window maps a cutter family to its own layout.
 */
#include "cutjob/settings/internal/CDV_VrimEditMaterialPresetDialog.h"

#include <map>

#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A selection whose objects differ in their tool kind.
constexpr int kMixedToolKind = 10;

// The families' own layouts of the editor, by family code.
std::map<int32_t, const char*>& FamilyPresetLayouts()
{
  // Built on first use, so a family can register its layout during static initialisation, whatever
  // the order of the source files.
  static std::map<int32_t, const char*> layouts;
  return layouts;
}

}  // namespace

bool DeclareEditMaterialPresetWindows()
{
  return DeclareNativeControllerClass(kVrimEditMaterialPresetClass, CDV_ControllerKind::Window);
}

void RegisterFamilyMaterialPresetLayout(int32_t family, const char* layout)
{
  // Only the pointer is stored, so the text must outlive the registry, as a string literal does.
  // Registering a family again replaces its layout, and null brings back the default one.
  if (layout != nullptr)
    FamilyPresetLayouts()[family] = layout;
  else
    FamilyPresetLayouts().erase(family);
}

const char* FindMaterialPresetLayout(int32_t family)
{
  const auto found = FamilyPresetLayouts().find(family);
  return found != FamilyPresetLayouts().end() ? found->second : kVrimEditMaterialPresetClass;
}

CDV_VrimEditMaterialPresetDialog::CDV_VrimEditMaterialPresetDialog(CDV_Dialog* owner, CDV_VrimDocument* document,
                                                                   CDV_VrimCutter* cutter,
                                                                   const CDV_VrimEditMaterialPresetTarget& target)
    : CDV_VrimCutSettingsMaterialControls4(this, document, cutter), m_pOwnerDialog(owner), m_Target(target)
{
  m_pEditTarget = m_Target.m_pSelection;
  m_pEditTargetGroup = m_Target.m_pGroup;
  if (cutter != nullptr)
  {
    int64_t minimum = 1, maximum = 1;
    cutter->GetSpeedRange(minimum, maximum);
    SetSpeedRange(minimum, maximum);
    cutter->GetPressureRange(minimum, maximum);
    SetPressureRange(minimum, maximum);
    if (CDV_VrimCutMaterialPresetManager* manager = cutter->GetMaterialPresetManager())
      manager->SetListKind(0);
  }
}

CDV_VrimEditMaterialPresetDialog::~CDV_VrimEditMaterialPresetDialog() = default;

bool CDV_VrimEditMaterialPresetDialog::OnInitDialog()
{
  SetToolListAllowed(false);
  SetHolderKindListAllowed(false);
  SetToolListDisabled(true);
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimEditMaterialPresetDialog::AttachControls()
{
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  // The optional rows by the cutter's capability word.
  const uint64_t capA = GetCapabilitiesA();
  if (capA & kVrimCapA_Holder)
  {
    AttachHolderControls();
    m_comboHolderAuto.Enable(false);
    m_checkPromptForPenColorChange.Show(false);
  }
  AttachOptionalRows(capA);
  return true;
}

bool CDV_VrimEditMaterialPresetDialog::InitControls()
{
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  const uint64_t capA = GetCapabilitiesA();
  if (capA & kVrimCapA_Speed)
  {
    m_Speed.m_staticCaption.Show(true);
    m_Speed.m_slider.Show(true);
    m_Speed.m_staticValue.Show(true);
  }
  if (capA & kVrimCapA_Pressure)
  {
    m_Pressure.m_staticCaption.Show(true);
    m_Pressure.m_slider.Show(true);
    m_Pressure.m_staticValue.Show(true);
  }
  return true;
}

// Turns the target's preset into one the manager holds. A listed preset of the same name counts
// only if its kind fits: with draw true, a match whose m_nType is 0 is passed over, and the first
// draw preset is taken, or the draw custom preset if there is none. A cut tool without a fitting
// match goes straight to the cut custom preset. Returns null without a manager.
CDV_VrimCutMaterialPreset* CDV_VrimEditMaterialPresetDialog::ListedOrCustom(const CDV_VrimCutMaterialPreset& probe,
                                                                            bool draw)
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  if (manager == nullptr)
    return nullptr;
  int position = -1;
  CDV_VrimCutMaterialPreset* listed = manager->FindMatchingListed(&probe, kVrimFindSameName, &position);
  if (listed != nullptr && (listed->m_nType == 1) == draw)
    return listed;
  if (draw)
  {
    if (CDV_VrimCutMaterialPreset* first = manager->GetFirstDrawPreset(&position))
      return first;
    return manager->GetDrawCustomPreset(&position);
  }
  return manager->GetCutCustomPreset(&position);
}

void CDV_VrimEditMaterialPresetDialog::DataToControls()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings == nullptr)
    return;
  bool draw = false;
  int64_t toolIndex = 0;
  CDV_VrimCutMaterialPreset probe;
  if (m_Target.m_pSelection != nullptr)
  {
    int kind = 0;
    // A nonzero return means the objects share no tool kind. The value 10 differs from 1, the draw
    // kind, so a mixed selection is shown with a cut tool.
    if (m_Target.m_pSelection->GetCommonCutDrawType(kind) != 0)
      kind = kMixedToolKind;
    m_Target.m_pSelection->GetCommonTool(toolIndex);
    m_Target.m_pSelection->GetCommonMaterialPreset(probe);
    draw = kind == 1;
  }
  else if (m_Target.m_pGroup != nullptr)
  {
    probe = m_Target.m_pGroup->m_Preset;
    draw = probe.m_nType == 1;
    toolIndex = m_Target.m_pGroup->m_nTool;
  }
  // The index stays 0 unless the target supplies another. If the settings have no such tool, no
  // private record is made, but the shared controls are still filled.
  CDV_VrimCutterSettingsToolData* source = draw ? settings->GetDrawTool(toolIndex) : settings->GetCutTool(toolIndex);
  if (source != nullptr)
  {
    // The controls work on a copy, so choosing a preset here does not change the tool record in
    // the cutter's settings. The copy keeps the preset it came with when ListedOrCustom finds
    // none.
    auto* tool = new CDV_VrimCutterSettingsToolData(settings, toolIndex, source->GetKind());
    tool->CopyFrom(*source);
    if (CDV_VrimCutMaterialPreset* preset = ListedOrCustom(probe, draw))
      tool->SetMaterialPreset(preset);
    SetPrivateTool(0, tool);
  }
  // Comes last, so that the private record is in place when the controls are filled.
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
}

bool CDV_VrimEditMaterialPresetDialog::ControlsToData()
{
  // A refused value ends the method before the selection or group is touched.
  if (!CDV_VrimCutSettingsMaterialControls4::ControlsToData())
    return false;
  CDV_VrimCutterSettingsToolData* tool = GetToolRecord(0);
  CDV_VrimCutMaterialPreset* preset = tool ? tool->GetMaterialPreset() : nullptr;
  // With no tool record or preset there is nothing to apply; that counts as success and leaves the
  // target unchanged.
  if (preset == nullptr)
    return true;
  if (m_Target.m_pSelection != nullptr)
  {
    for (int64_t i = 0; i < m_Target.m_pSelection->GetCount(); ++i)
      if (CDV_VrimObject* object = m_Target.m_pSelection->GetObject(i))
        object->SetCutMaterialPreset(preset);
  }
  else if (m_Target.m_pGroup != nullptr)
  {
    CDV_VrimCutMaterialPresetGroup* group = m_Target.m_pGroup;
    group->m_Preset.CopyFrom(*preset);
    // The members and their objects take the preset too.
    std::vector<CDV_VrimCutMaterialPresetGroup*> pending(group->m_vecChildren.begin(), group->m_vecChildren.end());
    // Walks all descendants with a stack instead of recursion, last child first. For children B
    // and C, where C has a child D, the order is C, D, B. The tree must have no cycles, or the
    // loop would not end.
    while (!pending.empty())
    {
      CDV_VrimCutMaterialPresetGroup* node = pending.back();
      pending.pop_back();
      node->m_Preset.CopyFrom(*preset);
      if (node->m_pObject != nullptr)
        node->m_pObject->SetCutMaterialPreset(preset);
      pending.insert(pending.end(), node->m_vecChildren.begin(), node->m_vecChildren.end());
    }
  }
  return true;
}

int64_t CDV_VrimEditMaterialPresetDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  return EndWithOkOrCancel(*this, id) ? 1 : 0;
}

int64_t CDV_VrimEditMaterialPresetDialog::OnStepper(int64_t id, int64_t step)
{
  return OnStepperAction(id, step) ? 1 : 0;
}

int64_t CDV_VrimEditMaterialPresetDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  return OnEditEnd(edited) ? 1 : 0;
}

void CDV_VrimEditMaterialPresetDialog::OnAddPresetClosed(CDV_Dialog* window)
{
  CDV_VrimCutSettingsMaterialControls4::OnAddPresetClosed(window);
  // A null window counts as an added preset; one that ended with another code than OK leaves the
  // flag as it was.
  if (window == nullptr || window->GetEndCode() == kDV_EndOK)
    m_bListChanged = true;
}

void CDV_VrimEditMaterialPresetDialog::OnRemovePreset()
{
  CDV_VrimCutSettingsMaterialControls4::OnRemovePreset();
  m_bListChanged = true;
}
