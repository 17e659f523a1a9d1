/*
 * The Silhouette cut window, which adds its own general pane and a calibrate button to the common
 * cut settings dialog.
 */
#include "brands/silhouette/internal/CDV_VrimSilhouetteCutDialog.h"

#include "brands/silhouette/internal/CDV_VrimCutSettings2Pane_General_Silhouette4.h"
#include "cutjob/runner/CDV_VrimCutUI.h"

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutSilhouette2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General_Silhouette4(this, m_pDocument, m_pDevice);
}

bool CDV_VrimCutSilhouette2Dialog::AttachControls()
{
  const bool attached = CDV_VrimCutSettings2Dialog::AttachControls();
  AttachControl(kVrimCutCalibrateTag, &m_buttonCalibrate);
  return attached;
}

bool CDV_VrimCutSilhouette2Dialog::InitControls()
{
  CDV_VrimCutSettings2Dialog::InitControls();
  m_buttonCalibrate.Show(true);
  return true;
}

int64_t CDV_VrimCutSilhouette2Dialog::OnCommand(int64_t id, int64_t* result)
{
  // The common dialog sees each command first; only what it leaves over is compared with the
  // calibrate button.
  if (CDV_VrimCutSettings2Dialog::OnCommand(id, result))
    return 1;
  if (id != kVrimCutCalibrateTag)
    return 0;
  // Calibration does not run inside this window: the window closes, and the end code tells the
  // caller what was asked for.
  EndWithCode(kVrimCodeCalibrate);
  return 1;
}
