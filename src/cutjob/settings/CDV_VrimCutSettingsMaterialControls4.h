// The material control group: the controls that show and edit the cutting values of one tool of
// the current cutter sub-model (tool, holder kind, material preset, speed, up speed, pressure,
// second pressure, holder and holder option, blade offset, overcut, quality, blade depth,
// passes, z-depths, plunge and lift speed) and the material and blade presets behind them.
//
// The group is a mix-in without a base: a window derives from CDV_Dialog and from the group,
// forwards its attach, init, command, stepper and edit-end events and its data-to-controls and
// controls-to-data calls to it, and fills the speed and pressure ranges from the cutter right
// after constructing it. Which controls exist is decided by the cutter's capability words A and
// B. Sliders and lists hold shown values; the tool records hold device values.
//
// Every edit of a tool value follows one rule: the tool takes the value; unless its material
// preset leaves that value out or already holds it, the value goes into the custom preset of the
// tool's kind ("< Custom Cut Preset >" or "< Custom Draw Preset >"), which becomes the tool's
// preset. User presets are never changed by an edit.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_UiTypes.h"

class CDV_Dialog;
class CDVNS_Control_Impl;
class CDV_VrimBladePreset;
class CDV_VrimBladePresetManager;
class CDV_VrimCutJob;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutMaterialPresetManager;
class CDV_VrimCutter;
class CDV_VrimCutterSettings;
class CDV_VrimCutterSettingsToolData;
class CDV_VrimDocument;

// ---- capability word A bits of the material group
inline constexpr uint64_t kVrimCapA_Holder = 0x10;
inline constexpr uint64_t kVrimCapA_Passes = 0x20;
inline constexpr uint64_t kVrimCapA_Material = 0x40;
inline constexpr uint64_t kVrimCapA_OffsetField = 0x400;
inline constexpr uint64_t kVrimCapA_OvercutField = 0x800;
inline constexpr uint64_t kVrimCapA_Quality = 0x400000;
inline constexpr uint64_t kVrimCapA_OffsetList = 0x800000;
inline constexpr uint64_t kVrimCapA_OvercutList = 0x1000000;
inline constexpr uint64_t kVrimCapA_Speed = 0x2000000;
inline constexpr uint64_t kVrimCapA_Pressure = 0x4000000;
inline constexpr uint64_t kVrimCapA_TwoTools = 0x40000000;
// ---- capability word B bits of the material group
inline constexpr uint64_t kVrimCapB_Depths = 0x1;
inline constexpr uint64_t kVrimCapB_PlungeLift = 0x2;
inline constexpr uint64_t kVrimCapB_UpSpeedList = 0x4;
inline constexpr uint64_t kVrimCapB_SpeedList = 0x8;
inline constexpr uint64_t kVrimCapB_UpSpeed = 0x20;
inline constexpr uint64_t kVrimCapB_BladeDepth = 0x100;
inline constexpr uint64_t kVrimCapB_SecondPressure = 0x200;

// ---- control tags of the material group
inline constexpr int64_t kVrimTagToolCaption = DV_FourCC("sTol");
inline constexpr int64_t kVrimTagTool = DV_FourCC("mTol");
inline constexpr int64_t kVrimTagHolderKindCaption = DV_FourCC("sClt");
inline constexpr int64_t kVrimTagHolderKind = DV_FourCC("mClt");
inline constexpr int64_t kVrimTagMaterial = DV_FourCC("mMat");
inline constexpr int64_t kVrimTagSpeedCaption = DV_FourCC("sSpL");
inline constexpr int64_t kVrimTagSpeedSlider = DV_FourCC("slSp");
inline constexpr int64_t kVrimTagSpeedValue = DV_FourCC("sSpd");
inline constexpr int64_t kVrimTagSpeedArrows = DV_FourCC("aSpd");
inline constexpr int64_t kVrimTagUpSpeedCaption = DV_FourCC("sUpL");
inline constexpr int64_t kVrimTagUpSpeedSlider = DV_FourCC("slUp");
inline constexpr int64_t kVrimTagUpSpeedValue = DV_FourCC("sUpd");
inline constexpr int64_t kVrimTagUpSpeedArrows = DV_FourCC("aUpd");
inline constexpr int64_t kVrimTagPressureCaption = DV_FourCC("sPsL");
inline constexpr int64_t kVrimTagPressureSlider = DV_FourCC("slPr");
inline constexpr int64_t kVrimTagPressureValue = DV_FourCC("sPrs");
inline constexpr int64_t kVrimTagPressureArrows = DV_FourCC("aPrs");
inline constexpr int64_t kVrimTagPressure2Caption = DV_FourCC("sPSL");
inline constexpr int64_t kVrimTagPressure2Slider = DV_FourCC("slPC");
inline constexpr int64_t kVrimTagPressure2Value = DV_FourCC("sPrS");
inline constexpr int64_t kVrimTagPressure2Arrows = DV_FourCC("aPrS");
inline constexpr int64_t kVrimTagAddPreset = DV_FourCC("bAdd");
inline constexpr int64_t kVrimTagRemovePreset = DV_FourCC("bRem");
inline constexpr int64_t kVrimTagStartDepthCaption = DV_FourCC("sPd1");
inline constexpr int64_t kVrimTagStartDepth = DV_FourCC("mPd1");
inline constexpr int64_t kVrimTagEndDepthCaption = DV_FourCC("sPd2");
inline constexpr int64_t kVrimTagEndDepth = DV_FourCC("mPd2");
inline constexpr int64_t kVrimTagPlungeSpeed = DV_FourCC("mPls");
inline constexpr int64_t kVrimTagLiftSpeed = DV_FourCC("mLfs");
inline constexpr int64_t kVrimTagSpeedList = DV_FourCC("mSpd");
inline constexpr int64_t kVrimTagUpSpeedList = DV_FourCC("mSpu");
inline constexpr int64_t kVrimTagHolder = DV_FourCC("mHol");
inline constexpr int64_t kVrimTagHolderOption = DV_FourCC("mAut");
inline constexpr int64_t kVrimTagPenOption = DV_FourCC("cPpx");
inline constexpr int64_t kVrimTagAddBladePreset = DV_FourCC("bAdH");
inline constexpr int64_t kVrimTagRemoveBladePreset = DV_FourCC("bRmH");
inline constexpr int64_t kVrimTagOffsetCaption = DV_FourCC("sBof");
inline constexpr int64_t kVrimTagOffsetField = DV_FourCC("eBof");
inline constexpr int64_t kVrimTagOffsetList = DV_FourCC("mBof");
inline constexpr int64_t kVrimTagOvercutCaption = DV_FourCC("sOvr");
inline constexpr int64_t kVrimTagOvercutField = DV_FourCC("eOvr");
inline constexpr int64_t kVrimTagOvercutList = DV_FourCC("mOvr");
inline constexpr int64_t kVrimTagQualityCaption = DV_FourCC("sQul");
inline constexpr int64_t kVrimTagQuality = DV_FourCC("mQul");
inline constexpr int64_t kVrimTagBladeDepthCaption = DV_FourCC("sBlD");
inline constexpr int64_t kVrimTagBladeDepth = DV_FourCC("mBlD");
inline constexpr int64_t kVrimTagPassesCaption = DV_FourCC("sMul");
inline constexpr int64_t kVrimTagPasses = DV_FourCC("mMul");
inline constexpr int64_t kVrimTagLoadTool = DV_FourCC("bTlr");

// The add-preset windows the group opens.
inline constexpr const char* kVrimCutAddPresetWindowClass = "CDVNS_VrimCutAddPresetWindowController";
inline constexpr int64_t kVrimCutAddPresetDialogId = 2148;

class CDV_VrimCutSettingsMaterialControls4;

// Runs the add-material-preset window for the group: takes the new preset (built from the values
// shown), adds it to the manager when confirmed, and answers the window's end code. Start-up
// installs the window's runner; without one "bAdd" opens nothing.
using CDV_VrimAddMaterialPresetRunner = std::function<int64_t(
    CDV_VrimCutSettingsMaterialControls4& group, CDV_VrimCutMaterialPresetManager* manager,
    CDV_VrimCutMaterialPreset* newPreset)>;
void SetAddMaterialPresetRunner(CDV_VrimAddMaterialPresetRunner runner);

// A caption, slider, value text and arrows showing one value; the controls are the owning
// group's own, named after the value they show.
struct CDV_VrimSliderGroup
{
  CDV_ControlStaticText& m_staticCaption;
  CDV_ControlSlider& m_slider;
  CDV_ControlStaticText& m_staticValue;
  CDV_ControlLittleArrows& m_arrows;
  // Binds the four controls; false when the slider is missing from the layout.
  bool Attach(CDV_Dialog* dialog, int64_t captionTag, int64_t sliderTag, int64_t valueTag, int64_t arrowsTag);
  // Shown: caption, slider and value shown, arrows shown unless read-only, slider disabled when
  // read-only. Hidden: caption, slider and value hidden, arrows hidden unless read-only.
  void ShowGroup(bool show, bool readOnly);
  void EnableGroup(bool enable);
};

class CDV_VrimCutSettingsMaterialControls4
{
public:
  CDV_VrimCutSettingsMaterialControls4(CDV_Dialog* dialog, CDV_VrimDocument* document, CDV_VrimCutter* cutter);
  // Deletes the pending preset and the private tool records. Not virtual: owners delete their
  // dialog, never the group through its own pointer.
  ~CDV_VrimCutSettingsMaterialControls4();
  CDV_VrimCutSettingsMaterialControls4(const CDV_VrimCutSettingsMaterialControls4&) = delete;
  CDV_VrimCutSettingsMaterialControls4& operator=(const CDV_VrimCutSettingsMaterialControls4&) = delete;

  // ---- virtual operations, in the order of the group's table
  virtual bool AttachControls();
  virtual bool InitControls();
  // True when the id is one of the group's controls.
  virtual bool OnCommand(int64_t id);
  virtual bool OnStepperNotify(int64_t id);
  // True when the edited field is one of the group's ("eBof", "eOvr").
  virtual bool OnEditEnd(CDVNS_Control_Impl* field);
  virtual bool OnIdleQuery();
  // "aSpd", "aUpd", "aPrs", "aPrS": the slider one step (direction below 1: down) and its handler.
  virtual bool OnStepperAction(int64_t id, int64_t direction);
  virtual void OnEditEndEvent(CDV_Control* control);
  virtual void SyncHolderKindToMaterial();
  // −1 when a user preset of that name exists (letter case ignored) and `force` is false; else 1.
  virtual int64_t AddMaterialPreset(const char* name, int64_t speed, int64_t pressure, bool force);
  virtual void OnAddPreset();
  virtual void OnRemovePreset();
  virtual void OnAddPresetClosed(CDV_Dialog* window);
  virtual void OnAddBladePreset();
  virtual void OnRemoveBladePreset();
  virtual void OnAddBladePresetClosed(CDV_Dialog* window);
  virtual void OnToolChangedHook() {}
  virtual void EnableControls(bool enable);
  virtual void OnValuesShown() {}
  virtual CDV_VrimCutterSettingsToolData* GetToolForEdit(int64_t index, int32_t kind);
  virtual void ShowToolWithOwnPresets(CDV_VrimCutterSettingsToolData* tool);
  virtual void DataToControls();
  // Always true (once attached).
  virtual bool ControlsToData();
  virtual void ShowTool(CDV_VrimCutterSettingsToolData* tool);
  virtual void OnMaterialChanged();
  virtual void OnSpeedSlider();
  virtual void OnUpSpeedSlider();
  virtual void OnPressureSlider();
  virtual void OnSecondPressureSlider();
  virtual void ShowPresetSpeedPressure(CDV_VrimCutMaterialPreset* preset);
  virtual void ShowPresetSpeed(CDV_VrimCutMaterialPreset* preset);
  virtual void ShowPresetUpSpeed(CDV_VrimCutMaterialPreset* preset);
  virtual void ShowPresetPressure(CDV_VrimCutMaterialPreset* preset);
  virtual void ShowPresetSecondPressure(CDV_VrimCutMaterialPreset* preset);
  // The custom preset of the current tool's kind, holding the tool's values.
  virtual CDV_VrimCutMaterialPreset* GetEditablePreset();
  virtual void FillMaterialList();
  virtual void EnableSpeedPressure(bool enable);
  virtual void FillToolList();
  virtual void OnToolChanged();
  virtual void FillHolderKindList();
  virtual void AttachHolderControls();
  virtual void ShowHolderOptions(CDV_VrimCutterSettingsToolData* tool);
  virtual void OnHolderOptionHook() {}
  virtual void OnHolderChanged();
  virtual void OnHolderOptionChanged();
  virtual void OnPenOptionChanged();
  virtual void StoreToolOffsets(CDV_VrimBladePreset* preset);
  virtual void AttachBladeOffsetField();
  virtual void ShowBladeOffset(CDV_VrimCutterSettingsToolData* tool);
  virtual void OnBladeOffsetList();
  virtual void AttachBladeOffsetList();
  virtual void AttachOvercutList();
  virtual void AttachOvercutField();
  virtual void ShowOvercutField(CDV_VrimCutterSettingsToolData* tool);
  virtual void OnOvercutList();
  virtual void AttachQualityList();
  virtual void OnQualityChanged();
  virtual void AttachBladeDepthList();
  virtual void OnBladeDepthChanged();
  virtual void AttachPassesList();
  virtual void OnPassesChanged();
  // 0 inch (factor 1, code 1), 1 mm (25.4, code 2), 2 cm (2.54, code 3); other units keep the
  // factor and answer 1.
  virtual int64_t SetUnits(int64_t unit);
  virtual int64_t GetSelectedTool();
  virtual void OnStartDepthChanged();
  virtual void OnEndDepthChanged();
  virtual void OnSpeedListChanged();
  virtual void OnUpSpeedListChanged();
  virtual void OnPlungeSpeedChanged();
  virtual void OnLiftSpeedChanged();
  virtual void OnHolderKindChanged();

  // ---- further operations
  // The tool record of a job entry (when set) or of the settings record, by the holder kind.
  CDV_VrimCutterSettingsToolData* GetJobTool(int64_t index);
  // The private record of tool 0 or 1 when installed, else the settings record's.
  CDV_VrimCutterSettingsToolData* GetToolRecord(int64_t index);
  // Installs (takes) a private record for tool 0 or 1, deleting the one held.
  void SetPrivateTool(int64_t index, CDV_VrimCutterSettingsToolData* tool);
  CDV_VrimCutterSettings* GetSettings() const;
  // The material preset manager in use: the settings record's for the current tool.
  CDV_VrimCutMaterialPresetManager* GetMaterialManager() const;
  CDV_VrimBladePresetManager* GetBladeManager() const;
  // The folder the preset files are saved into (the cutter preferences folder).
  void SavePresetFiles(bool material, bool blade);
  CDV_VrimCutterSettingsToolData* GetCurrentToolRecord() const { return m_pCurrentTool; }
  uint64_t GetCapabilitiesA() const { return m_nCapA; }
  uint64_t GetCapabilitiesB() const { return m_nCapB; }
  double GetDisplayFactor() const { return m_dDisplayFactor; }
  bool IsModified() const { return m_bModified != 0; }
  void SetModified(bool modified) { m_bModified = modified ? 1 : 0; }
  void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly ? 1 : 0; }
  void SetToolListDisabled(bool disabled) { m_bToolListDisabled = disabled ? 1 : 0; }
  void SetToolListAllowed(bool allowed) { m_bToolListAllowed = allowed ? 1 : 0; }
  void SetHolderKindListAllowed(bool allowed) { m_bHolderKindListAllowed = allowed ? 1 : 0; }
  void SetJobEntry(CDV_VrimCutJob* job) { m_pJob = job; }
  void SetSpeedRange(int64_t minimum, int64_t maximum) { m_nSpeedMin = minimum; m_nSpeedMax = maximum; }
  void SetPressureRange(int64_t minimum, int64_t maximum) { m_nPressureMin = minimum; m_nPressureMax = maximum; }
  // Both ranges as the group's cutter gives them (nothing without a cutter).
  void SetRangesFromCutter();
  bool IsAttached() const { return m_bAttached != 0; }
  CDV_VrimCutter* GetCutter() const { return m_pCutter; }
  // Windows that show the group on its own: the quality, passes, blade-offset and overcut rows
  // that capability word A names, in that order.
  void AttachOptionalRows(uint64_t capA);
  // The group's document and the window that holds the group.
  CDV_VrimDocument* GetDocument() const { return m_pDocument; }
  CDV_Dialog* GetHostDialog() const { return m_pDialog; }

  // ---- controls (public so that owners and tests reach them)
  CDV_ControlStaticText m_staticTool;
  CDV_ControlDropList m_comboTool;
  CDV_ControlStaticText m_staticHolderKind;
  CDV_ControlDropList m_dropHolderKind;
  CDV_ControlDropList m_comboPreset;
  CDV_ControlStaticText m_staticSpeedLabel;
  CDV_ControlSlider m_sliderSpeed;
  CDV_ControlStaticText m_staticSpeed;
  CDV_ControlLittleArrows m_stepperSpeed;
  CDV_ControlStaticText m_staticUpSpeedLabel;
  CDV_ControlSlider m_sliderUpSpeed;
  CDV_ControlStaticText m_staticUpSpeed;
  CDV_ControlLittleArrows m_stepperUpSpeed;
  CDV_ControlStaticText m_staticPressureLabel;
  CDV_ControlSlider m_sliderPressure;
  CDV_ControlStaticText m_staticPressure;
  CDV_ControlLittleArrows m_stepperPressure;
  CDV_ControlStaticText m_staticSecondPressureLabel;
  CDV_ControlSlider m_sliderSecondPressure;
  CDV_ControlStaticText m_staticSecondPressure;
  CDV_ControlLittleArrows m_stepperSecondPressure;
  CDV_VrimSliderGroup m_Speed{m_staticSpeedLabel, m_sliderSpeed, m_staticSpeed, m_stepperSpeed};
  CDV_VrimSliderGroup m_UpSpeed{m_staticUpSpeedLabel, m_sliderUpSpeed, m_staticUpSpeed, m_stepperUpSpeed};
  CDV_VrimSliderGroup m_Pressure{m_staticPressureLabel, m_sliderPressure, m_staticPressure, m_stepperPressure};
  CDV_VrimSliderGroup m_SecondPressure{m_staticSecondPressureLabel, m_sliderSecondPressure, m_staticSecondPressure,
                                       m_stepperSecondPressure};
  CDV_ControlButton m_buttonAddPreset;
  CDV_ControlButton m_buttonRemovePreset;
  CDV_ControlStaticText m_staticStartDepth;
  CDV_ControlDropList m_dropStartDepth;
  CDV_ControlStaticText m_staticEndDepth;
  CDV_ControlDropList m_dropEndDepth;
  CDV_ControlDropList m_dropPlungeSpeed;
  CDV_ControlDropList m_dropLiftSpeed;
  CDV_ControlDropList m_dropSpeedList;
  CDV_ControlDropList m_dropUpSpeedList;
  CDV_ControlDropList m_comboHolder;
  CDV_ControlDropList m_comboHolderAuto;
  CDV_ControlCheckBox m_checkPromptForPenColorChange;
  CDV_ControlButton m_buttonAddHolder;
  CDV_ControlButton m_buttonRemoveHolder;
  CDV_ControlStaticText m_staticBladeOffset;
  CDV_ControlEditBox m_editBladeOffset;
  CDV_ControlDropList m_comboBladeOffset;
  CDV_ControlStaticText m_staticOvercut;
  CDV_ControlEditBox m_editOvercut;
  CDV_ControlDropList m_comboOvercut;
  CDV_ControlStaticText m_staticQuality;
  CDV_ControlDropList m_comboQuality;
  CDV_ControlStaticText m_staticBladeDepth;
  CDV_ControlDropList m_dropBladeDepth;
  CDV_ControlStaticText m_staticMultiCut;
  CDV_ControlDropList m_comboMultiCut;

protected:
  // The list-change rule shared by the list handlers: the tool's field takes the value; unless
  // the tool's preset leaves it out or holds it already, the custom preset takes it too.
  void ApplyListValue(int64_t value, int64_t CDV_VrimCutterSettingsToolData::*field, uint64_t presetBit,
                      int64_t CDV_VrimCutMaterialPreset::*presetField,
                      void (CDV_VrimCutMaterialPreset::*put)(int64_t, bool));
  // The blade offset (or overcut) row: field or list by the capability bits, hidden for pens.
  void ShowLengthRow(CDV_VrimCutterSettingsToolData* tool, bool overcut);
  // The slider rule: relabel, and unless updating store the device value through the custom
  // preset.
  void HandleSlider(CDV_VrimSliderGroup& group, bool speedPair, int64_t CDV_VrimCutterSettingsToolData::*field,
                    void (*put)(CDV_VrimCutMaterialPreset&, int64_t, bool));
  void ShowSliderValue(CDV_VrimSliderGroup& group, bool speedPair, int64_t deviceValue);
  // Shows a preset's value in the slider group and copies it into the job's tool record.
  void ShowPresetValue(CDV_VrimSliderGroup& group, bool speedPair, int64_t value,
                       int64_t CDV_VrimCutterSettingsToolData::*field);
  // Makes the preset the current tool's (applying its values) and shows the tool again.
  void TakePreset(CDV_VrimCutMaterialPreset* preset);
  int64_t BuiltInCount() const;

  int64_t m_nToolIndex = 0;
  CDV_Dialog* m_pDialog;
  CDV_VrimDocument* m_pDocument;
  CDV_VrimCutMaterialPreset* m_pPendingPreset = nullptr;  // owned
  int64_t m_nSpeedMin = 1;
  int64_t m_nSpeedMax = 1;
  int64_t m_nPressureMin = 1;
  int64_t m_nPressureMax = 1;
  CDV_VrimCutter* m_pCutter;
  CDV_VrimCutJob* m_pJob = nullptr;
  void* m_pEditTarget = nullptr;       // reserved for the material-preset editor
  void* m_pEditTargetGroup = nullptr;  // reserved for the material-preset editor
  CDV_VrimCutterSettingsToolData* m_pPrivateTool0 = nullptr;  // owned
  CDV_VrimCutterSettingsToolData* m_pPrivateTool1 = nullptr;  // owned
  CDV_VrimCutterSettingsToolData* m_pCurrentTool = nullptr;   // not owned
  uint64_t m_nCapA = 0;
  uint64_t m_nCapB = 0;
  double m_dDisplayFactor = 1.0;
  uint8_t m_bUpdating = 0;
  uint8_t m_bAttached = 0;
  uint8_t m_bToolListAllowed = 1;
  uint8_t m_bHolderKindListAllowed = 1;
  uint8_t m_bToolListDisabled = 0;
  uint8_t m_bReadOnly = 0;
  uint8_t m_bModified = 0;
};
