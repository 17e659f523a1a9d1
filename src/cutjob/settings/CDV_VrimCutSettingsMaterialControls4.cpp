// The material control group: binding, showing a tool, storing it, and the value handlers.
// The preset operations are in CDV_VrimCutSettingsMaterialPresets.cpp.
#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"

namespace {

// String ids of the group's lists.
constexpr int kStringBlade = 1060;
constexpr int kStringPen = 1181;
constexpr int kStringPenOption0 = 1294;
constexpr int kStringPenOption1 = 1295;
constexpr int kStringBladeOption0 = 1291;
constexpr int kStringBladeOption1 = 1292;
constexpr int kStringBladeOption2 = 1293;
constexpr int kStringOnePassDepth = 1342;
constexpr int kStringPassesDepth = 1343;
// The highest pass count AttachPassesList offers, and so the number of its entries: five texts,
// five more, then the numbers 11 to 20.
constexpr int kPassesEntries = 20;

// A list entry as a stored "index + 1" value; an empty selection stores 1.
int64_t EntryPlusOne(CDV_ControlDropList& list)
{
  // GetCurSel answers a negative number when nothing is selected. Entry 0 is stored as 1 and entry
  // 4 as 5; ShowTool takes the 1 off again when it selects the entry, so both sides must keep the
  // same offset.
  const int64_t entry = list.GetCurSel();
  return entry < 0 ? 1 : entry + 1;
}

// Shows or hides a caption together with its control, so that no label is left standing beside an
// absent field.
void ShowPair(CDV_Control& caption, CDV_Control& control, bool show)
{
  caption.Show(show);
  control.Show(show);
}

}  // namespace

// ---------------------------------------------------------------- slider group

bool CDV_VrimSliderGroup::Attach(CDV_Dialog* dialog, int64_t captionTag, int64_t sliderTag, int64_t valueTag,
                                 int64_t arrowsTag)
{
  // The slider alone decides the answer. A dialog without the caption, the value text or the
  // arrows still counts as having the group, since the results of those three calls are dropped.
  dialog->AttachControl(captionTag, &m_staticCaption);
  const bool slider = dialog->AttachControl(sliderTag, &m_slider);
  dialog->AttachControl(valueTag, &m_staticValue);
  dialog->AttachControl(arrowsTag, &m_arrows);
  return slider;
}

// Shows or hides the four parts of the group. A read-only owner sees the slider greyed out, and
// the arrows are left exactly as the dialog has them: neither branch touches them while readOnly
// is set.
void CDV_VrimSliderGroup::ShowGroup(bool show, bool readOnly)
{
  m_staticCaption.Show(show);
  m_slider.Show(show);
  m_staticValue.Show(show);
  if (show) {
    if (!readOnly)
      m_arrows.Show(true);
    m_slider.Enable(!readOnly);
  } else if (!readOnly) {
    m_arrows.Show(false);
  }
}

// Greys out the two parts the user can operate. The caption and the value text are left alone, so
// the current value stays readable while the group is disabled.
void CDV_VrimSliderGroup::EnableGroup(bool enable)
{
  m_slider.Enable(enable);
  m_arrows.Enable(enable);
}

// ---------------------------------------------------------------- construction

CDV_VrimCutSettingsMaterialControls4::CDV_VrimCutSettingsMaterialControls4(CDV_Dialog* dialog,
                                                                           CDV_VrimDocument* document,
                                                                           CDV_VrimCutter* cutter)
    : m_pDialog(dialog), m_pDocument(document), m_pCutter(cutter)
{
  // The cutter's capability words are merged into the members with OR, so bits the members already
  // hold survive. The rest of the group tests the members, and some attach methods add bits to
  // them later. Without a cutter the members keep their own values.
  if (m_pCutter) {
    m_nCapA |= m_pCutter->GetCapabilities();
    m_nCapB |= m_pCutter->GetCapabilities2();
  }
}

// The group owns the pending preset and both private tools. The other records it points to, such
// as the current tool or the job, are not deleted here.
CDV_VrimCutSettingsMaterialControls4::~CDV_VrimCutSettingsMaterialControls4()
{
  delete m_pPendingPreset;
  delete m_pPrivateTool0;
  delete m_pPrivateTool1;
}

// The record is looked up on each call instead of being stored, so after a change of the cutter's
// current settings the next call works on the new record. Null without a cutter; the methods that
// use it check for that.
CDV_VrimCutterSettings* CDV_VrimCutSettingsMaterialControls4::GetSettings() const
{
  return m_pCutter ? m_pCutter->GetCurrentSettings() : nullptr;
}

CDV_VrimCutMaterialPresetManager* CDV_VrimCutSettingsMaterialControls4::GetMaterialManager() const
{
  CDV_VrimCutterSettings* settings = GetSettings();
  return settings ? settings->GetMaterialPresetManager() : nullptr;
}

CDV_VrimBladePresetManager* CDV_VrimCutSettingsMaterialControls4::GetBladeManager() const
{
  CDV_VrimCutterSettings* settings = GetSettings();
  return settings ? settings->GetBladePresetManager() : nullptr;
}

// Zero when there is no cutter, no settings record or no preset manager.
int64_t CDV_VrimCutSettingsMaterialControls4::BuiltInCount() const
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  return manager ? manager->GetBuiltInViewCount() : 0;
}

// Takes ownership of the tool and deletes the one it replaces. Index 1 names the second slot, and
// any other index the first. Null empties the slot, after which GetToolRecord falls back to the
// settings record for that index.
void CDV_VrimCutSettingsMaterialControls4::SetPrivateTool(int64_t index, CDV_VrimCutterSettingsToolData* tool)
{
  CDV_VrimCutterSettingsToolData*& slot = index == 1 ? m_pPrivateTool1 : m_pPrivateTool0;
  // Handing in the tool that is already in the slot must not delete it, or the slot would keep a
  // dead pointer.
  if (slot != tool)
    delete slot;
  slot = tool;
}

// ---------------------------------------------------------------- attach and init

bool CDV_VrimCutSettingsMaterialControls4::AttachControls()
{
  CDV_Dialog* d = m_pDialog;
  d->AttachControl(kVrimTagToolCaption, &m_staticTool);
  d->AttachControl(kVrimTagTool, &m_comboTool);
  d->AttachControl(kVrimTagHolderKindCaption, &m_staticHolderKind);
  d->AttachControl(kVrimTagHolderKind, &m_dropHolderKind);
  d->AttachControl(kVrimTagMaterial, &m_comboPreset);
  m_Speed.Attach(d, kVrimTagSpeedCaption, kVrimTagSpeedSlider, kVrimTagSpeedValue, kVrimTagSpeedArrows);
  m_UpSpeed.Attach(d, kVrimTagUpSpeedCaption, kVrimTagUpSpeedSlider, kVrimTagUpSpeedValue, kVrimTagUpSpeedArrows);
  m_Pressure.Attach(d, kVrimTagPressureCaption, kVrimTagPressureSlider, kVrimTagPressureValue,
                    kVrimTagPressureArrows);
  m_SecondPressure.Attach(d, kVrimTagPressure2Caption, kVrimTagPressure2Slider, kVrimTagPressure2Value,
                          kVrimTagPressure2Arrows);
  d->AttachControl(kVrimTagAddPreset, &m_buttonAddPreset);
  d->AttachControl(kVrimTagRemovePreset, &m_buttonRemovePreset);
  // The depth, plunge, lift and speed lists are attached just for cutters that have them.
  // InitControls asks IsAttached before filling, so a list skipped here stays out of the way
  // there.
  if (m_nCapB & kVrimCapB_Depths) {
    d->AttachControl(kVrimTagStartDepthCaption, &m_staticStartDepth);
    d->AttachControl(kVrimTagEndDepthCaption, &m_staticEndDepth);
    d->AttachControl(kVrimTagStartDepth, &m_dropStartDepth);
    d->AttachControl(kVrimTagEndDepth, &m_dropEndDepth);
  }
  if (m_nCapB & kVrimCapB_PlungeLift) {
    d->AttachControl(kVrimTagPlungeSpeed, &m_dropPlungeSpeed);
    d->AttachControl(kVrimTagLiftSpeed, &m_dropLiftSpeed);
  }
  if (m_nCapB & kVrimCapB_SpeedList)
    d->AttachControl(kVrimTagSpeedList, &m_dropSpeedList);
  if (m_nCapB & kVrimCapB_UpSpeedList)
    d->AttachControl(kVrimTagUpSpeedList, &m_dropUpSpeedList);
  m_buttonAddPreset.SetImageName("addpreset.icns");
  m_buttonRemovePreset.SetImageName("removepreset.icns");
  // DataToControls, ControlsToData and OnToolChanged do nothing until this is set, so calls that
  // arrive before the controls are bound cannot read or fill unattached ones.
  m_bAttached = 1;
  return true;
}

// Gives the sliders their ranges, shows the groups the cutter has and fills the lists. Call it
// after AttachControls and before a tool is shown: ShowTool sets positions and selections, which
// need the ranges and entries to be in place.
bool CDV_VrimCutSettingsMaterialControls4::InitControls()
{
  // The visibility of the slider groups follows the cutter's own words when there is one. Bits the
  // attach methods added to the members don't count in that case.
  const uint64_t capA = m_pCutter ? m_pCutter->GetCapabilities() : m_nCapA;
  const uint64_t capB = m_pCutter ? m_pCutter->GetCapabilities2() : m_nCapB;
  m_Speed.m_slider.SetRange(m_nSpeedMin, m_nSpeedMax, true);
  // The up speed runs over the same range as the speed, and the second pressure below over the
  // same range as the first.
  if (capB & kVrimCapB_UpSpeed)
    m_UpSpeed.m_slider.SetRange(m_nSpeedMin, m_nSpeedMax, true);
  m_Pressure.m_slider.SetRange(m_nPressureMin, m_nPressureMax, true);
  if (capB & kVrimCapB_SecondPressure)
    m_SecondPressure.m_slider.SetRange(m_nPressureMin, m_nPressureMax, true);

  const bool readOnly = m_bReadOnly != 0;
  m_Speed.ShowGroup((capA & kVrimCapA_Speed) != 0, readOnly);
  m_UpSpeed.ShowGroup((capB & kVrimCapB_UpSpeed) != 0, readOnly);
  m_Pressure.ShowGroup((capA & kVrimCapA_Pressure) != 0, readOnly);
  m_SecondPressure.ShowGroup((capB & kVrimCapB_SecondPressure) != 0, readOnly);

  // Without a settings record these lists stay as they are, while the tool and holder kind lists
  // below are still handled.
  if (CDV_VrimCutterSettings* settings = GetSettings()) {
    if (m_dropStartDepth.IsAttached())
      settings->FillFirstDepthList(&m_dropStartDepth);
    if (m_dropEndDepth.IsAttached())
      settings->FillSecondDepthList(&m_dropEndDepth);
    if (m_dropPlungeSpeed.IsAttached())
      settings->FillPlungeSpeedList(&m_dropPlungeSpeed);
    if (m_dropLiftSpeed.IsAttached())
      settings->FillLiftSpeedList(&m_dropLiftSpeed);
    if (m_dropSpeedList.IsAttached())
      settings->FillDownSpeedList(&m_dropSpeedList);
    if (m_dropUpSpeedList.IsAttached())
      settings->FillUpSpeedList(&m_dropUpSpeedList);
  }
  FillToolList();
  FillHolderKindList();
  return true;
}

// Counts the tools of the current settings record, keeps the two-tools capability bit in step with
// that count and shows the list when there is a choice to make. With one tool, or without a
// record, caption and list are hidden.
void CDV_VrimCutSettingsMaterialControls4::FillToolList()
{
  if (!m_bToolListAllowed) {
    m_staticTool.Show(false);
    m_comboTool.Show(false);
    return;
  }
  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t tools = settings ? settings->m_ToolData.GetToolCount() : 0;
  // The bit is cleared as well as set, because the method may run again for a record with fewer
  // tools. A count of 2 sets it, a count of 1 or 0 removes it.
  if (tools >= 2)
    m_nCapA |= kVrimCapA_TwoTools;
  else
    m_nCapA &= ~kVrimCapA_TwoTools;
  if (settings) {
    settings->FillToolHeadDropList(&m_comboTool);
    // A record that names no tools of its own gets the tool numbers.
    if (m_comboTool.GetCount() == 0)
      for (int64_t i = 0; i < tools; ++i)
        m_comboTool.AddString(Int64ToText(i + 1).c_str());
  }
  m_staticTool.Show(tools >= 2);
  m_comboTool.Show(tools >= 2);
  m_comboTool.Enable(!m_bToolListDisabled);
}

// Fills the list that switches a tool between blade and pen. It is filled and given a selection
// even when it is hidden, because GetJobTool reads that selection to choose between the cut and
// the draw record.
void CDV_VrimCutSettingsMaterialControls4::FillHolderKindList()
{
  if (!m_bHolderKindListAllowed) {
    m_staticHolderKind.Show(false);
    m_dropHolderKind.Show(false);
  }
  m_dropHolderKind.ResetContent();
  // The kind constants serve as entry positions: OnHolderKindChanged takes the selected entry as a
  // kind without converting it. The order of these two entries must therefore match the constants.
  m_dropHolderKind.AddStringId(kStringBlade);
  m_dropHolderKind.AddStringId(kStringPen);
  m_dropHolderKind.SetCurSel(kVrimToolCut);
}

// Binds the holder list, its option list, the pen check box and the two blade preset buttons. An
// owner calls it when its dialog has these controls.
void CDV_VrimCutSettingsMaterialControls4::AttachHolderControls()
{
  // This bit switches on the holder part of ShowTool, ControlsToData and OnHolderOptionChanged.
  // Without it the controls would be bound but neither shown a value nor stored.
  m_nCapA |= kVrimCapA_Holder;
  m_pDialog->AttachControl(kVrimTagHolder, &m_comboHolder);
  m_pDialog->AttachControl(kVrimTagHolderOption, &m_comboHolderAuto);
  m_pDialog->AttachControl(kVrimTagPenOption, &m_checkPromptForPenColorChange);
  m_pDialog->AttachControl(kVrimTagAddBladePreset, &m_buttonAddHolder);
  m_pDialog->AttachControl(kVrimTagRemoveBladePreset, &m_buttonRemoveHolder);
  m_buttonAddHolder.SetImageName("addpreset.icns");
  m_buttonRemoveHolder.SetImageName("removepreset.icns");
  // Both buttons start hidden. ShowHolderOptions brings back the add button when the settings
  // record lists user blade presets, and ShowTool shows the remove button for a blade preset that
  // is not built in.
  m_buttonAddHolder.Show(false);
  m_buttonRemoveHolder.Show(false);
  if (m_pCutter)
    m_pCutter->FillHolderList(&m_comboHolder);
}

// The typed form of the blade offset. ShowLengthRow writes the value in millimetres and
// ControlsToData reads it back in millimetres, so the field itself does no unit conversion.
void CDV_VrimCutSettingsMaterialControls4::AttachBladeOffsetField()
{
  m_pDialog->AttachControl(kVrimTagOffsetCaption, &m_staticBladeOffset);
  m_pDialog->AttachControl(kVrimTagOffsetField, &m_editBladeOffset);
  m_editBladeOffset.SetDisplayOption(6);
  m_editBladeOffset.AttachSpinArrows(0.0, 5.0, 0.05);
  // The field is bound in any case but hidden when m_nCapA lacks the bit, so a control the dialog
  // happens to contain does not appear for a cutter that cannot use it.
  ShowPair(m_staticBladeOffset, m_editBladeOffset, (m_nCapA & kVrimCapA_OffsetField) != 0);
}

// The overcut counterpart of AttachBladeOffsetField, with the same display option and arrow
// values.
void CDV_VrimCutSettingsMaterialControls4::AttachOvercutField()
{
  m_pDialog->AttachControl(kVrimTagOvercutCaption, &m_staticOvercut);
  m_pDialog->AttachControl(kVrimTagOvercutField, &m_editOvercut);
  m_editOvercut.SetDisplayOption(6);
  m_editOvercut.AttachSpinArrows(0.0, 5.0, 0.05);
  ShowPair(m_staticOvercut, m_editOvercut, (m_nCapA & kVrimCapA_OvercutField) != 0);
}

// The list form of the blade offset. It uses the same caption tag and member as the typed form.
void CDV_VrimCutSettingsMaterialControls4::AttachBladeOffsetList()
{
  m_pDialog->AttachControl(kVrimTagOffsetCaption, &m_staticBladeOffset);
  m_pDialog->AttachControl(kVrimTagOffsetList, &m_comboBladeOffset);
  // Without the bit nothing is hidden here. The caption may belong to the typed field at that
  // moment, and hiding it would leave that field without a label.
  if (m_nCapA & kVrimCapA_OffsetList) {
    ShowPair(m_staticBladeOffset, m_comboBladeOffset, true);
    if (CDV_VrimCutterSettings* settings = GetSettings())
      settings->FillBladeOffsetList(&m_comboBladeOffset);
  }
}

// Works as AttachBladeOffsetList does, for the overcut: the shared caption is left alone when the
// cutter has no overcut list.
void CDV_VrimCutSettingsMaterialControls4::AttachOvercutList()
{
  m_pDialog->AttachControl(kVrimTagOvercutCaption, &m_staticOvercut);
  m_pDialog->AttachControl(kVrimTagOvercutList, &m_comboOvercut);
  if (m_nCapA & kVrimCapA_OvercutList) {
    ShowPair(m_staticOvercut, m_comboOvercut, true);
    if (CDV_VrimCutterSettings* settings = GetSettings())
      settings->FillOvercutList(&m_comboOvercut);
  }
}

// Shows the row without asking for a capability, so the caller has to check first, as
// AttachOptionalRows does. In a read-only group the list can be seen but not changed.
void CDV_VrimCutSettingsMaterialControls4::AttachQualityList()
{
  m_pDialog->AttachControl(kVrimTagQualityCaption, &m_staticQuality);
  m_pDialog->AttachControl(kVrimTagQuality, &m_comboQuality);
  ShowPair(m_staticQuality, m_comboQuality, true);
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->FillQualityList(&m_comboQuality);
  m_comboQuality.Enable(!m_bReadOnly);
}

// Shows the blade depth row unconditionally; the caller decides whether the cutter has one.
// ShowTool and ControlsToData use the row when the blade depth bit of m_nCapB is set.
void CDV_VrimCutSettingsMaterialControls4::AttachBladeDepthList()
{
  m_pDialog->AttachControl(kVrimTagBladeDepthCaption, &m_staticBladeDepth);
  m_pDialog->AttachControl(kVrimTagBladeDepth, &m_dropBladeDepth);
  ShowPair(m_staticBladeDepth, m_dropBladeDepth, true);
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->FillBladeDepthList(&m_dropBladeDepth);
  m_dropBladeDepth.Enable(!m_bReadOnly);
}

void CDV_VrimCutSettingsMaterialControls4::AttachPassesList()
{
  // Set here so that a caller which attaches the list on its own also gets the passes shown and
  // stored.
  m_nCapA |= kVrimCapA_Passes;
  m_pDialog->AttachControl(kVrimTagPassesCaption, &m_staticMultiCut);
  m_pDialog->AttachControl(kVrimTagPasses, &m_comboMultiCut);
  ShowPair(m_staticMultiCut, m_comboMultiCut, true);
  m_comboMultiCut.ResetContent();
  // Entry n - 1 must stand for n passes, as ShowTool selects m_nPasses - 1. The two id ranges give
  // five entries each, positions 0 to 9, so the text "11" lands at position 10 and "20" at
  // position 19. Adding or removing an id shifts the numbers behind it.
  for (int id = 1101; id <= 1105; ++id)
    m_comboMultiCut.AddStringId(id);
  for (int id = 1415; id <= 1419; ++id)
    m_comboMultiCut.AddStringId(id);
  for (int n = 11; n <= kPassesEntries; ++n)
    m_comboMultiCut.AddString(Int64ToText(n).c_str());
  m_comboMultiCut.Enable(!m_bReadOnly);
}

// ---------------------------------------------------------------- events

bool CDV_VrimCutSettingsMaterialControls4::OnCommand(int64_t id)
{
  switch (id) {
  case kVrimTagAddPreset: OnAddPreset(); return true;
  case kVrimTagRemovePreset: OnRemovePreset(); return true;
  case kVrimTagAddBladePreset: OnAddBladePreset(); return true;
  case kVrimTagRemoveBladePreset: OnRemoveBladePreset(); return true;
  case kVrimTagLoadTool: GetSelectedTool(); return true;
  case kVrimTagPenOption: OnPenOptionChanged(); return true;
  case kVrimTagHolderOption: OnHolderOptionChanged(); return true;
  case kVrimTagBladeDepth: OnBladeDepthChanged(); return true;
  case kVrimTagOffsetList: OnBladeOffsetList(); return true;
  case kVrimTagHolderKind: OnHolderKindChanged(); return true;
  case kVrimTagHolder: OnHolderChanged(); return true;
  case kVrimTagLiftSpeed: OnLiftSpeedChanged(); return true;
  case kVrimTagMaterial: OnMaterialChanged(); return true;
  case kVrimTagPasses: OnPassesChanged(); return true;
  case kVrimTagOvercutList: OnOvercutList(); return true;
  case kVrimTagStartDepth: OnStartDepthChanged(); return true;
  case kVrimTagEndDepth: OnEndDepthChanged(); return true;
  case kVrimTagPlungeSpeed: OnPlungeSpeedChanged(); return true;
  case kVrimTagQuality: OnQualityChanged(); return true;
  case kVrimTagSpeedList: OnSpeedListChanged(); return true;
  case kVrimTagUpSpeedList: OnUpSpeedListChanged(); return true;
  case kVrimTagTool: OnToolChanged(); return true;
  case kVrimTagPressure2Slider: OnSecondPressureSlider(); return true;
  case kVrimTagPressureSlider: OnPressureSlider(); return true;
  case kVrimTagSpeedSlider: OnSpeedSlider(); return true;
  case kVrimTagUpSpeedSlider: OnUpSpeedSlider(); return true;
  default: return false;
  }
}

bool CDV_VrimCutSettingsMaterialControls4::OnStepperNotify(int64_t id)
{
  (void)id;
  return false;
}

bool CDV_VrimCutSettingsMaterialControls4::OnIdleQuery() { return false; }

// A click on the arrows moves the slider one step and then runs the slider's own handler, so
// arrows and dragging store the value in the same way. A direction of 0 or less steps down, 1 or
// more steps up.
bool CDV_VrimCutSettingsMaterialControls4::OnStepperAction(int64_t id, int64_t direction)
{
  const int64_t step = direction < 1 ? -1 : 1;
  switch (id) {
  case kVrimTagSpeedArrows: m_Speed.m_slider.Step(step); OnSpeedSlider(); return true;
  case kVrimTagUpSpeedArrows: m_UpSpeed.m_slider.Step(step); OnUpSpeedSlider(); return true;
  case kVrimTagPressureArrows: m_Pressure.m_slider.Step(step); OnPressureSlider(); return true;
  case kVrimTagPressure2Arrows: m_SecondPressure.m_slider.Step(step); OnSecondPressureSlider(); return true;
  default: return false;
  }
}

// Turns the control event into the OnEditEnd call, which works on the native peer. An event
// without a control is ignored.
void CDV_VrimCutSettingsMaterialControls4::OnEditEndEvent(CDV_Control* control)
{
  if (control)
    OnEditEnd(control->GetNativePeer());
}

// ---------------------------------------------------------------- showing a tool

void CDV_VrimCutSettingsMaterialControls4::FillMaterialList()
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->FillMaterialPresetList(&m_comboPreset);
  if (m_bReadOnly)
    m_comboPreset.Enable(false);
}

void CDV_VrimCutSettingsMaterialControls4::ShowSliderValue(CDV_VrimSliderGroup& group, bool speedPair,
                                                           int64_t deviceValue)
{
  if (!m_pCutter)
    return;
  // The tool records hold device values while the sliders work in shown values; HandleSlider
  // converts the other way when the user moves one.
  const int64_t shown = speedPair ? m_pCutter->SpeedFromDevice(deviceValue) : m_pCutter->PressureFromDevice(deviceValue);
  group.m_slider.SetPos(shown, true);
  CDV_String text;
  // The text is made from the position the slider now holds, not from the value asked for. If the
  // slider limits the position to its range, text and slider still agree.
  if (speedPair)
    m_pCutter->FormatSpeed(group.m_slider.GetPos(), text);
  else
    m_pCutter->FormatPressure(group.m_slider.GetPos(), text);
  group.m_staticValue.SetTextString(text);
}

// Makes the tool the current one and brings the controls in line with it. It may also change the
// tool: a material preset of the wrong kind, or a missing material or blade preset, is replaced by
// a default. Null leaves both the display and the current tool as they are.
void CDV_VrimCutSettingsMaterialControls4::ShowTool(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool)
    return;
  // The slider and list handlers and ControlsToData write to this pointer, so it must be the shown
  // tool before a value is set.
  m_pCurrentTool = tool;
  // While the flag is set, HandleSlider refreshes its text but stores nothing, so filling the
  // controls is not taken for an edit. The former value is kept and put back, which lets a
  // ShowTool call inside another update leave the outer one protected.
  const uint8_t updating = m_bUpdating;
  m_bUpdating = 1;
  FillMaterialList();
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  CDV_VrimCutMaterialPreset* preset = tool->GetMaterialPreset();
  int64_t index = tool->FindMaterialPresetPosition();
  m_comboTool.SetCurSel(tool->m_nToolIndex);
  const bool pen = tool->m_nKind == kVrimToolDraw;
  m_dropHolderKind.SetCurSel(pen ? kVrimToolDraw : kVrimToolCut);
  if (manager) {
    int position = -1;
    // A tool must carry a material preset of its own kind. A pen with no preset or a cut preset
    // takes the first draw preset, or the custom draw preset when there is none; a blade with no
    // preset or a draw preset takes the custom cut preset. The index is replaced as well, so that
    // the list selects the new preset and not the old one's position.
    if (pen && (!preset || preset->m_nType == kVrimToolCut)) {
      CDV_VrimCutMaterialPreset* draw = manager->GetFirstDrawPreset(&position);
      if (!draw)
        draw = manager->GetDrawCustomPreset(&position);
      tool->SetMaterialPreset(draw);
      preset = draw;
      index = position;
    } else if (!pen && (!preset || preset->m_nType == kVrimToolDraw)) {
      CDV_VrimCutMaterialPreset* cut = manager->GetCutCustomPreset(&position);
      tool->SetMaterialPreset(cut);
      preset = cut;
      index = position;
    }
  }
  // A preset can be removed when it is neither built in nor a pseudo entry. With no preset the
  // button is hidden.
  if (m_nCapA & kVrimCapA_Material)
    m_buttonRemovePreset.Show(preset && !preset->m_bBuiltIn && !preset->m_bPseudo);
  m_comboPreset.SetCurSel(index);

  if (m_nCapA & kVrimCapA_Speed)
    ShowSliderValue(m_Speed, true, tool->m_nSpeed);
  if (m_nCapB & kVrimCapB_UpSpeed)
    ShowSliderValue(m_UpSpeed, true, tool->m_nUpSpeed);
  if (m_nCapA & kVrimCapA_Pressure)
    ShowSliderValue(m_Pressure, false, tool->m_nPressure);
  if (m_nCapB & kVrimCapB_SecondPressure) {
    ShowSliderValue(m_SecondPressure, false, tool->m_nSecondPressure);
    // A pen has no second pressure, so its four parts are hidden, and shown again when a blade
    // follows. This has to be done at each change of tool, as InitControls sets the visibility
    // from the capability alone.
    m_SecondPressure.m_staticCaption.Show(!pen);
    m_SecondPressure.m_slider.Show(!pen);
    m_SecondPressure.m_staticValue.Show(!pen);
    m_SecondPressure.m_arrows.Show(!pen);
  }

  ShowBladeOffset(tool);
  ShowOvercutField(tool);

  if (m_nCapA & kVrimCapA_Holder) {
    CDV_VrimBladePresetManager* blades = GetBladeManager();
    CDV_VrimBladePreset* blade = tool->GetBladePreset();
    int position = tool->FindBladePresetPosition();
    // The button follows the blade preset the tool came with. A default chosen just below does not
    // bring it up.
    if (m_nCapA & kVrimCapA_OffsetField)
      m_buttonRemoveHolder.Show(blade && !blade->m_bBuiltIn);
    // A tool without a blade preset gets the default for its kind, and the position comes from the
    // same call so that the list selects it. If there is no default either, the tool keeps none.
    if (!blade && blades) {
      blade = pen ? blades->GetDefaultDrawPreset(&position) : blades->GetDefaultCutPreset(&position);
      if (blade)
        tool->SetBladePreset(blade);
    }
    m_comboHolder.SetCurSel(position);
    ShowHolderOptions(tool);
  }

  if (m_nCapA & kVrimCapA_Quality)
    m_comboQuality.SetCurSel(tool->m_nQualityIndex);
  if (m_nCapB & kVrimCapB_BladeDepth)
    m_dropBladeDepth.SetCurSel(tool->m_nBladeDepth);
  // Passes, depths, plunge, lift and list speeds are stored counting from 1, so one pass selects
  // entry 0. Quality and blade depth above are stored as the entry itself and must not be shifted.
  if (m_nCapA & kVrimCapA_Passes)
    m_comboMultiCut.SetCurSel(tool->m_nPasses - 1);
  if (m_nCapB & kVrimCapB_Depths) {
    m_dropStartDepth.SetCurSel(tool->m_nDepth0 - 1);
    m_dropEndDepth.SetCurSel(tool->m_nDepth1 - 1);
  }
  if (m_nCapB & kVrimCapB_PlungeLift) {
    m_dropPlungeSpeed.SetCurSel(tool->m_nPlungeSpeed - 1);
    m_dropLiftSpeed.SetCurSel(tool->m_nLiftSpeed - 1);
  }
  if (m_nCapB & kVrimCapB_SpeedList)
    m_dropSpeedList.SetCurSel(tool->m_nSpeed - 1);
  if (m_nCapB & kVrimCapB_UpSpeedList)
    m_dropUpSpeedList.SetCurSel(tool->m_nUpSpeed - 1);
  // Put back before the hook runs, so that an owner reacting in OnValuesShown can make changes
  // that count as edits, unless an outer update is still going on.
  m_bUpdating = updating;
  OnValuesShown();
}

// Shows the blade offset row, or the overcut row when overcut is true. Each row has one caption
// and two forms, a typed length and a list; this chooses the form the cutter has and hides the
// other. Without a tool or a settings record the row is left as it is.
void CDV_VrimCutSettingsMaterialControls4::ShowLengthRow(CDV_VrimCutterSettingsToolData* tool, bool overcut)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!tool || !settings)
    return;
  CDV_ControlStaticText& caption = overcut ? m_staticOvercut : m_staticBladeOffset;
  CDV_ControlEditBox& field = overcut ? m_editOvercut : m_editBladeOffset;
  CDV_ControlDropList& list = overcut ? m_comboOvercut : m_comboBladeOffset;
  const bool fieldForm = (m_nCapA & (overcut ? kVrimCapA_OvercutField : kVrimCapA_OffsetField)) != 0;
  // The typed form wins when both bits are set. ControlsToData and StoreToolOffsets try the forms
  // in the same order, so the value shown is the one stored.
  const bool listForm = !fieldForm && (m_nCapA & (overcut ? kVrimCapA_OvercutList : kVrimCapA_OffsetList)) != 0;
  // A pen has no blade offset or overcut.
  const bool pen = tool->m_nKind == kVrimToolDraw;
  caption.Show(!pen && (fieldForm || listForm));
  field.Show(!pen && fieldForm);
  list.Show(!pen && listForm);
  if (pen)
    return;
  if (fieldForm) {
    const double mm = overcut ? settings->GetToolOvercutMm(tool) : settings->GetToolBladeOffsetMm(tool);
    // Two decimals with a point whatever the user's locale: 0.256 mm appears as 0.26.
    field.SetText(FormatCLocale("%.2f", mm).c_str(), false);
  } else if (listForm) {
    list.SetCurSel(overcut ? tool->m_nOvercutIndex : tool->m_nBladeOffsetIndex);
  }
}

void CDV_VrimCutSettingsMaterialControls4::ShowBladeOffset(CDV_VrimCutterSettingsToolData* tool)
{
  ShowLengthRow(tool, false);
}

void CDV_VrimCutSettingsMaterialControls4::ShowOvercutField(CDV_VrimCutterSettingsToolData* tool)
{
  ShowLengthRow(tool, true);
}

// Fills the option list to suit a pen or a blade and selects the entry that matches the tool's
// flags. OnHolderOptionChanged turns the entry back into flags, so the order of the entries here
// and the numbers there must be changed together.
void CDV_VrimCutSettingsMaterialControls4::ShowHolderOptions(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool)
    return;
  CDV_VrimCutterSettings* settings = GetSettings();
  m_comboHolderAuto.ResetContent();
  if (tool->m_nKind == kVrimToolDraw) {
    m_comboHolderAuto.AddStringId(kStringPenOption0);
    m_comboHolderAuto.AddStringId(kStringPenOption1);
    m_checkPromptForPenColorChange.Show(true);
    m_checkPromptForPenColorChange.SetCheck(settings && settings->m_bHolderFlag);
    // A pen has two entries: 0 for off and 1 for m_bForceDefaults.
    m_comboHolderAuto.SetCurSel(tool->m_bForceDefaults ? 1 : 0);
    // A pen has no offset, overcut or blade presets to add, so both forms of each row go, captions
    // included. ShowBladeOffset and ShowOvercutField bring back the right form when a blade is
    // shown.
    m_staticBladeOffset.Show(false);
    m_editBladeOffset.Show(false);
    m_comboBladeOffset.Show(false);
    m_comboOvercut.Show(false);
    m_buttonAddHolder.Show(false);
    m_staticOvercut.Show(false);
    m_editOvercut.Show(false);
    return;
  }
  m_comboHolderAuto.AddStringId(kStringBladeOption0);
  m_comboHolderAuto.AddStringId(kStringBladeOption1);
  m_comboHolderAuto.AddStringId(kStringBladeOption2);
  m_checkPromptForPenColorChange.Show(false);
  // A blade has three entries: 0 for the prompt, 1 for neither flag, 2 for m_bForceDefaults. The
  // two flags exclude each other; when a record has both, the prompt wins and the other is cleared
  // in the tool itself.
  if (tool->m_bBladePrompt) {
    tool->m_bForceDefaults = false;
    m_comboHolderAuto.SetCurSel(0);
  } else {
    m_comboHolderAuto.SetCurSel(tool->m_bForceDefaults ? 2 : 1);
  }
  m_buttonAddHolder.Show(settings && settings->m_bListUserBladePresets);
  ShowBladeOffset(tool);
  ShowOvercutField(tool);
}

// Shows a tool after making sure that its presets come from the settings record's own managers. A
// preset found in another manager, or none at all, is exchanged for one of the record's own, and
// then ShowTool does the rest.
void CDV_VrimCutSettingsMaterialControls4::ShowToolWithOwnPresets(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool)
    return;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings) {
    CDV_VrimCutMaterialPresetManager& own = settings->m_MaterialPresetsOwn;
    // A negative index means the record's own manager does not hold the preset. The tool then
    // takes that manager's custom preset for its kind.
    if (own.GetIndexOf(tool->GetMaterialPreset()) < 0)
      tool->SetMaterialPreset(tool->m_nKind == kVrimToolDraw ? own.GetDrawCustomPreset() : own.GetCutCustomPreset());
    CDV_VrimBladePresetManager& blades = settings->m_BladePresetsOwn;
    const int bladeIndex = blades.GetIndexOf(tool->GetBladePreset());
    // The custom cut blade is refused when the record does not list user blade presets, even
    // though the manager holds it. A blade then falls back to preset 0, a pen to the default draw
    // preset; if that is missing too, the tool keeps what it has.
    const bool customRefused = !settings->m_bListUserBladePresets && tool->GetBladePreset() == blades.GetCutCustomPreset();
    if (bladeIndex < 0 || customRefused) {
      CDV_VrimBladePreset* fallback =
          tool->m_nKind == kVrimToolDraw ? blades.GetDefaultDrawPreset() : blades.GetPreset(0);
      if (fallback)
        tool->SetBladePreset(fallback);
    }
  }
  ShowTool(tool);
}

void CDV_VrimCutSettingsMaterialControls4::DataToControls()
{
  if (!m_bAttached)
    return;
  // The first private tool takes precedence over the settings record. In that case m_nToolIndex is
  // left as it was; otherwise it is set from the record's current tool first, so that
  // GetToolRecord and later handlers use the same index.
  CDV_VrimCutterSettingsToolData* tool = m_pPrivateTool0;
  if (!tool) {
    CDV_VrimCutterSettings* settings = GetSettings();
    if (!settings)
      return;
    m_nToolIndex = settings->GetCurrentTool();
    tool = GetToolRecord(m_nToolIndex);
  }
  if (!tool)
    return;
  ShowTool(tool);
}

// ---------------------------------------------------------------- storing

bool CDV_VrimCutSettingsMaterialControls4::ControlsToData()
{
  if (!m_bAttached)
    return true;
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!tool || !settings)
    return true;
  double mm = 0.0;
  // A field whose text GetDouble does not accept leaves the tool's length unchanged. The list is
  // tried when the cutter has no typed field or its text was refused, and then needs both its own
  // bit and a selection.
  if ((m_nCapA & kVrimCapA_OffsetField) && m_editBladeOffset.GetDouble(mm))
    settings->SetToolBladeOffsetMm(tool, mm);
  else if ((m_nCapA & kVrimCapA_OffsetList) && m_comboBladeOffset.GetCurSel() >= 0)
    tool->m_nBladeOffsetIndex = m_comboBladeOffset.GetCurSel();
  if ((m_nCapA & kVrimCapA_OvercutField) && m_editOvercut.GetDouble(mm))
    settings->SetToolOvercutMm(tool, mm);
  else if ((m_nCapA & kVrimCapA_OvercutList) && m_comboOvercut.GetCurSel() >= 0)
    tool->m_nOvercutIndex = m_comboOvercut.GetCurSel();
  // The same handler that serves the option list also stores its flags here and works out the
  // blade kind, so a holder chosen without touching the option list is covered too.
  if (m_nCapA & kVrimCapA_Holder)
    OnHolderOptionChanged();
  // An empty selection is -1, which would give 0 passes; the lower limit turns that into 1.
  if (m_nCapA & kVrimCapA_Passes)
    tool->m_nPasses = std::max<int64_t>(1, m_comboMultiCut.GetCurSel() + 1);
  if ((m_nCapA & kVrimCapA_Quality) && m_comboQuality.GetCurSel() >= 0)
    tool->m_nQualityIndex = m_comboQuality.GetCurSel();
  if ((m_nCapB & kVrimCapB_BladeDepth) && m_dropBladeDepth.GetCurSel() >= 0)
    tool->m_nBladeDepth = m_dropBladeDepth.GetCurSel();
  if (m_nCapB & kVrimCapB_Depths) {
    // These lists store 1 when nothing is selected, unlike quality and blade depth above, which
    // keep the tool's old value.
    tool->m_nDepth0 = EntryPlusOne(m_dropStartDepth);
    tool->m_nDepth1 = EntryPlusOne(m_dropEndDepth);
  }
  if (m_nCapB & kVrimCapB_PlungeLift) {
    tool->m_nPlungeSpeed = EntryPlusOne(m_dropPlungeSpeed);
    tool->m_nLiftSpeed = EntryPlusOne(m_dropLiftSpeed);
  }
  if (m_nCapB & kVrimCapB_SpeedList)
    tool->m_nSpeed = EntryPlusOne(m_dropSpeedList);
  if (m_nCapB & kVrimCapB_UpSpeedList)
    tool->m_nUpSpeed = EntryPlusOne(m_dropUpSpeedList);
  return true;
}

// Takes the option entry and the selected holder over into the current tool: the two flags first,
// then the blade kind. It runs on a change of the option list and again from ControlsToData.
void CDV_VrimCutSettingsMaterialControls4::OnHolderOptionChanged()
{
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  if (!tool || !(m_nCapA & kVrimCapA_Holder))
    return;
  CDV_VrimBladePresetManager* blades = GetBladeManager();
  CDV_VrimBladePreset* blade = blades ? blades->GetPreset(static_cast<int>(m_comboHolder.GetCurSel())) : nullptr;
  const int64_t entry = m_comboHolderAuto.GetCurSel();
  // The selected holder decides whether the entry is read as a pen or a blade option. The tool's
  // own kind counts when no blade preset can be found. Entry 1 sets m_bForceDefaults for a pen but
  // clears both flags for a blade.
  const bool pen = blade ? blade->m_nType == kVrimToolDraw : tool->m_nKind == kVrimToolDraw;
  if (pen) {
    tool->m_bForceDefaults = entry == 1;
  } else {
    tool->m_bForceDefaults = entry == 2;
    tool->m_bBladePrompt = entry == 0;
  }
  // Reset first, so a blade with none of the three flags ends with kind 0. The first match counts:
  // a preset with both the rotary and the engraving flag gets kind 1, not 3.
  tool->m_nBladeKind = 0;
  if (blade) {
    if (blade->m_nFlags & kVrimBladeRotary)
      tool->m_nBladeKind = 1;
    else if (blade->m_nFlags & kVrimBladeDebossing)
      tool->m_nBladeKind = 2;
    else if (blade->m_nFlags & kVrimBladeEngraving)
      tool->m_nBladeKind = 3;
  }
  OnValuesShown();
}

// ---------------------------------------------------------------- sliders

void CDV_VrimCutSettingsMaterialControls4::TakePreset(CDV_VrimCutMaterialPreset* preset)
{
  if (!m_pCurrentTool || !preset)
    return;
  m_pCurrentTool->SetMaterialPreset(preset);
  ShowTool(m_pCurrentTool);
}

// Common path of the four sliders. It refreshes the value text, converts the position to a device
// value, stores that in the tool and then in an editable preset, which the tool takes over. The
// field pointer names the tool's member and put the matching preset setter.
void CDV_VrimCutSettingsMaterialControls4::HandleSlider(CDV_VrimSliderGroup& group, bool speedPair,
                                                        int64_t CDV_VrimCutterSettingsToolData::*field,
                                                        void (*put)(CDV_VrimCutMaterialPreset&, int64_t, bool))
{
  if (!m_pCutter)
    return;
  const int64_t shown = group.m_slider.GetPos();
  CDV_String text;
  if (speedPair)
    m_pCutter->FormatSpeed(shown, text);
  else
    m_pCutter->FormatPressure(shown, text);
  // The text is refreshed before the checks below, so it follows the slider even when nothing is
  // to be stored.
  group.m_staticValue.SetTextString(text);
  const int64_t device = speedPair ? m_pCutter->SpeedToDevice(shown) : m_pCutter->PressureToDevice(shown);
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  // Stops here while ShowTool fills the controls, and when the device value has not changed.
  // Several slider positions may convert to one device value, and such a move must not put an
  // edited preset in place of the tool's own.
  if (m_bUpdating || !tool || tool->*field == device)
    return;
  m_bModified = 1;
  tool->*field = device;
  CDV_VrimCutMaterialPreset* preset = GetEditablePreset();
  // Without an editable preset the new value stays in the tool alone.
  if (!preset)
    return;
  put(*preset, device, true);
  // A cutter without its own up speed control moves at the cutting speed, so the preset's move
  // speed follows the speed slider. With the control present, OnUpSpeedSlider sets it instead.
  if (field == &CDV_VrimCutterSettingsToolData::m_nSpeed && !(m_nCapB & kVrimCapB_UpSpeed))
    preset->SetMoveSpeed(device, true);
  TakePreset(preset);
}

void CDV_VrimCutSettingsMaterialControls4::OnSpeedSlider()
{
  HandleSlider(m_Speed, true, &CDV_VrimCutterSettingsToolData::m_nSpeed,
               [](CDV_VrimCutMaterialPreset& p, int64_t v, bool on) { p.SetSpeed(v, on); });
}

void CDV_VrimCutSettingsMaterialControls4::OnUpSpeedSlider()
{
  HandleSlider(m_UpSpeed, true, &CDV_VrimCutterSettingsToolData::m_nUpSpeed,
               [](CDV_VrimCutMaterialPreset& p, int64_t v, bool on) { p.SetMoveSpeed(v, on); });
}

void CDV_VrimCutSettingsMaterialControls4::OnPressureSlider()
{
  HandleSlider(m_Pressure, false, &CDV_VrimCutterSettingsToolData::m_nPressure,
               [](CDV_VrimCutMaterialPreset& p, int64_t v, bool on) { p.SetPressure(v, on); });
}

void CDV_VrimCutSettingsMaterialControls4::OnSecondPressureSlider()
{
  HandleSlider(m_SecondPressure, false, &CDV_VrimCutterSettingsToolData::m_nSecondPressure,
               [](CDV_VrimCutMaterialPreset& p, int64_t v, bool on) { p.SetSecondPressure(v, on); });
}

// Enables the speed and pressure groups together while leaving the rest of the controls as they
// are.
void CDV_VrimCutSettingsMaterialControls4::EnableSpeedPressure(bool enable)
{
  // A read-only owner shows the values only.
  enable = enable && !m_bReadOnly;
  m_Speed.EnableGroup(enable);
  m_Pressure.EnableGroup(enable);
  if (m_nCapB & kVrimCapB_SecondPressure)
    m_SecondPressure.EnableGroup(enable);
  if (m_nCapB & kVrimCapB_UpSpeed)
    m_UpSpeed.EnableGroup(enable);
}

// Enables or disables the whole group. Where a row has a typed and a list form, the form in use is
// switched, with the typed one first as in ShowLengthRow; the slider groups and optional lists are
// touched when their capability is present.
void CDV_VrimCutSettingsMaterialControls4::EnableControls(bool enable)
{
  m_comboTool.Enable(enable);
  m_comboPreset.Enable(enable);
  m_buttonAddPreset.Enable(enable);
  m_buttonRemovePreset.Enable(enable);
  m_buttonAddHolder.Enable(enable);
  m_buttonRemoveHolder.Enable(enable);
  if (m_nCapA & kVrimCapA_OffsetField)
    m_editBladeOffset.Enable(enable);
  else if (m_nCapA & kVrimCapA_OffsetList)
    m_comboBladeOffset.Enable(enable);
  if (m_nCapA & kVrimCapA_OvercutField)
    m_editOvercut.Enable(enable);
  else if (m_nCapA & kVrimCapA_OvercutList)
    m_comboOvercut.Enable(enable);
  m_comboHolder.Enable(enable);
  m_comboMultiCut.Enable(enable);
  m_comboQuality.Enable(enable);
  m_dropBladeDepth.Enable(enable);
  if (m_nCapA & kVrimCapA_Speed)
    m_Speed.EnableGroup(enable);
  if (m_nCapB & kVrimCapB_UpSpeed)
    m_UpSpeed.EnableGroup(enable);
  if (m_nCapA & kVrimCapA_Pressure)
    m_Pressure.EnableGroup(enable);
  if (m_nCapB & kVrimCapB_SecondPressure)
    m_SecondPressure.EnableGroup(enable);
  if (m_nCapB & kVrimCapB_Depths) {
    m_dropStartDepth.Enable(enable);
    m_dropEndDepth.Enable(enable);
  }
  if (m_nCapB & kVrimCapB_PlungeLift) {
    m_dropPlungeSpeed.Enable(enable);
    m_dropLiftSpeed.Enable(enable);
  }
  if (m_nCapB & kVrimCapB_SpeedList)
    m_dropSpeedList.Enable(enable);
  if (m_nCapB & kVrimCapB_UpSpeedList)
    m_dropUpSpeedList.Enable(enable);
}

// ---------------------------------------------------------------- preset display

void CDV_VrimCutSettingsMaterialControls4::ShowPresetValue(CDV_VrimSliderGroup& group, bool speedPair, int64_t value,
                                                           int64_t CDV_VrimCutterSettingsToolData::*field)
{
  ShowSliderValue(group, speedPair, value);
  // The value goes to the tool GetJobTool finds, which may differ from m_pCurrentTool: with a job
  // set, the job's own tool is changed. The display is updated even when no such tool exists.
  if (CDV_VrimCutterSettingsToolData* tool = GetJobTool(m_nToolIndex))
    tool->*field = value;
}

void CDV_VrimCutSettingsMaterialControls4::ShowPresetSpeed(CDV_VrimCutMaterialPreset* preset)
{
  if (preset)
    ShowPresetValue(m_Speed, true, preset->m_nSpeed, &CDV_VrimCutterSettingsToolData::m_nSpeed);
}

void CDV_VrimCutSettingsMaterialControls4::ShowPresetUpSpeed(CDV_VrimCutMaterialPreset* preset)
{
  if (preset)
    ShowPresetValue(m_UpSpeed, true, preset->m_nMoveSpeed, &CDV_VrimCutterSettingsToolData::m_nUpSpeed);
}

void CDV_VrimCutSettingsMaterialControls4::ShowPresetPressure(CDV_VrimCutMaterialPreset* preset)
{
  if (preset)
    ShowPresetValue(m_Pressure, false, preset->m_nPressure, &CDV_VrimCutterSettingsToolData::m_nPressure);
}

void CDV_VrimCutSettingsMaterialControls4::ShowPresetSecondPressure(CDV_VrimCutMaterialPreset* preset)
{
  if (preset)
    ShowPresetValue(m_SecondPressure, false, preset->m_nSecondPressure,
                    &CDV_VrimCutterSettingsToolData::m_nSecondPressure);
}

// Shows a preset's values on the sliders the cutter has and copies them to the job's tool. The
// preset itself is only read.
void CDV_VrimCutSettingsMaterialControls4::ShowPresetSpeedPressure(CDV_VrimCutMaterialPreset* preset)
{
  if (!preset)
    return;
  if (m_nCapA & kVrimCapA_Speed)
    ShowPresetSpeed(preset);
  if (m_nCapB & kVrimCapB_UpSpeed)
    ShowPresetUpSpeed(preset);
  if (m_nCapA & kVrimCapA_Pressure)
    ShowPresetPressure(preset);
  if (m_nCapB & kVrimCapB_SecondPressure)
    ShowPresetSecondPressure(preset);
}

// ---------------------------------------------------------------- list handlers

void CDV_VrimCutSettingsMaterialControls4::ApplyListValue(int64_t value, int64_t CDV_VrimCutterSettingsToolData::*field,
                                                          uint64_t presetBit,
                                                          int64_t CDV_VrimCutMaterialPreset::*presetField,
                                                          void (CDV_VrimCutMaterialPreset::*put)(int64_t, bool))
{
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  // Choosing the entry that is already stored changes nothing, so the preset is not exchanged
  // without need.
  if (!tool || value == tool->*field)
    return;
  // The tool gets the value before the preset is looked at. If its passes go from 3 to 2 and the
  // preset already says 2, the tool is corrected and the preset stays as it is.
  tool->*field = value;
  CDV_VrimCutMaterialPreset* preset = tool->GetMaterialPreset();
  // A preset that leaves the value out, or holds this value already, stays the tool's.
  if (preset && (!preset->Has(presetBit) || preset->*presetField == value))
    return;
  m_bModified = 1;
  // Reached when the preset holds a different value or the tool has no preset. The change goes
  // into the editable preset, and TakePreset makes it the tool's and shows it.
  CDV_VrimCutMaterialPreset* editable = GetEditablePreset();
  if (!editable)
    return;
  (editable->*put)(value, true);
  TakePreset(editable);
}

// The quality is stored as the entry itself, so the first entry is 0. An empty selection is
// skipped, since -1 would otherwise be stored as a quality.
void CDV_VrimCutSettingsMaterialControls4::OnQualityChanged()
{
  if (m_comboQuality.GetCurSel() >= 0)
    ApplyListValue(m_comboQuality.GetCurSel(), &CDV_VrimCutterSettingsToolData::m_nQualityIndex, kVrimPresetQuality,
                   &CDV_VrimCutMaterialPreset::m_nQualityIndex, &CDV_VrimCutMaterialPreset::SetQualityIndex);
}

// Stored as the entry itself, as the quality is, and skipped when nothing is selected.
void CDV_VrimCutSettingsMaterialControls4::OnBladeDepthChanged()
{
  if (m_dropBladeDepth.GetCurSel() >= 0)
    ApplyListValue(m_dropBladeDepth.GetCurSel(), &CDV_VrimCutterSettingsToolData::m_nBladeDepth,
                   kVrimPresetBladeDepth, &CDV_VrimCutMaterialPreset::m_nBladeDepth,
                   &CDV_VrimCutMaterialPreset::SetBladeDepth);
}

void CDV_VrimCutSettingsMaterialControls4::OnPassesChanged()
{
  // Read before ApplyListValue, which may show the tool again and reselect the list. The depth
  // rows below then follow the number the user chose.
  const int64_t passes = std::max<int64_t>(1, m_comboMultiCut.GetCurSel() + 1);
  ApplyListValue(passes, &CDV_VrimCutterSettingsToolData::m_nPasses, kVrimPresetPasses,
                 &CDV_VrimCutMaterialPreset::m_nPasses, &CDV_VrimCutMaterialPreset::SetPasses);
  // With one pass there is a single depth, so the start depth caption changes its text and the end
  // depth disappears. From two passes on both are shown.
  if (m_nCapB & kVrimCapB_Depths) {
    m_staticStartDepth.SetTextId(passes == 1 ? kStringOnePassDepth : kStringPassesDepth);
    m_staticEndDepth.Show(passes > 1);
    m_dropEndDepth.Show(passes > 1);
  }
}

// The depth, speed, plunge and lift lists are stored counting from 1: the third entry gives 3, and
// an empty selection gives 1.
void CDV_VrimCutSettingsMaterialControls4::OnStartDepthChanged()
{
  ApplyListValue(EntryPlusOne(m_dropStartDepth), &CDV_VrimCutterSettingsToolData::m_nDepth0, kVrimPresetStartDepth,
                 &CDV_VrimCutMaterialPreset::m_nStartDepth, &CDV_VrimCutMaterialPreset::SetStartDepth);
}

void CDV_VrimCutSettingsMaterialControls4::OnEndDepthChanged()
{
  ApplyListValue(EntryPlusOne(m_dropEndDepth), &CDV_VrimCutterSettingsToolData::m_nDepth1, kVrimPresetEndDepth,
                 &CDV_VrimCutMaterialPreset::m_nEndDepth, &CDV_VrimCutMaterialPreset::SetEndDepth);
}

// A cutter with a speed list keeps the entry number plus 1 in the same member that the speed
// slider fills with a device speed. What m_nSpeed means therefore depends on the capability bits.
void CDV_VrimCutSettingsMaterialControls4::OnSpeedListChanged()
{
  ApplyListValue(EntryPlusOne(m_dropSpeedList), &CDV_VrimCutterSettingsToolData::m_nSpeed, kVrimPresetSpeed,
                 &CDV_VrimCutMaterialPreset::m_nSpeed, &CDV_VrimCutMaterialPreset::SetSpeed);
}

void CDV_VrimCutSettingsMaterialControls4::OnUpSpeedListChanged()
{
  ApplyListValue(EntryPlusOne(m_dropUpSpeedList), &CDV_VrimCutterSettingsToolData::m_nUpSpeed, kVrimPresetMoveSpeed,
                 &CDV_VrimCutMaterialPreset::m_nMoveSpeed, &CDV_VrimCutMaterialPreset::SetMoveSpeed);
}

void CDV_VrimCutSettingsMaterialControls4::OnPlungeSpeedChanged()
{
  ApplyListValue(EntryPlusOne(m_dropPlungeSpeed), &CDV_VrimCutterSettingsToolData::m_nPlungeSpeed,
                 kVrimPresetPlungeSpeed, &CDV_VrimCutMaterialPreset::m_nPlungeSpeed,
                 &CDV_VrimCutMaterialPreset::SetPlungeSpeed);
}

void CDV_VrimCutSettingsMaterialControls4::OnLiftSpeedChanged()
{
  ApplyListValue(EntryPlusOne(m_dropLiftSpeed), &CDV_VrimCutterSettingsToolData::m_nLiftSpeed, kVrimPresetLiftSpeed,
                 &CDV_VrimCutMaterialPreset::m_nLiftSpeed, &CDV_VrimCutMaterialPreset::SetLiftSpeed);
}

// ---------------------------------------------------------------- tools

void CDV_VrimCutSettingsMaterialControls4::SetRangesFromCutter()
{
  if (m_pCutter == nullptr)
    return;
  // Both start at 1, so that SetSpeedRange gets defined numbers even from a cutter that leaves
  // them alone.
  int64_t low = 1, high = 1;
  m_pCutter->GetSpeedRange(low, high);
  SetSpeedRange(low, high);
  m_pCutter->GetForceRange(low, high);
  SetPressureRange(low, high);
}

// Finds the record to show for a tool index: a private tool for index 0 or 1 when one is set,
// otherwise the active tool of the settings record. Null without a record, which ShowTool accepts.
CDV_VrimCutterSettingsToolData* CDV_VrimCutSettingsMaterialControls4::GetToolRecord(int64_t index)
{
  if (index == 0 && m_pPrivateTool0)
    return m_pPrivateTool0;
  if (index == 1 && m_pPrivateTool1)
    return m_pPrivateTool1;
  CDV_VrimCutterSettings* settings = GetSettings();
  return settings ? settings->m_ToolData.GetActiveTool(index) : nullptr;
}

// Finds the tool that preset values are written to. A job comes first, and there index 1 means its
// second tool and anything else its first. Without a job, the holder kind list chooses between the
// settings record's draw and cut tool, so its selection has to be right before the call.
CDV_VrimCutterSettingsToolData* CDV_VrimCutSettingsMaterialControls4::GetJobTool(int64_t index)
{
  if (m_pJob)
    return &m_pJob->GetToolData(index == 1 ? 1 : 0);
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return nullptr;
  return m_dropHolderKind.GetCurSel() == kVrimToolDraw ? settings->GetDrawTool(index) : settings->GetCutTool(index);
}

// Switches a tool to the given kind and returns the record to edit, counting this as a
// modification. The first private tool, when set, is used whatever the index is.
CDV_VrimCutterSettingsToolData* CDV_VrimCutSettingsMaterialControls4::GetToolForEdit(int64_t index, int32_t kind)
{
  m_bModified = 1;
  if (m_pPrivateTool0) {
    m_pPrivateTool0->SetKind(kind);
    return m_pPrivateTool0;
  }
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return nullptr;
  // The selector is set before the active tool is asked for, so that the answer reflects the new
  // kind.
  settings->m_ToolData.SetToolSelector(index, kind);
  return settings->m_ToolData.GetActiveTool(index);
}

// Stores the chosen tool as the settings record's current one, shows it and then calls the hook,
// which therefore finds the new tool in m_pCurrentTool if there was a record. An empty selection
// counts as the first tool.
void CDV_VrimCutSettingsMaterialControls4::OnToolChanged()
{
  if (!m_bAttached)
    return;
  int64_t index = m_comboTool.GetCurSel();
  if (index < 1)
    index = 0;
  m_nToolIndex = index;
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->SetCurrentTool(index);
  ShowTool(GetToolRecord(index));
  OnToolChangedHook();
}

void CDV_VrimCutSettingsMaterialControls4::OnHolderKindChanged()
{
  if (!m_bHolderKindListAllowed)
    return;
  int64_t index = m_comboTool.GetCurSel();
  if (index < 1)
    index = 0;
  const int64_t kind = m_dropHolderKind.GetCurSel();
  // An entry that is neither kind, such as the negative number of an empty selection, is dropped
  // before it can reach the tool record.
  if (kind != kVrimToolCut && kind != kVrimToolDraw)
    return;
  ShowTool(GetToolForEdit(index, static_cast<int32_t>(kind)));
}

// Sets the holder kind list from the selected material: pen for a draw preset, blade for the
// others and when no preset is found. It changes the list alone; no tool record is switched.
void CDV_VrimCutSettingsMaterialControls4::SyncHolderKindToMaterial()
{
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialManager();
  CDV_VrimCutMaterialPreset* preset =
      manager ? manager->GetPreset(static_cast<int>(m_comboPreset.GetCurSel())) : nullptr;
  m_dropHolderKind.SetCurSel(preset && preset->m_nType == kVrimToolDraw ? kVrimToolDraw : kVrimToolCut);
}

// The flag belongs to the settings record and not to a tool, so it is shared by the record's
// tools.
void CDV_VrimCutSettingsMaterialControls4::OnPenOptionChanged()
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_bHolderFlag = m_checkPromptForPenColorChange.GetCheck() != 0;
}

// Copies the current tool's offset and overcut into a blade preset. For each, one form is stored,
// the typed length before the list entry, and the matching flag records which member of the preset
// is filled.
void CDV_VrimCutSettingsMaterialControls4::StoreToolOffsets(CDV_VrimBladePreset* preset)
{
  CDV_VrimCutterSettingsToolData* tool = m_pCurrentTool;
  if (!preset || !tool)
    return;
  if (m_nCapA & kVrimCapA_OffsetField) {
    // The preset keeps whole numbers, so a fraction is cut off: 12.9 becomes 12.
    preset->m_nBladeOffset = static_cast<int64_t>(tool->m_dBladeOffset);
    preset->m_nFlags |= kVrimBladeOffset;
  } else if (m_nCapA & kVrimCapA_OffsetList) {
    preset->m_nBladeOffsetIndex = tool->m_nBladeOffsetIndex;
    preset->m_nFlags |= kVrimBladeOffsetIndex;
  }
  if (m_nCapA & kVrimCapA_OvercutField) {
    preset->m_nOvercut = static_cast<int64_t>(tool->m_dOvercut);
    preset->m_nFlags |= kVrimBladeOvercut;
  } else if (m_nCapA & kVrimCapA_OvercutList) {
    preset->m_nOvercutIndex = tool->m_nOvercutIndex;
    preset->m_nFlags |= kVrimBladeOvercutIndex;
  }
}

// Sets the display factor for units 0 to 2 and answers the unit plus 1: unit 1 gives the factor
// 25.4 and the answer 2. Another number keeps the factor and answers 1.
int64_t CDV_VrimCutSettingsMaterialControls4::SetUnits(int64_t unit)
{
  switch (unit) {
  case 0: m_dDisplayFactor = 1.0; return 1;
  case 1: m_dDisplayFactor = 25.4; return 2;
  case 2: m_dDisplayFactor = 2.54; return 3;
  default: return 1;
  }
}

int64_t CDV_VrimCutSettingsMaterialControls4::GetSelectedTool() { return m_comboTool.GetCurSel(); }

// Attaches the rows named by the bits of capA. The offset and overcut methods then test m_nCapA
// before they show anything, so a bit passed here but absent there binds the control without
// showing it. The passes row adds its bit itself.
void CDV_VrimCutSettingsMaterialControls4::AttachOptionalRows(uint64_t capA)
{
  if (capA & kVrimCapA_Quality)
    AttachQualityList();
  if (capA & kVrimCapA_Passes)
    AttachPassesList();
  if (capA & kVrimCapA_OffsetField)
    AttachBladeOffsetField();
  if (capA & kVrimCapA_OffsetList)
    AttachBladeOffsetList();
  if (capA & kVrimCapA_OvercutField)
    AttachOvercutField();
  if (capA & kVrimCapA_OvercutList)
    AttachOvercutList();
}
