// The Tamber brand's parts, registered with the libraries below by family code and by the
// registries' constants.
#pragma once

// Registers, in this order, the catalogue: the traits records of the Vantor 1, Vantor 2 and third
// Vantor codes (118, 119 and 120); the machines: the devices (`EDV_VrimDeviceClass::TamberVantor`, `TamberVantor2`,
// `TamberVantor2Brix`) the Tamber rows of the catalogue ask for, the Vantor mark set
// (`EDV_VrimRegMarksClass::TamberVantor`); the windows: the Vantor 1 and Vantor 2 layouts as their
// families' cutter settings windows and the controller classes of the Vantor windows
// (print-and-cut wizard, calibrations, jog window); and the Vantor mats (logo numbers 93 and 94).
// False when a code holds another record, a mat number another mat or a controller class could
// not be declared.
bool RegisterTamberBrand();
