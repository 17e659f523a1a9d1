#include "workspace/CDV_VrimWorkspaceJob.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Thread.h"

namespace {

std::atomic<int64_t> g_windowDelay{300};
std::atomic<int> g_runningJobs{0};
// Set by the worker once the work of the job that runs has returned; cleared as a job starts.
std::atomic<bool> g_workEnded{true};

std::mutex g_workerHookMutex;
std::function<void(int64_t)> g_workerHook;

// What the main thread and the worker share. The worker closes the window only once it is up
// (or its run has ended), so a close never comes between the window's creation and its loop;
// the main thread serves its queue until the worker is done, since a close may wait for it.
struct JobShared
{
  std::function<void()> work;
  std::mutex mutex;
  std::condition_variable changed;
  bool workEnded = false;              // guarded by mutex
  bool runEnded = false;               // guarded by mutex: the window's run is over
  bool done = false;                   // guarded by mutex: the worker touches nothing any more
  CDV_PleaseWaitHud* window = nullptr; // guarded by mutex

  void Finish()
  {
    CDV_PleaseWaitHud* toClose = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex);
      workEnded = true;
      toClose = window;
    }
    changed.notify_all();
    if (toClose)
    {
      for (;;)
      {
        if (toClose->IsWindowUp())
          break;
        std::unique_lock<std::mutex> lock(mutex);
        if (changed.wait_for(lock, std::chrono::milliseconds(10), [this] { return runEnded; }))
          break;
      }
      toClose->Close();
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      done = true;
    }
    GetMainQueue().Wake();
  }

  void MarkRunEnded()
  {
    {
      std::lock_guard<std::mutex> lock(mutex);
      runEnded = true;
    }
    changed.notify_all();
  }

  bool IsDone()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return done;
  }

  // Whether the user pressed the window's Cancel (the window outlives the work).
  bool IsCancelled()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return window != nullptr && window->IsCancelled();
  }
};

// Wakes the main queue at the end of the window's delay, unless cancelled first.
class JobDelayWaker
{
public:
  void WakeAt(std::chrono::steady_clock::time_point deadline)
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_until(lock, deadline, [this] { return m_bCancelled; }))
      GetMainQueue().Wake();
  }
  void Cancel()
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_bCancelled = true;
    }
    m_changed.notify_all();
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_bCancelled = false;  // guarded by m_mutex
};

void* JobEntry(void* argument)
{
  auto* holder = static_cast<std::shared_ptr<JobShared>*>(argument);
  std::shared_ptr<JobShared> shared = *holder;
  delete holder;
  SetWorkCancelCheck([shared] { return shared->IsCancelled(); });
  shared->work();
  SetWorkCancelCheck(nullptr);
  g_workEnded.store(true);
  shared->Finish();
  return nullptr;
}

}  // namespace

void CDV_VrimWorkspaceJob::Reset()
{
  CDV_DialogWorkerThreadParams::Reset();
  delete m_pPath;
  m_pPath = nullptr;
  m_nFlags = 0;
  m_Filter.clear();
  m_bFileMarks = false;
  m_LeftOut.clear();
  m_bCancelled = false;
  m_ExportWrite = nullptr;
  m_EditWork = nullptr;
  m_EditPutBack = nullptr;
  m_nWriteError = 0;
  m_WindowText.clear();
}

void SetWorkspaceJobWorkerHook(std::function<void(int64_t kind)> hook)
{
  std::lock_guard<std::mutex> lock(g_workerHookMutex);
  g_workerHook = std::move(hook);
}

void RunWorkspaceJobWorkerHook(int64_t kind)
{
  std::function<void(int64_t)> hook;
  {
    std::lock_guard<std::mutex> lock(g_workerHookMutex);
    hook = g_workerHook;
  }
  if (hook)
    hook(kind);
}

void SetWorkspaceJobWindowDelay(int64_t milliseconds)
{
  g_windowDelay.store(milliseconds < 0 ? 0 : milliseconds);
}

int64_t GetWorkspaceJobWindowDelay()
{
  return g_windowDelay.load();
}

bool IsWorkspaceJobRunning()
{
  return g_runningJobs.load() > 0;
}

bool HasWorkspaceJobWorkEnded()
{
  return g_runningJobs.load() == 0 || g_workEnded.load();
}

bool RunWorkspaceJob(const std::function<void()>& work, void* owner, bool canCancel, const std::string& message)
{
  // Counted from before the thread starts until it has been joined.
  struct Running
  {
    Running() { ++g_runningJobs; }
    ~Running() { --g_runningJobs; }
  } running;
  auto shared = std::make_shared<JobShared>();
  shared->work = work;
  pthread_t thread;
  auto* holder = new std::shared_ptr<JobShared>(shared);
  g_workEnded.store(false);
  if (StartThread(&thread, &JobEntry, holder) != 0)
  {
    g_workEnded.store(true);
    delete holder;
    return false;
  }
  // A short job ends without any window. Meanwhile the main thread serves its queue, as it does
  // once the window is up (the main window takes no input during a job): the window's delay is
  // no span in which the program does not answer. A waker ends the wait at the delay.
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(GetWorkspaceJobWindowDelay());
    auto waker = std::make_shared<JobDelayWaker>();
    std::thread wake([waker, deadline] { waker->WakeAt(deadline); });
    GetMainQueue().RunUntil([&] {
      std::lock_guard<std::mutex> lock(shared->mutex);
      return shared->workEnded || std::chrono::steady_clock::now() >= deadline;
    });
    waker->Cancel();
    wake.join();
  }
  std::unique_ptr<CDV_PleaseWaitHud> window;
  bool ended = false;
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    ended = shared->workEnded;
  }
  if (!ended)
  {
    CDV_PleaseWaitOptions options;
    options.owner = owner;
    options.canCancel = canCancel;
    options.message = message;
    window.reset(GetDesktopServices().CreatePleaseWaitHud(options));
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (shared->workEnded)
      window.reset();  // the work ended meanwhile: nothing to show
    else
      shared->window = window.get();
  }
  if (window)
  {
    window->ShowModal();  // returns at once when the worker closed it first
    shared->MarkRunEnded();
  }
  GetMainQueue().RunUntil([&] { return shared->IsDone(); });
  pthread_join(thread, nullptr);
  return true;
}
