#include "foundation/CDV_Sleeper.h"

#include <time.h>

#include <atomic>
#include <cerrno>

#include "foundation/CDV_Platform.h"

namespace {

std::atomic<CDV_Sleeper*> g_sleeper{nullptr};

} // namespace

CDV_Sleeper::~CDV_Sleeper() = default;

void CDV_SteadySleeper::Sleep(uint64_t milliseconds)
{
  timespec delay;
  delay.tv_sec = static_cast<time_t>(milliseconds / 1000);
  delay.tv_nsec = static_cast<long>((milliseconds % 1000) * 1000000);
  while (nanosleep(&delay, &delay) != 0 && errno == EINTR)
  {
  }
}

uint64_t CDV_SteadySleeper::NowMs()
{
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

void CDV_VirtualSleeper::Sleep(uint64_t milliseconds)
{
  const bool mainThread = GetMainQueue().IsMainThread();
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pauses.push_back(Pause{milliseconds, m_now, mainThread});
  m_now += milliseconds;
}

uint64_t CDV_VirtualSleeper::NowMs()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_now;
}

void CDV_VirtualSleeper::Advance(uint64_t milliseconds)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_now += milliseconds;
}

std::vector<CDV_VirtualSleeper::Pause> CDV_VirtualSleeper::GetPauses() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_pauses;
}

std::vector<uint64_t> CDV_VirtualSleeper::GetPauseLengths() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<uint64_t> lengths;
  for (const Pause& pause : m_pauses)
    lengths.push_back(pause.milliseconds);
  return lengths;
}

CDV_Sleeper& GetSleeper()
{
  static CDV_SteadySleeper* real = new CDV_SteadySleeper;
  CDV_Sleeper* installed = g_sleeper.load(std::memory_order_acquire);
  return installed != nullptr ? *installed : *real;
}

void SetSleeper(CDV_Sleeper* sleeper)
{
  g_sleeper.store(sleeper, std::memory_order_release);
}
