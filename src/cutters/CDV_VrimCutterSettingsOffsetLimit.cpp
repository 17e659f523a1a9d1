/*
 * Picks the accepted offset magnitude from the cutter's family code, taking code 0 when the record
 * has no cutter.
 */
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"

int64_t CDV_VrimCutterSettings::GetLaserOffsetLimit()
{
  const int32_t family = m_pCutter != nullptr ? m_pCutter->GetCompanyId() : 0;
  if (VrimFamilyIsVantor(family))
    return 2000;
  if (VrimFamilyEditsSensorOffset(family))
    return 4000;
  return 20000;
}
