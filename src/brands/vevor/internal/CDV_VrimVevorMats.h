// The Vevor mats the mat view draws for the brand's mat logo numbers: the grey labelled mat of the
// Vevor rows and the Vevor Smart's own orange mat with its inch arrow and left corner triangle.
#pragma once

#include <cstdint>

inline constexpr int32_t kVrimVevorMatLogo = 103;
inline constexpr int32_t kVrimVevorSmartMatLogo = 104;

// Registers both mats by their logo numbers; false when a number holds another mat.
bool RegisterVevorMats();
