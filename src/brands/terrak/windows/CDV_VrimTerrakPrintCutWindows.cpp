/*
 * Supplies the print-and-cut wizard's conversion from tool to mark position and registers the
 * Terrak windows. Each is filed under its enum value, so registration has to come before a lookup
 * by that value.
 */
#include "brands/terrak/windows/CDV_VrimTerrakPrintCutWindows.h"

#include "brands/terrak/windows/CDV_VrimTerrakAutoMarkCalibrateEditDialog.h"

CDV_VrimTerrakPrint2CutSpDialog::CDV_VrimTerrakPrint2CutSpDialog(CDV_VrimCutWorkspace* owner,
                                                                 CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                                                 CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglPrint2CutDialog(owner, document, jobs, device, marks)
{
  m_nCapA = kVrimWizardOptionsKeepAlive;
}

void CDV_VrimTerrakPrint2CutSpDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  // The laser offset is subtracted in x but added in y: offsets of 3 and 2 turn (10, 10) into (7,
  // 12).
  outX = x - HpglWizardLaserX();
  outY = y + HpglWizardLaserY();
}

void RegisterTerrakPrintCutWindows()
{
  HpglPrint2CutWizards().RegisterOf<CDV_VrimTerrakPrint2CutSpDialog>(EDV_VrimPrintCutWizard::Terrak);
  HpglCalibrations().RegisterOf<CDV_VrimTerrakCalibrateDialog>(EDV_VrimPrintCutCalibration::Terrak);
  AutoMarkCalibrations().RegisterOf<CDV_VrimTerrakAutoMarkCalibrateEditDialog>(EDV_VrimAutoMarkCalibration::Terrak);
}
