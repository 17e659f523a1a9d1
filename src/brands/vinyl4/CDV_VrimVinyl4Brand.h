// The Vinyl4 brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the device (`EDV_VrimDeviceClass::Vinyl4`) the Vinyl4 rows of the catalogue ask for.
// The registry takes every class: true.
bool RegisterVinyl4Brand();
