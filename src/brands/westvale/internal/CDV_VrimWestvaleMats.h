// The Westvale mat the mat view draws for the brand's mat logo number: a grey body under a light
// grid, the inch arrow, a right corner triangle and the brand's label. (The cut preview's Westvale
// frame stays in the runner: it is the frame of every family whose traits name no other.)
#pragma once

#include <cstdint>

inline constexpr int32_t kVrimWestvaleMatLogo = 102;

// Registers the mat by its logo number; false when the number holds another mat.
bool RegisterWestvaleMats();
