// The progress window of the Terrak printer-cutter's own mark reading during automatic print and
// cut: no pause, and one button, "Failed", with which the user gives the run up. "Failed" asks
// the machine to stop and marks the run cancelled; the window then waits for the scan to end,
// but no longer than a bounded time, so that a stalled machine cannot hold the window open.
#pragma once

#include <cstdint>
#include <functional>

#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"

// Texts of the window: the button and the title.
inline constexpr int kVrimStringScanFailed = 3652;
inline constexpr int kVrimStringScanning = 3653;
// The timer of the wait after "Failed".
inline constexpr int64_t kVrimTerrakFailedWaitTimer = DV_FourCC("tFwt");
inline constexpr uint64_t kVrimTerrakFailedWaitMs = 10000;

class CDV_VrimTerrakPrinterAutoScanProgressDialog : public CDV_VrimHpglAutoScanProgressDialog
{
public:
    // Cancelling is allowed from the start.
    explicit CDV_VrimTerrakPrinterAutoScanProgressDialog(CDV_VrimAutoScanOwner* owner);

    // Hides the pause button, captions the cancel button "Failed", titles the window "Scanning",
    // then clears the scan flags.
    void ResetScanFlags() override;
    // Marks the run cancelled as the base does, asks the machine to stop and starts the wait.
    void CancelScan() override;
    // The wait ran out: the window ends with "not!".
    void OnTimer(int64_t timerId) override;

    // What asks the machine to stop (set by the wizard; may be empty).
    void SetStopRequest(std::function<void()> request) { m_StopRequest = std::move(request); }
    void SetFailedWaitMs(uint64_t milliseconds) { m_nFailedWaitMs = milliseconds; }
    uint64_t GetFailedWaitMs() const { return m_nFailedWaitMs; }

private:
    std::function<void()> m_StopRequest;
    uint64_t m_nFailedWaitMs = kVrimTerrakFailedWaitMs;
};
