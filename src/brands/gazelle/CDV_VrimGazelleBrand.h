// The Gazelle brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Gazelle mat.
inline constexpr int32_t kVrimGazelleMatLogo = 32;

// Registers the device (`EDV_VrimDeviceClass::Gazelle`) and the mark set
// (`EDV_VrimRegMarksClass::Gazelle`) the Boss Kut row of the catalogue asks for, the cut preview's
// frame of its traits key (`EDV_VrimPreviewFrame::Gazelle`) and the red Gazelle mat. True when the
// mat view took the mat.
bool RegisterGazelleBrand();
