// The Katana brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Katana label on the grey mat.
inline constexpr int32_t kVrimKatanaMatLogo = 52;

// Registers the device (`EDV_VrimDeviceClass::Katana`) the Katana row of the catalogue asks for,
// and the Katana label of the grey mat. True when the mat view took the label.
bool RegisterKatanaBrand();
