// The Gazelle brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Gazelle mat.
inline constexpr int32_t kVrimGazelleMatLogo = 32;

// Registers the catalogue (the Boss Kut family and its traits record), the device
// (`EDV_VrimDeviceClass::Gazelle`) and the mark set (`EDV_VrimRegMarksClass::Gazelle`) the family's
// row asks for, the print-and-cut wizard and calibration (`EDV_VrimPrintCutWizard::Gazelle`,
// `EDV_VrimPrintCutCalibration::Gazelle`) and the cut preview's frame (`EDV_VrimPreviewFrame::Gazelle`)
// of its traits keys, and the red Gazelle mat. True once the traits record is registered and the
// mat view took the mat.
bool RegisterGazelleBrand();
