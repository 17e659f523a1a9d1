// The Primera brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the device (`EDV_VrimDeviceClass::Primera`) the Primera row of the catalogue asks
// for. The registry takes every class: true.
bool RegisterPrimeraBrand();
