// The OmniSign Plus brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the OmniSign Plus label on the grey mat.
inline constexpr int32_t kVrimOmniSignMatLogo = 66;

// Registers the catalogue (the OmniSign Plus family and its traits record), the device
// (`EDV_VrimDeviceClass::OmniSignPlus`) the family's row asks for, and the OmniSign Plus label of
// the grey mat. True once the traits record and the label are registered.
bool RegisterOmniSignBrand();
