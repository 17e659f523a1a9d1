// The Singer brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Singer family and its traits record) and the device that checks
// the mat and asks the machine for its values (`EDV_VrimDeviceClass::Singer`). True once the
// traits record is registered.
bool RegisterSingerBrand();
