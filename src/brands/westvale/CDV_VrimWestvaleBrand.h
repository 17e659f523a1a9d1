// The Westvale brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the Westvale, KW Cutter and VexelCut families of codes 131, 132 and
// 133 with their traits records), the devices (`EDV_VrimDeviceClass::Westvale`, the family's
// fifteen sub-models in three dialects, and `WestvaleKWCutter`), which the Westvale and KW Cutter
// rows ask for, and the sensor's mark sets (`AutoScanWestvaleKWCutter`, `AutoScanOrvex3`,
// `AutoScanLumaTip3`, which the records name), the family's manual print-and-cut wizard and laser
// calibration as the cut runner's windows of the families whose traits name them, the brand's
// edition and the Westvale mat (mat logo 102), in that order. True once all are registered and the
// catalogue's codes were free.
bool RegisterWestvaleBrand();
