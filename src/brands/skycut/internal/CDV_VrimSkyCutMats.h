// The SkyCut mat the mat view draws for the brand's mat logo number: a teal body on a light grey
// background, a narrow white arrow at the centre and no brand text.
#pragma once

#include <cstdint>

inline constexpr int32_t kVrimSkyCutMatLogo = 96;

// Registers the mat by its logo number; false when the number holds another mat.
bool RegisterSkyCutMats();
