// The Darvo brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Darvo label on the grey mat.
inline constexpr int32_t kVrimDarvoMatLogo = 27;

// Registers the catalogue (the Darvo family and its traits record), the device
// (`EDV_VrimDeviceClass::Darvo`) the family's row asks for, the edition made for the
// brand and the Darvo label of the grey mat. True once the traits record and the edition are
// registered and the mat view took the label.
bool RegisterDarvoBrand();
