// The older settings window of one cutter sub-model: scale (units per inch), serial speed, the
// registration-mark layout and sizes, blade and tool offsets, jog steps, scoring, preview and
// move speeds and a few protocol choices. Two capability words of the sub-model's settings
// record decide which rows show (bits under kVrimOld...); the record's mark set decides the mark
// rows.
//
// The window edits the current settings record and its mark set in place (mark fields apply when
// an edit ends), so it takes a snapshot when it opens: cancel and the close button put the record
// and the mark set back, OK drops the snapshot and the cutter saves its preferences.
//
// Lengths of the mark, segment and section rows show in the document's unit (inch, mm or cm);
// the scale fields in their own unit list ("inch", "mm", "HP-GL").
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimCutWorkspace;
class CDV_VrimCutter;
class CDV_VrimCutterSettings;
class CDV_VrimFirmwareDevice;
class CDV_VrimRegMarksBase;

// Capability word 1 of the window.
inline constexpr uint64_t kVrimOldScale = 0x1;
inline constexpr uint64_t kVrimOldBaud = 0x2;
inline constexpr uint64_t kVrimOldMarks = 0x4 | 0x8;
inline constexpr uint64_t kVrimOldLanguage = 0x10;
inline constexpr uint64_t kVrimOldBladeWidth = 0x40;
inline constexpr uint64_t kVrimOldOvercut = 0x80;
inline constexpr uint64_t kVrimOldBladeOffset = 0x100;
inline constexpr uint64_t kVrimOldCurveResolution = 0x200;
inline constexpr uint64_t kVrimOldCommSpeed = 0x400;
inline constexpr uint64_t kVrimOldScoring = 0x1000;
inline constexpr uint64_t kVrimOldPreviewSpeed = 0x2000;
inline constexpr uint64_t kVrimOldSimpleSpeed = 0x4000;
inline constexpr uint64_t kVrimOldJogSteps = 0x8000;
inline constexpr uint64_t kVrimOldMoveSpeed = 0x10000;
inline constexpr uint64_t kVrimOldSegmentX = 0x80000;
inline constexpr uint64_t kVrimOldBaseResolution = 0x200000;
inline constexpr uint64_t kVrimOldToolOffset = 0x400000;
inline constexpr uint64_t kVrimOldFirmware = 0x1000000;
inline constexpr uint64_t kVrimOldSensitivity = 0x2000000;
inline constexpr uint64_t kVrimOldSegmentY = 0x4000000;
inline constexpr uint64_t kVrimOldSegmentSwitch = 0x8000000;
inline constexpr uint64_t kVrimOldSurfaceHeight = 0x10000000;
inline constexpr uint64_t kVrimOldJobCode = 0x20000000;
inline constexpr uint64_t kVrimOldMargins = 0x40000000;
// Capability word 2.
inline constexpr uint64_t kVrimOld2JobCodeText = 0x1;
inline constexpr uint64_t kVrimOld2SegmentSections = 0x2;

inline constexpr const char* kVrimCutterSettingsWindowClass = "CDVNS_VrimCutterSettingsWindowController";
inline constexpr int64_t kVrimCutterSettingsDialogId = 2948;
// Every mark layout of the list.
inline constexpr uint64_t kVrimAllMarkLayouts = 0x1FFFF;

class CDV_VrimCutterSettingsDialog : public CDV_Dialog
{
public:
  CDV_VrimCutterSettingsDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimCutter* cutter, uint64_t word1,
                               uint64_t word2);
  // Drops a snapshot that is still held.
  ~CDV_VrimCutterSettingsDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // Cancels: the snapshot is put back.
  bool OnClose() override;

  // ---- the window's own operations
  virtual bool OnEditEnd(CDV_Control* field);
  virtual void OnUnitsChanged();
  virtual void OnMarkLayoutChanged();
  virtual void OnMarkPlacementChanged();
  virtual void OnMoveSpeedCheck();
  virtual void OnSegmentXCheck();
  virtual void OnSegmentYCheck();
  virtual void OnJobCodeCheck();
  virtual void OnSegmentSectionsCheck();
  // Ends the window: OK first makes the cutter save its preferences.
  virtual void OnEndDialog(int64_t code);

  // The layouts the list offers (bits of the layout table); every layout unless set.
  void SetMarkLayoutMask(uint64_t mask) { m_nLayoutMask = mask; }
  // What "bFrw" hands the firmware window.
  void SetFirmwareDevice(CDV_VrimFirmwareDevice* device, void* argument)
  {
    m_pFirmwareDevice = device;
    m_pFirmwareArgument = argument;
  }

  int64_t GetScaleUnits() const { return m_nScaleUnits; }
  double GetDisplayFactor() const { return m_dFactor; }
  const std::vector<int32_t>& GetLayoutTypes() const { return m_vLayoutTypes; }

  // ---- controls
  CDV_ControlDropList m_comboUnits, m_comboBaudrate, m_comboMarkType, m_comboMarkOffsetType, m_comboLanguage, m_comboCurveResolution,
      m_comboCommSpeed, m_comboStepSize;
  CDV_ControlEditBox m_editX, m_editY, m_editMarkOffset, m_editMarkSize, m_editMarkThickness, m_editBladeWidth,
      m_editOvercut, m_editBladeOriginOffsetX, m_editBladeOriginOffsetY, m_editJogSpeedNormal, m_editJogSpeedFast, m_editSegmentXStep, m_editSegmentYStep,
      m_editToolOffsetX, m_editToolOffsetY, m_editMarkSensitivity, m_editToolSurfaceHeight, m_editJobCode, m_editMarginLeft, m_editMarginTop,
      m_editMarginBottom;
  CDV_ControlStaticText m_staticBaudrate, m_staticMarkY, m_staticMarkOffset, m_staticMarkSize, m_staticMarkThickness,
      m_staticLanguage, m_staticBladeWidth, m_staticOvercut, m_staticCurve, m_staticScoring, m_staticLaserPreviewSpeed,
      m_staticJogSpeedNormal, m_staticJogSpeedFast, m_staticMoveSpeed, m_staticSegmentXStep, m_staticStepSize, m_staticToolOffsetX,
      m_staticToolOffsetY, m_staticMarkSensitivity, m_staticSegmentYStep, m_staticToolSurfaceHeight, m_staticMarginLeft, m_staticMarginRight,
      m_staticMarginTop, m_staticMarginBottom;
  // Captions of rows whose own controls have no caption of their own.
  CDV_ControlStaticText m_captionScale, m_captionBladeOffset, m_captionCommSpeed, m_captionScoring, m_captionPreview;
  CDV_ControlGroupBox m_boxRegMarks, m_boxJogSpeed;
  CDV_ControlSlider m_sliderScoring, m_sliderLaserPreviewSpeed, m_sliderMoveSpeed;
  CDV_ControlCheckBox m_checkUseSimpleSpeedPressure, m_checkConstantMoveSpeed, m_checkSegmentX, m_checkSegmentY, m_checkJobCode,
      m_checkOvercut, m_checkSegmentSections;
  CDV_ControlButton m_buttonSetDefaults, m_buttonFirmware;

protected:
  CDV_VrimRegMarksBase* GetMarks() const;
  // Shows a message of the workspace (title, text).
  void Message(int titleId, int textId);
  // The scale fields in the current units from device numbers.
  void ShowScale(double x, double y);
  // The device number a scale field's text stands for in the units; false when unreadable.
  bool ReadScale(CDV_ControlEditBox& field, int64_t units, double& value);
  void ShowMarkValues();
  // Applies one mark field; false (message shown, the current value back) when refused.
  bool ApplyMarkOffset();
  bool ApplyMarkSize();
  bool ApplyMarkThick();
  // Applies a margin field (inches through the setter); false when refused.
  bool ApplyMargin(CDV_ControlEditBox& field);
  // Whether the segment rows are one switch.
  bool IsSegmentSwitch() const { return (m_nWord1 & kVrimOldSegmentSwitch) != 0; }

  CDV_VrimCutWorkspace* m_pWorkspace;  // not owned
  CDV_VrimCutter* m_pCutter;           // not owned
  CDV_VrimCutterSettings* m_pSettings;  // the cutter's current record; not owned
  uint64_t m_nWord1, m_nWord2;
  uint64_t m_nLayoutMask = kVrimAllMarkLayouts;
  int64_t m_nScaleUnits = 0;
  int64_t m_nDocumentUnits = 0;
  double m_dFactor = 1.0;
  double m_dSegmentFactor = 1.0;
  std::vector<int32_t> m_vLayoutTypes;  // the mark type of each layout entry (-1: none)
  bool m_bSnapshot = false;
  CDV_VrimFirmwareDevice* m_pFirmwareDevice = nullptr;
  void* m_pFirmwareArgument = nullptr;
};

// Registers the settings step's window with the cut runner, and the layouts of the families' own
// windows their traits name (a brand registers a window of its own over it).
void RegisterCutterSettingsDialog();
