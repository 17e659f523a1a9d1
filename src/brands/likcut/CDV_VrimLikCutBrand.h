// The LikCut brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the device that talks with the machine while it cuts (`EDV_VrimDeviceClass::LikCut`)
// and the sensor's mark set (`AutoScanLikCut`). True once both are registered.
bool RegisterLikCutBrand();
