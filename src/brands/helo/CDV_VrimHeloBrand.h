// The Helo brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Helo label on the grey mat.
inline constexpr int32_t kVrimHeloMatLogo = 45;

// Registers the device (`EDV_VrimDeviceClass::Helo`) the Helo row of the catalogue asks for, and
// the Helo label of the grey mat. True when the mat view took the label.
bool RegisterHeloBrand();
