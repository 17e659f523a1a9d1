// The Hefei Kaxing brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Hefei Kaxing label on the grey mat.
inline constexpr int32_t kVrimHefeiKaxingMatLogo = 44;

// Registers the catalogue (the Hefei Kaxing family and its traits record), the device
// (`EDV_VrimDeviceClass::HefeiKaxing`) and the mark set (`EDV_VrimRegMarksClass::AutoScanHefeiKaxing`)
// the family's row asks for, and the label of the grey mat. True when the traits record and the
// label were taken.
bool RegisterHefeiKaxingBrand();
