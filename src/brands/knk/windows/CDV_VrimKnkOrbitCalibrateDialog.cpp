/*
 * Adapts the calibration wizard to the Zing Orbit, which keeps the offset between blade and laser
 * in the machine. The offset is queried from the device and copied into the cutter settings, while
 * the settings' general laser offset is held at zero.
 */
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateDialog.h"

#include "cutters/CDV_VrimCutterSettings.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "devices/core/CDV_VrimDevice.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"

void CDV_VrimKnkOrbitCalibrateDialog::SetHintFolder()
{
  SetHelpFolder("knkzingorbit", "Calibrate");
}

void CDV_VrimKnkOrbitCalibrateDialog::ShowIntroHint()
{
  ShowHintPage("intro_knkorbit");
}

void CDV_VrimKnkOrbitCalibrateDialog::ShowMoveBladeHint()
{
  ShowHintPage("moveblade_knkorbit");
}

bool CDV_VrimKnkOrbitCalibrateDialog::DrawCrossAtBlade()
{
  if (m_pDevice == nullptr)
    return false;
  if (!m_pDevice->DrawCross())
  {
    ReportCrossFailure();
    return false;
  }
  return true;
}

void CDV_VrimKnkOrbitCalibrateDialog::ShowMoveLaserPage()
{
  StartDevice();
  ShowLaserPageControls("movelaser_knkorbit");
  m_controlBladeMover.EnablePad(false);
}

bool CDV_VrimKnkOrbitCalibrateDialog::ReadStoredOffset(TDV_CalibratePoint& offset)
{
  return ReadKnkOrbitStoredOffset(m_pDevice, offset);
}

// If the machine gives no offset, the old values stay but are no longer marked as calibrated. The
// XA and YA copies are the values the edit dialog's SetDefaults returns to.
void CDV_VrimKnkOrbitCalibrateDialog::StoreLaserOffset()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if (settings == nullptr)
    return;
  settings->m_nLaserOffsetX = 0;
  settings->m_nLaserOffsetY = 0;
  auto* orbit = dynamic_cast<CDV_VrimCutterSettings_KnkOrbit*>(settings);
  if (orbit == nullptr)
    return;
  orbit->m_ZeroOffset.m_bCalibrated = false;
  TDV_CalibratePoint offset;
  if (ReadStoredOffset(offset))
  {
    orbit->m_ZeroOffset.m_nCalX = offset.x;
    orbit->m_ZeroOffset.m_nCalY = offset.y;
    orbit->m_ZeroOffset.m_nCalXA = offset.x;
    orbit->m_ZeroOffset.m_nCalYA = offset.y;
  }
}

// Returns false and leaves offset untouched if the device is not an Orbit or the query fails. An
// answer of 5, 7 gives x = 7 and y = 5.
bool ReadKnkOrbitStoredOffset(CDV_VrimDevice* device, TDV_CalibratePoint& offset)
{
  auto* orbit = dynamic_cast<CDV_VrimDeviceKnkOrbit*>(device);
  int64_t first = 0, second = 0;
  if (orbit == nullptr || !orbit->QueryCalibration(first, second))
    return false;
  // The machine answers y first.
  offset = {second, first};
  return true;
}
