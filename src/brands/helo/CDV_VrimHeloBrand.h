// The Helo brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Helo label on the grey mat.
inline constexpr int32_t kVrimHeloMatLogo = 45;

// Registers the catalogue (the Helo family and its traits record), the device
// (`EDV_VrimDeviceClass::Helo`) the family's row asks for, and the Helo label of the grey mat. True
// when the traits record and the label were taken.
bool RegisterHeloBrand();
