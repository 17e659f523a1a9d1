// The Pelliton brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Pelliton label on the grey mat.
inline constexpr int32_t kVrimPellitonMatLogo = 47;

// The bundle code of the Pelliton edition (the install descriptor's "bundle" key "pelliton").
inline constexpr int32_t kVrimPellitonEdition = 4;

// Registers the catalogue (the Pelliton family, its traits record and its sub-model records), the
// device (`EDV_VrimDeviceClass::Pelliton`) the family's rows ask for, the Pelliton label of the grey mat, the Pelliton model of the driver window (driver 4) and
// the Pelliton edition's shorter model list (the Pelliton and the Strandel), and the auto-mark offset
// editor of the key `EDV_VrimAutoMarkCalibration::Pelliton`. True when the traits record, the
// edition and the label were taken.
bool RegisterPellitonBrand();
