// The please-wait window: a small modal window with a message, a progress bar (a moving
// indeterminate bar by default) and a Cancel button, shown while a worker thread runs a long
// task (CDV_DialogWorkerThread.h). The progress HUD (CDV_ProgressHUD.h) creates and runs it.
//
// The window lives on the main thread. Close, SetMessage, SetMessageId and SetCanCancel do their
// window work synchronously through the main queue, so a worker thread may call them; on the main
// thread they run at once. The cancelled state may be read from any thread.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "foundation/CDV_String.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

// Name of the native controller class (and of the layout) of the please-wait window, and its
// dialog id.
inline constexpr const char* kDV_PleaseWaitControllerClass = "CDVNS_PleaseWaitWindowController";
inline constexpr int64_t kDV_PleaseWaitDialogId = 2219;
// Peer class name of the please-wait window (registered by the window layer).
inline constexpr const char* kDV_PeerClassPleaseWait = "CDVNS_PleaseWaitWindowController_Impl";

// Control ids of the please-wait layout.
inline constexpr int64_t kDV_PleaseWaitMessageId = DV_FourCC("sSta");
inline constexpr int64_t kDV_PleaseWaitBarId = DV_FourCC("pbCt");
inline constexpr int64_t kDV_PleaseWaitCancelId = DV_FourCC("not!");

// The window peer of the please-wait window (implemented by the window layer): a window peer
// whose controller also shows a status text and turns the Cancel button on or off.
class CDVNS_PleaseWaitWindowController_Impl : public CDVNS_Window_Impl
{
public:
  explicit CDVNS_PleaseWaitWindowController_Impl(CDV_Dialog* dialog);
  ~CDVNS_PleaseWaitWindowController_Impl() override;

  // The controller's message field shows the text.
  virtual void SetStatus(const char* text);
  // The controller's Cancel button is turned on or off.
  virtual void SetCanCancel(bool canCancel);
};

// The lock record a please-wait window creates for its users on request: a POSIX mutex and a
// word. Neither the window nor the HUD locks it.
struct CDV_PleaseWaitLock
{
  pthread_mutex_t m_Mutex;
  int64_t m_nWord;
};

class CDV_PleaseWaitDialog : public CDV_Dialog
{
public:
  // Indeterminate, range 0 to 100, no message, Cancel off, not cancelled, Cancel ends the window;
  // the please-wait window peer in place of the base's when the window layer provides it.
  CDV_PleaseWaitDialog();
  ~CDV_PleaseWaitDialog() override;

  // Attaches 'sSta' (message), 'pbCt' (bar) and "not!" (Cancel); true.
  bool AttachControls() override;
  // Clears the message; sets the bar indeterminate or, when it is not, to its range and 0;
  // shows the stored message when there is one; turns Cancel on when it may be used; true.
  bool InitControls() override;
  // AttachControls, then InitControls; true.
  bool OnInitDialog() override;
  // "not!": marks the window cancelled, turns Cancel off and, when Cancel ends the window, ends
  // it with "not!". Answers 1 for "not!", else 0.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // ---- its own virtual operations, in order

  // EndDialog with the code.
  virtual void EndWith(int64_t code);
  // Creates the lock record (an initialised mutex) once; true when it exists.
  virtual bool CreateLock();
  virtual void SetEndOnCancel(bool endOnCancel);
  // Stores the flag, clears the cancelled state, then turns the native Cancel button on or off
  // (synchronously on the main queue).
  virtual void SetCanCancel(bool canCancel);
  // Whether the user pressed Cancel; any thread.
  virtual bool IsCancelled();
  // Stores the range (applied by InitControls).
  virtual void SetRange(int64_t minimum, int64_t maximum);
  // The bar's current value.
  virtual int64_t GetPos();
  // The bar's value, redrawn at once.
  virtual void SetPos(int64_t value);
  // Stores the indeterminate flag (applied by InitControls).
  virtual void SetIndeterminate(bool indeterminate);

  // ---- non-virtual operations

  // Ends the window (synchronously on the main queue): with "not!" when it was cancelled, else
  // with "ok  ".
  void Close();
  // With `storeOnly` the text is kept and shown when the controls are initialised; otherwise it
  // goes to the message field at once (synchronously on the main queue).
  void SetMessage(const char* text, bool storeOnly);
  // The same with the localised text of a string id.
  void SetMessageId(int stringId, bool storeOnly);

  // The lock record, or null before CreateLock.
  CDV_PleaseWaitLock* GetLock() const { return m_pLock; }
  bool IsIndeterminate() const { return m_bIndeterminate != 0; }
  int64_t GetMinimum() const { return m_nMin; }
  int64_t GetMaximum() const { return m_nMax; }
  const CDV_String& GetMessage() const { return m_Message; }
  bool CanCancel() const { return m_bCanCancel.load() != 0; }
  bool EndsOnCancel() const { return m_bEndOnCancel.load() != 0; }
  CDV_ControlStaticText& GetMessageControl() { return m_Text; }
  CDV_ControlProgressBar& GetBar() { return m_Bar; }
  CDV_ControlButton& GetCancelButton() { return m_Cancel; }

protected:
  // Shows a text in the message field (main thread).
  void ShowStatus(const char* text);
  // Turns the Cancel button on or off (main thread).
  void ShowCanCancel(bool canCancel);
  // The please-wait peer when the dialog still uses it, else null.
  CDVNS_PleaseWaitWindowController_Impl* GetPleaseWaitPeer() const;

  uint8_t m_bIndeterminate;
  int64_t m_nMin;
  int64_t m_nMax;
  CDV_String m_Message;
  CDV_PleaseWaitLock* m_pLock;
  CDV_ControlStaticText m_Text;
  CDV_ControlProgressBar m_Bar;
  CDV_ControlButton m_Cancel;
  std::atomic<uint8_t> m_bCanCancel;
  std::atomic<uint8_t> m_bCancelled;
  std::atomic<uint8_t> m_bEndOnCancel;

private:
  CDVNS_PleaseWaitWindowController_Impl* m_pPleaseWaitPeer;  // the peer installed by the constructor
};
