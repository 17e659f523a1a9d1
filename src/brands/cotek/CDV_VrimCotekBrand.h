// The Cotek brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo number of the Cotek row, and the label its mat shows.
inline constexpr int32_t kVrimCotekMatLogo = 15;
inline constexpr const char* kVrimCotekMatLabel = "Cotek";

// Registers the catalogue (the Cotek family and its traits record), the device
// (`EDV_VrimDeviceClass::Cotek`) and the mat's label for its number. True once the traits record
// and the label are registered.
bool RegisterCotekBrand();
