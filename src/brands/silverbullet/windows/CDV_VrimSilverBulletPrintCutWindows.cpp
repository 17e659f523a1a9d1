#include "brands/silverbullet/internal/CDV_VrimSilverBulletPrintCutWindows.h"

#include "cutters/CDV_VrimCutter.h"

void CDV_VrimSilverBulletPrint2CutSpDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  const CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  if (cutter != nullptr && cutter->m_nSubModelIndex == 1)
  {
    outX = x + HpglWizardLaserX();
    outY = y + HpglWizardLaserY();
    return;
  }
  CDV_VrimTerrakPrint2CutSpDialog::ToolToMarkPosition(x, y, outX, outY);
}

void RegisterSilverBulletPrintCutWindows()
{
  HpglPrint2CutWizards().RegisterOf<CDV_VrimSilverBulletPrint2CutSpDialog>(EDV_VrimPrintCutWizard::SilverBullet);
  HpglCalibrations().RegisterOf<CDV_VrimSilverBulletCalibrateDialog>(EDV_VrimPrintCutCalibration::SilverBullet);
}
