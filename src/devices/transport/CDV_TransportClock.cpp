#include "devices/transport/CDV_TransportClock.h"

#include <atomic>
#include <cerrno>
#include <ctime>

namespace {

std::atomic<CDV_TransportSleeper*> g_sleeper{nullptr};

uint64_t MonotonicNs()
{
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return uint64_t(now.tv_sec) * 1000000000ull + uint64_t(now.tv_nsec);
}

}  // namespace

CDV_TransportSleeper::~CDV_TransportSleeper() = default;

void SetTransportSleeper(CDV_TransportSleeper* sleeper)
{
  g_sleeper.store(sleeper, std::memory_order_release);
}

void SleepMs(uint64_t milliseconds)
{
  if (milliseconds == 0)
    return;
  if (CDV_TransportSleeper* sleeper = g_sleeper.load(std::memory_order_acquire)) {
    sleeper->Sleep(milliseconds);
    return;
  }
  timespec wait{time_t(milliseconds / 1000), long((milliseconds % 1000) * 1000000)};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

void StartTiming(TDV_TimingRecord& record)
{
  record.m_nStart = MonotonicNs();
}

uint64_t MonotonicMs()
{
  return MonotonicNs() / 1000000;
}
