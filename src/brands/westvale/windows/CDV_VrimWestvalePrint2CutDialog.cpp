/*
 * Supplies the print-and-cut wizard and the calibration dialog for Westvale cutters and registers
 * each for the families whose traits ask for it. A request reaches one of the two factory
 * functions, which builds the dialog and hands it the runner. From then on the behaviour depends
 * on the model position: it decides how tool coordinates become mark coordinates, how the device
 * job ends and which terms make up the stored laser offset.
 */
#include "brands/westvale/internal/CDV_VrimWestvalePrint2CutDialog.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

namespace {

int64_t WizardModelPosition(CDV_VrimCutter* cutter)
{
  // Without a cutter the answer is 0, which matches no special model, so callers take their
  // default path.
  return cutter != nullptr ? cutter->m_nSubModelIndex : 0;
}

CDV_Dialog* MakeWestvaleWizard(const CDV_VrimCutDialogRequest& request)
{
  auto* wizard = new CDV_VrimWestvalePrint2CutDialog(request.m_pWorkspace, request.m_pDocument, request.m_pJobList,
                                                     request.m_pDevice, request.m_pPrintState);
  // Set after construction, so the dialog's constructor cannot use the runner.
  wizard->m_pCutUI = request.m_pRunner;
  return wizard;
}

CDV_Dialog* MakeWestvaleCalibration(const CDV_VrimCutDialogRequest& request)
{
  auto* dialog = new CDV_VrimWestvaleCalibrateDialog(request.m_pWorkspace, request.m_pDevice);
  dialog->m_pCutUI = request.m_pRunner;
  return dialog;
}

}  // namespace

// ------------------------------------------------------------------------------ the wizard

void CDV_VrimWestvalePrint2CutDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  switch (WizardModelPosition(CDV_VrimCutSettingsMaterialControls4::GetCutter()))
  {
    case 1:
    case 2:
    case 6:
    case 9:
    case 10:
    case 11:
      // These models take the tool position as the mark position unchanged; the others go through
      // the base class conversion.
      outX = x;
      outY = y;
      return;
    default: CDV_VrimHpglPrint2CutDialog::ToolToMarkPosition(x, y, outX, outY);
  }
}

void CDV_VrimWestvalePrint2CutDialog::EndWizard(int64_t code)
{
  if (m_pDevice != nullptr)
  {
    if (IsDeviceJobBegun())
    {
      // Code 2 needs both an OK ending and model position 9; cancelling on that same model still
      // finishes with 1.
      const bool keepPosition =
          code == kDV_EndOK && WizardModelPosition(CDV_VrimCutSettingsMaterialControls4::GetCutter()) == 9;
      m_pDevice->Finish(keepPosition ? 2 : 1);
      m_bDeviceJob = 0;
    }
    // The port is closed even when no job was begun, but after Finish, which still needs the
    // device.
    m_pDevice->Close();
  }
  EndDialog(code);
}

// ------------------------------------------------------------------------------ the calibration

void CDV_VrimWestvaleCalibrateDialog::ShowIntroHint()
{
  ShowHintPage(GetCalibrationModelPosition(m_pDevice) == 9 ? "intro_westvaletc" : "intro");
}

void CDV_VrimWestvaleCalibrateDialog::OnLeaveMoveBlade()
{
  const int64_t position = GetCalibrationModelPosition(m_pDevice);
  // Positions 8 and 10 to 13 keep the job open past this page; OnLeaveMoveLaser later ends it for
  // every model.
  if (position != 8 && !(position >= 10 && position <= 13))
    EndJobInPlace();
}

void CDV_VrimWestvaleCalibrateDialog::OnLeaveMoveLaser()
{
  EndJobInPlace();
}

void CDV_VrimWestvaleCalibrateDialog::StoreLaserOffset()
{
  if (m_pDevice == nullptr)
    return;
  const int64_t px = m_pDevice->m_nHeadX, py = m_pDevice->m_nHeadY;
  const int64_t cx = m_pDevice->m_nCrossOffsetX, cy = m_pDevice->m_nCrossOffsetY;
  const int64_t rx = m_referencePosition.x, ry = m_referencePosition.y;
  int64_t x = 0, y = 0;
  // With px 500, cx 40 and rx 100, position 1 stores 500, position 2 stores 360, position 9 stores
  // 460 and position 10 stores 400. The default adds the current global offset to the full
  // difference, so 15 there gives 375.
  switch (GetCalibrationModelPosition(m_pDevice))
  {
    case 1: x = px, y = py; break;
    case 2:
    case 6: x = px - cx - rx, y = py - cy - ry; break;
    case 9: x = px - cx, y = py - cy; break;
    case 10:
    case 11: x = px - rx, y = py - ry; break;
    default: x = px - cx - rx + g_nLaserOffsetX.load(), y = py - cy - ry + g_nLaserOffsetY.load(); break;
  }
  StoreOffset(x, y);
}

// ------------------------------------------------------------------------------ registration

void RegisterWestvalePrintCutWindows()
{
  const SDV_VrimCutWindow wizard{MakeWestvaleWizard, kVrimPrint2CutWindowClass, kVrimPrint2CutDialogId};
  const SDV_VrimCutWindow calibration{MakeWestvaleCalibration, kVrimHpglCalibrateControllerClass,
                                      kVrimHpglCalibrateDialogId};
  // Both end codes are included. The two traits are tested separately, so a family may get either
  // window, both or neither.
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
  {
    const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(family);
    if (traits.m_Wizard == EDV_VrimPrintCutWizard::Westvale)
      RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::PrintAndCut, wizard);
    if (traits.m_Calibration == EDV_VrimPrintCutCalibration::Westvale)
      RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::Calibrate, calibration);
  }
}
