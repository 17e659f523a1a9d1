// Pauses and the steady clock beside them.
//
// Code that waits a fixed time (the worker threads' pauses, the devices' delays and time-outs)
// sleeps and reads the time through the sleeper in force, so that tests can install a virtual
// clock: its pauses return at once and only move its time on.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class CDV_Sleeper
{
public:
  virtual ~CDV_Sleeper();
  // Pauses the calling thread for the given number of milliseconds.
  virtual void Sleep(uint64_t milliseconds) = 0;
  // Milliseconds of a steady clock (never goes back; the origin is arbitrary).
  virtual uint64_t NowMs() = 0;
  // Waits until the descriptor has one of the poll events (POLLIN, POLLOUT), or reports a
  // hang-up or an error, for at most `timeoutMs`: the events that came (POLLHUP and POLLERR
  // among them), 0 after the time-out or once the calling thread's work was stopped. Here the
  // wait is real (poll on the steady clock, in steps short enough to see a stop); a virtual
  // clock counts it in its own time.
  virtual short WaitForDescriptor(int fd, short events, uint64_t timeoutMs);
};

// The real sleeper: nanosleep (resumed after signals) and CLOCK_MONOTONIC.
class CDV_SteadySleeper : public CDV_Sleeper
{
public:
  void Sleep(uint64_t milliseconds) override;
  uint64_t NowMs() override;
};

// A virtual clock: every pause is recorded and moves the time on by its length at once. Safe to
// use from several threads.
class CDV_VirtualSleeper : public CDV_Sleeper
{
public:
  struct Pause
  {
    uint64_t milliseconds;
    uint64_t at;            // the virtual time when the pause began
    bool mainThread;        // whether the main queue's thread paused
  };

  void Sleep(uint64_t milliseconds) override;
  uint64_t NowMs() override;

  // Moves the time on without a pause.
  void Advance(uint64_t milliseconds);
  std::vector<Pause> GetPauses() const;
  // The lengths of the pauses in order.
  std::vector<uint64_t> GetPauseLengths() const;

private:
  mutable std::mutex m_mutex;
  uint64_t m_now = 0;
  std::vector<Pause> m_pauses;
};

// The sleeper in force: the one installed, else the steady sleeper.
CDV_Sleeper& GetSleeper();
// Installs a sleeper (kept alive by the caller while installed); null restores the real one.
void SetSleeper(CDV_Sleeper* sleeper);

// The stop flag of the work the calling thread does (a cut run's Cancel): while a scope is
// alive, the waits of that thread (its pauses through SleepUnlessStopped, its waits on
// descriptors) end early once the flag is set, so that Cancel ends a run at every moment.
class CDV_WorkStopScope
{
public:
  explicit CDV_WorkStopScope(const std::atomic<bool>* stop);
  ~CDV_WorkStopScope();
  CDV_WorkStopScope(const CDV_WorkStopScope&) = delete;
  CDV_WorkStopScope& operator=(const CDV_WorkStopScope&) = delete;

private:
  const std::atomic<bool>* m_pOuter;
};
// Whether the calling thread's work was stopped (false without a scope).
bool IsWorkStopped();
// How often a stoppable wait looks at the stop flag (milliseconds).
inline constexpr uint64_t kDV_StopCheckMs = 50;
// Pauses through the sleeper in force; within a stop scope in steps of kDV_StopCheckMs that end
// the pause once the work is stopped. Without a scope it is one pause of the whole length.
void SleepUnlessStopped(uint64_t milliseconds);

// Length of each of the two pauses of a worker behind a please-wait window.
inline constexpr uint64_t kDV_WorkerPauseMs = 1000;
