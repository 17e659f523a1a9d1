// The pauses and clocks of the transports.
//
// Every pause that a transport, adapter or port object makes goes through SleepMs, which uses
// the program's one sleeper (tests install a virtual one and never sleep). Deadlines of real
// waits on descriptors (poll) read the steady clock itself, since those waits take real time.
#pragma once

#include <cstdint>

// Sleeps the calling thread for `milliseconds` through the sleeper in force; 0 returns at once,
// and so does the rest of the pause once the thread's work was stopped (SleepUnlessStopped).
void SleepMs(uint64_t milliseconds);

// A timing record: the sleeper's steady clock in milliseconds.
struct TDV_TimingRecord
{
  uint64_t m_nStart = 0;
};

// Stores the sleeper's clock into the record.
void StartTiming(TDV_TimingRecord& record);
// Milliseconds of the steady clock (CLOCK_MONOTONIC; an arbitrary origin).
uint64_t MonotonicMs();
