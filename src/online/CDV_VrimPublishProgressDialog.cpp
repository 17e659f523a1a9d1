#include "online/CDV_VrimPublishProgressDialog.h"

#include "online/internal/CDV_VrimPublishHelpDialog.h"
#include "online/CDV_VrimPublishReplaceDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_VrimPublishProgressDialogBase::~CDV_VrimPublishProgressDialogBase() { StopPoll(); }

bool CDV_VrimPublishProgressDialogBase::OnInitDialog()
{
    AttachControl(kVrimPublishProgressStatusTag, &m_staticStatus);
    AttachControl(kVrimPublishProgressBarTag, &m_progressBar);
    AttachControl(kVrimPublishProgressStopTag, &m_buttonStop);
    m_bAttached = true;
    m_staticStatus.ClearText();
    m_progressBar.SetPos(0, true);
    m_buttonStop.Enable(IsCancelAllowed());
    m_nCancelled.store(0);
    StartPoll();
    OnWindowReady();
    return true;
}

int64_t CDV_VrimPublishProgressDialogBase::OnCommand(int64_t id, int64_t*)
{
    if (id != kVrimPublishProgressStopTag)
        return 0;
    // The window stays until the worker has noticed and finished.
    CDV_VrimPublishProgress::SetCancelAllowed(false);
    m_buttonStop.Enable(false);
    SetCancelled(true);
    return 1;
}

void CDV_VrimPublishProgressDialogBase::OnTimer(int64_t timerId)
{
    if (timerId != kVrimPublishProgressTimerId || !IsFinished())
        return;
    End(IsCancelled() ? kDV_EndCancel : kDV_EndOK);
}

void CDV_VrimPublishProgressDialogBase::End(int64_t code)
{
    StopPoll();
    m_bAttached = false;
    EndDialog(code);
}

void CDV_VrimPublishProgressDialogBase::Reset()
{
    CDV_VrimPublishProgress::Reset();
    StopPoll();
    StartPoll();
}

int64_t CDV_VrimPublishProgressDialogBase::GetPosition() { return m_bAttached ? m_progressBar.GetPos() : 0; }

void CDV_VrimPublishProgressDialogBase::StartPoll()
{
    StopPoll();
    StartTimer(kVrimPublishProgressTimerId);
    m_bPollRunning = true;
}

void CDV_VrimPublishProgressDialogBase::StopPoll()
{
    if (!m_bPollRunning)
        return;
    KillTimer(kVrimPublishProgressTimerId);
    m_bPollRunning = false;
}

bool InstallPublishWindows()
{
    bool all = true;
    for (const char* name : {kVrimPublishProgressWindowClass, kVrimPublishHelpWindowClass, kVrimPublishReplaceWindowClass})
        all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
    return all;
}
