// The Terrak brand's own parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo number of the Terrak mat, which the Terrak and MoMo rows of the catalogue show.
inline constexpr int32_t kVrimTerrakMatLogo = 30;

// Registers the printer-cutters' devices (`EDV_VrimDeviceClass::TerrakPrinter`, `GotaDeTinta`),
// their mark sets (`TerrakPrinter`, `TerrakPrinter2`) and the Terrak mat (mat logo 30). True when
// the mat view took the mat. Also registers the Terrak print-and-cut wizard and laser calibration
// by their traits keys.
bool RegisterTerrakBrand();
