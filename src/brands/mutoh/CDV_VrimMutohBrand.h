// The Mutoh brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo number of the Mutoh rows (the catalogue's `m_nMatLogo`): the grey mat with the
// brand's label.
inline constexpr int32_t kVrimMutohMatLogo = 63;

// Registers the catalogue (the Mutoh family and its traits record), the Mutoh cutters' device
// (`EDV_VrimDeviceClass::Mutoh`), their sensor's mark set (`AutoScanMutoh`) and the label of their
// mat. True once all are registered.
bool RegisterMutohBrand();
