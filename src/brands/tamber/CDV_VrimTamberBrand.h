// The Tamber brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the devices (`EDV_VrimDeviceClass::TamberVantor`, `TamberVantor2`,
// `TamberVantor2Brix`) the Tamber rows of the catalogue ask for, the Vantor mark set
// (`EDV_VrimRegMarksClass::TamberVantor`) and the Vantor mats (logo numbers 93 and 94), and
// declares the controller classes of the Vantor windows (print-and-cut wizard, calibrations, jog
// window); registers the Vantor 1 and Vantor 2 layouts as their families' cutter settings
// windows. False when a mat number holds another mat or a controller class could not be declared.
bool RegisterTamberBrand();
