// The progress window of a mark search that runs on a worker thread.
//
// The window is the scan's progress object: once its layout has loaded it asks its owner to
// start the scan (StartScan), and the worker reports through the progress interface. The worker
// finishes with SetFinished(true); the window then ends itself through a queued request on the
// main thread, so a worker that is done before the window is on screen still closes it, and no
// worker ever waits for the main thread. Cancel only marks the scan cancelled and disables the
// buttons: the window stays until the worker, which watches the flag, has finished, and then
// ends with "not!" instead of OK.
//
// A worker started through StartWorkerThread is joined by JoinWorker (also by the destructor);
// every flag shared with it is atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "devices/core/CDV_VrimProgress.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimHpglAutoScanProgressDialog;

// The window shows in the cut progress window's layout.
inline constexpr const char* kVrimAutoScanWindowClass = kVrimProgressWindowClass;
inline constexpr int64_t kVrimAutoScanDialogId = 2116;
inline constexpr int64_t kVrimTagScanStatus = DV_FourCC("sSta");
inline constexpr int64_t kVrimTagScanBar = DV_FourCC("pbCt");
inline constexpr int64_t kVrimTagScanCancel = DV_FourCC("not!");
inline constexpr int64_t kVrimTagScanPause = DV_FourCC("bPau");
// The pause button's titles: just paused (press to resume) and just resumed (press to pause).
inline constexpr int kVrimStringScanResume = 1142;
inline constexpr int kVrimStringScanPause = 1141;

// The wizard that runs a scan window: it starts the scan when the window has opened.
class CDV_VrimAutoScanOwner
{
public:
  virtual ~CDV_VrimAutoScanOwner() = default;
  // On the main thread, from the window's OnInitDialog. The owner starts its worker (for
  // example with the window's StartWorkerThread); the worker ends with the window's
  // SetFinished(true).
  virtual void StartScan(CDV_VrimHpglAutoScanProgressDialog* window) = 0;
};

class CDV_VrimHpglAutoScanProgressDialog : public CDV_Dialog, public CDV_VrimProgress
{
public:
  explicit CDV_VrimHpglAutoScanProgressDialog(CDV_VrimAutoScanOwner* owner);
  // Joins the worker (if one was started here) before the window goes.
  ~CDV_VrimHpglAutoScanProgressDialog() override;

  // ---- window
  // Binds 'sSta', 'pbCt', "not!" and 'bPau'.
  bool AttachControls() override;
  // Status text shown, bar at 0, "not!" enabled by can-cancel, 'bPau' enabled by can-pause and
  // can-cancel, 'bPau' hidden when pause is disabled; then ResetScanFlags.
  bool InitControls() override;
  // AttachControls, InitControls, then StartHook.
  bool OnInitDialog() override;
  // "not!" → CancelScan, 'bPau' → TogglePause; other codes are not handled.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // ---- own operations
  // Ends the window with the code on the main thread: at once there, else through a queued
  // request (dropped when the window has gone meanwhile). Any thread.
  virtual void EndWithCode(int64_t code);
  // The owner's StartScan.
  virtual void StartHook();
  // Clears the cancelled, paused, wait-request and finished flags.
  virtual void ResetScanFlags();
  // Only with can-pause: disables 'bPau', flips the paused flag and titles the button 1142 when
  // it has just paused, 1141 when it has just resumed.
  virtual void TogglePause();
  // Clears can-cancel, disables "not!" and 'bPau' and sets the cancelled flag.
  virtual void CancelScan();
  // The worker has finished: ends the window with OK, or with "not!" after a cancel.
  virtual void OnFinished();
  // A wait request is cleared at once (this window asks nothing).
  virtual void OnWaitRequest();

  // ---- progress interface (any thread)
  void SetStatus(int64_t id) override { (void)id; }
  void SetCanCancel(bool can) override { m_bCanCancel = can; }
  void SetCanPause(bool can) override { m_bCanPause = can; }
  // Stores the flag; when set, OnFinished.
  void SetFinished(bool finished) override;
  // Clears can-pause and sets pause-disabled.
  void DisablePause();
  void RequestWait();
  // The bar's value.
  int64_t GetProgress();

  // Runs `work` on a thread of its own; JoinWorker waits for it. False when one already runs.
  bool StartWorkerThread(std::function<void()> work);
  void JoinWorker();

  // ---- state
  CDV_VrimAutoScanOwner* GetScanOwner() const { return m_pScanOwner; }
  bool IsFinished() const { return m_bFinished.load(); }
  bool CanCancel() const { return m_bCanCancel.load(); }
  bool CanPause() const { return m_bCanPause.load(); }
  bool IsPauseDisabled() const { return m_bPauseDisabled.load(); }
  bool IsWaitRequested() const { return m_bWaitRequest.load(); }

  CDV_ControlStaticText m_staticStatus;
  CDV_ControlProgressBar m_progressBar;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonPause;

protected:
  CDV_VrimAutoScanOwner* m_pScanOwner;  // not owned
  std::atomic<bool> m_bFinished{false};
  std::atomic<bool> m_bCanCancel{false};
  std::atomic<bool> m_bCanPause{false};
  std::atomic<bool> m_bWaitRequest{false};
  std::atomic<bool> m_bPauseDisabled{false};

  // Runs the change on the main thread: at once there, else queued (dropped once the window has
  // gone). Never waits for the main thread.
  void OnMain(std::function<void(CDV_VrimHpglAutoScanProgressDialog&)> change);

private:
  std::shared_ptr<CDV_VrimHpglAutoScanProgressDialog*> m_pSelf;  // cleared by the destructor
  std::thread m_Worker;
};
