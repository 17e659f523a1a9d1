// The Katana brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Katana label on the grey mat.
inline constexpr int32_t kVrimKatanaMatLogo = 52;

// Registers the catalogue (the Katana family and its traits record), the device
// (`EDV_VrimDeviceClass::Katana`) the family's row asks for, and the Katana label of the grey mat.
// True when the traits record and the label were taken.
bool RegisterKatanaBrand();
