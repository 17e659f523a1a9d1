// The progress window of publishing and sharing: a status text, a bar and a Stop button while a
// worker thread builds and uploads packages. A poll on the main thread ends the window once
// the worker says it has finished.
#pragma once

#include <cstdint>
#include <functional>

#include "online/CDV_VrimPublishProgress.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

inline constexpr const char* kVrimPublishProgressWindowClass = "CDVNS_VrimPublishProgressWindowController";
inline constexpr int64_t kVrimPublishProgressDialogId = 2176;
inline constexpr int64_t kVrimPublishProgressStatusTag = DV_FourCC("sSta");
inline constexpr int64_t kVrimPublishProgressBarTag = DV_FourCC("pbUp");
inline constexpr int64_t kVrimPublishProgressStopTag = DV_FourCC("bStp");
inline constexpr int64_t kVrimPublishProgressTimerId = 1;

class CDV_VrimPublishProgressDialogBase : public CDV_Dialog, public CDV_VrimPublishProgress
{
public:
    CDV_VrimPublishProgressDialogBase() = default;
    ~CDV_VrimPublishProgressDialogBase() override;

    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    void OnTimer(int64_t timerId) override;
    // Stops the poll, then ends the window with the code.
    virtual void End(int64_t code);

    // The progress interface as the window shows it.
    void Reset() override;
    int64_t GetPosition() override;
    void SetCancelAllowed(bool value) override { CDV_VrimPublishProgress::SetCancelAllowed(value); }

    bool IsPollRunning() const { return m_bPollRunning; }

protected:
    // Called once the window is up; the publish form starts its worker here.
    virtual void OnWindowReady() {}
    void StartPoll();
    void StopPoll();

    CDV_ControlStaticText m_staticStatus;
    CDV_ControlProgressBar m_progressBar;
    CDV_ControlButton m_buttonStop;
    bool m_bAttached = false;
    bool m_bPollRunning = false;
};

// The publish form: starts the publish dialog's worker once the window is up.
class CDV_VrimPublishProgressDialog : public CDV_VrimPublishProgressDialogBase
{
public:
    // `startWorker` starts the upload thread that reports to this window.
    explicit CDV_VrimPublishProgressDialog(std::function<void(CDV_VrimPublishProgress*)> startWorker)
        : m_startWorker(std::move(startWorker))
    {
    }

protected:
    void OnWindowReady() override
    {
        if (m_startWorker)
            m_startWorker(this);
    }

private:
    std::function<void(CDV_VrimPublishProgress*)> m_startWorker;
};

// Declares the publish and share windows' controller classes to the window layer.
bool InstallPublishWindows();
