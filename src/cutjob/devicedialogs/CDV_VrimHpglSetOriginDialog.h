// The set-origin dialog of the HP-GL cutters: the user jogs the tool to the point that becomes
// the origin of the next cut, watches its position, may reset the origin the machine keeps and
// confirms; the device job it began is finished and the port closed when it ends.
#pragma once

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"

class CDV_VrimCutUI;

inline constexpr const char* kVrimSetOriginWindowClass = "CDVNS_VrimHpglSetOriginWindowController";
inline constexpr int64_t kVrimSetOriginDialogId = 2206;
inline constexpr int64_t kVrimTagSetOriginX = DV_FourCC("sMvx");
inline constexpr int64_t kVrimTagSetOriginY = DV_FourCC("sMvy");
inline constexpr int64_t kVrimTagResetOrigin = DV_FourCC("bRes");

class CDV_VrimHpglSetOriginDialog : public CDV_VrimHpglControllerDialogBase
{
public:
  using CDV_VrimHpglControllerDialogBase::CDV_VrimHpglControllerDialogBase;

  bool AttachControls() override;
  // Shows the stored read-outs, loads the help page and connects; false when the device could
  // not be reached (the cutter-not-found window has then been shown).
  bool InitControls() override;
  // 'bRes' resets the stored origin; 'not!' and 'ok  ' as the base.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Shows the position in the document's unit; Return on the pad confirms.
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  bool OnInitControls() override;
  // Moves by the laser offsets when the model asks for it, then ends with 'ok  '.
  bool OnOK() override;

  // The header, then the origin reset of the models that keep an origin.
  bool BeginDeviceJob() override;
  // Finishes the job begun (flags by code and company), waits, closes the device, ends the
  // dialog and tells the runner.
  void EndDeviceJob(int64_t code) override;
  virtual bool RequestOriginReset();
  virtual bool ShowIntroPage();

  CDV_VrimCutUI* m_pRunner = nullptr;
  CDV_ControlStaticText m_staticX;
  CDV_ControlStaticText m_staticY;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonReset;
};
