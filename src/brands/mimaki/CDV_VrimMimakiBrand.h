// The Mimaki brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the device (`EDV_VrimDeviceClass::Mimaki`), which the Mimaki and Liyu rows of the
// catalogue ask for, and the sensor's mark set (`AutoScanMimaki`) the Mimaki rows name. The
// registries take every class: true.
bool RegisterMimakiBrand();
