// The Singer brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the device that checks the mat and asks the machine for its values
// (`EDV_VrimDeviceClass::Singer`). True once it is registered.
bool RegisterSingerBrand();
