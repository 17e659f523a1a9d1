// The dialog's worker thread (see CDV_DialogWorkerThread.h), over the worker core of
// foundation/CDV_Thread.h.
//
// - The worker never reads the record's m_pWorker or m_pProgress: StartWorker copies them before
//   the thread starts.
// - With a progress object, the core returns only once the thread has finished with the task and
//   the progress object, so deleting it afterwards is safe. A task that runs on after a Cancel
//   sees the cancelled state through the progress object and should stop.
// - Without a progress object nobody waits: the thread is detached.
#include "ui/CDV_DialogWorkerThread.h"

#include <memory>

#include "foundation/CDV_Platform.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_ProgressHUD.h"

namespace {

// The progress object as the core's please-wait window.
class ProgressWindow : public CDV_PleaseWaitHud
{
public:
  explicit ProgressWindow(CDV_ProgressHUD* progress) : m_pProgress(progress) {}
  void ShowModal() override { m_pProgress->Run(); }
  // The progress object asks the main thread (synchronously) whether its window is visible.
  bool IsWindowUp() const override { return m_pProgress->IsShown(); }
  void Close() override { m_pProgress->Close(); }

private:
  CDV_ProgressHUD* m_pProgress;
};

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
// CDV_Dialog::StartWorker
// ---------------------------------------------------------------------------------------------

bool CDV_Dialog::StartWorker(CDV_DialogWorkerThreadParams* params)
{
  if (params == nullptr)
    return false;

  CDV_Dialog* const worker = params->m_pWorker;
  CDV_ProgressHUD* const progress = params->m_pProgress;
  std::unique_ptr<ProgressWindow> window;
  if (progress != nullptr)
    window = std::make_unique<ProgressWindow>(progress);

  // The record is usually a member of this dialog: if a handler deletes the dialog while the
  // window runs, neither is touched afterwards.
  std::shared_ptr<bool> alive = m_pAlive;

  CDV_WindowedWork job;
  job.window = window.get();
  job.work = [worker, params] {
    if (worker != nullptr)
      worker->DoWork(params);
  };
  job.pauseBeforeWaiting = true;
  job.waitWithoutWindow = false;
  job.threadOut = &params->m_hThread;
  if (!RunWindowedWork(job)) {
    // No thread: nothing will run the task or close a window, so none is shown.
    if (progress != nullptr) {
      delete progress;
      params->m_pProgress = nullptr;
    }
    return false;
  }
  if (progress == nullptr)
    return true;

  delete progress;
  if (!*alive)
    return true;
  params->m_pProgress = nullptr;
  OnWorkDone(params);
  return true;
}
