// The progress interface of a cut run and the status ids a device reports through it.
//
// The progress window (or whatever stands for it) and the device meet only here. The device
// reports status ids, a progress range and steps, and which controls the window offers; the
// window answers through single flags (cancelled, paused, rewind requested, done, pause
// acknowledged) that one side writes and the other polls. The flags are atomics, so the worker
// thread sees the main thread's writes without a lock. The base interface does nothing in each
// report; the cut runner extends it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// Status ids (localised texts) that devices report.
enum : int64_t
{
  kVrimStatusJobStarts = 1000,
  kVrimStatusTransferStarts = 1003,
  kVrimStatusSetupSent = 1049,
  kVrimStatusMovingToEnd = 1078,
  kVrimStatusJobSent = 1079,
  kVrimStatusLoadingMaterial = 1125,
  kVrimStatusWritingFile = 1244,
  kVrimStatusSearchingMarks = 1298,
  kVrimStatusJobOnMachine = 1503,
  // The same end over a line that tells nothing of what reached the machine: the job was handed
  // to the line and may still be arriving.
  kVrimStatusJobHandedToLine = 1541,
  kVrimStatusWaitingReady = 1534,
};

class CDV_VrimProgress
{
public:
  CDV_VrimProgress();
  virtual ~CDV_VrimProgress();
  CDV_VrimProgress(const CDV_VrimProgress&) = delete;
  CDV_VrimProgress& operator=(const CDV_VrimProgress&) = delete;

  virtual void SetStatus(int64_t id) { (void)id; }
  virtual void SetProgressRange(int64_t minimum, int64_t maximum) { (void)minimum, (void)maximum; }
  virtual void SetProgress(int64_t value) { (void)value; }
  virtual void IncrementProgress(int64_t delta) { (void)delta; }
  virtual void SetCanCancel(bool can) { (void)can; }
  virtual void SetCanPause(bool can) { (void)can; }
  virtual void SetCanKeepConnectionAlive(bool can) { (void)can; }
  virtual void SetCanRewind(bool can) { (void)can; }
  // The worker marks the run finished with its result.
  virtual void SetFinished(bool result) { (void)result; }
  // Stores the value in the pause-acknowledge flag (the window clears it again).
  virtual void AcknowledgePause(bool value);

  // Creates the mutex on first use; a device may then hold it around its status polls.
  void EnsureLock();
  std::mutex* GetLock() { return m_pLock.get(); }

  bool IsCancelled() const { return m_bCancelled.load(std::memory_order_acquire); }
  bool IsPaused() const { return m_bPaused.load(std::memory_order_acquire); }
  bool IsRewindRequested() const { return m_bRewindRequested.load(std::memory_order_acquire); }
  bool IsDone() const { return m_bDone.load(std::memory_order_acquire); }

  std::atomic<bool> m_bCancelled{false};
  std::atomic<bool> m_bPaused{false};
  std::atomic<bool> m_bRewindRequested{false};
  std::atomic<bool> m_bDone{false};
  std::atomic<bool> m_bPauseAcknowledged{false};
  std::atomic<bool> m_bBusy{false};

private:
  std::once_flag m_LockOnce;
  std::unique_ptr<std::mutex> m_pLock;
};
