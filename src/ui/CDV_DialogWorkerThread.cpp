// The dialog's worker thread (see CDV_DialogWorkerThread.h).
//
// Safety rules of the hand-over between the two threads:
// - The worker never reads the record's m_pWorker or m_pProgress: StartWorker copies them into a
//   shared state before the thread starts, and the thread and StartWorker both own that state.
// - The worker waits for the window only while the window's run has not ended: StartWorker marks
//   the end of the run (closed by the worker, cancelled, or never shown) and wakes the worker, so
//   a window that a Cancel removed is never waited for.
// - With a progress object, StartWorker waits (serving the main queue) until the thread has
//   finished with the task and the progress object before it deletes the object, joins the
//   thread and calls OnWorkDone. A task that runs on after a Cancel therefore never touches a
//   deleted object; it sees the cancelled state through the progress object and should stop.
// - Without a progress object nobody waits: the thread is detached.
#include "ui/CDV_DialogWorkerThread.h"

#include <time.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "foundation/CDV_Platform.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_ProgressHUD.h"

namespace {

// How often a worker waiting for the please-wait window asks again whether it is up.
constexpr std::chrono::milliseconds kWindowPoll(10);

class RealSleeper : public CDV_DialogWorkerSleeper
{
public:
  void Sleep(uint64_t microseconds) override
  {
    timespec delay;
    delay.tv_sec = static_cast<time_t>(microseconds / 1000000);
    delay.tv_nsec = static_cast<long>((microseconds % 1000000) * 1000);
    while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
  }
};

std::atomic<CDV_DialogWorkerSleeper*> g_sleeper{nullptr};

int StartPosixThread(pthread_t* thread, void* (*entry)(void*), void* argument)
{
  return pthread_create(thread, nullptr, entry, argument);
}

std::atomic<CDV_WorkerThreadStarter> g_starter{nullptr};

// What StartWorker and its thread share.
struct WorkerShared
{
  CDV_DialogWorkerThreadParams* params = nullptr;
  CDV_Dialog* worker = nullptr;
  CDV_ProgressHUD* progress = nullptr;

  std::mutex mutex;
  std::condition_variable changed;
  bool runEnded = false;           // the please-wait window's run is over (guarded by mutex)
  std::atomic<bool> finished{false};  // the thread is done with the task and the progress object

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
};

// Waits until the please-wait window is on screen, or until its run has ended.
void WaitUntilWindowUp(WorkerShared& shared)
{
  for (;;) {
    if (shared.HasRunEnded())
      return;
    // The progress object asks the main thread (synchronously) whether its window is visible.
    if (shared.progress->IsShown())
      return;
    std::unique_lock<std::mutex> lock(shared.mutex);
    shared.changed.wait_for(lock, kWindowPoll, [&shared] { return shared.runEnded; });
  }
}

void* WorkerThreadEntry(void* argument)
{
  std::shared_ptr<WorkerShared> shared(std::move(*static_cast<std::shared_ptr<WorkerShared>*>(argument)));
  delete static_cast<std::shared_ptr<WorkerShared>*>(argument);

  if (shared->progress != nullptr) {
    GetDialogWorkerSleeper().Sleep(kDV_WorkerPauseMicroseconds);
    WaitUntilWindowUp(*shared);
  }
  if (shared->worker != nullptr)
    shared->worker->DoWork(shared->params);
  if (shared->progress != nullptr && !shared->HasRunEnded())
    shared->progress->Close();  // does nothing when the window has gone meanwhile

  shared->finished.store(true);
  GetMainQueue().Wake();
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_DialogWorkerThreadParams
// ---------------------------------------------------------------------------------------------

CDV_DialogWorkerThreadParams::CDV_DialogWorkerThreadParams()
    : m_pContext(nullptr),
      m_pResult(nullptr),
      m_nValue1(0),
      m_nValue2(0),
      m_bFlag1(0),
      m_bFlag2(0),
      m_nValue3(0),
      m_pWorker(nullptr),
      m_nResultCode(0),
      m_nValue4(0),
      m_nTaskKind(0),
      m_pProgress(nullptr),
      m_hThread(),
      m_nValue5(0)
{
}

CDV_DialogWorkerThreadParams::~CDV_DialogWorkerThreadParams() = default;

void CDV_DialogWorkerThreadParams::Reset()
{
  m_pContext = nullptr;
  m_pResult = nullptr;
  m_nValue1 = 0;
  m_nValue2 = 0;
  m_bFlag1 = 0;
  m_bFlag2 = 0;
  m_nValue3 = 0;
  m_pWorker = nullptr;
  m_nResultCode = 0;
  m_nValue4 = 0;
  m_nTaskKind = 0;
  m_pProgress = nullptr;
  m_hThread = pthread_t();
  m_nValue5 = 0;
}

// ---------------------------------------------------------------------------------------------
// Sleeper and thread starter
// ---------------------------------------------------------------------------------------------

CDV_DialogWorkerSleeper::~CDV_DialogWorkerSleeper() = default;

CDV_DialogWorkerSleeper& GetDialogWorkerSleeper()
{
  static RealSleeper real;
  CDV_DialogWorkerSleeper* installed = g_sleeper.load(std::memory_order_acquire);
  return installed != nullptr ? *installed : real;
}

void SetDialogWorkerSleeper(CDV_DialogWorkerSleeper* sleeper)
{
  g_sleeper.store(sleeper, std::memory_order_release);
}

void SetDialogWorkerThreadStarter(CDV_WorkerThreadStarter starter)
{
  g_starter.store(starter, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// CDV_Dialog::StartWorker
// ---------------------------------------------------------------------------------------------

bool CDV_Dialog::StartWorker(CDV_DialogWorkerThreadParams* params)
{
  if (params == nullptr)
    return false;

  auto shared = std::make_shared<WorkerShared>();
  shared->params = params;
  shared->worker = params->m_pWorker;
  shared->progress = params->m_pProgress;
  CDV_ProgressHUD* const progress = shared->progress;

  CDV_WorkerThreadStarter starter = g_starter.load(std::memory_order_acquire);
  if (starter == nullptr)
    starter = StartPosixThread;
  auto* argument = new std::shared_ptr<WorkerShared>(shared);
  pthread_t thread = pthread_t();
  if (starter(&thread, WorkerThreadEntry, argument) != 0) {
    // No thread: nothing will run the task or close a window, so none is shown.
    delete argument;
    if (progress != nullptr) {
      delete progress;
      params->m_pProgress = nullptr;
    }
    return false;
  }
  params->m_hThread = thread;

  if (progress == nullptr) {
    pthread_detach(thread);
    return true;
  }

  // The record is usually a member of this dialog: if a handler deletes the dialog while the
  // window runs, neither is touched afterwards.
  std::shared_ptr<bool> alive = m_pAlive;

  progress->Run();
  shared->MarkRunEnded();
  GetDialogWorkerSleeper().Sleep(kDV_WorkerPauseMicroseconds);
  // The task may still run (after a Cancel): keep serving the main queue until it has returned.
  GetMainQueue().RunUntil([&shared] { return shared->finished.load(); });
  pthread_join(thread, nullptr);

  delete progress;
  if (!*alive)
    return true;
  params->m_pProgress = nullptr;
  OnWorkDone(params);
  return true;
}
