/*
 * Adapts the shared HP-GL wizard to this laser offset and shutdown, and registers both windows.
 */
#include "brands/gazelle/internal/CDV_VrimGazellePrintCutWindows.h"

#include "devices/core/CDV_VrimDevice.h"

void CDV_VrimGazellePrint2CutDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  // With a laser offset of (2, 1), tool position (10, 10) becomes (12, 9).
  outX = x + HpglWizardLaserX();
  outY = y - HpglWizardLaserY();
}

void CDV_VrimGazellePrint2CutDialog::EndWizard(int64_t code)
{
  if (m_pCamera != nullptr)
    m_pCamera->StopCamera();
  if (m_pDevice != nullptr)
  {
    // Finish must precede Close, since it still writes to the device.
    if (IsDeviceJobBegun())
    {
      m_pDevice->Finish(1);
      m_bDeviceJob = 0;
    }
    m_pDevice->Close();
  }
  EndDialog(code);
}

void RegisterGazellePrintCutWindows()
{
  HpglPrint2CutWizards().RegisterOf<CDV_VrimGazellePrint2CutDialog>(EDV_VrimPrintCutWizard::Gazelle);
  HpglCalibrations().RegisterOf<CDV_VrimGazelleCalibrateDialog>(EDV_VrimPrintCutCalibration::Gazelle);
}
