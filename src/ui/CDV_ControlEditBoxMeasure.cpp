#include "ui/CDV_ControlEditBoxMeasure.h"

#include <algorithm>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Resources.h"

CDV_ControlEditBoxMeasure::CDV_ControlEditBoxMeasure() : m_nUnit(kDV_MeasureInches) {}

CDV_ControlEditBoxMeasure::~CDV_ControlEditBoxMeasure() = default;

const char* CDV_ControlEditBoxMeasure::UnitName(int64_t unit)
{
  switch (unit)
  {
    case kDV_MeasureInches: return "in";
    case kDV_MeasureMillimetres: return "mm";
    case kDV_MeasureCentimetres: return "cm";
    case kDV_MeasurePercent: return "%";
    default: return "";
  }
}

double CDV_ControlEditBoxMeasure::InchesPerUnit(int64_t unit)
{
  switch (unit)
  {
    case kDV_MeasureInches: return 1.0;
    case kDV_MeasureMillimetres: return 1.0 / 25.4;
    case kDV_MeasureCentimetres: return 1.0 / 2.54;
    default: return 0.0;
  }
}

void CDV_ControlEditBoxMeasure::SetUnit(int64_t unit, bool convert)
{
  if (UnitName(unit)[0] == '\0')
    return;
  const double from = InchesPerUnit(m_nUnit);
  const double to = InchesPerUnit(unit);
  double value = 0.0;
  if (convert && from > 0.0 && to > 0.0 && unit != m_nUnit && GetDouble(value))
    SetDouble(0, 3, value * from / to);
  m_nUnit = unit;
}

namespace {

// "%s: %s is out of range. Enter a number from %s to %s %s." and "%s: a number is missing. Enter
// a number from %s to %s %s."
constexpr int kOutOfRangeText = 3801;
constexpr int kMissingNumberText = 3806;

// A limit as the messages show it: as few digits as it needs, C locale.
std::string LimitText(double value)
{
  return FormatCLocale("%.10g", value);
}

}  // namespace

std::string CDV_ControlEditBoxMeasure::DescribeOutOfRange(const std::string& name, const std::string& typed,
                                                          double value, bool checkMinimum) const
{
  const double low = std::min(GetMinimum(), GetMaximum()), high = std::max(GetMinimum(), GetMaximum());
  if (value <= high && (!checkMinimum || value >= low))
    return {};
  return FillLocalizedString(kOutOfRangeText, {name, typed, LimitText(low), LimitText(high), UnitName(m_nUnit)});
}

std::string CDV_ControlEditBoxMeasure::DescribeMissingNumber(const std::string& name) const
{
  const double low = std::min(GetMinimum(), GetMaximum()), high = std::max(GetMinimum(), GetMaximum());
  return FillLocalizedString(kMissingNumberText, {name, LimitText(low), LimitText(high), UnitName(m_nUnit)});
}
