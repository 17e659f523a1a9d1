// A number field measured in a unit: inches, millimetres, centimetres or percent. The field
// shows the number only; switching the unit can convert the number shown.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_ControlEditBox.h"

// Units of a measure field.
constexpr int64_t kDV_MeasureInches = 1;
constexpr int64_t kDV_MeasureMillimetres = 2;
constexpr int64_t kDV_MeasureCentimetres = 3;
constexpr int64_t kDV_MeasurePercent = 5;

class CDV_ControlEditBoxMeasure : public CDV_ControlEditBox
{
public:
  CDV_ControlEditBoxMeasure();
  ~CDV_ControlEditBoxMeasure() override;

  // 1 "in", 2 "mm", 3 "cm", 5 percent; other values are ignored. With `convert`, a number shown
  // in one length unit is shown again in the new one (3 decimals); percent never converts.
  virtual void SetUnit(int64_t unit, bool convert);
  int64_t GetUnit() const { return m_nUnit; }
  // The unit's short name ("in", "mm", "cm", "%").
  static const char* UnitName(int64_t unit);
  // Inches per unit (1, 1/25.4, 1/2.54); 0 for percent and unknown units.
  static double InchesPerUnit(int64_t unit);

  // A number with an optional unit after it ("2", "2 mm", "0.5in", "1\"", "40%" in a percent
  // field) read in the field's unit (a comma taken as the decimal point); false for any other
  // text. `ReadMeasure` does the same for a unit given.
  bool ParseTyped(const std::string& typed, double& value) const override;
  static bool ReadMeasure(const char* text, int64_t unit, double& value);
  // The field's unit name after the range in a refusal.
  std::string GetRangeUnit() const override { return UnitName(m_nUnit); }

  using CDV_ControlEditBox::SetDouble;
  // Shows the value with the field width and number of decimals.
  bool SetDouble(int width, int decimals, double value) { return CDV_ControlEditBox::SetDouble(width, decimals, false, value); }

private:
  int64_t m_nUnit;
};
