#include "effects/internal/fx/CDV_VrimFxFieldText.h"

#include <cmath>
#include <string>

#include "ui/CDV_ControlEditBox.h"

bool ReadFxWholeNumber(CDV_ControlEditBox& field, int64_t& value)
{
    double number = 0.0;
    // Far beyond any setting's range, and still exact as a whole number.
    if (!field.GetDouble(number) || !std::isfinite(number) || std::fabs(number) > 1e15)
        return false;
    value = static_cast<int64_t>(std::trunc(number));
    return true;
}

void ShowFxWholeNumber(CDV_ControlEditBox& field, int64_t value)
{
    field.SetText(std::to_string(value).c_str(), false);
}
