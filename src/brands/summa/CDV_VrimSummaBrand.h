// The Summa brand's parts, registered with the libraries below by family code and by the
// registries' constants.
#pragma once

// Registers the Summa family (126) with the cutter catalogue and its traits record under its
// code, the device (`EDV_VrimDeviceClass::Summa`) and the sensor's mark sets (`AutoScanSumma`,
// `AutoScanSummaOposXY`). False when the traits record could not register.
bool RegisterSummaBrand();
