// The modal progress window of a cut job.
//
// The window is the progress object of the run: the device reports through it on the worker
// thread, and the user answers through its buttons (Cancel, Pause, Done, Rewind), which set the
// atomic flags the device polls. Once its window has loaded it starts the runner's send on the
// dialog worker; its timer polls the finished flag once a second and ends the window with 'ok  '
// or, after a cancel, 'not!'.
//
// Reports from the worker never touch a control there: the window keeps its own copy of every
// value (so `GetPosition` answers at once on any thread) and applies it to the controls through
// the main queue. A posted change whose window has gone meanwhile is dropped.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "devices/core/CDV_VrimProgress.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_ProcessActivity.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimCutUI;
class CDV_VrimCutWorkspace;

inline constexpr const char* kVrimProgressWindowClass = "CDVNS_VrimProgressWindowController";
inline constexpr int64_t kVrimProgressDialogId = 2116;

// Control tags of the progress window.
inline constexpr int64_t kVrimProgressStatusTag = DV_FourCC("sSta");
inline constexpr int64_t kVrimProgressBarTag = DV_FourCC("pbCt");
inline constexpr int64_t kVrimProgressCancelTag = DV_FourCC("not!");
inline constexpr int64_t kVrimProgressPauseTag = DV_FourCC("bPau");
inline constexpr int64_t kVrimProgressDoneTag = DV_FourCC("bDon");
inline constexpr int64_t kVrimProgressRewindTag = DV_FourCC("bRew");

// The id of the window's poll timer.
inline constexpr int64_t kVrimProgressTimerId = 1;

// Pause button titles: running (press to pause) and paused (press to resume).
inline constexpr int kVrimStringPause = 1141;
inline constexpr int kVrimStringResume = 1142;

// The reason given while a cut runs.
inline constexpr const char* kVrimCutActivityReason = "VRIM Cutting";

class CDV_VrimProgressDialog : public CDV_Dialog, public CDV_VrimProgress
{
public:
  // The runner may be null: the window then starts no send. Can pause follows the workspace's
  // setting.
  CDV_VrimProgressDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimCutUI* runner);
  ~CDV_VrimProgressDialog() override;

  // ---- window
  bool AttachControls() override;
  bool InitControls() override;
  // AttachControls, InitControls, StartWork.
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The poll: once finished, ends the window with 'not!' when cancelled, else 'ok  '.
  void OnTimer(int64_t timerId) override;
  // On the worker thread: the runner's send.
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  // Waits, serving the main queue, until the window reports itself visible or has ended.
  void WaitUntilShown() override;
  // The window's close button is Cancel; the window stays until the send has ended.
  bool OnClose() override;

  virtual void EndWithCode(int64_t code);
  // What Cancel (and the window's close) does: sets cancelled, Cancel and Pause off.
  void CancelRun();
  // Starts the runner's send on the dialog worker (nothing without a runner).
  virtual bool StartWork();
  // Clears the flags of the interface, the position and the status, then restarts the timer.
  virtual bool Restart();
  // Clears cancelled, paused, the pause state and finished and restarts the timer.
  virtual bool Reset();

  // ---- reports (any thread)
  void SetStatusText(const char* text);
  void SetStatusId(int64_t stringId);
  void SetRange(int64_t minimum, int64_t maximum);
  int64_t GetPosition() const { return m_nPosition.load(); }
  void SetPosition(int64_t value);
  void Increment(int64_t step);
  void SetCanStart(bool can) { m_bCanStart = can; }
  void SetCanRefresh(bool can) { m_bCanRefresh = can; }
  void SetRewindRequested(bool on) { m_bRewindRequested = on; }
  void SetDoneRequested(bool on) { m_bDone = on; }
  void SetCancelled(bool on) { m_bCancelled = on; }
  void SetPauseUnsupported();
  // The window ends as soon as its work has finished (not at the poll's next tick), as it does
  // after a cancel: for work whose end the user waits for, such as a connection test.
  void SetEndsWithWork(bool on) { m_bEndsWithWork = on; }

  // ---- the device's interface
  void SetStatus(int64_t id) override { SetStatusId(id); }
  void SetProgressRange(int64_t minimum, int64_t maximum) override { SetRange(minimum, maximum); }
  void SetProgress(int64_t value) override { SetPosition(value); }
  void IncrementProgress(int64_t delta) override { Increment(delta); }
  void SetCanCancel(bool can) override;
  void SetCanPause(bool can) override;
  void SetCanKeepConnectionAlive(bool can) override;
  void SetCanRewind(bool can) override;
  void SetFinished(bool finished) override;
  // The device paused (or resumed): the window clears the state again.
  void AcknowledgePause(bool value) override;

  // ---- state, for the window and for tests
  bool IsFinished() const { return m_bFinished.load(); }
  bool CanCancel() const { return m_bCanCancel.load(); }
  bool CanPause() const { return m_bCanPause.load(); }
  bool CanKeepConnectionAlive() const { return m_bCanKeep.load(); }
  bool CanRewind() const { return m_bCanRewindFlag.load(); }
  bool IsPauseUnsupported() const { return m_bPauseUnsupported.load(); }
  bool IsTimerRunning() const { return m_bTimerRunning; }
  bool IsActivityHeld() const { return m_pActivity != nullptr; }
  std::string GetStatusText() const;
  int64_t GetRangeMaximum() const { return m_nMaximum.load(); }

  CDV_ControlStaticText m_staticStatus;
  CDV_ControlProgressBar m_progressBar;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonPause;
  CDV_ControlButton m_buttonDone;
  CDV_ControlButton m_buttonRewind;

private:
  void StartPoll();
  void StopPoll();
  // Runs the change on the main thread: at once there, else posted (dropped once the window
  // has gone).
  void OnMain(std::function<void(CDV_VrimProgressDialog&)> change);
  void ApplyButtons();

  CDV_VrimCutWorkspace* m_pWorkspace;
  CDV_VrimCutUI* m_pRunner;
  std::unique_ptr<CDV_ProcessActivity> m_pActivity;  // held while the poll runs
  std::shared_ptr<CDV_VrimProgressDialog*> m_pSelf;  // cleared by the destructor
  bool m_bTimerRunning = false;
  bool m_bControlsAttached = false;

  std::atomic<bool> m_bFinished{false};
  std::atomic<bool> m_bCanCancel{false};
  std::atomic<bool> m_bCanPause{false};
  std::atomic<bool> m_bCanStart{false};
  std::atomic<bool> m_bCanRefresh{false};
  std::atomic<bool> m_bCanKeep{false};
  std::atomic<bool> m_bCanRewindFlag{false};
  std::atomic<bool> m_bPauseUnsupported{false};
  std::atomic<bool> m_bEndsWithWork{false};
  std::atomic<int64_t> m_nPosition{0};
  std::atomic<int64_t> m_nMinimum{0};
  std::atomic<int64_t> m_nMaximum{100};
  mutable std::mutex m_StatusLock;
  std::string m_strStatus;
};
