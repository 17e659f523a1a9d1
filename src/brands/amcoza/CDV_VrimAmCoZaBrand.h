// The AM.CO.ZA brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the AM.CO.ZA label on the grey mat.
inline constexpr int32_t kVrimAmCoZaMatLogo = 1;

// Registers the catalogue (the AM.CO.ZA family and its traits record), the device
// (`EDV_VrimDeviceClass::AmCoZa`) the family's row asks for, the print-and-cut wizard and
// calibration of its traits keys (`EDV_VrimPrintCutWizard::AmCoZa`,
// `EDV_VrimPrintCutCalibration::AmCoZa`), and the AM.CO.ZA label of the grey mat. True once the
// traits record is registered and the mat view took the label.
bool RegisterAmCoZaBrand();
