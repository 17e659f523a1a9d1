// The Roland brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the Roland device (`EDV_VrimDeviceClass::Roland`, which the Gerber and Vinyl Express
// rows ask for too). True once it is registered.
bool RegisterRolandBrand();
