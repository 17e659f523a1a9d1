// Reading a number typed into a measure field: the number alone is in the field's unit; a
// number followed by "in" (or a double quote), "mm" or "cm" is converted into it.
#pragma once

// unitFactor is the number of field units per inch (1, 25.4, 2.54). False when the text does not
// start with a finite number; value is then left alone.
bool ParseMeasureFieldText(const char* text, double unitFactor, double& value);

class CDV_ControlEditBox;

// The same over the field's current text.
bool ReadMeasureField(CDV_ControlEditBox& field, double unitFactor, double& value);
