// The Copam brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Copam label on the grey mat.
inline constexpr int32_t kVrimCopamMatLogo = 14;

// Registers the device (`EDV_VrimDeviceClass::Copam`) the Copam row of the catalogue asks for, and
// the Copam label of the grey mat. True when the mat view took the label.
bool RegisterCopamBrand();
