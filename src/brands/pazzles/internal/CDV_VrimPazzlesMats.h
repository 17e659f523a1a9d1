// The Pazzles mats the mat view draws for the brand's mat logo numbers: a light grey body with a
// blue grid, ticks and numbers, two small arrows at the thirds and a small corner triangle.
#pragma once

#include "brands/pazzles/CDV_VrimPazzlesBrand.h"

// Registers the Pazzles and Pazzles Vue mats by their logo numbers; false when a number holds
// another mat.
bool RegisterPazzlesMats();
