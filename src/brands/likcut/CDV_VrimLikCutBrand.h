// The LikCut brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Likcut family and its traits record), the device that talks with
// the machine while it cuts (`EDV_VrimDeviceClass::LikCut`) and the sensor's mark set
// (`AutoScanLikCut`). True once the traits record is registered.
bool RegisterLikCutBrand();
