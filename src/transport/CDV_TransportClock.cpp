/*
 * Sends pauses and timing records through the replaceable sleeper, while MonotonicMs keeps a
 * steady one of its own.
 */
#include "transport/CDV_TransportClock.h"

#include "foundation/CDV_Sleeper.h"

void SleepMs(uint64_t milliseconds)
{
  SleepUnlessStopped(milliseconds);
}

void StartTiming(TDV_TimingRecord& record)
{
  record.m_nStart = GetSleeper().NowMs();
}

uint64_t MonotonicMs()
{
  static CDV_SteadySleeper steady;
  return steady.NowMs();
}
