// The Brother brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo number of the Brother rows.
inline constexpr int32_t kVrimBrotherMatLogo = 12;

// Registers the catalogue (the Brother family and its traits record), the device that saves the
// job as an FCM file (`EDV_VrimDeviceClass::Brother`) and the Brother mat for its number. True once
// the traits record and the mat are registered.
bool RegisterBrotherBrand();
