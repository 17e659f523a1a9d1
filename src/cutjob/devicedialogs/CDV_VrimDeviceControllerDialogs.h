// The bases of the dialogs that drive a connected cutter by hand: a jog pad bound to 'uDir'
// whose reports reach the dialog's callback, a help page out of the "Hints" folder, and the
// workspace and device of the run. The HP-GL base also shows the tool position in 'sPos' and
// keeps whether the dialog has begun a job on the device.
#pragma once

#include <cstdint>
#include <string>

#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"
#include "cutjob/jogpad/CDV_VrimControlBladeMoverSilhouette.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimCutterSettings;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;

inline constexpr int64_t kVrimTagJogPad = DV_FourCC("uDir");
inline constexpr int64_t kVrimTagPosition = DV_FourCC("sPos");
inline constexpr int64_t kVrimTagHelp = DV_FourCC("uHlp");
inline constexpr int kVrimStringToolPosition = 10021;

// Jog pad report flags: Return on the pad confirms.
inline constexpr uint64_t kVrimPadReturn = 0x1;

// The jog pads of the device dialogs (mode 1: the centre reports to the callback; 2: it reports
// the position and Return confirms).
using CDV_VrimJogPad = CDV_VrimControlBladeMover;

class CDV_VrimHpglControllerDialogBase : public CDV_Dialog
{
public:
  CDV_VrimHpglControllerDialogBase(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device);
  ~CDV_VrimHpglControllerDialogBase() override;

  // Binds the pad and the position text, then InitPage.
  bool OnInitDialog() override;
  // 'ok  ' confirms, 'not!' cancels.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The pad's callback after a move (x and y in device units).
  virtual void UpdatePosition(int64_t* x, int64_t* y, uint64_t flags);
  virtual bool InitPage() { return true; }
  virtual bool Confirm();
  // Cancels through EndDeviceJob('not!').
  virtual bool EndCancelled();
  // Sends the header of a job once; a second call does nothing.
  virtual bool BeginDeviceJob();
  // Ends the dialog with the code (the dialogs finish the job they began first).
  virtual void EndDeviceJob(int64_t code);

  // Shows "<folder>/<page>.html" (or its translation) in the help view.
  bool LoadHelpPage(const char* page);
  // The name of the page last loaded and its file.
  const std::string& GetHelpPageName() const { return m_strHelpPage; }
  const CDV_Path& GetHelpFile() const { return m_HelpFile; }
  // Points the help folder at "Hints/<first>/<second>" of the resources.
  void SetHelpFolder(const char* first, const char* second);

  CDV_VrimCutterSettings* GetCurrentSettings() const;
  bool IsDeviceJobBegun() const { return m_bDeviceJob != 0; }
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

  CDV_VrimControlBladeMoverHpgl m_controlBladeMover;
  CDV_ControlStaticText m_staticPosition;
  CDV_Control m_controlHelp;
  CDV_Path m_HelpFolder;
  CDV_Path m_HelpFile;
  std::string m_strHelpPage;
  uint8_t m_bDeviceJob = 0;
};

class CDV_VrimSilhouetteControllerDialogBase : public CDV_Dialog
{
public:
  CDV_VrimSilhouetteControllerDialogBase(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device);

  // Binds the pad, then EnablePadConfirm.
  bool OnInitDialog() override;
  // 'ok  ' confirms, 'not!' cancels.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  virtual void OnPadReport(int64_t* x, int64_t* y, uint64_t flags);
  virtual bool EnablePadConfirm() { return true; }
  virtual bool Confirm();
  virtual bool EndCancelled();

  CDV_VrimControlBladeMoverSilhouette& GetJogPad() { return m_controlBladeMover; }

  CDV_VrimCutWorkspace* m_pWorkspace;
  CDV_VrimDevice* m_pDevice;

protected:
  CDV_VrimControlBladeMoverSilhouette m_controlBladeMover;
};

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
