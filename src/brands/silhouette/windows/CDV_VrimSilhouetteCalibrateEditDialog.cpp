/*
 * Fills the unit list and the hint of the Silhouette calibration editor, and registers a factory
 * that builds this editor when a cutter family asks for its calibration window.
 */
#include "brands/silhouette/internal/CDV_VrimSilhouetteCalibrateEditDialog.h"

#include "cutjob/runner/CDV_VrimCutUI.h"

void CDV_VrimSilhouetteCalibrateEditDialog::FillUnits()
{
  m_listUnits.AddString("inch");
  m_listUnits.AddString("mm");
  m_listUnits.AddString("GP-GL");
}

void CDV_VrimSilhouetteCalibrateEditDialog::ShowHint()
{
  ShowPlainHintPage("silhouette", "CalibrateEdit", "intro");
}

void RegisterSilhouetteCalibrateEditWindow(int32_t family)
{
  RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::CalibrateEdit,
                          {[](const CDV_VrimCutDialogRequest& request) {
                             auto* editor =
                                 new CDV_VrimSilhouetteCalibrateEditDialog(request.m_pCutter, request.m_pDevice);
                             // The constructor takes only the cutter and the device, so the runner
                             // and the workspace must be set before the dialog is handed out.
                             editor->m_pCutUI = request.m_pRunner;
                             editor->SetWorkspace(request.m_pWorkspace);
                             return static_cast<CDV_Dialog*>(editor);
                           },
                           kVrimAutoMarkCalibrateWindowClass, kVrimAutoMarkCalibrateDialogId});
}
