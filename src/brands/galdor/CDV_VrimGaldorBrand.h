// The Galdor brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the devices of the Galdor dialect (`EDV_VrimDeviceClass::Galdor`, which the Galdor,
// Polaris and Irvani rows of the catalogue ask for, and `GaldorCraft`, the DIY model's) and the
// sensor's mark sets (`AutoScanGaldor`, `AutoScanCircleGaldor`, `AutoScanGaldorSheet`,
// `AutoScanCircleGaldorSheet`, which the records of the catalogue name). The registries take
// every class: true.
bool RegisterGaldorBrand();
