// The Black Cat brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the orange Black Cat mat.
inline constexpr int32_t kVrimBlackCatMatLogo = 9;

// Registers the catalogue (the Black Cat family of code 14 with its traits record), the device
// (`EDV_VrimDeviceClass::BlackCatHpgl`) its rows ask for, the print-and-cut wizard and calibration
// of their traits keys (`EDV_VrimPrintCutWizard::BlackCat`, `EDV_VrimPrintCutCalibration::BlackCat`)
// and the orange Black Cat mat, in that order. True when the catalogue's code was free and the mat
// view took the mat.
bool RegisterBlackCatBrand();
