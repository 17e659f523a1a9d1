// Threads, the mutex holder, the please-wait window of a thread, and the worker machinery that
// runs a task on a thread of its own while the main thread shows a please-wait window.
//
// The main thread is the thread of the main queue (CDV_Platform.h). A thread that waits on the
// main thread for another one keeps serving the main queue meanwhile, so that tasks the other
// thread posts (and a please-wait window) stay live.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class CDV_PleaseWaitHud;

// ---------------------------------------------------------------------------------------------
// Mutex holder
// ---------------------------------------------------------------------------------------------

// The holder of one mutex, made on demand, and a word for its owner. Both are empty (no mutex,
// 0) after construction; destroying the holder destroys a mutex it made.
class CDV_Mutex
{
public:
  CDV_Mutex();
  ~CDV_Mutex();
  CDV_Mutex(const CDV_Mutex&) = delete;
  CDV_Mutex& operator=(const CDV_Mutex&) = delete;

  // Makes the mutex when there is none yet. Not to be called while another thread may lock.
  void Create();
  bool IsCreated() const { return m_pMutex != nullptr; }
  // Frees the mutex, which no thread may hold or wait for; a later Lock makes a new one. True.
  bool Destroy();
  // Lock and unlock the mutex (Lock makes it first when missing). False when the system refuses
  // the lock, and for Unlock without a mutex.
  bool Lock();
  bool Unlock();

  std::mutex* m_pMutex;
  int64_t m_nValue;
};

// ---------------------------------------------------------------------------------------------
// Thread starting
// ---------------------------------------------------------------------------------------------

// How threads are started: like pthread_create with default attributes (0 on success, an error
// number otherwise). Tests install one that fails.
using CDV_ThreadStarter = int (*)(pthread_t* thread, void* (*entry)(void*), void* argument);
// Installs a starter; null restores pthread_create.
void SetThreadStarter(CDV_ThreadStarter starter);
// Starts a thread through the starter in force.
int StartThread(pthread_t* thread, void* (*entry)(void*), void* argument);

// ---------------------------------------------------------------------------------------------
// Stopping a worker's task
// ---------------------------------------------------------------------------------------------

// The question a long task asks between its steps: whether the user asked the work of this
// thread to stop (the Cancel of its please-wait window). Each thread has its own question, set
// by the machinery that started it; without one the answer is false.
void SetWorkCancelCheck(std::function<bool()> check);
bool IsWorkCancelled();

// ---------------------------------------------------------------------------------------------
// Threads
// ---------------------------------------------------------------------------------------------

class CDV_ThreadParams;

class CDV_Thread
{
public:
  using Function = void (*)(void* argument);

  CDV_Thread();
  // A thread that was started and never joined is detached: it runs on and frees itself.
  ~CDV_Thread();
  CDV_Thread(const CDV_Thread&) = delete;
  CDV_Thread& operator=(const CDV_Thread&) = delete;

  // Starts a thread that runs function(argument) and returns at once. False when the thread
  // cannot be started or this object still holds a thread that was not joined.
  bool Start(Function function, void* argument);
  // The same for a thread object, or with a null one for a thread nobody joins (it is
  // detached at once).
  static bool Start(CDV_Thread* thread, Function function, void* argument);

  // Waits until the thread has ended. On the main thread the main queue is served meanwhile,
  // so tasks the thread posts run. False when no thread is held.
  bool Join();
  // Lets the thread run on by itself; the object holds none afterwards.
  void Detach();
  // True from Start until the function has returned.
  bool IsRunning() const;

  // True when the caller runs on the main thread.
  static bool IsMainThread();

  // Runs function(params) on a new thread while the caller shows the params' please-wait window
  // (when there is one); the window is closed when the function returns, and the caller joins
  // the thread serving the main queue. False when the thread cannot be started.
  static bool RunWithPleaseWait(void (*function)(CDV_ThreadParams*), CDV_ThreadParams* params);

private:
  struct State;
  std::shared_ptr<State> m_pState;
  pthread_t m_hThread;
};

// ---------------------------------------------------------------------------------------------
// Please-wait window of a thread
// ---------------------------------------------------------------------------------------------

// The please-wait window that the starting thread shows while a worker runs; the worker closes it.
class CDV_ThreadPleaseWaitUI
{
public:
  explicit CDV_ThreadPleaseWaitUI(const char* message = nullptr, void* owner = nullptr);
  ~CDV_ThreadPleaseWaitUI();
  CDV_ThreadPleaseWaitUI(const CDV_ThreadPleaseWaitUI&) = delete;
  CDV_ThreadPleaseWaitUI& operator=(const CDV_ThreadPleaseWaitUI&) = delete;

  // Main thread: shows the window (made by the desktop services) modally until Close; returns
  // at once when Close came first. The holder's mutex is made with the object.
  void Show();
  // Any thread: closes the window.
  void Close();
  // Any thread: true while the window is up.
  bool IsUp() const;
  bool WasClosed() const { return m_bClosed.load(); }

  CDV_Mutex m_Mutex;

private:
  std::string m_message;
  void* m_pOwner;
  CDV_PleaseWaitHud* m_pHud;
  std::atomic<bool> m_bClosed;
};

// The parameter block of a thread started with CDV_Thread::RunWithPleaseWait.
class CDV_ThreadParams
{
public:
  CDV_ThreadParams();
  virtual ~CDV_ThreadParams();

  CDV_ThreadPleaseWaitUI* m_pPleaseWait;   // shown while the thread runs; not owned; or null
  void* m_pData;                           // free for the caller
};

// ---------------------------------------------------------------------------------------------
// Worker behind a please-wait window
// ---------------------------------------------------------------------------------------------

// One task for RunWindowedWork.
struct CDV_WindowedWork
{
  // Shown modally on the main thread while the task runs; not owned; or null.
  CDV_PleaseWaitHud* window = nullptr;
  // The task, run on the worker thread.
  std::function<void()> work;
  // With a window the worker pauses one second and waits until the window is up (or its run has
  // ended) before the task; true pauses first, false waits first.
  bool pauseBeforeWaiting = true;
  // Without a window: true waits (serving the main queue) until the task has returned; false
  // lets the thread run on detached.
  bool waitWithoutWindow = false;
  // Receives the worker thread's id once it has started; or null.
  pthread_t* threadOut = nullptr;
};

// Runs the task on a new thread. With a window: the main thread shows it modally; the worker
// closes it after the task (unless its run has already ended: a Cancel, or a window that could
// not be shown); once it has gone the main thread pauses one second, waits for the task to
// return and joins the thread. False, and nothing run or shown, when the thread cannot start.
bool RunWindowedWork(const CDV_WindowedWork& job);
