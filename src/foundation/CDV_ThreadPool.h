// A fixed pool of worker threads for work split into parts that run at the same time: the
// threads are started once, with the pool, and wait between runs; nothing is started per run.
//
// Run hands out the parts of one task to the pool's threads and to the calling thread, and
// returns when every part has returned. One run at a time: Run is called from one thread (the
// owner's), never from inside a part.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CDV_Thread;

class CDV_ThreadPool
{
public:
  // Starts `threads` worker threads (none for 0 or less). A thread that cannot be started is
  // left out: the pool then has fewer (GetThreadCount).
  explicit CDV_ThreadPool(int threads);
  // Tells the threads to end and waits for them.
  ~CDV_ThreadPool();
  CDV_ThreadPool(const CDV_ThreadPool&) = delete;
  CDV_ThreadPool& operator=(const CDV_ThreadPool&) = delete;

  int GetThreadCount() const { return static_cast<int>(m_vThreads.size()); }

  // Runs part(0) .. part(count - 1), each once, on the calling thread and on at most `helpers`
  // of the pool's threads (all of them for a negative number); returns when all have returned.
  // The parts are taken in order by whichever thread is free.
  void Run(int64_t count, int helpers, const std::function<void(int64_t)>& part);

  // The number of threads that can run at once on this machine, at most `cap` and at least 1.
  static int HardwareThreads(int cap);

private:
  static void ThreadMain(void* argument);
  // Takes and runs parts of the current run until none is left.
  void RunParts();

  std::vector<std::unique_ptr<CDV_Thread>> m_vThreads;
  std::mutex m_mutex;
  std::condition_variable m_wake;   // a run starts, or the pool ends
  std::condition_variable m_done;   // a helper has left the run
  const std::function<void(int64_t)>* m_pPart = nullptr;
  int64_t m_nCount = 0;
  int64_t m_nNext = 0;              // the next part to take
  uint64_t m_nRun = 0;              // counts the runs, so that a woken thread sees a new one
  int m_nInvited = 0;               // helpers still allowed to join the current run
  int m_nBusy = 0;                  // helpers inside the current run
  bool m_bEnding = false;
};
