// The Copam brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Copam label on the grey mat.
inline constexpr int32_t kVrimCopamMatLogo = 14;

// Registers the catalogue (the Copam family and its traits record), the device
// (`EDV_VrimDeviceClass::Copam`) the family's row asks for, and the Copam label of the grey mat.
// True once the traits record is registered and the mat view took the label.
bool RegisterCopamBrand();
