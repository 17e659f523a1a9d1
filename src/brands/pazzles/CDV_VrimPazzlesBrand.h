// The Pazzles brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the word-packet devices of the Inspiration and the Vue and the Mighty's DMPL device
// (`EDV_VrimDeviceClass::Pazzles`, `PazzlesVue`, `PazzlesMighty`) and the Vue's mark set
// (`AutoScanPazzles`), the Vue's automatic print-and-cut wizard for the families whose traits
// name it (`EDV_VrimAutoPrintCutWindow::Pazzles`) in its window of their runs' automatic
// print-and-cut step, the cut preview's frame of the key `Pazzles`
// and the Pazzles and Pazzles Vue mats (mat logos 67 and 68). True once all are registered.
bool RegisterPazzlesBrand();
