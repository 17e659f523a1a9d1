// The Silver Bullet brand's parts, registered with the libraries below by the registries'
// constants.
#pragma once

#include <cstdint>

// The mat logo of the blue Silver Bullet mat.
inline constexpr int32_t kVrimSilverBulletMatLogo = 95;

// Registers the catalogue (the Silver Bullet family of code 121 with its traits record), the device
// (`EDV_VrimDeviceClass::SilverBullet`) its rows ask for, the cut preview's Silver Bullet frame, the
// driver window's model, the print-and-cut wizard and calibration of their traits keys
// (`EDV_VrimPrintCutWizard::SilverBullet`, `EDV_VrimPrintCutCalibration::SilverBullet`) and the
// blue Silver Bullet mat, in that order. True when the catalogue's code was free and the mat view
// took the mat.
bool RegisterSilverBulletBrand();
