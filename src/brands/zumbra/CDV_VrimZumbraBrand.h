// The Zumbra brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the ZUMBrA family and its traits record), the device that counts the
// machine's acknowledgements while it cuts (`EDV_VrimDeviceClass::Zumbra`) and the sensor's
// mark sets (`AutoScanZumbra`, `AutoScanZumbra4`, `AutoScanZumbraiDrell`, which the records of
// the catalogue name), the cut preview's Zumbra frame (key `Zumbra`, which other families' rows
// name too) and the Zumbra mat (mat logo 57). True once all are registered.
bool RegisterZumbraBrand();
