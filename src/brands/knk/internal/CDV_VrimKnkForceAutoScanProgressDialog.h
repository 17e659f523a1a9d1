// The progress window of the KNK Force's camera scan: the auto-scan window with a three-step bar,
// a Done button and no visible buttons while the scan runs. The bar follows the worker's reports
// (applied on the main thread).
#pragma once

#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"

inline constexpr int64_t kVrimTagForceScanDone = DV_FourCC("bDon");

class CDV_VrimKnkForceAutoScanProgressDialog : public CDV_VrimHpglAutoScanProgressDialog
{
public:
  using CDV_VrimHpglAutoScanProgressDialog::CDV_VrimHpglAutoScanProgressDialog;

  // The base's controls and 'bDon'.
  bool AttachControls() override;
  // The base's reset, then 'bPau', "not!" and 'bDon' hidden, the bar's range 0..3 and the
  // title "Scanning".
  void ResetScanFlags() override;

  // Any thread: the bar's range and value.
  void SetProgressRange(int64_t minimum, int64_t maximum) override;
  void SetProgress(int64_t value) override;

  CDV_ControlButton m_buttonDone;
};
