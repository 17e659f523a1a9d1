#include "foundation/CDV_Sleeper.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "foundation/CDV_Platform.h"

namespace {

std::atomic<CDV_Sleeper*> g_sleeper{nullptr};

thread_local const std::atomic<bool>* t_workStop = nullptr;

uint64_t SteadyNowMs()
{
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

} // namespace

CDV_Sleeper::~CDV_Sleeper() = default;

short CDV_Sleeper::WaitForDescriptor(int fd, short events, uint64_t timeoutMs)
{
  if (fd < 0)
    return POLLNVAL;
  const uint64_t deadline = SteadyNowMs() + timeoutMs;
  for (;;)
  {
    if (IsWorkStopped())
      return 0;
    const uint64_t now = SteadyNowMs();
    const uint64_t left = now >= deadline ? 0 : deadline - now;
    pollfd entry{fd, events, 0};
    const int ready = poll(&entry, 1, static_cast<int>(std::min(left, kDV_StopCheckMs)));
    if (ready > 0)
      return entry.revents;
    if (ready < 0 && errno != EINTR)
      return POLLERR;
    if (left == 0)
      return 0;
  }
}

CDV_WorkStopScope::CDV_WorkStopScope(const std::atomic<bool>* stop) : m_pOuter(t_workStop)
{
  t_workStop = stop;
}

CDV_WorkStopScope::~CDV_WorkStopScope()
{
  t_workStop = m_pOuter;
}

bool IsWorkStopped()
{
  return t_workStop != nullptr && t_workStop->load(std::memory_order_acquire);
}

void SleepUnlessStopped(uint64_t milliseconds)
{
  CDV_Sleeper& sleeper = GetSleeper();
  if (t_workStop == nullptr)
  {
    if (milliseconds > 0)
      sleeper.Sleep(milliseconds);
    return;
  }
  while (milliseconds > 0 && !IsWorkStopped())
  {
    const uint64_t step = std::min(milliseconds, kDV_StopCheckMs);
    sleeper.Sleep(step);
    milliseconds -= step;
  }
}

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
  return SteadyNowMs();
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
