/*
 * Reads a typed number with an optional unit and converts lengths by way of inches. ParseTyped
 * replaces the edit box's own parser and hands ReadMeasure the field's current unit. Switching the
 * unit can rewrite the number shown, so that it still means the same length. Percent has the
 * factor 0, which turns conversion off.
 */
#include "ui/CDV_ControlEditBoxMeasure.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/CDV_NumberText.h"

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
  // An unknown unit has an empty name and changes neither the number nor the unit.
  if (UnitName(unit)[0] == '\0')
    return;
  const double from = InchesPerUnit(m_nUnit);
  const double to = InchesPerUnit(unit);
  double value = 0.0;
  // Runs while m_nUnit still holds the old unit. From inches to millimetres, 2 becomes 2 * 1 /
  // (1/25.4) = 50.8. An empty field fails GetDouble and stays empty.
  if (convert && from > 0.0 && to > 0.0 && unit != m_nUnit && GetDouble(value))
    SetDouble(0, 3, value * from / to);
  m_nUnit = unit;
}

bool CDV_ControlEditBoxMeasure::ReadMeasure(const char* text, int64_t unit, double& value)
{
  if (text == nullptr)
    return false;
  std::string typed(text);
  std::replace(typed.begin(), typed.end(), ',', '.');
  const char* start = typed.c_str();
  const char* end = nullptr;
  const double number = CStringToDouble(start, &end);
  if (end == nullptr || end == start)
    return false;
  std::string rest(end);
  // The unsigned char matters: isspace and tolower are undefined for negative values, which UTF-8
  // bytes can give.
  rest.erase(std::remove_if(rest.begin(), rest.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
             rest.end());
  for (char& c : rest)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  int64_t typedUnit = unit;
  if (rest == "in" || rest == "\"")
    typedUnit = kDV_MeasureInches;
  else if (rest == "mm")
    typedUnit = kDV_MeasureMillimetres;
  else if (rest == "cm")
    typedUnit = kDV_MeasureCentimetres;
  else if (rest == "%" && unit == kDV_MeasurePercent)
    typedUnit = kDV_MeasurePercent;
  else if (!rest.empty())
    return false;
  const double from = InchesPerUnit(typedUnit);
  const double to = InchesPerUnit(unit);
  // In a millimetre field "1 cm" gives (1/2.54) / (1/25.4) = 10. The test also prevents a division
  // by 0.
  value = from > 0.0 && to > 0.0 ? number * from / to : number;
  return true;
}

bool CDV_ControlEditBoxMeasure::ParseTyped(const std::string& typed, double& value) const
{
  return ReadMeasure(typed.c_str(), m_nUnit, value);
}
