// The fixed pool of worker threads (see CDV_ThreadPool.h).
#include "foundation/CDV_ThreadPool.h"

#include <algorithm>
#include <thread>

#include "foundation/CDV_Thread.h"

CDV_ThreadPool::CDV_ThreadPool(int threads)
{
  for (int i = 0; i < threads; ++i) {
    auto thread = std::make_unique<CDV_Thread>();
    if (thread->Start(&CDV_ThreadPool::ThreadMain, this))
      m_vThreads.push_back(std::move(thread));
  }
}

CDV_ThreadPool::~CDV_ThreadPool()
{
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnding = true;
  }
  m_wake.notify_all();
  for (auto& thread : m_vThreads)
    thread->Join();
}

int CDV_ThreadPool::HardwareThreads(int cap)
{
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(1, std::min(cores > 0 ? cores : 1, cap));
}

void CDV_ThreadPool::Run(int64_t count, int helpers, const std::function<void(int64_t)>& part)
{
  if (count <= 0)
    return;
  const int available = GetThreadCount();
  const int invited = static_cast<int>(std::min<int64_t>(helpers < 0 ? available : std::min(helpers, available), count - 1));
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pPart = &part;
    m_nCount = count;
    m_nNext = 0;
    m_nInvited = invited;
    ++m_nRun;
  }
  if (invited > 0)
    m_wake.notify_all();
  RunParts();
  // Every part has been taken; wait until the helpers that took one have left the run.
  std::unique_lock<std::mutex> lock(m_mutex);
  m_nInvited = 0;
  m_done.wait(lock, [this] { return m_nBusy == 0; });
  m_pPart = nullptr;
  m_nCount = 0;
}

void CDV_ThreadPool::RunParts()
{
  for (;;) {
    int64_t index = 0;
    const std::function<void(int64_t)>* part = nullptr;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_nNext >= m_nCount)
        return;
      index = m_nNext++;
      part = m_pPart;
    }
    (*part)(index);
  }
}

void CDV_ThreadPool::ThreadMain(void* argument)
{
  auto* pool = static_cast<CDV_ThreadPool*>(argument);
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(pool->m_mutex);
  for (;;) {
    pool->m_wake.wait(lock, [&] { return pool->m_bEnding || (pool->m_nRun != seen && pool->m_nInvited > 0); });
    if (pool->m_bEnding)
      return;
    seen = pool->m_nRun;
    --pool->m_nInvited;
    ++pool->m_nBusy;
    lock.unlock();
    pool->RunParts();
    lock.lock();
    if (--pool->m_nBusy == 0)
      pool->m_done.notify_all();
  }
}
