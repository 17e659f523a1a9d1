// The KNK machines' parts below the windows: the devices of the KNK, the Zing Orbit and the Force,
// their mark sets and the Force's search for its port.
#pragma once

struct TDV_BrandSearch;

// The KNK Force's search: the local network, then the FTDI adapter 0403:6001.
const TDV_BrandSearch& KnkForceUsbSearch();

// Registers the devices and the mark sets for their class constants and the Force's search for its
// family code; false when another search holds the code.
bool RegisterKnkMachineParts();
