#include <algorithm>
#include <iterator>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"

int64_t CDV_VrimCutterSettings::GetLaserOffsetLimit()
{
  // The families whose sensor offset is edited in the auto-mark window.
  static const int32_t kSensorFamilies[] = {3,  8,  11, 14, 17, 24, 37, 39, 45,  48,  49,  50,  51,  54,  55,  56, 58, 67,
                                            68, 69, 70, 80, 81, 82, 83, 90, 101, 121, 126, 127, 131, 134, 135, 137, 139, 142};
  const int32_t family = m_pCutter != nullptr ? m_pCutter->GetCompanyId() : 0;
  if (VrimFamilyIsVantor(family))
    return 2000;
  if (std::find(std::begin(kSensorFamilies), std::end(kSensorFamilies), family) != std::end(kSensorFamilies))
    return 4000;
  return 20000;
}
