// The KNK Zing Orbit keeps its laser offset inside the machine, in steps of 0.025 mm: the editor
// reads it, lets the user step it left, right, up and down, and writes it back on OK.
#pragma once

#include "printcut/calibrate/CDV_VrimHpglCalibrateDialog.h"

struct TDV_VrimZeroOffsetValues;

inline constexpr const char* kVrimKnkOrbitCalibrateEditControllerClass =
    "CDVNS_VrimKnkOrbitCalibrateEditWindowController";
inline constexpr int64_t kVrimTagAdjustment = DV_FourCC("sAdj");
inline constexpr int64_t kVrimTagAdjustLeft = DV_FourCC("bAdl");
inline constexpr int64_t kVrimTagAdjustRight = DV_FourCC("bAdr");
inline constexpr int64_t kVrimTagAdjustUp = DV_FourCC("bAdu");
inline constexpr int64_t kVrimTagAdjustDown = DV_FourCC("bAdd");
inline constexpr int64_t kVrimTagAdjustedLeft = DV_FourCC("sAdl");
inline constexpr int64_t kVrimTagAdjustedRight = DV_FourCC("sAdr");
inline constexpr int64_t kVrimTagAdjustedUp = DV_FourCC("sAdu");
inline constexpr int64_t kVrimTagAdjustedDown = DV_FourCC("sAdd");
inline constexpr int64_t kVrimTagApply = DV_FourCC("bApp");
// Millimetres of one machine step.
inline constexpr double kVrimKnkOrbitStepMm = 0.025;

class CDV_VrimKnkOrbitCalibrateEditDialog : public CDV_VrimHpglCalibrateEditDialog
{
public:
  using CDV_VrimHpglCalibrateEditDialog::CDV_VrimHpglCalibrateEditDialog;

  bool AttachControls() override;
  // Connects and reads the machine's offset.
  bool InitControls() override;
  // Writes the offset into the machine first; only when that worked the settings change (the
  // laser offsets become 0, "zo_cal" 1, "zo_calx"/"zo_caly" the new offset) and the machine is
  // finished without moving home. Otherwise message 10000/3181 and the dialog stays open with
  // every setting as it was.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The model's default offset ("zo_calxa", "zo_calya") becomes the new offset.
  void SetDefaults() override;

  // Opens and starts the device once (a failure is reported), then reads the stored offset.
  virtual bool EnsureConnected();
  // The machine's stored offset; false when it did not answer.
  virtual bool ReadStoredOffset(TDV_CalibratePoint& offset);
  // Writes the offset into the machine; false when the machine did not take it.
  virtual bool WriteStoredOffset(const TDV_CalibratePoint& offset);
  virtual void ReportDeviceFailure();
  void ShowAdjustment();
  void ShowAdjustmentSteps();

  TDV_VrimZeroOffsetValues* GetZeroOffset() const;

  CDV_ControlStaticText m_staticAdjustment;
  CDV_ControlStaticText m_staticAdjLeft;
  CDV_ControlStaticText m_staticAdjRight;
  CDV_ControlStaticText m_staticAdjUp;
  CDV_ControlStaticText m_staticAdjDown;
  CDV_ControlButton m_buttonAdjLeft;
  CDV_ControlButton m_buttonAdjRight;
  CDV_ControlButton m_buttonAdjUp;
  CDV_ControlButton m_buttonAdjDown;
  TDV_CalibratePoint m_newOffset;
  TDV_CalibratePoint m_readOffset;
  bool m_bOffsetRead = false;
};
