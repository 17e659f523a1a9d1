// The Vzk brand's parts, registered with the libraries below by family code.
#pragma once

#include <cstdint>

// The i-Drell's sub-model index in the Vzk family, the model with a sheet scanner.
inline constexpr int64_t kVrimVzkIDrellSubModel = 25;

// Registers, in this order, the catalogue: the Vzk families (39, with the i-Drell, RXII and
// RXII-CR) and their kin whose rows take the Vzk records (the Vinyl Express Panther, the Bren) with
// their traits records, and the brand's edition; the machines: the devices of the Vzk dialect (Vzk,
// VzkIDrell) with the media measuring of the custom mat size window, the auto-scan mark sets
// (AutoScanVzk, AutoScanVzk2, AutoScanVzkIDrell) and the cut preview's frames; the windows: the
// automatic print-and-cut wizard of the families whose traits name it, the sheet-scan window the
// workspace's Cut menu opens for the model with a sheet scanner and the older cutter settings
// window; and the mats of the Vzk rows (the i-Drell's own by its logo number, the others' labels).
// False when a code holds another record, or a window's controller class or a mat could not be
// registered.
bool RegisterVzkBrand();
