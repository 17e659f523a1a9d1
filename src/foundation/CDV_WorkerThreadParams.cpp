/*
 * Carries the events and state of one job and runs it. Run passes the work event to
 * RunWindowedWork, deletes the job's window and fires the done event only if the work was started.
 */
#include "foundation/internal/CDV_WorkerThreadParams.h"

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Thread.h"

CDV_WorkerThreadParams::CDV_WorkerThreadParams()
  : m_pOwner(nullptr), m_pHud(nullptr), m_bPreview(0), m_bFinal(0), m_pUndoAction(nullptr), m_nEndCode(0)
{
}

CDV_WorkerThreadParams::~CDV_WorkerThreadParams()
{
  delete m_pHud;
}

void CDV_WorkerThreadParams::Reset()
{
  m_StartEvent.RemoveAllHandlers(true);
  m_WorkEvent.RemoveAllHandlers(true);
  m_DoneEvent.RemoveAllHandlers(true);
  m_pOwner = nullptr;
  m_pHud = nullptr;
  m_bPreview = 0;
  m_bFinal = 0;
  m_pUndoAction = nullptr;
  m_nEndCode = 0;
}

bool CDV_WorkerThreadParams::Run(CDV_WorkerThreadParams* job)
{
  if (job == nullptr)
    return false;
  CDV_WindowedWork work;
  work.window = job->m_pHud;
  work.work = [job] { job->m_WorkEvent.Fire(job); };
  work.pauseBeforeWaiting = false;
  work.waitWithoutWindow = true;
  bool started = RunWindowedWork(work);
  delete job->m_pHud;
  // Cleared because the destructor deletes this pointer too, and before the done handlers can see
  // it.
  job->m_pHud = nullptr;
  if (started)
    job->m_DoneEvent.Fire(job);
  return started;
}
