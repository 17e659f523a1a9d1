// The Terrak brand's own parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo number of the Terrak mat, which the Terrak and MoMo rows of the catalogue show.
inline constexpr int32_t kVrimTerrakMatLogo = 30;

// Registers the printer-cutters' devices (`EDV_VrimDeviceClass::TerrakPrinter`, `GotaDeTinta`),
// their mark sets (`TerrakPrinter`, `TerrakPrinter2`) and the Terrak mat (mat logo 30), the
// dialect's device (`EDV_VrimDeviceClass::Terrak`), the Terrak print-and-cut wizard, laser
// calibration and auto-mark offset editor by their traits keys, and installs the Terrak four-mark
// exchange as the exchange of the devices that read four marks. True when the mat view took the mat.
bool RegisterTerrakBrand();
