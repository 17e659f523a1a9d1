/*
 * Shows the progress of the Force's mark search without the pause, cancel and done buttons. The
 * progress setters go through OnMain and capture their values by copy, so they hold even if the
 * lambda runs after the caller has returned.
 */
#include "brands/knk/internal/CDV_VrimKnkForceAutoScanProgressDialog.h"

bool CDV_VrimKnkForceAutoScanProgressDialog::AttachControls()
{
  CDV_VrimHpglAutoScanProgressDialog::AttachControls();
  AttachControl(kVrimTagForceScanDone, &m_buttonDone);
  return true;
}

void CDV_VrimKnkForceAutoScanProgressDialog::ResetScanFlags()
{
  CDV_VrimHpglAutoScanProgressDialog::ResetScanFlags();
  m_buttonPause.Show(false);
  m_buttonCancel.Show(false);
  m_buttonDone.Show(false);
  // A starting range of three steps, which SetProgressRange can replace later.
  m_progressBar.SetRange(0, 3, true);
  SetTitle("Scanning");
}

void CDV_VrimKnkForceAutoScanProgressDialog::SetProgressRange(int64_t minimum, int64_t maximum)
{
  OnMain([minimum, maximum](CDV_VrimHpglAutoScanProgressDialog& window) {
    static_cast<CDV_VrimKnkForceAutoScanProgressDialog&>(window).m_progressBar.SetRange(minimum, maximum, true);
  });
}

void CDV_VrimKnkForceAutoScanProgressDialog::SetProgress(int64_t value)
{
  OnMain([value](CDV_VrimHpglAutoScanProgressDialog& window) { window.m_progressBar.SetPos(value, true); });
}
