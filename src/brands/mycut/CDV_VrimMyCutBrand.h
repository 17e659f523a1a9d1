// The MyCut brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the MyCut label on the grey mat.
inline constexpr int32_t kVrimMyCutMatLogo = 64;

// Registers the catalogue (the MyCut family and its traits record), the device
// (`EDV_VrimDeviceClass::MyCut`) the MyCut rows of the catalogue ask for, and the MyCut label of the
// grey mat. True once the traits record and the label are registered.
bool RegisterMyCutBrand();
