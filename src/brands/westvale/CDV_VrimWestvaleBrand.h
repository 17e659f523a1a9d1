// The Westvale brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the devices (`EDV_VrimDeviceClass::Westvale`, the family's fifteen sub-models in
// three dialects, and `WestvaleKWCutter`), which the Westvale and KW Cutter rows of the catalogue
// ask for, and the sensor's mark sets (`AutoScanWestvaleKWCutter`, `AutoScanOrvex3`,
// `AutoScanLumaTip3`, which the records of the catalogue name), the family's manual
// print-and-cut wizard and laser calibration as the cut runner's windows of the families whose
// traits name them, and the Westvale mat (mat logo 102). True once all are registered.
bool RegisterWestvaleBrand();
