/*
 * Adapts the automatic print-and-cut wizard to the Zing Orbit: EndWizard closes the device,
 * finishing its job first unless the result is OK.
 */
#include "brands/knk/internal/CDV_VrimKnkOrbitAutoPrint2CutDialog.h"

#include "devices/core/CDV_VrimDevice.h"

void CDV_VrimKnkOrbitAutoPrint2CutDialog::SetHintFolder()
{
  SetHelpFolder("knkzingorbit", "PrintCut");
}

void CDV_VrimKnkOrbitAutoPrint2CutDialog::EndWizard(int64_t code)
{
  if (m_pDevice != nullptr)
  {
    if (code != kDV_EndOK)
      m_pDevice->Finish(1);
    m_pDevice->Close();
  }
  m_bScanStarted = false;
  EndDialog(code);
}
