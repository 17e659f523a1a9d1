// The bases of the dialogs that drive a connected cutter by hand: a jog pad bound to 'uDir'
// whose reports reach the dialog's callback, a help page out of the "Hints" folder, and the
// workspace and device of the run. The HP-GL base also shows the tool position in 'sPos' and
// keeps whether the dialog has begun a job on the device.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimCutterSettings;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;

inline constexpr int64_t kVrimTagJogPad = DV_FourCC("uDir");
inline constexpr int64_t kVrimTagPosition = DV_FourCC("sPos");
inline constexpr int64_t kVrimTagHelp = DV_FourCC("uHlp");
inline constexpr int kVrimStringToolPosition = 10021;
// What the position readout says while the pad is off because no cutter is connected.
inline constexpr const char* kVrimTextNoCutterConnected = "No cutter connected";

// Jog pad report flags: Return (or the pad's PressOk) confirms; a click on the centre key
// reports 0; jogs report 2 left, 4 right, 8 up, 16 down.
inline constexpr uint64_t kVrimPadReturn = 0x1;
inline constexpr uint64_t kVrimPadJogLeft = 0x2;
inline constexpr uint64_t kVrimPadJogRight = 0x4;
inline constexpr uint64_t kVrimPadJogUp = 0x8;
inline constexpr uint64_t kVrimPadJogDown = 0x10;

// The jog pads of the device dialogs (centre-key mode 0 arrows only, 1 cut key, 2 OK key, 3 the
// arrows report to the owner; PressOk reports the device's last position with the flags 1 unless
// the mode is 0).
using CDV_VrimJogPad = CDV_VrimControlBladeMover;

// The id of the keep-alive timer of the controller dialogs, and its interval.
inline constexpr int64_t kVrimKeepAliveTimerId = 0x6B616C76;
inline constexpr uint64_t kVrimKeepAliveIntervalMs = 1000;

class CDV_VrimHpglControllerDialogBase : public CDV_Dialog
{
public:
  CDV_VrimHpglControllerDialogBase(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device);
  // Stops the keep-alive timer first.
  ~CDV_VrimHpglControllerDialogBase() override;

  // Binds the pad to 'uDir' with its position callback on OnBladePosition, binds 'sPos' with
  // the text 10021, then answers OnInitControls.
  bool OnInitDialog() override;
  // "not!" → OnCancel (handled); 'ok  ' → OnOK; other codes are not handled.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The keep-alive timer → OnKeepAliveTick.
  void OnTimer(int64_t timerId) override;

  // The pad's report: x and y in device units; writes "(%.2f, %.2f)" in inches into 'sPos'.
  virtual void OnBladePosition(int64_t x, int64_t y, uint64_t flags);
  virtual void RequestCancel() { OnCancel(); }
  virtual void RequestOK() { OnOK(); }
  // Nothing here; the wizards send the device's keep-alive.
  virtual void OnKeepAliveTick() {}
  // Starts the one-second timer once; a second call does nothing.
  virtual void StartKeepAlive();
  // Stops the timer (the started flag stays, so it is never started again).
  virtual void StopKeepAlive();
  // Subclasses attach and fill their own controls here; true.
  virtual bool OnInitControls() { return true; }
  // Ends the dialog with 'ok  '; true.
  virtual bool OnOK();
  // Ends the dialog with "not!" (through EndDeviceJob, which the device dialogs extend).
  virtual bool OnCancel();
  // Sends the header of a job once; a second call does nothing.
  virtual bool BeginDeviceJob();
  // Ends the dialog with the code (the dialogs finish the job they began first).
  virtual void EndDeviceJob(int64_t code);

  // Binds the hint view to 'uHlp'.
  bool AttachHintView();
  // Shows "<hint folder>/<name>.html" (or its translation for a well-formed language code) when
  // the file lies inside the resources' "Hints" folder; false otherwise.
  bool ShowHintPage(const char* name);
  // Loads a file into the hint view (only files inside the "Hints" folder).
  bool LoadHintFile(const CDV_Path& location);
  // The name of the page last shown and its file.
  const std::string& GetHelpPageName() const { return m_strHelpPage; }
  const CDV_Path& GetHelpFile() const { return m_HelpFile; }
  // Points the hint folder at "Hints/<first>/<second>" of the resources.
  void SetHelpFolder(const char* first, const char* second);

  // The position readout says "No cutter connected" (false) or shows its caption again (true).
  void ShowCutterConnected(bool connected);

  // Older names of the same operations.
  void UpdatePosition(int64_t* x, int64_t* y, uint64_t flags) { OnBladePosition(*x, *y, flags); }
  bool LoadHelpPage(const char* page) { return ShowHintPage(page); }

  CDV_VrimCutterSettings* GetCurrentSettings() const;
  // The device's units per inch (1016 for the HP-GL devices).
  double GetDeviceUnitsPerInch() const;
  bool IsDeviceJobBegun() const { return m_bDeviceJob != 0; }
  bool IsKeepAliveStarted() const { return m_bTimerRunning; }
  CDV_VrimControlBladeMoverHpgl& GetJogPad() { return m_controlBladeMover; }

  CDV_VrimCutWorkspace* m_pWorkspace;
  CDV_VrimDevice* m_pDevice;

protected:
  // Connects the device to the workspace's document: then begins the job and enables the pad
  // in mode 2; otherwise disables the pad and shows the cutter-not-found window.
  bool ConnectDevice(CDV_Control* okButton);
  // Runs the cutter-not-found window; `okButton` is disabled once it has closed.
  virtual void ShowCutterNotFound(CDV_Control* okButton);
  // Waits the pause before the port closes.
  virtual void PauseBeforeClose(uint64_t milliseconds);

  bool m_bTimerRunning = false;
  CDV_VrimControlBladeMoverHpgl m_controlBladeMover;
  CDV_ControlStaticText m_staticPosition;
  CDV_ControlTextViewBox m_controlHelp;
  CDV_Path m_HelpFolder;
  CDV_Path m_HelpFile;
  std::string m_strHelpPage;
  uint8_t m_bDeviceJob = 0;
};

// Whether a language code may name a hint file: two or three letters, optionally "_" and two
// letters ("de", "pt_BR").
bool IsHintLanguageCode(const char* code);
// Whether the file lies inside the resources' "Hints" folder once links and ".." are resolved.
bool IsInsideHintsFolder(const CDV_Path& file);
// Shows a hint page of the "Hints" folder in the view (its HTML, read locally: nothing remote
// is loaded and no script runs); false for a file outside the folder, missing or too large.
bool ShowHintFileIn(CDV_ControlTextViewBox& view, const CDV_Path& file);

// The settings flags the set-origin dialog reads: the machine keeps an origin that can be reset
// (bit 0x80 of the third byte of the model flags), and confirming moves by the laser offsets
// (the fourth byte of the model flags is 1).
bool HasOriginResetFlag(const CDV_VrimCutterSettings* settings);
bool HasLaserOriginFlag(const CDV_VrimCutterSettings* settings);

// A device that can reset the origin its machine stores.
class CDV_VrimOriginResetDevice
{
public:
  virtual ~CDV_VrimOriginResetDevice() = default;
  virtual bool ResetOrigin() = 0;
};
