// The Vinyl4 brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Vinyl4 family of code 137 with its traits record) and the device
// (`EDV_VrimDeviceClass::Vinyl4`) its rows ask for, in that order; false when the catalogue's code
// already holds another record.
bool RegisterVinyl4Brand();
