/*
 * Adapts the inherited HPGL print-and-cut wizard so that page 1 is laid out here and worked from
 * the jog pad. Next only steps on from page 0; later it checks the input and presses the pad's OK,
 * and the pad's return event is what ends the wizard.
 */
#include "brands/vzk/internal/CDV_VrimVzkAutoPrint2CutDialog.h"

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "devices/core/CDV_VrimDevice.h"

bool CDV_VrimVzkAutoPrint2CutDialog::OnInitControls()
{
  CDV_VrimHpglAutoPrint2CutDialog::OnInitControls();
  m_buttonCalibrate.Show(false);
  return true;
}

void CDV_VrimVzkAutoPrint2CutDialog::SetPage(int page)
{
  if (page != 1)
  {
    CDV_VrimHpglAutoPrint2CutDialog::SetPage(page);
    return;
  }
  m_nPage = page;
  ShowHintPage("scan_idrell");
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  m_buttonNext.SetTextFromStringId(kVrimStringVzkScanNext);
  GetJogPad().SetPadMode(2);
}

void CDV_VrimVzkAutoPrint2CutDialog::OnNext()
{
  if (m_nPage == 0)
    StepPage(+1);
  else if (ControlsToData())
    GetJogPad().PressOk();
}

void CDV_VrimVzkAutoPrint2CutDialog::OnBladePosition(int64_t, int64_t, uint64_t flags)
{
  if (flags != kVrimPadReturn)
    return;
  // Page 1 must pass ControlsToData first, page 2 ends without it, and page 0 ignores the event.
  if (m_nPage == 2 || (m_nPage == 1 && ControlsToData()))
    EndWizard(kDV_EndOK);
}

void CDV_VrimVzkAutoPrint2CutDialog::EndWizard(int64_t code)
{
  // Success becomes kVrimEndNext and leaves the device untouched; any other code finishes and
  // closes it first.
  if (code == kDV_EndOK)
  {
    EndDialog(kVrimEndNext);
    return;
  }
  if (m_pDevice != nullptr)
  {
    m_pDevice->Finish(1);
    m_pDevice->Close();
  }
  EndDialog(code);
}
