// Reading a number typed into a measure field: the number alone is in the field's unit; a
// number followed by "in" (or a double quote), "mm" or "cm" is converted into it. Also the
// text of a plain field, bounded in bytes.
#pragma once

#include <cstddef>
#include <string>

// unitFactor is the number of field units per inch (1, 25.4, 2.54). False when the text does not
// start with a finite number; value is then left alone.
bool ParseMeasureFieldText(const char* text, double unitFactor, double& value);

class CDV_ControlEditBox;

// The same over the field's current text.
bool ReadMeasureField(CDV_ControlEditBox& field, double unitFactor, double& value);

// The field's text, at most maxBytes bytes and never ending inside a UTF-8 sequence.
std::string ReadBoundedFieldText(CDV_ControlEditBox& field, size_t maxBytes);

class CDV_ControlEditBoxMeasure;

// Shows the field's number again with three decimals (nothing when it does not parse).
void ReshowMeasureValue(CDV_ControlEditBoxMeasure& field);
