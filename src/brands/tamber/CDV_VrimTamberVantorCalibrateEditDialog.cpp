/*
 * Adapts the inherited offset editor to the Vantor cutters by supplying its hint page, default
 * values, range and an extra store step.
 */
#include "brands/tamber/CDV_VrimTamberVantorCalibrateEditDialog.h"

#include "brands/tamber/CDV_VrimTamberVantorCalibration.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

void CDV_VrimTamberVantor1CalibrateEditDialog::ShowHint()
{
  // Without a cutter the plain intro is chosen; the null test must come first because the traits
  // lookup dereferences the pointer.
  const bool gazelle = m_pCutter != nullptr &&
                       GetCutterFamilyTraits(m_pCutter->GetCompanyId()).m_HintPages == EDV_VrimHintPages::Gazelle;
  ShowPlainHintPage("vantor", "CalibrateEdit", gazelle ? "intro_gazelle" : "intro");
}

void CDV_VrimTamberVantor2CalibrateEditDialog::ShowHint()
{
  ShowPlainHintPage("vantor", "CalibrateEdit", "intro");
}

void CDV_VrimTamberVantor1CalibrateEditDialog::StoreValues(int64_t x, int64_t y)
{
  // The inherited store runs first, then the same pair goes to the calibration offsets.
  CDV_VrimTerrakAutoMarkCalibrateEditDialog::StoreValues(x, y);
  SetCalibrationOffsetX(x);
  SetCalibrationOffsetY(y);
}

void CDV_VrimTamberVantor1CalibrateEditDialog::OnDefaults()
{
  // Without settings the shown values stay; this step itself stores nothing.
  if (m_pSettings != nullptr)
    ShowValues(m_pSettings->m_nDefaultLaserOffsetX, m_pSettings->m_nDefaultLaserOffsetY);
}

int64_t CDV_VrimTamberVantor1CalibrateEditDialog::GetRange() const
{
  return kVrimTamberVantorMaxOffset;
}
