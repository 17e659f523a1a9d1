// The Mimaki brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Mimaki family and its traits record), the device
// (`EDV_VrimDeviceClass::Mimaki`) the family asks for, and the sensor's mark set (`AutoScanMimaki`)
// its records name. True once the traits record is registered.
bool RegisterMimakiBrand();
