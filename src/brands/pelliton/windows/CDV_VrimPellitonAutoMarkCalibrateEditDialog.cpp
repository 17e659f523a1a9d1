#include "brands/pelliton/internal/CDV_VrimPellitonAutoMarkCalibrateEditDialog.h"

#include "devices/core/CDV_VrimDevice.h"

void CDV_VrimPellitonAutoMarkCalibrateEditDialog::ShowHint()
{
  ShowHintPage("hpgl", "AutoMarkCalibrateEdit", "intro");
}

bool CDV_VrimPellitonAutoMarkCalibrateEditDialog::ControlsToData()
{
  int64_t x = 0, y = 0;
  if (!ReadDeviceValues(x, y))
    return false;
  // The machine first: the settings change only when it took the values.
  if (m_pDevice == nullptr || !m_pDevice->Connect(GetRunDocument(), nullptr))
  {
    ShowMessage(kVrimStringMachineTitle, kVrimStringMachineNoAnswer);
    return false;
  }
  const bool sent = m_pDevice->SendCalibrationValues(x, y);
  m_pDevice->Close();
  if (!sent)
  {
    ShowMessage(kVrimStringMachineTitle, kVrimStringMachineNoAnswer);
    return false;
  }
  StoreValues(x, y);
  return true;
}
