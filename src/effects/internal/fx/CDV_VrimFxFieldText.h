// Whole numbers in the number fields of the effect windows.
#pragma once

#include <cstdint>

class CDV_ControlEditBox;

// The field's number truncated to a whole number; false when it does not parse or is not finite
// (the value is then untouched).
bool ReadFxWholeNumber(CDV_ControlEditBox& field, int64_t& value);
void ShowFxWholeNumber(CDV_ControlEditBox& field, int64_t value);
