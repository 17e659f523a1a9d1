// The Black Cat brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the orange Black Cat mat.
inline constexpr int32_t kVrimBlackCatMatLogo = 9;

// Registers the device (`EDV_VrimDeviceClass::BlackCatHpgl`) the Black Cat rows of the catalogue
// ask for, the print-and-cut wizard and calibration of their traits keys
// (`EDV_VrimPrintCutWizard::BlackCat`, `EDV_VrimPrintCutCalibration::BlackCat`), and the orange
// Black Cat mat. True when the mat view took the mat.
bool RegisterBlackCatBrand();
