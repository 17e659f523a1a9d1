/*
 * Lets the user enter the laser offset as numbers, on top of
 * CDV_VrimTerrakAutoMarkCalibrateEditDialog; the overrides choose the hint page, the defaults and
 * the range, and pass stored values on to the calibration offsets.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibrateEditDialog.h"

#include "brands/tamber/internal/CDV_VrimTamberVantorCalibration.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

void CDV_VrimTamberVantor1CalibrateEditDialog::ShowHint()
{
  const CDV_Path folder(GetResourceFolderPath() + "/Hints/vantor/CalibrateEdit");
  // Without a cutter the page is looked up with company id 0.
  const std::string page = VrimFamilyHintPage(m_pCutter != nullptr ? m_pCutter->GetCompanyId() : 0, "intro", folder);
  ShowPlainHintPage("vantor", "CalibrateEdit", page.c_str());
}

void CDV_VrimTamberVantor2CalibrateEditDialog::ShowHint()
{
  ShowPlainHintPage("vantor", "CalibrateEdit", "intro");
}

void CDV_VrimTamberVantor1CalibrateEditDialog::StoreValues(int64_t x, int64_t y)
{
  CDV_VrimTerrakAutoMarkCalibrateEditDialog::StoreValues(x, y);
  SetCalibrationOffsetX(x);
  SetCalibrationOffsetY(y);
}

// Only shows the defaults; StoreValues is not called here.
void CDV_VrimTamberVantor1CalibrateEditDialog::OnDefaults()
{
  if (m_pSettings != nullptr)
    ShowValues(m_pSettings->m_nDefaultLaserOffsetX, m_pSettings->m_nDefaultLaserOffsetY);
}

// The same limit that ParseTamberVantorOffset applies in both directions.
int64_t CDV_VrimTamberVantor1CalibrateEditDialog::GetRange() const
{
  return kVrimTamberVantorMaxOffset;
}
