// The Pazzles brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the word-packet devices of the Inspiration and the Vue and the Mighty's DMPL device
// (`EDV_VrimDeviceClass::Pazzles`, `PazzlesVue`, `PazzlesMighty`) and the Vue's mark set
// (`AutoScanPazzles`). True once all are registered.
bool RegisterPazzlesBrand();
