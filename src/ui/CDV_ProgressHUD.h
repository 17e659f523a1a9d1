// The progress HUD: the object a long task holds while its please-wait window is shown.
//
// The HUD creates the please-wait window (CDV_PleaseWaitDialog.h) when asked to run, shows it
// modally, forwards the worker's reports to it on the main thread, and remembers whether the user
// cancelled after the window has gone. The window exists only during Run; every forwarding
// operation does nothing (a query answers false or 0, IsCancelled the remembered state) when no
// window is running.
//
// Threads: Run belongs to the main thread. Every other operation may be called from any thread:
// the window work is done on the main thread (directly when the caller is the main thread,
// otherwise through the main queue: SetRange and SetPos posted without waiting, the others
// waiting for the main thread). Reports posted by a worker and still queued when the window or the
// HUD has gone are dropped.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"

class CDV_PleaseWaitDialog;

// What the creator of a HUD fills in.
class CDV_ProgressHUDParams
{
public:
  // The defaults of Init.
  CDV_ProgressHUDParams();

  // Empty message, indeterminate, range 0 to 100, no owner, no parent.
  void Init();

  CDV_String m_Message;      // not used by Run
  uint8_t m_bIndeterminate;  // 1: the bar moves without a value
  int64_t m_nMin;
  int64_t m_nMax;
  void* m_hOwner;            // the creator's owner handle; not read by the HUD
  int64_t m_nReserved1;      // not read by the HUD
  int64_t m_nReserved2;
  int64_t m_nReserved3;
  void* m_hParent;           // the parent window of the please-wait window
};

class CDV_ProgressHUD
{
public:
  // Takes ownership of the parameter record (null: a record with the defaults).
  explicit CDV_ProgressHUD(CDV_ProgressHUDParams* params);
  // Deletes the parameter record; does not touch a running window.
  virtual ~CDV_ProgressHUD();
  CDV_ProgressHUD(const CDV_ProgressHUD&) = delete;
  CDV_ProgressHUD& operator=(const CDV_ProgressHUD&) = delete;

  // Main thread: creates the please-wait window with the parameters' indeterminate flag and
  // range, runs it modally (layout "CDVNS_PleaseWaitWindowController", dialog id 2219, the
  // parameters' parent) until it ends, remembers whether it was cancelled and deletes it. True.
  virtual bool Run();
  // Ends the window ("not!" when it was cancelled, else "ok  ").
  virtual void Close();
  // The window's CreateLock; false without a window.
  virtual bool CreateLock();
  // The window's message field shows the text (the localised text of a string id).
  virtual void SetMessage(const char* text);
  virtual void SetMessageId(int stringId);
  // The window's range and bar value.
  virtual void SetRange(int64_t minimum, int64_t maximum);
  virtual void SetPos(int64_t value);
  // The bar's value; 0 without a window.
  virtual int64_t GetPos();
  // The window's SetCanCancel.
  virtual void SetCanCancel(bool canCancel);
  // The window's cancelled state while it runs, else whether the last run ended by Cancel.
  virtual bool IsCancelled();
  // The window's SetEndOnCancel.
  virtual void SetEndOnCancel(bool endOnCancel);
  // Whether the window is visible; false when there is none.
  virtual bool IsShown();
  // The window while it runs, else null (main thread).
  virtual CDV_PleaseWaitDialog* GetDialog();

  CDV_ProgressHUDParams* GetParams() const { return m_pParams; }

protected:
  // What the HUD shares with the tasks it queues: the running window (set and cleared on the main
  // thread, under the mutex) and the remembered cancelled state.
  struct State;

  int64_t m_nReserved;             // 0; not read
  CDV_PleaseWaitDialog* m_pDialog; // the window while it runs (main thread)
  CDV_ProgressHUDParams* m_pParams;
  std::atomic<uint8_t> m_bCancelled;

private:
  std::shared_ptr<State> m_pState;
};

// The please-wait window of the platform interface (CDV_Platform.h) over a progress HUD: the
// window layer hands these out from CreatePleaseWaitHud.
class CDV_ProgressPleaseWaitHud : public CDV_PleaseWaitHud
{
public:
  explicit CDV_ProgressPleaseWaitHud(const CDV_PleaseWaitOptions& options);
  ~CDV_ProgressPleaseWaitHud() override;

  // Runs the HUD unless Close came first. With Cancel offered, the window's Cancel button is on
  // and pressing it leaves the window up until Close.
  void ShowModal() override;
  bool IsWindowUp() const override;
  // On the main thread at once; from another thread posted to the main queue without waiting.
  void Close() override;
  bool IsCancelled() const override;

  CDV_ProgressHUD& GetHud() { return *m_pHud; }

private:
  std::shared_ptr<CDV_ProgressHUD> m_pHud;  // shared with the task that shows the message
  std::string m_Message;
  bool m_bCanCancel = false;
  std::atomic<bool> m_bClosed{false};
};
