// The Vzk brand's parts, registered with the libraries below by family code.
#pragma once

// Registers the Vzk cutters' (39) own parts: the devices of the Vzk dialect (Vzk, VzkIDrell) with
// the media measuring of the custom mat size window, the auto-scan mark sets (AutoScanVzk,
// AutoScanVzk2, AutoScanVzkIDrell), the automatic print-and-cut wizard of the families whose traits
// name it, and the sheet-scan window the workspace's Cut menu opens for the model with a sheet
// scanner. False when a window's controller class could not be declared.
bool RegisterVzkBrand();
