// The Vevor brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Vevor and Vevor Smart families of codes 134 and 135 with their
// traits records), the Vevor plotters' device (`EDV_VrimDeviceClass::Vevor`, which the Vevor row's
// models but "KH-A" and "KI" ask for), the Vevor Smart's device (`EDV_VrimDeviceClass::VevorSmart`)
// and the mark sets of the Vevor TT and the Vevor Smart (`VevorCircle`, `AutoScanVevorSmart`), the
// cut preview's Vevor Smart frame (key `VevorSmart1`) and the Vevor mats (mat logos 103 and 104),
// in that order. True once all are registered and the catalogue's codes were free.
bool RegisterVevorBrand();
