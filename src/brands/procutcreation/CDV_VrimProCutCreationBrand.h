// The ProCut Creation brand's parts, registered with the libraries below by the registries'
// constants.
#pragma once

#include <cstdint>

// The mat logo of the ProCut Creation label on the grey mat.
inline constexpr int32_t kVrimProCutCreationMatLogo = 75;

// Registers the device (`EDV_VrimDeviceClass::ProCutCreation`) and the ProCut Creation label of
// the grey mat. True when the mat view took the label.
bool RegisterProCutCreationBrand();
