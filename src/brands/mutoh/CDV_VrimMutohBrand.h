// The Mutoh brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the Mutoh cutters' device (`EDV_VrimDeviceClass::Mutoh`) and their sensor's mark set
// (`AutoScanMutoh`). True once both are registered.
bool RegisterMutohBrand();
