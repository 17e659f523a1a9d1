// The KNK brand's parts, registered with the libraries below by family code.
#pragma once

#include <cstdint>

// The mat logo number of the KNK families' rows.
inline constexpr int32_t kVrimKnkMatLogo = 54;

// Registers, in this order, the catalogue: the KNK (64), KNK Force (65) and KNK Zing Orbit (66)
// families with their traits records; the machines: their devices, mark sets, the Force's port
// search and the cut preview's frames; the windows: the KNK's manual print-and-cut wizard, the
// Force's cut settings window, colour-job layout and manual and automatic print-and-cut wizards,
// the Zing Orbit's cut settings window, automatic print-and-cut wizard, laser offset calibration
// and its editor, with their controller classes; and the KNK mat's label. False when a code holds
// another record, search or mat, or a controller class could not be declared.
bool RegisterKnkBrand();
