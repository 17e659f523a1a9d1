// The Darvo brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Darvo label on the grey mat.
inline constexpr int32_t kVrimDarvoMatLogo = 27;

// Registers the device (`EDV_VrimDeviceClass::Darvo`) the Darvo rows of the catalogue ask for, and
// the Darvo label of the grey mat. True when the mat view took the label.
bool RegisterDarvoBrand();
