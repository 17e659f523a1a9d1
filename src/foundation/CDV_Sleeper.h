// Pauses and the steady clock beside them.
//
// Code that waits a fixed time (the worker threads' pauses, the devices' delays and time-outs)
// sleeps and reads the time through the sleeper in force, so that tests can install a virtual
// clock: its pauses return at once and only move its time on.
#pragma once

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

// Length of each of the two pauses of a worker behind a please-wait window.
inline constexpr uint64_t kDV_WorkerPauseMs = 1000;
