// The preset side of the material control group: choosing material and blade presets, how an
// edit turns the tool's preset into the custom preset of its kind, and adding and removing
// presets.
#include <cmath>
#include <string>

#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimCutAddBladePreset4Dialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"

namespace {

// The function-local static is built on first use, so another file's static initializer can
// install a runner without depending on initialization order. The returned reference is writable,
// and that is how SetAddMaterialPresetRunner replaces it. Until then the runner is empty, which
// OnAddPreset tests for.
CDV_VrimAddMaterialPresetRunner& AddPresetRunner()
{
  static CDV_VrimAddMaterialPresetRunner runner;
  return runner;
}

// Millimetres to whole device units along x, rounded.
int64_t MmToDeviceRounded(CDV_VrimCutterSettings& settings, double mm)
{
  // Adding 0.5 before the cast, which drops the fraction, rounds a positive value to the nearest
  // unit: 12.4 becomes 12.9 and then 12, while 12.6 becomes 13.1 and then 13.
  return static_cast<int64_t>(settings.ToDeviceX(1, mm) + 0.5);
}

// What the add-blade-preset window asks of the cut settings.
class SettingsHost : public CDV_VrimCutSettingsHost
{
public:
  explicit SettingsHost(CDV_VrimCutterSettings* settings) : m_pSettings(settings) {}
  CDV_VrimCutterSettings* GetCurrentSettings() override { return m_pSettings; }

private:
  // Borrowed, not owned: the host has no destructor that frees it, so the settings must outlive
  // the host.
  CDV_VrimCutterSettings* m_pSettings;
};

// A blade preset like `model` but for the values of `probe`, among the built-in and user blade
// presets; null when none.
CDV_VrimBladePreset* FindLikeBlade(CDV_VrimBladePresetManager* manager, const CDV_VrimBladePreset& probe)
{
  return manager ? manager->FindMatchingListed(&probe, nullptr) : nullptr;
}

// A blade preset like the tool's with the offset index, found among the listed ones or else the
// custom blade (for a pen the default pen) taking the index; the tool takes it. Null without one.
CDV_VrimBladePreset* TakeBladeWithOffsetIndex(CDV_VrimBladePresetManager* blades, CDV_VrimCutterSettingsToolData& tool,
                                              int64_t index)
{
  if (!blades)
    return nullptr;
  // The probe starts as a copy of the tool's blade so that the search also compares the values the
  // user did not touch. With no blade on the tool, the probe carries only the index.
  CDV_VrimBladePreset probe;
  if (CDV_VrimBladePreset* current = tool.GetBladePreset())
    probe.CopyFrom(*current);
  probe.m_nBladeOffsetIndex = index;
  // A value counts only when its flag is set, as the Has() tests in this file show, so the two are
  // written together.
  probe.m_nFlags |= kVrimBladeOffsetIndex;
  CDV_VrimBladePreset* holder = FindLikeBlade(blades, probe);
  if (!holder) {
    // With no listed match, a shared preset is edited in place. Its former offset index is
    // overwritten, and everything that points to this preset sees the new one.
    holder = tool.m_nKind == kVrimToolDraw ? blades->GetDefaultDrawPreset() : blades->GetCutCustomPreset();
    if (holder) {
      holder->m_nBladeOffsetIndex = index;
      holder->m_nFlags |= kVrimBladeOffsetIndex;
    }
  }
  if (holder)
    tool.SetBladePreset(holder);
  return holder;
}

}  // namespace

// Passing an empty runner is allowed; OnAddPreset then discards the preset it has built and opens
// nothing.
void SetAddMaterialPresetRunner(CDV_VrimAddMaterialPresetRunner runner) { AddPresetRunner() = std::move(runner); }

// ---------------------------------------------------------------- editable preset

CDV_VrimCutMaterialPreset* CDV_VrimCutSettingsMaterialControls4::GetEditablePreset()
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  if (!manager || !tool)
    return nullptr;
  // The kind of the current tool picks the custom preset, so a caller that switches to the other
  // record must update m_pCurrentTool before calling this.
  CDV_VrimCutMaterialPreset* preset =
      tool->m_nKind == kVrimToolDraw ? manager->GetDrawCustomPreset() : manager->GetCutCustomPreset();
  // Each call refills the custom preset from the tool, so this is more than a getter. Callers must
  // write their edited value after the call, or the refill could overwrite it, and must then give
  // the preset to the tool themselves.
  if (preset)
    tool->StoreToMaterialPreset(preset, false);
  return preset;
}

// ---------------------------------------------------------------- choosing presets

void CDV_VrimCutSettingsMaterialControls4::OnMaterialChanged()
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  if (!manager || !m_pCurrentTool)
    return;
  CDV_VrimCutMaterialPreset* preset = manager->GetPreset(static_cast<int>(m_comboPreset.GetCurSel()));
  if (!preset)
    return;
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  // A draw preset needs the pen record of the tool, a cut preset the blade record.
  if (preset->m_nType != tool->m_nKind) {
    // The lookup keeps the tool index and changes only the kind. If there is no such record, the
    // current one stays in use and takes the preset anyway.
    CDV_VrimCutterSettingsToolData* other = GetToolForEdit(tool->m_nToolIndex, preset->m_nType);
    if (other)
      tool = m_pCurrentTool = other;
  }
  // Choosing the preset the tool already has does not mark the settings modified, but the blade
  // step and the redisplay below still run.
  if (tool->GetMaterialPreset() != preset) {
    m_bModified = 1;
    tool->SetMaterialPreset(preset);
  }
  // A preset that holds an offset index also decides the blade, so the tool is moved to a blade
  // with that index. The blade is left alone when the preset has no such value.
  if (preset->Has(kVrimPresetBladeOffsetIndex))
    TakeBladeWithOffsetIndex(GetBladeManager(), *tool, preset->m_nBladeOffsetIndex);
  ShowTool(tool);
}

void CDV_VrimCutSettingsMaterialControls4::OnHolderChanged()
{
  CDV_VrimBladePresetManager* blades = GetBladeManager();
  if (!blades || !m_pCurrentTool)
    return;
  CDV_VrimBladePreset* blade = blades->GetPreset(static_cast<int>(m_comboHolder.GetCurSel()));
  if (!blade)
    return;
  m_bModified = 1;
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  // Every blade type other than draw counts as cut, so the comparison with the tool's kind sees
  // just two values.
  const int32_t kind = blade->m_nType == kVrimToolDraw ? kVrimToolDraw : kVrimToolCut;
  if (kind != tool->m_nKind) {
    // The local and m_pCurrentTool move together because GetEditablePreset below reads the member;
    // changing only the local would fill the custom preset from the wrong record.
    if (CDV_VrimCutterSettingsToolData* other = GetToolForEdit(tool->m_nToolIndex, kind))
      tool = m_pCurrentTool = other;
  }
  if (tool->GetBladePreset() != blade)
    tool->SetBladePreset(blade);
  CDV_VrimCutMaterialPreset* preset = tool->GetMaterialPreset();
  // A material preset conflicts with the blade only over values it actually holds. One without a
  // holder accepts any blade name, and one without an offset accepts any offset. If it holds
  // offset 10 and the blade has 12, the tool goes over to the custom preset.
  const bool otherHolder = preset && preset->Has(kVrimPresetHolder) &&
                           std::string(preset->m_strHolder.GetBuffer()) != blade->GetName();
  const bool otherOffset = preset && preset->Has(kVrimPresetBladeOffset) && blade->Has(kVrimBladeOffset) &&
                           preset->m_nBladeOffset != blade->m_nBladeOffset;
  if (otherHolder || otherOffset) {
    // This comes after the tool has taken the blade, so the custom preset is filled from the tool
    // in its new state. The offset and holder are then set explicitly on top.
    if (CDV_VrimCutMaterialPreset* editable = GetEditablePreset()) {
      if (blade->Has(kVrimBladeOffset))
        editable->SetBladeOffset(blade->m_nBladeOffset, true);
      editable->SetHolder(blade, true);
      tool->SetMaterialPreset(editable);
    }
  }
  ShowTool(tool);
}

void CDV_VrimCutSettingsMaterialControls4::OnBladeOffsetList()
{
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  const int64_t index = m_comboBladeOffset.GetCurSel();
  // A selection of -1 means that nothing is chosen. Stopping on an unchanged index keeps a
  // repeated choice from altering the custom blade or the preset.
  if (!tool || index < 0 || index == tool->m_nBladeOffsetIndex)
    return;
  CDV_VrimBladePreset* holder = TakeBladeWithOffsetIndex(GetBladeManager(), *tool, index);
  CDV_VrimCutMaterialPreset* preset = tool->GetMaterialPreset();
  // The material preset is replaced only if it holds a different offset index. With a held index
  // of 2 and a choice of 3, the custom preset takes 3 and becomes the tool's preset; with no held
  // index the preset stays.
  if (preset && preset->Has(kVrimPresetBladeOffsetIndex) && preset->m_nBladeOffsetIndex != index) {
    m_bModified = 1;
    if (CDV_VrimCutMaterialPreset* editable = GetEditablePreset()) {
      editable->SetBladeOffsetIndex(index, true);
      if (holder)
        editable->SetHolder(holder, true);
      tool->SetMaterialPreset(editable);
    }
  }
  // Written after the blade and preset changes, so the record ends with the chosen index whatever
  // those calls did to it, and ShowTool then displays that.
  tool->m_nBladeOffsetIndex = index;
  ShowTool(tool);
}

void CDV_VrimCutSettingsMaterialControls4::OnOvercutList()
{
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  const int64_t index = m_comboOvercut.GetCurSel();
  if (!tool || index < 0 || index == tool->m_nOvercutIndex)
    return;
  // The tool takes the index before GetEditablePreset can run, so the custom preset is filled from
  // a record that already has the new overcut.
  tool->m_nOvercutIndex = index;
  if (CDV_VrimBladePresetManager* blades = GetBladeManager()) {
    CDV_VrimBladePreset probe;
    if (CDV_VrimBladePreset* current = tool->GetBladePreset())
      probe.CopyFrom(*current);
    probe.m_nOvercutIndex = index;
    probe.m_nFlags |= kVrimBladeOvercutIndex;
    int position = -1;
    // Unlike the offset list, a failed search here leaves the tool's blade as it is and does not
    // write to the custom blade. A match also moves the holder list to the position it was found
    // at.
    if (CDV_VrimBladePreset* found = blades->FindMatchingListed(&probe, &position)) {
      tool->SetBladePreset(found);
      m_comboHolder.SetCurSel(position);
    }
  }
  CDV_VrimCutMaterialPreset* preset = tool->GetMaterialPreset();
  if (preset && preset->Has(kVrimPresetOvercutIndex) && preset->m_nOvercutIndex != index) {
    m_bModified = 1;
    if (CDV_VrimCutMaterialPreset* editable = GetEditablePreset()) {
      editable->SetOvercutIndex(index, true);
      tool->SetMaterialPreset(editable);
    }
    ShowTool(tool);
  }
}

bool CDV_VrimCutSettingsMaterialControls4::OnEditEnd(CDVNS_Control_Impl* field)
{
  // The return value tells whether the field belongs to this handler, not whether anything
  // changed: false for a null or foreign field, true for the two fields here even when the text is
  // not a number.
  if (!field)
    return false;
  const bool offset = field == m_editBladeOffset.GetNativePeer();
  const bool overcut = field == m_editOvercut.GetNativePeer();
  if (!offset && !overcut)
    return false;
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  CDV_VrimCutterSettings* settings = GetSettings();
  double mm = 0.0;
  if (!tool || !settings || !(offset ? m_editBladeOffset : m_editOvercut).GetDouble(mm))
    return true;
  // Read before the setter runs, since the setter works on the same record. The value is read back
  // afterwards because the entry is in millimetres while the tool and presets are compared in
  // device units.
  const double before = offset ? tool->m_dBladeOffset : tool->m_dOvercut;
  if (offset)
    settings->SetToolBladeOffsetMm(tool, mm);
  else
    settings->SetToolOvercutMm(tool, mm);
  const double after = offset ? tool->m_dBladeOffset : tool->m_dOvercut;
  // The same value in whole device units: nothing changes.
  if (static_cast<int64_t>(before) == static_cast<int64_t>(after))
    return true;
  CDV_VrimBladePresetManager* blades = GetBladeManager();
  CDV_VrimBladePreset* found = nullptr;
  if (blades) {
    CDV_VrimBladePreset probe;
    if (CDV_VrimBladePreset* current = tool->GetBladePreset())
      probe.CopyFrom(*current);
    if (offset) {
      probe.m_nBladeOffset = static_cast<int64_t>(after);
      probe.m_nFlags |= kVrimBladeOffset;
    } else {
      probe.m_nOvercut = static_cast<int64_t>(after);
      probe.m_nFlags |= kVrimBladeOvercut;
    }
    // The search covers listed blades only, and a match is given to the tool even if the material
    // preset needs no change. When nothing matches, `found` stays null and the choice of a holder
    // is left to the step below.
    found = FindLikeBlade(blades, probe);
    if (found)
      tool->SetBladePreset(found);
  }
  CDV_VrimCutMaterialPreset* preset = tool->GetMaterialPreset();
  const uint64_t bit = offset ? kVrimPresetBladeOffset : kVrimPresetOvercut;
  // Taken before GetEditablePreset is called: if the tool already uses the custom preset, that
  // call refills this very object and the old value would be gone.
  const int64_t held = preset ? (offset ? preset->m_nBladeOffset : preset->m_nOvercut) : 0;
  if (preset && preset->Has(bit) && held != static_cast<int64_t>(after)) {
    m_bModified = 1;
    CDV_VrimCutMaterialPreset* editable = GetEditablePreset();
    if (!editable)
      return true;
    if (offset)
      editable->SetBladeOffset(static_cast<int64_t>(after), true);
    else
      editable->SetOvercut(static_cast<int64_t>(after), true);
    CDV_VrimBladePreset* holder = found;
    if (!holder && blades) {
      // No listed blade fits, so the custom blade, or the default pen for a draw preset, stands
      // in. It takes both offset and overcut from the tool, not just the edited one, so that the
      // pair matches what the tool now uses.
      holder = editable->m_nType == kVrimToolDraw ? blades->GetDefaultDrawPreset() : blades->GetCutCustomPreset();
      if (holder) {
        holder->m_nBladeOffset = static_cast<int64_t>(tool->m_dBladeOffset);
        holder->m_nOvercut = static_cast<int64_t>(tool->m_dOvercut);
        holder->m_nFlags |= kVrimBladeOffset | kVrimBladeOvercut;
      }
    }
    if (holder)
      editable->SetHolder(holder, true);
    tool->SetMaterialPreset(editable);
    ShowTool(tool);
  }
  return true;
}

// ---------------------------------------------------------------- material presets

void CDV_VrimCutSettingsMaterialControls4::SavePresetFiles(bool material, bool blade)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  // Both kinds of preset are saved to the same folder. Each flag marks its manager as modified
  // before the save, so callers need not do so.
  const CDV_Path& folder = GetCutterPrefsFolder();
  if (material) {
    if (CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager())
      manager->SetModified(true);
    settings->SaveMaterialPresets(folder);
  }
  if (blade) {
    if (CDV_VrimBladePresetManager* manager = GetBladeManager())
      manager->SetModified(true);
    settings->SaveBladePresets(folder);
  }
}

int64_t CDV_VrimCutSettingsMaterialControls4::AddMaterialPreset(const char* name, int64_t speed, int64_t pressure,
                                                               bool force)
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  if (!manager || !name)
    return -1;
  // Names are checked and presets added on the owner, while the current preset is set on the
  // manager in use.
  CDV_VrimCutMaterialPresetManager* owner = manager->GetOwner();
  // `force` skips only the duplicate-name check, so a second preset of the same name can then be
  // added. A refused name returns -1 before anything is allocated.
  if (!force) {
    for (int i = 0; i < owner->GetUserCount(); ++i) {
      CDV_VrimCutMaterialPreset* user = owner->GetUserPreset(i);
      if (user && CDV_String(user->GetName()).IsEqual(CDV_String(name), 0))
        return -1;
    }
  }
  auto* preset = new CDV_VrimCutMaterialPreset(name, speed, pressure, kVrimToolCut);
  preset->m_bBuiltIn = false;
  // The new preset belongs to this method until the owner accepts it, hence the delete when adding
  // fails.
  if (!owner->AddUserPreset(preset, kVrimPresetRepeatOnMirrors | kVrimPresetMarkModified)) {
    delete preset;
    return -1;
  }
  // The lists show the new preset only once rebuilt; only a listed preset can become current.
  owner->RefreshLists();
  manager->SetCurrentPreset(preset);
  FillMaterialList();
  SavePresetFiles(true, false);
  return 1;
}

void CDV_VrimCutSettingsMaterialControls4::OnAddPreset()
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!manager || !settings || !m_pCutter)
    return;
  CDV_VrimCutMaterialPreset* chosen = manager->GetPreset(static_cast<int>(m_comboPreset.GetCurSel()));
  if (!chosen || m_comboPreset.GetCurSel() < 0)
    return;
  // Name and type come from the chosen entry, and speed and pressure start at 0. Everything else
  // is read from the controls, so the new preset records what is on screen and not the values
  // stored in the chosen one.
  auto* preset = new CDV_VrimCutMaterialPreset(chosen->GetName(), 0, 0, chosen->m_nType);
  preset->m_bBuiltIn = false;
  // Each value is stored only if the cutter's capability bits include its control. Slider
  // positions pass through the cutter's conversion first, because presets hold device values.
  if (m_nCapA & kVrimCapA_Speed)
    preset->SetSpeed(m_pCutter->SpeedToDevice(m_Speed.m_slider.GetPos()), true);
  if (m_nCapB & kVrimCapB_UpSpeed)
    preset->SetMoveSpeed(m_pCutter->SpeedToDevice(m_UpSpeed.m_slider.GetPos()), true);
  if (m_nCapA & kVrimCapA_Pressure)
    preset->SetPressure(m_pCutter->PressureToDevice(m_Pressure.m_slider.GetPos()), true);
  if (m_nCapB & kVrimCapB_SecondPressure)
    preset->SetSecondPressure(m_pCutter->PressureToDevice(m_SecondPressure.m_slider.GetPos()), true);
  if (m_nCapA & kVrimCapA_Holder) {
    CDV_VrimBladePresetManager* blades = GetBladeManager();
    const int custom = blades ? blades->GetCutCustomIndex() : -1;
    // The custom blade is not recorded as a holder, which leaves the new preset without one. Its
    // values can change with any later edit, so it does not identify a fixed blade.
    if (blades && m_comboHolder.GetCurSel() != custom)
      if (CDV_VrimBladePreset* holder = blades->GetPreset(static_cast<int>(m_comboHolder.GetCurSel())))
        preset->SetHolder(holder, true);
  }
  double mm = 0.0;
  // The typed field wins over the list. The list is used when there is no field, or when the
  // field's text is not a number and the cutter has both.
  if ((m_nCapA & kVrimCapA_OffsetField) && m_editBladeOffset.GetDouble(mm))
    preset->SetBladeOffset(MmToDeviceRounded(*settings, mm), true);
  else if (m_nCapA & kVrimCapA_OffsetList)
    preset->SetBladeOffsetIndex(m_comboBladeOffset.GetCurSel(), true);
  if ((m_nCapA & kVrimCapA_OvercutField) && m_editOvercut.GetDouble(mm))
    preset->SetOvercut(MmToDeviceRounded(*settings, mm), true);
  else if (m_nCapA & kVrimCapA_OvercutList)
    preset->SetOvercutIndex(m_comboOvercut.GetCurSel(), true);
  if (m_nCapA & kVrimCapA_Quality)
    preset->SetQualityIndex(m_comboQuality.GetCurSel(), true);
  if (m_nCapB & kVrimCapB_BladeDepth)
    preset->SetBladeDepth(m_dropBladeDepth.GetCurSel(), true);
  if (m_nCapA & kVrimCapA_Passes)
    preset->SetPasses(m_comboMultiCut.GetCurSel() + 1, true);
  if (m_nCapB & kVrimCapB_Depths) {
    preset->SetStartDepth(m_dropStartDepth.GetCurSel() + 1, true);
    preset->SetEndDepth(m_dropEndDepth.GetCurSel() + 1, true);
  }
  if (m_nCapB & kVrimCapB_PlungeLift) {
    preset->SetPlungeSpeed(m_dropPlungeSpeed.GetCurSel() + 1, true);
    preset->SetLiftSpeed(m_dropLiftSpeed.GetCurSel() + 1, true);
  }
  if (m_nCapB & kVrimCapB_SpeedList)
    preset->SetSpeed(m_dropSpeedList.GetCurSel() + 1, true);
  if (m_nCapB & kVrimCapB_UpSpeedList)
    preset->SetMoveSpeed(m_dropUpSpeedList.GetCurSel() + 1, true);

  CDV_VrimAddMaterialPresetRunner& runner = AddPresetRunner();
  if (!runner) {
    delete preset;
    return;
  }
  // The window owns the new preset from here.
  if (runner(*this, manager, preset) == kDV_EndOK)
    OnAddPresetClosed(nullptr);
}

void CDV_VrimCutSettingsMaterialControls4::OnAddPresetClosed(CDV_Dialog* window)
{
  // A null window means the caller has already seen the OK result, as OnAddPreset has; a real
  // window is asked for its end code.
  if (window && window->GetEndCode() != kDV_EndOK)
    return;
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  if (!manager)
    return;
  // The order matters: the owner's lists are rebuilt first, then the combo box is filled from
  // them, and only then is the position of the current preset valid. OnMaterialChanged at the end
  // reads the combo selection, so that must be set by then.
  manager->GetOwner()->RefreshLists();
  FillMaterialList();
  int position = -1;
  manager->GetCurrentPreset(&position);
  m_comboPreset.SetCurSel(position);
  // User presets come after the draw custom entry, so the button shows only for those; built-in
  // and custom presets cannot be removed.
  m_buttonRemovePreset.Show(position > manager->GetDrawCustomIndex());
  m_bModified = 1;
  OnMaterialChanged();
}

void CDV_VrimCutSettingsMaterialControls4::OnRemovePreset()
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  if (!manager || !m_pCurrentTool)
    return;
  const int64_t entry = m_comboPreset.GetCurSel();
  // The list holds the built-in presets, then two custom entries, then the user presets. With 10
  // built-ins, entry 12 is user preset 0, while entries 10 and 11 give -2 and -1 and are rejected.
  const int64_t userIndex = entry - (BuiltInCount() + 2);
  if (entry < 0 || userIndex < 0 || userIndex >= manager->GetUserViewCount())
    return;
  CDV_VrimCutMaterialPreset* removed = manager->GetUserPreset(static_cast<int>(userIndex));
  // The tool must not keep a pointer to the preset about to go.
  if (m_pCurrentTool->GetMaterialPreset() == removed)
    m_pCurrentTool->m_pMaterialPreset = nullptr;
  if (!manager->GetOwner()->RemoveUserPreset(static_cast<int>(userIndex),
                                             kVrimPresetRepeatOnMirrors | kVrimPresetMarkModified))
    return;
  SavePresetFiles(true, false);
  FillMaterialList();
  // The custom preset is filled from the tool's current values, so the tool goes on with the
  // settings it had under the removed preset.
  if (CDV_VrimCutMaterialPreset* editable = GetEditablePreset())
    m_pCurrentTool->SetMaterialPreset(editable);
  m_bModified = 1;
  ShowTool(m_pCurrentTool);
  // The tool now uses a custom preset, which cannot be removed.
  m_buttonRemovePreset.Show(false);
}

// ---------------------------------------------------------------- blade presets

void CDV_VrimCutSettingsMaterialControls4::OnAddBladePreset()
{
  CDV_VrimBladePresetManager* blades = GetBladeManager();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!blades || !settings)
    return;
  CDV_VrimBladePreset* chosen = blades->GetPreset(static_cast<int>(m_comboHolder.GetCurSel()));
  if (!chosen || m_comboHolder.GetCurSel() < 0)
    return;
  auto* preset = new CDV_VrimBladePreset();
  preset->m_strName.Assign(chosen->GetName());
  // A new blade preset is a cut blade whatever the type of the chosen entry; only the name is
  // taken from that entry.
  preset->m_nType = kVrimToolCut;
  preset->m_bBuiltIn = false;
  double mm = 0.0;
  if ((m_nCapA & kVrimCapA_OffsetField) && m_editBladeOffset.GetDouble(mm)) {
    preset->m_nBladeOffset = MmToDeviceRounded(*settings, mm);
    preset->m_nFlags |= kVrimBladeOffset;
  } else if (m_nCapA & kVrimCapA_OffsetList) {
    preset->m_nBladeOffsetIndex = m_comboBladeOffset.GetCurSel();
    preset->m_nFlags |= kVrimBladeOffsetIndex;
  }
  if ((m_nCapA & kVrimCapA_OvercutField) && m_editOvercut.GetDouble(mm)) {
    preset->m_nOvercut = MmToDeviceRounded(*settings, mm);
    preset->m_nFlags |= kVrimBladeOvercut;
  }
  // Declared before the window so that it is destroyed after it; the window is given its address.
  SettingsHost host(settings);
  CDV_VrimCutAddBladePreset4Dialog window(m_pDialog ? m_pDialog->GetParentHandle() : nullptr, &host, blades, preset);
  window.Run();
  OnAddBladePresetClosed(&window);
}

void CDV_VrimCutSettingsMaterialControls4::OnAddBladePresetClosed(CDV_Dialog* window)
{
  // Here a null window counts as cancelled, unlike in OnAddPresetClosed.
  if (!window || window->GetEndCode() != kDV_EndOK)
    return;
  CDV_VrimBladePresetManager* blades = GetBladeManager();
  if (!blades || !m_pCutter)
    return;
  m_pCutter->FillHolderList(&m_comboHolder);
  int position = -1;
  blades->GetCurrentPreset(&position);
  // OnHolderChanged takes the blade from this selection, so the list must be refilled and the new
  // position set before it is called.
  m_comboHolder.SetCurSel(position);
  m_bModified = 1;
  SavePresetFiles(false, true);
  OnHolderChanged();
}

void CDV_VrimCutSettingsMaterialControls4::OnRemoveBladePreset()
{
  CDV_VrimBladePresetManager* blades = GetBladeManager();
  if (!blades || !m_pCutter || !m_pCurrentTool)
    return;
  const int builtIn = blades->GetBuiltInCount();
  // One custom entry stands between the built-in and user blades. With 8 built-ins, entry 8 gives
  // -1 and is rejected, and entry 9 is user blade 0.
  const int64_t userIndex = m_comboHolder.GetCurSel() - builtIn - 1;
  if (userIndex < 0 || userIndex >= blades->GetUserCount())
    return;
  // Cleared before the removal, while the pointer can still be compared, so that the tool does not
  // go on pointing to the removed blade.
  if (m_pCurrentTool->GetBladePreset() == blades->GetUserPreset(static_cast<int>(userIndex)))
    m_pCurrentTool->m_pBladePreset = nullptr;
  if (!blades->RemoveUserPreset(static_cast<int>(userIndex)))
    return;
  SavePresetFiles(false, true);
  m_pCutter->FillHolderList(&m_comboHolder);
  // The position equal to the built-in count is the custom entry. Selecting it lets
  // OnHolderChanged below give the tool a blade again in place of the cleared pointer.
  m_comboHolder.SetCurSel(builtIn);
  m_buttonRemoveHolder.Show(false);
  m_bModified = 1;
  OnHolderChanged();
}
