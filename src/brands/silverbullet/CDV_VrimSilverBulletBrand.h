// The Silver Bullet brand's parts, registered with the libraries below by the registries'
// constants.
#pragma once

#include <cstdint>

// The mat logo of the blue Silver Bullet mat.
inline constexpr int32_t kVrimSilverBulletMatLogo = 95;

// Registers the device (`EDV_VrimDeviceClass::SilverBullet`) the Silver Bullet rows of the
// catalogue ask for, the print-and-cut wizard and calibration of their traits keys
// (`EDV_VrimPrintCutWizard::SilverBullet`, `EDV_VrimPrintCutCalibration::SilverBullet`), and the
// blue Silver Bullet mat. True when the mat view took the mat.
bool RegisterSilverBulletBrand();
