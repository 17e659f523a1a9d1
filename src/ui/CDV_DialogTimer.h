// The interval of the dialogs' timers (StartTimer / OnTimer): one second, the poll of the
// windows that watch a worker or a device. Tests shorten it.
#pragma once

#include <cstdint>

inline constexpr uint64_t kDV_DialogTimerIntervalMs = 1000;

uint64_t GetDialogTimerIntervalMs();
// 0 restores the default.
void SetDialogTimerIntervalMs(uint64_t milliseconds);
