#include "effects/CDV_VrimMeasureFieldText.h"

#include <cmath>
#include <cstring>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlEditBox.h"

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
