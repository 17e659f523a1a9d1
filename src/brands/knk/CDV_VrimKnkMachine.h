// The KNK machines' parts below the windows: the devices of the KNK, the Zing Orbit and the Force,
// their mark sets, the Force's search for its port and the mat the KNK families show (mat logo 54).
#pragma once

#include <cstdint>

struct TDV_BrandSearch;

// The mat logo number of the KNK families' rows.
inline constexpr int32_t kVrimKnkMatLogo = 54;

// The KNK Force's search: the local network, then the FTDI adapter 0403:6001.
const TDV_BrandSearch& KnkForceUsbSearch();

// Registers the devices and the mark sets for their class constants, the Force's search for its
// family code and the KNK mat's label; false when another search or mat holds the code.
bool RegisterKnkMachineParts();
