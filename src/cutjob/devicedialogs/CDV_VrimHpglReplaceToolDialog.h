// The replace-tool dialog of the cutters with tool slots, in two pages: page 0 selects the current tool
// slot and lifts the tool out of the way; page 1 lowers the new tool to the tool height so that
// it can be fastened. Confirming page 1 ends the dialog; the tool then returns to the origin.
#pragma once

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"

class CDV_VrimCutUI;

inline constexpr const char* kVrimReplaceToolWindowClass = "CDVNS_VrimHpglReplaceToolWindowController";
inline constexpr int64_t kVrimReplaceToolDialogId = 2217;
inline constexpr int kVrimStringReplaceToolNext = 1050;
inline constexpr int kVrimStringReplaceToolDone = 10026;

class CDV_VrimHpglReplaceToolDialog : public CDV_VrimHpglControllerDialogBase
{
public:
  using CDV_VrimHpglControllerDialogBase::CDV_VrimHpglControllerDialogBase;

  bool AttachControls() override;
  // Reads the tool slot, loads the help page and connects; false when the device could not be
  // reached (the cutter-not-found window has then been shown).
  bool InitControls() override;
  // Return on the pad confirms the page; the position is not shown.
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  bool OnInitControls() override;
  // Page 0 goes on to page 1; page 1 ends the dialog with 'ok  '.
  bool OnOK() override;

  virtual void EnterToolSlotPage();
  virtual void EnterLowerToolPage();
  virtual void ShowPage(int64_t page);
  virtual void StepPage(int64_t delta);
  // Returns the tool to the origin when a job was begun, closes the device, ends the dialog and
  // tells the runner.
  void EndDeviceJob(int64_t code) override;
  virtual bool ShowIntroPage();

  int64_t GetPage() const { return m_nPage; }
  int64_t GetToolSlot() const { return m_nToolSlot; }

  int64_t m_nPage = 0;
  CDV_VrimCutUI* m_pRunner = nullptr;
  CDV_ControlButton m_buttonOk;
  int64_t m_nToolSlot = 0;
  int m_nOkCaption = 0;  // the string id on the OK button

private:
  bool m_bConnected = false;  // the device was reached: only then are page commands sent
};
