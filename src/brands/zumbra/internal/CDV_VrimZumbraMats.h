// The Zumbra mat the mat view draws for the brand's mat logo number: a light blue body with the
// inch arrow, a left corner triangle and the brand's label.
#pragma once

#include <cstdint>

inline constexpr int32_t kVrimZumbraMatLogo = 57;

// Registers the mat by its logo number; false when the number holds another mat.
bool RegisterZumbraMats();
