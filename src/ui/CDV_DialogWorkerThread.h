// The dialog worker thread: a dialog runs one task on a thread of its own while a please-wait
// window (the progress HUD, CDV_ProgressHUD.h) keeps the user informed.
//
// CDV_Dialog::StartWorker (task record) starts the thread. With a progress object in the record
// the main thread shows its please-wait window modally; the thread pauses one second, waits until
// the window is on screen (or has already gone: a Cancel, or a window that could not be shown),
// runs the worker dialog's DoWork and closes the window. Once the window has gone the main thread
// pauses one more second, waits (serving the main queue) until the task has returned, releases
// the thread, deletes the progress object and calls the dialog's OnWorkDone. Without a progress
// object the thread runs DoWork at once and nothing waits for it.
//
// The two one-second pauses only keep the window on screen long enough to be read; tests replace
// the sleeper (SetDialogWorkerSleeper) so that they never sleep. The thread machinery is the
// worker core of foundation (RunWindowedWork), shared with the worker jobs.
#pragma once

#include <pthread.h>

#include <cstdint>
#include <string>

#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_Thread.h"

class CDV_Dialog;
class CDV_ProgressHUD;

// The task record: the only thing the main thread and the worker thread share. It is normally a
// member of the dialog that runs the task.
class CDV_DialogWorkerThreadParams
{
public:
  // Every field zero or empty.
  CDV_DialogWorkerThreadParams();
  // Frees the texts only; the progress object is not deleted here.
  virtual ~CDV_DialogWorkerThreadParams();
  CDV_DialogWorkerThreadParams(const CDV_DialogWorkerThreadParams&) = delete;
  CDV_DialogWorkerThreadParams& operator=(const CDV_DialogWorkerThreadParams&) = delete;

  // Clears every field except the two texts.
  virtual void Reset();

  void* m_pContext;               // the object the task is about (often the dialog itself)
  void* m_pResult;                // the task's product, written by DoWork
  int64_t m_nValue1;              // task data, free for the dialog
  int64_t m_nValue2;
  uint8_t m_bFlag1;               // task flags, free for the dialog
  uint8_t m_bFlag2;
  std::string m_Text1;            // task texts (UTF-8), free for the dialog
  std::string m_Text2;
  int64_t m_nValue3;
  CDV_Dialog* m_pWorker;          // whose DoWork runs on the thread; null runs nothing
  int64_t m_nResultCode;          // a result code the dialog writes
  int64_t m_nValue4;
  int64_t m_nTaskKind;            // which task to run, for dialogs that run several
  CDV_ProgressHUD* m_pProgress;   // shown while the task runs; deleted by StartWorker; or null
  pthread_t m_hThread;            // the worker thread
  int64_t m_nValue5;
};

// The pauses of the worker machinery: the sleeper of foundation/CDV_Sleeper.h.
using CDV_DialogWorkerSleeper = CDV_Sleeper;

// Length of each of the two pauses: one second.
inline constexpr uint64_t kDV_WorkerPauseMilliseconds = kDV_WorkerPauseMs;

// The sleeper in force (GetSleeper) and its installer (SetSleeper).
inline CDV_DialogWorkerSleeper& GetDialogWorkerSleeper() { return GetSleeper(); }
inline void SetDialogWorkerSleeper(CDV_DialogWorkerSleeper* sleeper) { SetSleeper(sleeper); }

// How the worker thread is started: like pthread_create with default attributes (0 on success,
// an error number otherwise). Tests install one that fails, to check that failure path.
// The starter is shared with every other thread of the program (SetThreadStarter).
using CDV_WorkerThreadStarter = CDV_ThreadStarter;
// Installs a starter; null restores pthread_create.
inline void SetDialogWorkerThreadStarter(CDV_WorkerThreadStarter starter) { SetThreadStarter(starter); }
