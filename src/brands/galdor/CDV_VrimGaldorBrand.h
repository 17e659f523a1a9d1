// The Galdor brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// Registers the catalogue (the Galdro and Galdro-DIY families, their traits records and the DIY
// model's record), the devices of the Galdor dialect (`EDV_VrimDeviceClass::Galdor`, which the
// Galdor, Polaris and Irvani rows of the catalogue ask for, and `GaldorCraft`, the DIY model's)
// and the sensor's mark sets (`AutoScanGaldor`, `AutoScanCircleGaldor`, `AutoScanGaldorSheet`,
// `AutoScanCircleGaldorSheet`, which the records of the catalogue name), and the label of the mat
// the Galdro and Galdro-DIY rows show (`kVrimGaldorMatLogo`). True once all are registered.
bool RegisterGaldorBrand();

// The mat logo of the Galdor rows' labelled mat.
inline constexpr int32_t kVrimGaldorMatLogo = 100;
