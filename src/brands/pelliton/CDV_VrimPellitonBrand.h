// The Pelliton brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Pelliton label on the grey mat.
inline constexpr int32_t kVrimPellitonMatLogo = 47;

// Registers the device (`EDV_VrimDeviceClass::Pelliton`) the Pelliton rows of the catalogue ask
// for, and the Pelliton label of the grey mat. True when the mat view took the label.
bool RegisterPellitonBrand();
