// The Roland brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Roland family of code 100 with its traits record), then the Roland
// device (`EDV_VrimDeviceClass::Roland`, which the Gerber and Vinyl Express rows ask for too), the
// cut preview's Roland frame (key `Roland`, which the Gerber rows name too) and the label of the
// Roland rows' mat (mat logo 82). True once all are registered; false when the catalogue's code
// already holds another record.
bool RegisterRolandBrand();
