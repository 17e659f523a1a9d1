// The OmniSign Plus brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the OmniSign Plus label on the grey mat.
inline constexpr int32_t kVrimOmniSignMatLogo = 66;

// Registers the device (`EDV_VrimDeviceClass::OmniSignPlus`) the OmniSign Plus row of the
// catalogue asks for, and the OmniSign Plus label of the grey mat. True when the mat view took
// the label.
bool RegisterOmniSignBrand();
