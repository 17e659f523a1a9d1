/*
 * Runs a cut's send on a worker while a modal window shows its progress and turns button presses
 * into flags. OnInitDialog attaches the controls, resets the run state, starts the poll timer and
 * only then the worker, which calls the runner's DoCutWork. Reports store their value first and
 * pass the control change through OnMain, so they may come from the worker. While the poll runs,
 * the window ends through OnTimer once the finished flag is set; Cancel and close only request the
 * stop.
 */
#include "cutjob/runner/CDV_VrimProgressDialog.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"

// m_pSelf is a shared slot holding this object's address. Queued calls keep a weak reference to it
// and can so tell whether the window still exists.
CDV_VrimProgressDialog::CDV_VrimProgressDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimCutUI* runner)
    : m_pWorkspace(workspace), m_pRunner(runner), m_pSelf(std::make_shared<CDV_VrimProgressDialog*>(this))
{
  m_bCanPause = workspace ? workspace->CanPauseCuts() : false;
}

// The slot is cleared before anything else, so a queued change that runs later finds null and does
// nothing.
CDV_VrimProgressDialog::~CDV_VrimProgressDialog()
{
  *m_pSelf = nullptr;
  StopPoll();
}

// On the main thread the change runs before this returns; from another thread it is posted, and
// the caller goes on without waiting for it.
void CDV_VrimProgressDialog::OnMain(std::function<void(CDV_VrimProgressDialog&)> change)
{
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
  {
    change(*this);
    return;
  }
  std::weak_ptr<CDV_VrimProgressDialog*> self = m_pSelf;
  queue.PostAsync([self, change] {
    // The lock keeps the slot alive, not the dialog, so the stored pointer is tested as well.
    std::shared_ptr<CDV_VrimProgressDialog*> alive = self.lock();
    if (alive && *alive)
      change(**alive);
  });
}

// ---------------------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------------------

bool CDV_VrimProgressDialog::AttachControls()
{
  AttachControl(kVrimProgressStatusTag, &m_staticStatus);
  AttachControl(kVrimProgressBarTag, &m_progressBar);
  AttachControl(kVrimProgressCancelTag, &m_buttonCancel);
  AttachControl(kVrimProgressPauseTag, &m_buttonPause);
  AttachControl(kVrimProgressDoneTag, &m_buttonDone);
  AttachControl(kVrimProgressRewindTag, &m_buttonRewind);
  // From here until EndWithCode clears it, reports may touch the controls; outside that time they
  // only store their values.
  m_bControlsAttached = true;
  return true;
}

bool CDV_VrimProgressDialog::InitControls()
{
  m_staticStatus.ClearText();
  m_progressBar.SetPos(0, true);
  m_buttonCancel.Enable(CanCancel());
  m_buttonDone.Show(false);
  m_buttonRewind.Show(false);
  m_buttonPause.Enable(CanPause() && CanCancel());
  if (IsPauseUnsupported())
    m_buttonPause.Show(false);
  Reset();
  return true;
}

bool CDV_VrimProgressDialog::OnInitDialog()
{
  AttachControls();
  // A run can be cancelled from its first moment, before the device says anything.
  if (m_pRunner != nullptr)
    m_bCanCancel = true;
  // Must precede StartWork: its Reset clears the finished flag, which StartWork sets when no
  // thread could be started.
  InitControls();
  StartWork();
  return true;
}

bool CDV_VrimProgressDialog::OnClose()
{
  // The window's close is Cancel: the window stays until the send has ended (the poll then ends
  // it), so that nothing the send uses goes while it runs.
  if (!m_bTimerRunning)
    return CDV_Dialog::OnClose();
  CancelRun();
  return true;
}

// Stops nothing itself. The run has to notice the flag and report that it has finished; OnTimer
// then ends the window with the cancel code.
void CDV_VrimProgressDialog::CancelRun()
{
  m_bCanCancel = false;
  if (m_bControlsAttached)
  {
    m_buttonCancel.Enable(false);
    m_buttonPause.Enable(false);
  }
  m_bCancelled = true;
}

bool CDV_VrimProgressDialog::StartWork()
{
  if (m_pRunner == nullptr)
    return false;
  // The record and the busy mark are complete before StartWorker, because the thread may begin at
  // once.
  CUT_THREAD_PARAMS& record = m_pRunner->GetWorkerRecord();
  record.m_pWorker = this;
  record.m_pProgress = nullptr;
  m_pRunner->SetWorkerBusy(true);
  if (!StartWorker(&record))
  {
    // No thread: nothing will send, so the run ends as a failed send at the first poll.
    m_pRunner->SetWorkerBusy(false);
    SetFinished(true);
    return false;
  }
  return true;
}

void CDV_VrimProgressDialog::DoWork(CDV_DialogWorkerThreadParams*)
{
  if (m_pRunner)
    m_pRunner->DoCutWork();
}

void CDV_VrimProgressDialog::WaitUntilShown()
{
  std::weak_ptr<CDV_VrimProgressDialog*> self = m_pSelf;
  // A window that has ended or been destroyed also counts as shown, otherwise the wait would never
  // return.
  auto visible = [self] {
    std::shared_ptr<CDV_VrimProgressDialog*> alive = self.lock();
    if (!alive || *alive == nullptr)
      return true;
    CDV_VrimProgressDialog& window = **alive;
    return window.IsEnded() || window.IsVisible();
  };
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
  {
    queue.RunUntil(visible);
    return;
  }
  // From the worker: ask on the main thread, one question at a time.
  bool shown = false;
  while (!shown)
  {
    queue.PostSync([&] { shown = visible(); });
    if (!shown)
      queue.RunUntil([] { return true; });
  }
}

int64_t CDV_VrimProgressDialog::OnCommand(int64_t id, int64_t*)
{
  // A press that is not allowed at the moment still answers 1, as handled; 0 is left for codes
  // this window does not know.
  switch (id)
  {
    case kVrimProgressCancelTag: CancelRun(); return 1;
    case kVrimProgressPauseTag:
    {
      if (!CanPause())
        return 1;
      m_buttonPause.Enable(false);
      // The title names what the next press will do: pressed while running, m_bPaused becomes true
      // and the button reads Resume. It stays disabled until AcknowledgePause or ApplyButtons
      // enables it again.
      const bool wasPaused = m_bPaused.load();
      m_bPaused = !wasPaused;
      CDV_String title;
      title.LoadString(wasPaused ? kVrimStringPause : kVrimStringResume);
      m_buttonPause.SetTextString(title, true);
      return 1;
    }
    case kVrimProgressDoneTag:
      if (!CanKeepConnectionAlive())
        return 1;
      // Done, like Rewind below, only raises a flag for the run to read, and withdraws its own
      // offer so that a repeated command is ignored.
      m_bDone = true;
      m_bCanKeep = false;
      m_buttonDone.Enable(false);
      m_buttonCancel.Enable(false);
      m_buttonPause.Enable(false);
      return 1;
    case kVrimProgressRewindTag:
      if (!CanRewind())
        return 1;
      m_bCanRewindFlag = false;
      m_bRewindRequested = true;
      m_buttonRewind.Enable(false);
      m_buttonCancel.Enable(false);
      m_buttonPause.Enable(false);
      return 1;
    default:
      return 0;
  }
}

void CDV_VrimProgressDialog::OnTimer(int64_t timerId)
{
  // The poll runs from Reset until the window ends (the window is used again for the next run): a
  // tick posted once it has ended is dropped.
  if (timerId != kVrimProgressTimerId || !IsFinished() || !m_bTimerRunning)
    return;
  // Clears m_bTimerRunning before the window ends, so a further tick, or the direct call from
  // SetFinished, returns at the test above and the window is ended once.
  StopPoll();
  EndWithCode(IsCancelled() ? kDV_EndCancel : kDV_EndOK);
}

void CDV_VrimProgressDialog::EndWithCode(int64_t code)
{
  // Cleared before EndDialog so that late reports leave the controls alone.
  m_bControlsAttached = false;
  EndDialog(code);
}

void CDV_VrimProgressDialog::StartPoll()
{
  // Ends a poll still running, so a restart never holds two activities or timers.
  StopPoll();
  std::unique_ptr<CDV_ProcessActivity> activity(CreateProcessActivity());
  // Kept only if it began, so StopPoll calls End just for an activity that was started. The timer
  // starts either way.
  if (activity && activity->Begin(kVrimCutActivityReason))
    m_pActivity = std::move(activity);
  StartTimer(kVrimProgressTimerId);
  m_bTimerRunning = true;
}

void CDV_VrimProgressDialog::StopPoll()
{
  if (m_pActivity)
  {
    m_pActivity->End();
    m_pActivity.reset();
  }
  if (m_bTimerRunning)
  {
    KillTimer(kVrimProgressTimerId);
    m_bTimerRunning = false;
  }
}

bool CDV_VrimProgressDialog::Reset()
{
  // The flags are cleared before the poll starts; a finished flag left from the last run would end
  // the window at the first tick.
  m_bCancelled = false;
  m_bPaused = false;
  m_bPauseAcknowledged = false;
  m_bFinished = false;
  StartPoll();
  return true;
}

// Readies the window for another run. Every offer is withdrawn and has to be granted again through
// the setters, while m_bPauseUnsupported is kept.
bool CDV_VrimProgressDialog::Restart()
{
  SetPosition(0);
  SetStatusText("");
  m_bCanCancel = false;
  m_bCanPause = false;
  m_bCanStart = false;
  m_bCanRefresh = false;
  m_bCanKeep = false;
  m_bCanRewindFlag = false;
  m_bRewindRequested = false;
  m_bDone = false;
  return Reset();
}

// ---------------------------------------------------------------------------------------------
// Reports
// ---------------------------------------------------------------------------------------------

std::string CDV_VrimProgressDialog::GetStatusText() const
{
  std::lock_guard<std::mutex> guard(m_StatusLock);
  return m_strStatus;
}

void CDV_VrimProgressDialog::SetStatusText(const char* text)
{
  // Copied because the posted change may run after the caller's buffer is gone; null becomes an
  // empty text.
  const std::string copy = text ? text : "";
  {
    std::lock_guard<std::mutex> guard(m_StatusLock);
    m_strStatus = copy;
  }
  OnMain([copy](CDV_VrimProgressDialog& w) {
    if (w.m_bControlsAttached)
      w.m_staticStatus.SetNativeText(copy.c_str(), true);
  });
}

void CDV_VrimProgressDialog::SetStatusId(int64_t stringId)
{
  CDV_String text;
  text.LoadString(static_cast<int>(stringId));
  SetStatusText(text.GetBuffer());
}

void CDV_VrimProgressDialog::SetRange(int64_t minimum, int64_t maximum)
{
  m_nMinimum = minimum;
  m_nMaximum = maximum;
  OnMain([minimum, maximum](CDV_VrimProgressDialog& w) {
    if (w.m_bControlsAttached)
      w.m_progressBar.SetRange(minimum, maximum, true);
  });
}

void CDV_VrimProgressDialog::SetPosition(int64_t value)
{
  m_nPosition = value;
  OnMain([value](CDV_VrimProgressDialog& w) {
    if (w.m_bControlsAttached)
      w.m_progressBar.SetPos(value, true);
  });
}

void CDV_VrimProgressDialog::Increment(int64_t step)
{
  // fetch_add answers the old value, so the step is added again: at 40 with step 5 it returns 40
  // and 45 is shown.
  SetPosition(m_nPosition.fetch_add(step) + step);
}

void CDV_VrimProgressDialog::ApplyButtons()
{
  if (!m_bControlsAttached)
    return;
  const bool keep = CanKeepConnectionAlive();
  const bool rewind = CanRewind();
  // Rewind outranks Done. With keep alone, Done stands beside Cancel while cancelling is possible
  // and stands alone otherwise.
  if (rewind || (keep && !CanCancel()))
  {
    m_buttonCancel.Show(false);
    m_buttonPause.Show(false);
  }
  else if (keep)
  {
    // Done, with Cancel beside it while the job may still be arriving (a line that tells nothing
    // of what reached the machine).
    m_buttonPause.Show(false);
    m_buttonCancel.Enable(true);
  }
  else
  {
    m_buttonCancel.Enable(CanCancel());
    m_buttonPause.Enable(CanPause() && CanCancel());
  }
  m_buttonDone.Show(keep);
  m_buttonDone.Enable(keep);
  m_buttonRewind.Show(rewind);
  m_buttonRewind.Enable(rewind);
  // Comes last so that it overrides whatever the cases above did with Pause.
  if (IsPauseUnsupported())
    m_buttonPause.Show(false);
}

void CDV_VrimProgressDialog::SetCanCancel(bool can)
{
  m_bCanCancel = can;
  // ApplyButtons reads the flags when it runs, not when it is posted, so several queued calls
  // settle on the latest state.
  OnMain([](CDV_VrimProgressDialog& w) { w.ApplyButtons(); });
}

void CDV_VrimProgressDialog::SetCanPause(bool can)
{
  // An unsupported pause wins over any later grant.
  m_bCanPause = can && !IsPauseUnsupported();
  OnMain([](CDV_VrimProgressDialog& w) { w.ApplyButtons(); });
}

void CDV_VrimProgressDialog::SetCanKeepConnectionAlive(bool can)
{
  m_bCanKeep = can;
  OnMain([](CDV_VrimProgressDialog& w) { w.ApplyButtons(); });
}

void CDV_VrimProgressDialog::SetCanRewind(bool can)
{
  m_bCanRewindFlag = can;
  OnMain([](CDV_VrimProgressDialog& w) { w.ApplyButtons(); });
}

void CDV_VrimProgressDialog::SetPauseUnsupported()
{
  m_bPauseUnsupported = true;
  m_bCanPause = false;
  OnMain([](CDV_VrimProgressDialog& w) { w.ApplyButtons(); });
}

void CDV_VrimProgressDialog::SetFinished(bool finished)
{
  // Stored before the call below, because OnTimer tests it.
  m_bFinished = finished;
  // A cancelled send ends the window as soon as it has stopped, not at the next tick.
  if (finished && (IsCancelled() || m_bEndsWithWork))
    OnMain([](CDV_VrimProgressDialog& w) { w.OnTimer(kVrimProgressTimerId); });
}

void CDV_VrimProgressDialog::AcknowledgePause(bool value)
{
  CDV_VrimProgress::AcknowledgePause(value);
  OnMain([](CDV_VrimProgressDialog& w) {
    // The flag is used up here, so one acknowledgement enables the button once even if several
    // changes are queued.
    if (w.m_bPauseAcknowledged.load())
    {
      w.m_bPauseAcknowledged = false;
      if (w.m_bControlsAttached)
        w.m_buttonPause.Enable(w.CanPause());
    }
  });
}
