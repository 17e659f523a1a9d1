// A worker job: a task run on a thread of its own behind a please-wait window, told through
// three events.
//
// `Run` starts the thread. With a window (m_pHud) the thread waits until the window is up,
// pauses one second, fires the work event and closes the window, while the main thread shows the
// window modally; once it has gone the main thread pauses one second, deletes the window and
// fires the done event. Without a window the work event fires on the thread at once and the done
// event follows on the calling thread when the work is over. `Run` returns after the done event.
// The start event is kept for owners that bind it; `Run` never fires it.
#pragma once

#include <cstdint>

#include "foundation/TDV_Event.h"

class CDV_PleaseWaitHud;

class CDV_WorkerThreadParams
{
public:
  using Event = TDV_Event<CDV_WorkerThreadParams*>;

  // Every field zero, no handlers.
  CDV_WorkerThreadParams();
  // Deletes the window when one is still held.
  virtual ~CDV_WorkerThreadParams();
  CDV_WorkerThreadParams(const CDV_WorkerThreadParams&) = delete;
  CDV_WorkerThreadParams& operator=(const CDV_WorkerThreadParams&) = delete;

  // Clears the plain fields (the window is forgotten, not deleted) and removes every handler of
  // the three events.
  virtual void Reset();

  // Runs the job (see above). False when the thread cannot be started: nothing fires and the
  // window is deleted unshown.
  static bool Run(CDV_WorkerThreadParams* job);

  Event m_StartEvent;
  Event m_WorkEvent;                // fired on the worker thread
  Event m_DoneEvent;                // fired on the thread that called Run
  void* m_pOwner;                   // the window or object the job belongs to
  CDV_PleaseWaitHud* m_pHud;        // owned; deleted by Run once it has closed; or null
  uint8_t m_bPreview;               // set by the owner
  uint8_t m_bFinal;
  void* m_pUndoAction;              // the owner's undo action, or null
  int64_t m_nEndCode;               // the job's end code, set by the owner
};
