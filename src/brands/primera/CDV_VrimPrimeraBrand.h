// The Primera brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the device (`EDV_VrimDeviceClass::Primera`). The brand's catalogue holds only the
// Primera settings record, which no family row takes yet: there is nothing of it to register.
// The registry takes every class: true.
bool RegisterPrimeraBrand();
