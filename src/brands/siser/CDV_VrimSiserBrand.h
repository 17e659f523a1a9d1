// The Siser brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Siser family and its traits record), the device that ends its jobs
// with "!PG;" (`EDV_VrimDeviceClass::Siser`) and the cut preview's Siser frame (key `Siser`). True
// once the traits record is registered.
bool RegisterSiserBrand();
