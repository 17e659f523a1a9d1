// The Ecraft brand's parts, registered with the libraries below by the registries' constants and
// by family code.
#pragma once

#include <cstdint>

// The mat logo number of the Ecraft row.
inline constexpr int32_t kVrimEcraftMatLogo = 26;

// Registers the catalogue (the Craftwell eCraft family and its traits record), the binary-frame
// device (`EDV_VrimDeviceClass::Ecraft`), the cut window with the Ecraft general pane for every
// family whose traits name `EDV_VrimCutWindow::Ecraft`, the cut preview's machine for the Ecraft
// frame key and the Ecraft mat for its number, and declares the pane's layout: true when the
// traits record, the mat and the layout were taken.
bool RegisterEcraftBrand();
