// The Roland rows' mat: the grey labelled mat with the brand's name.
#pragma once

#include <cstdint>

inline constexpr int32_t kVrimRolandMatLogo = 82;

// Registers the label for the mat logo number; false when the number holds another mat.
bool RegisterRolandMats();
