/*
 * After a cancel this scan dialog does not close at once. It asks the scan to stop, starts a wait
 * timer, and lets the timer close it with the cancel result if it is still open.
 */
#include "brands/terrak/internal/CDV_VrimTerrakPrinterAutoScanProgressDialog.h"

#include "foundation/CDV_String.h"

CDV_VrimTerrakPrinterAutoScanProgressDialog::CDV_VrimTerrakPrinterAutoScanProgressDialog(CDV_VrimAutoScanOwner* owner)
    : CDV_VrimHpglAutoScanProgressDialog(owner)
{
    m_bCanCancel = true;
}

void CDV_VrimTerrakPrinterAutoScanProgressDialog::ResetScanFlags()
{
    // The pause button is hidden here, so cancelling is the way to interrupt this scan.
    m_buttonPause.Show(false);
    CDV_String failed;
    failed.LoadString(kVrimStringScanFailed);
    m_buttonCancel.SetTextString(failed, true);
    SetTitleId(kVrimStringScanning);
    CDV_VrimHpglAutoScanProgressDialog::ResetScanFlags();
}

void CDV_VrimTerrakPrinterAutoScanProgressDialog::CancelScan()
{
    CDV_VrimHpglAutoScanProgressDialog::CancelScan();
    if (m_StopRequest)
        m_StopRequest();
    // A dialog that is already finished or ended needs no timer to close it.
    if (IsFinished() || IsEnded())
        return;
    SetTimerIntervalMs(kVrimTerrakFailedWaitTimer, m_nFailedWaitMs);
    StartTimer(kVrimTerrakFailedWaitTimer);
}

void CDV_VrimTerrakPrinterAutoScanProgressDialog::OnTimer(int64_t timerId)
{
    if (timerId != kVrimTerrakFailedWaitTimer) {
        CDV_VrimHpglAutoScanProgressDialog::OnTimer(timerId);
        return;
    }
    // The wait fires once, so its timer is stopped before the dialog ends.
    KillTimer(kVrimTerrakFailedWaitTimer);
    if (!IsEnded())
        EndDialog(kDV_EndCancel);
}
