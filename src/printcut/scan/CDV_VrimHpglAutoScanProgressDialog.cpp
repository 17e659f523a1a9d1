/*
 * Carries a scan window from opening to closing while the work happens on another thread. Opening
 * binds the controls, sets them from the can-cancel and can-pause flags, clears the scan flags and
 * lets the owner start last, so the reset cannot wipe what a new worker reports. The end comes
 * back from the worker through SetFinished, OnFinished and EndWithCode into OnMain, which moves
 * the closing to the main thread.
 */
#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"

CDV_VrimHpglAutoScanProgressDialog::CDV_VrimHpglAutoScanProgressDialog(CDV_VrimAutoScanOwner* owner)
    : m_pScanOwner(owner), m_pSelf(std::make_shared<CDV_VrimHpglAutoScanProgressDialog*>(this))
{
}

CDV_VrimHpglAutoScanProgressDialog::~CDV_VrimHpglAutoScanProgressDialog()
{
  // The worker may still use this object, so it is waited for before the shared pointer is cleared
  // and the members go.
  JoinWorker();
  *m_pSelf = nullptr;
}

bool CDV_VrimHpglAutoScanProgressDialog::AttachControls()
{
  AttachControl(kVrimTagScanStatus, &m_staticStatus);
  AttachControl(kVrimTagScanBar, &m_progressBar);
  AttachControl(kVrimTagScanCancel, &m_buttonCancel);
  AttachControl(kVrimTagScanPause, &m_buttonPause);
  return true;
}

bool CDV_VrimHpglAutoScanProgressDialog::InitControls()
{
  m_staticStatus.Show(true);
  m_progressBar.SetPos(0, true);
  m_buttonCancel.Enable(CanCancel());
  m_buttonPause.Enable(CanPause() && CanCancel());
  if (IsPauseDisabled())
    m_buttonPause.Show(false);
  ResetScanFlags();
  return true;
}

bool CDV_VrimHpglAutoScanProgressDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  StartHook();
  return true;
}

int64_t CDV_VrimHpglAutoScanProgressDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kVrimTagScanCancel)
  {
    CancelScan();
    return 1;
  }
  if (id == kVrimTagScanPause)
  {
    TogglePause();
    return 1;
  }
  return 0;
}

void CDV_VrimHpglAutoScanProgressDialog::OnMain(std::function<void(CDV_VrimHpglAutoScanProgressDialog&)> change)
{
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
  {
    change(*this);
    return;
  }
  // The queued request holds a weak reference to the shared cell, not the raw window pointer, so
  // one that runs after the destructor finds nothing to call.
  std::weak_ptr<CDV_VrimHpglAutoScanProgressDialog*> self = m_pSelf;
  queue.PostAsync([self, change] {
    std::shared_ptr<CDV_VrimHpglAutoScanProgressDialog*> alive = self.lock();
    if (alive && *alive)
      change(**alive);
  });
  queue.Wake();
}

void CDV_VrimHpglAutoScanProgressDialog::EndWithCode(int64_t code)
{
  // The check runs on the main thread right beside EndDialog, so a late request leaves an already
  // ended window alone.
  OnMain([code](CDV_VrimHpglAutoScanProgressDialog& window) {
    if (!window.IsEnded())
      window.EndDialog(code);
  });
}

void CDV_VrimHpglAutoScanProgressDialog::StartHook()
{
  if (m_pScanOwner != nullptr)
    m_pScanOwner->StartScan(this);
}

void CDV_VrimHpglAutoScanProgressDialog::ResetScanFlags()
{
  m_bCancelled = false;
  m_bPaused = false;
  m_bWaitRequest = false;
  m_bFinished = false;
}

void CDV_VrimHpglAutoScanProgressDialog::TogglePause()
{
  if (!CanPause())
    return;
  m_buttonPause.Enable(false);
  const bool paused = !m_bPaused.load();
  m_bPaused = paused;
  CDV_String title;
  title.LoadString(paused ? kVrimStringScanResume : kVrimStringScanPause);
  m_buttonPause.SetTextString(title, true);
}

void CDV_VrimHpglAutoScanProgressDialog::CancelScan()
{
  // The cancelled flag goes up last; by the time the worker can see it, can-cancel is cleared and
  // both buttons are off.
  m_bCanCancel = false;
  m_buttonCancel.Enable(false);
  m_buttonPause.Enable(false);
  m_bCancelled = true;
}

void CDV_VrimHpglAutoScanProgressDialog::OnFinished()
{
  // The code is picked when the worker reports and travels by value; a later cancel no longer
  // changes it.
  EndWithCode(IsCancelled() ? kDV_EndCancel : kDV_EndOK);
}

void CDV_VrimHpglAutoScanProgressDialog::OnWaitRequest()
{
  m_bWaitRequest = false;
}

void CDV_VrimHpglAutoScanProgressDialog::SetFinished(bool finished)
{
  m_bFinished = finished;
  if (finished)
    OnFinished();
}

void CDV_VrimHpglAutoScanProgressDialog::DisablePause()
{
  m_bCanPause = false;
  m_bPauseDisabled = true;
}

void CDV_VrimHpglAutoScanProgressDialog::RequestWait()
{
  m_bWaitRequest = true;
  OnWaitRequest();
}

int64_t CDV_VrimHpglAutoScanProgressDialog::GetProgress()
{
  return m_progressBar.GetPos();
}

bool CDV_VrimHpglAutoScanProgressDialog::StartWorkerThread(std::function<void()> work)
{
  // A thread whose work is done stays joinable until JoinWorker, so a second start is refused
  // until then. Assigning over a joinable std::thread would terminate the program.
  if (m_Worker.joinable())
    return false;
  m_Worker = std::thread(std::move(work));
  return true;
}

void CDV_VrimHpglAutoScanProgressDialog::JoinWorker()
{
  if (m_Worker.joinable())
    m_Worker.join();
}
