// The Vantor mats the mat view draws for the Tamber mat logo numbers: a blue body with wide corners
// and the brand text set further in, two inch arrows and a larger origin triangle.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimMatBrands.h"

inline constexpr int32_t kVrimTamberVantorMatLogo = 93;
inline constexpr int32_t kVrimTamberVantor2MatLogo = 94;

// The Vantor mat with its label ("Tamber vantor" or "Tamber vantor 2").
SDV_BrandMat TamberVantorMat(const char* label);

// Registers the two mats by their logo numbers; false when a number holds another mat.
bool RegisterTamberMats();
