#include "ui/CDV_DialogTimer.h"

#include <atomic>

namespace {
std::atomic<uint64_t> g_IntervalMs{kDV_DialogTimerIntervalMs};
}

uint64_t GetDialogTimerIntervalMs()
{
  return g_IntervalMs.load();
}

void SetDialogTimerIntervalMs(uint64_t milliseconds)
{
  g_IntervalMs.store(milliseconds == 0 ? kDV_DialogTimerIntervalMs : milliseconds);
}
