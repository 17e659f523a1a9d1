// Threads and the worker behind a please-wait window (see CDV_Thread.h).
//
// Hand-over rules of RunWindowedWork:
// - The worker and the starting thread share one state object; the task's own data is reached
//   only through the task function.
// - The worker waits for the window only while the window's run has not ended: the starting
//   thread marks the end of the run (closed by the worker, cancelled, or never shown) and wakes
//   the worker, so a window that went away early is never waited for.
// - With a window the starting thread waits (serving the main queue) until the worker is done
//   with the task and the window before it joins; the caller may then delete the window.
#include "foundation/CDV_Thread.h"

#include <chrono>
#include <condition_variable>
#include <system_error>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Sleeper.h"

// ---------------------------------------------------------------------------------------------
// CDV_Mutex
// ---------------------------------------------------------------------------------------------

CDV_Mutex::CDV_Mutex() : m_pMutex(nullptr), m_nValue(0) {}

CDV_Mutex::~CDV_Mutex()
{
  delete m_pMutex;
}

void CDV_Mutex::Create()
{
  if (m_pMutex == nullptr)
    m_pMutex = new std::mutex;
}

bool CDV_Mutex::Destroy()
{
  delete m_pMutex;
  m_pMutex = nullptr;
  return true;
}

bool CDV_Mutex::Lock()
{
  Create();
  try
  {
    m_pMutex->lock();
  }
  catch (const std::system_error&)
  {
    return false;
  }
  return true;
}

bool CDV_Mutex::Unlock()
{
  if (m_pMutex == nullptr)
    return false;
  m_pMutex->unlock();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Thread starting
// ---------------------------------------------------------------------------------------------

namespace {

std::atomic<CDV_ThreadStarter> g_starter{nullptr};

// How often a worker waiting for the please-wait window asks again whether it is up.
constexpr std::chrono::milliseconds kWindowPoll(10);

} // namespace

void SetThreadStarter(CDV_ThreadStarter starter)
{
  g_starter.store(starter, std::memory_order_release);
}

int StartThread(pthread_t* thread, void* (*entry)(void*), void* argument)
{
  CDV_ThreadStarter starter = g_starter.load(std::memory_order_acquire);
  if (starter != nullptr)
    return starter(thread, entry, argument);
  return pthread_create(thread, nullptr, entry, argument);
}

namespace {

thread_local std::function<bool()> t_workCancelCheck;

}  // namespace

void SetWorkCancelCheck(std::function<bool()> check)
{
  t_workCancelCheck = std::move(check);
}

bool IsWorkCancelled()
{
  return t_workCancelCheck && t_workCancelCheck();
}

namespace {

// Starts `body` on a new thread; `finished` is set (and the main queue woken) when it returns.
// Answers the pthread error (0 on success).
int StartBody(std::function<void()> body, const std::shared_ptr<std::atomic<bool>>& finished,
              pthread_t& thread)
{
  struct Start
  {
    std::function<void()> body;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  auto* start = new Start{std::move(body), finished};
  auto entry = [](void* argument) -> void* {
    std::unique_ptr<Start> owned(static_cast<Start*>(argument));
    owned->body();
    owned->finished->store(true);
    GetMainQueue().Wake();
    return nullptr;
  };
  int error = StartThread(&thread, entry, start);
  if (error != 0)
    delete start;
  return error;
}

// Waits for the thread: on the main thread serving the main queue until it has finished.
void JoinServing(pthread_t thread, const std::atomic<bool>& finished)
{
  if (GetMainQueue().IsMainThread())
    GetMainQueue().RunUntil([&finished] { return finished.load(); });
  pthread_join(thread, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_Thread
// ---------------------------------------------------------------------------------------------

struct CDV_Thread::State
{
  std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

CDV_Thread::CDV_Thread() : m_hThread() {}

CDV_Thread::~CDV_Thread()
{
  Detach();
}

bool CDV_Thread::Start(Function function, void* argument)
{
  if (function == nullptr || m_pState)
    return false;
  auto state = std::make_shared<State>();
  pthread_t thread = pthread_t();
  if (StartBody([function, argument] { function(argument); }, state->finished, thread) != 0)
    return false;
  m_pState = state;
  m_hThread = thread;
  return true;
}

bool CDV_Thread::Start(CDV_Thread* thread, Function function, void* argument)
{
  if (thread != nullptr)
    return thread->Start(function, argument);
  CDV_Thread forgotten;
  return forgotten.Start(function, argument);   // detached by the destructor
}

bool CDV_Thread::Join()
{
  if (!m_pState)
    return false;
  JoinServing(m_hThread, *m_pState->finished);
  m_pState.reset();
  m_hThread = pthread_t();
  return true;
}

void CDV_Thread::Detach()
{
  if (!m_pState)
    return;
  pthread_detach(m_hThread);
  m_pState.reset();
  m_hThread = pthread_t();
}

bool CDV_Thread::IsRunning() const
{
  return m_pState && !m_pState->finished->load();
}

bool CDV_Thread::IsMainThread()
{
  return GetMainQueue().IsMainThread();
}

bool CDV_Thread::RunWithPleaseWait(void (*function)(CDV_ThreadParams*), CDV_ThreadParams* params)
{
  if (function == nullptr || params == nullptr)
    return false;
  CDV_ThreadPleaseWaitUI* window = params->m_pPleaseWait;
  auto finished = std::make_shared<std::atomic<bool>>(false);
  pthread_t thread = pthread_t();
  auto body = [function, params, window] {
    function(params);
    if (window != nullptr)
      window->Close();
  };
  if (StartBody(body, finished, thread) != 0)
    return false;
  if (window != nullptr)
    window->Show();
  JoinServing(thread, *finished);
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDV_ThreadPleaseWaitUI, CDV_ThreadParams
// ---------------------------------------------------------------------------------------------

CDV_ThreadPleaseWaitUI::CDV_ThreadPleaseWaitUI(const char* message, void* owner)
  : m_message(message != nullptr ? message : ""), m_pOwner(owner), m_pHud(nullptr), m_bClosed(false)
{
  // Made before any other thread can see the window: the worker may close it at any time.
  m_Mutex.Create();
}

CDV_ThreadPleaseWaitUI::~CDV_ThreadPleaseWaitUI()
{
  delete m_pHud;
}

void CDV_ThreadPleaseWaitUI::Show()
{
  m_Mutex.Lock();
  if (m_bClosed.load() || m_pHud != nullptr)
  {
    m_Mutex.Unlock();
    return;
  }
  CDV_PleaseWaitOptions options;
  options.owner = m_pOwner;
  options.message = m_message;
  m_pHud = GetDesktopServices().CreatePleaseWaitHud(options);
  CDV_PleaseWaitHud* hud = m_pHud;
  m_Mutex.Unlock();
  if (hud == nullptr)
    return;

  hud->ShowModal();

  m_Mutex.Lock();
  m_pHud = nullptr;
  m_Mutex.Unlock();
  delete hud;
}

void CDV_ThreadPleaseWaitUI::Close()
{
  m_Mutex.Lock();
  m_bClosed.store(true);
  if (m_pHud != nullptr)
    m_pHud->Close();
  m_Mutex.Unlock();
  GetMainQueue().Wake();
}

bool CDV_ThreadPleaseWaitUI::IsUp() const
{
  auto* self = const_cast<CDV_ThreadPleaseWaitUI*>(this);
  self->m_Mutex.Lock();
  bool up = m_pHud != nullptr && m_pHud->IsWindowUp();
  self->m_Mutex.Unlock();
  return up;
}

CDV_ThreadParams::CDV_ThreadParams() : m_pPleaseWait(nullptr), m_pData(nullptr) {}

CDV_ThreadParams::~CDV_ThreadParams() = default;

// ---------------------------------------------------------------------------------------------
// RunWindowedWork
// ---------------------------------------------------------------------------------------------

namespace {

struct WindowedShared
{
  CDV_PleaseWaitHud* window = nullptr;
  std::mutex mutex;
  std::condition_variable changed;
  bool runEnded = false;   // the window's run is over (guarded by mutex)

  bool HasRunEnded()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return runEnded;
  }

  void MarkRunEnded()
  {
    {
      std::lock_guard<std::mutex> lock(mutex);
      runEnded = true;
    }
    changed.notify_all();
  }

  // Waits until the window is up, or until its run has ended.
  void WaitUntilWindowUp()
  {
    for (;;)
    {
      if (HasRunEnded() || window->IsWindowUp())
        return;
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait_for(lock, kWindowPoll, [this] { return runEnded; });
    }
  }
};

} // namespace

bool RunWindowedWork(const CDV_WindowedWork& job)
{
  auto shared = std::make_shared<WindowedShared>();
  shared->window = job.window;
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::function<void()> work = job.work;
  const bool pauseFirst = job.pauseBeforeWaiting;

  auto body = [shared, work, pauseFirst] {
    if (shared->window != nullptr)
    {
      if (pauseFirst)
        GetSleeper().Sleep(kDV_WorkerPauseMs);
      shared->WaitUntilWindowUp();
      if (!pauseFirst)
        GetSleeper().Sleep(kDV_WorkerPauseMs);
    }
    if (work)
      work();
    if (shared->window != nullptr && !shared->HasRunEnded())
      shared->window->Close();   // does nothing when the window has gone meanwhile
  };
  pthread_t thread = pthread_t();
  if (StartBody(body, finished, thread) != 0)
    return false;
  if (job.threadOut != nullptr)
    *job.threadOut = thread;

  if (job.window == nullptr)
  {
    if (job.waitWithoutWindow)
      JoinServing(thread, *finished);
    else
      pthread_detach(thread);
    return true;
  }

  job.window->ShowModal();
  shared->MarkRunEnded();
  GetSleeper().Sleep(kDV_WorkerPauseMs);
  // The task may still run (after a Cancel): keep serving the main queue until it has returned.
  JoinServing(thread, *finished);
  return true;
}
