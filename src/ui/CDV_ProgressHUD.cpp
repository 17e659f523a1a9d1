/*
 * Runs a please-wait window modally and lets worker threads drive it. Run publishes the dialog in
 * a shared State, blocks in the modal loop, then withdraws and deletes it; the calls that change
 * the window run on the main thread and do nothing while State holds no dialog. Their tasks keep
 * State alive, not the HUD, so a late task still has a pointer to test. CDV_ProgressPleaseWaitHud
 * wraps one HUD and adds the first message, the Cancel set-up and a close that may come before the
 * window.
 */
#include "ui/CDV_ProgressHUD.h"

#include <mutex>
#include <string>
#include <utility>

#include "ui/CDV_Dialog.h"
#include "ui/CDV_PleaseWaitDialog.h"

// ---------------------------------------------------------------------------------------------
// CDV_ProgressHUDParams
// ---------------------------------------------------------------------------------------------

CDV_ProgressHUDParams::CDV_ProgressHUDParams()
{
  Init();
}

void CDV_ProgressHUDParams::Init()
{
  m_Message.Empty();
  m_bIndeterminate = 1;
  m_nMin = 0;
  m_nMax = 100;
  m_hOwner = nullptr;
  m_nReserved1 = 0;
  m_nReserved2 = 0;
  m_nReserved3 = 0;
  m_hParent = nullptr;
}

// ---------------------------------------------------------------------------------------------
// CDV_ProgressHUD
// ---------------------------------------------------------------------------------------------

struct CDV_ProgressHUD::State
{
  std::mutex mutex;
  // The running window. Written only on the main thread, under the mutex; read on the main
  // thread freely and on other threads under the mutex.
  CDV_PleaseWaitDialog* dialog = nullptr;
};

namespace {

// Runs a task on the main thread and waits for it (at once on the main thread).
void RunOnMainAndWait(const CDV_MainQueue::Task& task)
{
  // Both branches finish the task before returning, so callers may capture locals by reference.
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
    task();
  else
    queue.PostSync(task);
}

}  // namespace

// The HUD owns the record from here on and its destructor deletes it, so a caller must pass one
// made with new and not delete it.
CDV_ProgressHUD::CDV_ProgressHUD(CDV_ProgressHUDParams* params)
    : m_nReserved(0),
      m_pDialog(nullptr),
      m_pParams(params != nullptr ? params : new CDV_ProgressHUDParams),
      m_bCancelled(0),
      m_pState(std::make_shared<State>())
{
}

CDV_ProgressHUD::~CDV_ProgressHUD()
{
  delete m_pParams;
  m_pParams = nullptr;
}

bool CDV_ProgressHUD::Run()
{
  m_bCancelled.store(0);
  auto* dialog = new CDV_PleaseWaitDialog;
  {
    // IsCancelled reads this pointer from other threads, hence the mutex.
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->dialog = dialog;
  }
  m_pDialog = dialog;
  // The dialog only stores these two; its InitControls applies them during DoModal, so they must
  // come first.
  dialog->SetIndeterminate(m_pParams->m_bIndeterminate != 0);
  dialog->SetRange(m_pParams->m_nMin, m_pParams->m_nMax);
  dialog->DoModal(GetAppInstance(), kDV_PleaseWaitControllerClass, m_pParams->m_hParent, kDV_PleaseWaitDialogId,
                  nullptr);
  {
    // Copying the final cancelled state and clearing the pointer form one locked step: IsCancelled
    // sees either the live dialog or its last answer. Deletion comes afterwards, when no other
    // thread can reach the dialog through State.
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_bCancelled.store(dialog->IsCancelled() ? 1 : 0);
    m_pState->dialog = nullptr;
  }
  m_pDialog = nullptr;
  CDV_Dialog::DeleteDialog(dialog);
  // True even after a cancel; callers ask IsCancelled for the outcome.
  return true;
}

void CDV_ProgressHUD::Close()
{
  std::shared_ptr<State> state = m_pState;
  RunOnMainAndWait([state] {
    // Tested inside the task, on the thread where Run writes the pointer, so no lock is needed.
    if (state->dialog != nullptr)
      state->dialog->Close();
  });
}

bool CDV_ProgressHUD::CreateLock()
{
  std::shared_ptr<State> state = m_pState;
  bool created = false;
  // False both when no window is running and when the mutex could not be initialised.
  RunOnMainAndWait([state, &created] { created = state->dialog != nullptr && state->dialog->CreateLock(); });
  return created;
}

void CDV_ProgressHUD::SetMessage(const char* text)
{
  std::shared_ptr<State> state = m_pState;
  const std::string copy = text != nullptr ? text : "";
  RunOnMainAndWait([state, &copy] {
    if (state->dialog != nullptr)
      state->dialog->SetMessage(copy.c_str(), false);
  });
}

void CDV_ProgressHUD::SetMessageId(int stringId)
{
  CDV_String text(stringId);
  SetMessage(text.GetBuffer());
}

void CDV_ProgressHUD::SetRange(int64_t minimum, int64_t maximum)
{
  std::shared_ptr<State> state = m_pState;
  // Captured by value, since from a worker the call returns before the task runs.
  auto task = [state, minimum, maximum] {
    if (state->dialog != nullptr)
      state->dialog->SetRange(minimum, maximum);
  };
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
    task();
  else
    queue.PostAsync(task);
}

void CDV_ProgressHUD::SetPos(int64_t value)
{
  std::shared_ptr<State> state = m_pState;
  // A worker reporting progress does not wait for the redraw. A task that arrives after Run has
  // withdrawn the dialog finds null and does nothing.
  auto task = [state, value] {
    if (state->dialog != nullptr)
      state->dialog->SetPos(value);
  };
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
    task();
  else
    queue.PostAsync(task);
}

int64_t CDV_ProgressHUD::GetPos()
{
  std::shared_ptr<State> state = m_pState;
  int64_t value = 0;
  // 0 can mean either a bar at 0 or no running window.
  RunOnMainAndWait([state, &value] { value = state->dialog != nullptr ? state->dialog->GetPos() : 0; });
  return value;
}

void CDV_ProgressHUD::SetCanCancel(bool canCancel)
{
  std::shared_ptr<State> state = m_pState;
  RunOnMainAndWait([state, canCancel] {
    if (state->dialog != nullptr)
      state->dialog->SetCanCancel(canCancel);
  });
}

bool CDV_ProgressHUD::IsCancelled()
{
  // Skips the main queue, so a worker can poll while the main thread is busy. Holding the mutex
  // across the dialog call keeps Run from withdrawing and deleting the dialog meanwhile.
  std::lock_guard<std::mutex> lock(m_pState->mutex);
  if (m_pState->dialog != nullptr)
    return m_pState->dialog->IsCancelled();
  // With no window running this is the result of the last Run, or 0 before the first.
  return m_bCancelled.load() != 0;
}

void CDV_ProgressHUD::SetEndOnCancel(bool endOnCancel)
{
  std::shared_ptr<State> state = m_pState;
  RunOnMainAndWait([state, endOnCancel] {
    if (state->dialog != nullptr)
      state->dialog->SetEndOnCancel(endOnCancel);
  });
}

bool CDV_ProgressHUD::IsShown()
{
  std::shared_ptr<State> state = m_pState;
  bool shown = false;
  RunOnMainAndWait([state, &shown] { shown = state->dialog != nullptr && state->dialog->IsVisible(); });
  return shown;
}

CDV_PleaseWaitDialog* CDV_ProgressHUD::GetDialog()
{
  // Read without the mutex, so call it on the main thread; null except during Run.
  return m_pDialog;
}

// ---------------------------------------------------------------------------------------------
// CDV_ProgressPleaseWaitHud
// ---------------------------------------------------------------------------------------------

CDV_ProgressPleaseWaitHud::CDV_ProgressPleaseWaitHud(const CDV_PleaseWaitOptions& options)
    : m_Message(options.message), m_bCanCancel(options.canCancel)
{
  auto* params = new CDV_ProgressHUDParams;
  params->m_hOwner = options.owner;
  params->m_hParent = options.owner;
  // Shared so that tasks posted below keep the HUD alive even if this wrapper is destroyed first.
  m_pHud = std::make_shared<CDV_ProgressHUD>(params);
}

CDV_ProgressPleaseWaitHud::~CDV_ProgressPleaseWaitHud() = default;

void CDV_ProgressPleaseWaitHud::ShowModal()
{
  // A worker may finish before the window is shown, and then it never opens. A close that comes
  // after this test is queued and runs in the modal loop.
  if (m_bClosed.load())
    return;
  if (!m_Message.empty() || m_bCanCancel)
  {
    // Runs once the window's modal loop serves the main queue, that is when the window is up.
    std::shared_ptr<CDV_ProgressHUD> hud = m_pHud;
    // Posted before Run because Run blocks until the window has closed. The message is copied into
    // the task, which runs later.
    GetMainQueue().PostAsync([hud, message = m_Message, canCancel = m_bCanCancel] {
      CDV_PleaseWaitDialog* dialog = hud->GetDialog();
      if (dialog == nullptr)
        return;
      if (!message.empty())
        dialog->SetMessage(message.c_str(), false);
      if (canCancel)
      {
        // Set before Cancel is turned on, so that a press only marks the window cancelled. The
        // window then stays up until the worker sees IsCancelled and calls Close.
        dialog->SetEndOnCancel(false);
        dialog->SetCanCancel(true);
      }
    });
  }
  m_pHud->Run();
}

bool CDV_ProgressPleaseWaitHud::IsWindowUp() const
{
  return m_pHud->IsShown();
}

void CDV_ProgressPleaseWaitHud::Close()
{
  // Raised before anything else, so that a ShowModal still to come sees it even though there is no
  // dialog to close yet.
  m_bClosed.store(true);
  if (GetMainQueue().IsMainThread())
  {
    m_pHud->Close();
    return;
  }
  // Posted: a worker that closes never waits for the main thread, which may be about to join it
  // (or, having seen the close first, never runs the window at all).
  std::shared_ptr<CDV_ProgressHUD> hud = m_pHud;
  GetMainQueue().PostAsync([hud] { hud->Close(); });
}

bool CDV_ProgressPleaseWaitHud::IsCancelled() const
{
  return m_pHud->IsCancelled();
}
