// The Pazzles brand's parts, registered with the libraries below by family code and by the
// registries' constants.
#pragma once

#include <cstdint>

// The mat logo numbers of the Pazzles (the Inspiration's and the Mighty Cutter's) and the Pazzles
// Vue mats.
inline constexpr int32_t kVrimPazzlesMatLogo = 67;
inline constexpr int32_t kVrimPazzlesVueMatLogo = 68;

// Registers, in this order, the catalogue: the Pazzles Inspiration (84), Pazzles Vue (85) and
// Pazzles Mighty Cutter (86) families with their traits records; the machines: the word-packet
// devices of the Inspiration and the Vue and the Mighty's DMPL device
// (`EDV_VrimDeviceClass::Pazzles`, `PazzlesVue`, `PazzlesMighty`), the Vue's mark set
// (`AutoScanPazzles`) and the cut preview's frame of the key `Pazzles`; the windows: the Vue's
// automatic print-and-cut wizard for the families whose traits name it
// (`EDV_VrimAutoPrintCutWindow::Pazzles`) in its window of their runs' automatic print-and-cut
// step; and the Pazzles and Pazzles Vue mats. True once all are registered.
bool RegisterPazzlesBrand();
