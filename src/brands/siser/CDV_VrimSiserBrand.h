// The Siser brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the device that ends its jobs with "!PG;" (`EDV_VrimDeviceClass::Siser`). True once
// it is registered.
bool RegisterSiserBrand();
