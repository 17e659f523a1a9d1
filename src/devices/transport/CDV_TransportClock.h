// The one clock and the one pause of the transports.
//
// Every pause that a transport, adapter or port object makes goes through SleepMs, so that tests
// can replace the sleeper and never sleep. StartTiming reads the monotonic clock.
#pragma once

#include <cstdint>

// Pauses the calling thread.
class CDV_TransportSleeper
{
public:
  virtual ~CDV_TransportSleeper();
  virtual void Sleep(uint64_t milliseconds) = 0;
};

// Installs a sleeper (kept alive by the caller while installed); null restores real sleeping.
void SetTransportSleeper(CDV_TransportSleeper* sleeper);

// Sleeps the calling thread for `milliseconds` through the sleeper in force; 0 returns at once.
void SleepMs(uint64_t milliseconds);

// A timing record: the monotonic clock's reading in nanoseconds.
struct TDV_TimingRecord
{
  uint64_t m_nStart = 0;
};

// Stores the monotonic clock into the record.
void StartTiming(TDV_TimingRecord& record);
// Milliseconds of the monotonic clock (an arbitrary origin).
uint64_t MonotonicMs();
