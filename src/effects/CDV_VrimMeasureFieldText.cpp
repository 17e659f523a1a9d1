/*
 * Turns what the user typed into a measure field into a number in the field's unit, by going
 * through inches when a unit suffix is present. ReadMeasureField feeds a field's text to
 * ParseMeasureFieldText, which needs no field itself. The other two functions cut a field's text
 * at a byte limit and redisplay a parsed value.
 */
#include "effects/CDV_VrimMeasureFieldText.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"

bool ParseMeasureFieldText(const char* text, double unitFactor, double& value)
{
    if (text == nullptr)
        return false;
    const char* end = nullptr;
    const double number = CStringToDouble(text, &end);
    if (end == nullptr || end == text || !std::isfinite(number))
        return false;
    while (*end == ' ')
        ++end;
    // With 2.54 field units per inch, "25.4 mm" becomes 1 inch and then 2.54. A number with
    // another suffix counts as already being in the field's unit.
    if (std::strncmp(end, "mm", 2) == 0)
        value = number / 25.4 * unitFactor;
    else if (std::strncmp(end, "cm", 2) == 0)
        value = number / 2.54 * unitFactor;
    else if (std::strncmp(end, "in", 2) == 0 || *end == '"')
        value = number * unitFactor;
    else
        value = number;
    return true;
}

bool ReadMeasureField(CDV_ControlEditBox& field, double unitFactor, double& value)
{
    CDV_String text;
    field.GetTextString(text);
    const char* buffer = text.GetBuffer();
    return ParseMeasureFieldText(buffer != nullptr ? buffer : "", unitFactor, value);
}

std::string ReadBoundedFieldText(CDV_ControlEditBox& field, size_t maxBytes)
{
    std::vector<char> buffer(maxBytes + 1, '\0');
    std::string text(buffer.data(), field.GetText(buffer.data(), buffer.size()));
    if (text.size() < maxBytes)
        return text;
    // Text that fills the limit may have been cut inside a character. E2 82 at the end announces
    // three bytes but has two, so both go.
    size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start > 0) {
        const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (text.size() - (start - 1) < length)
            text.resize(start - 1);
    }
    return text;
}

void ReshowMeasureValue(CDV_ControlEditBoxMeasure& field)
{
    double value = 0.0;
    if (field.GetDouble(value))
        field.SetDouble(0, 3, value);
}
