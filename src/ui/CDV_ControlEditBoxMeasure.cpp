#include "ui/CDV_ControlEditBoxMeasure.h"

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
