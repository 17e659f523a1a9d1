// The Croc-Cut brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Croc-Cut label on the grey mat.
inline constexpr int32_t kVrimCrocCutMatLogo = 20;

// Registers the catalogue (the Croc-Cut family and its traits record), the device
// (`EDV_VrimDeviceClass::CrocCut`) the family's row asks for, and the Croc-Cut label of the grey
// mat. True once the traits record is registered and the mat view took the label.
bool RegisterCrocCutBrand();
