/*
 * Does the arithmetic for the laser offset, from unit conversion to mark and origin positions, and
 * keeps no state between calls.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibration.h"

#include <cmath>

#include "foundation/CDV_NumberText.h"

// At 1016 units per inch, 508 units give 0.500 inch or 12.700 mm. Without a positive scale the raw
// units are shown.
std::string FormatTamberVantorOffset(int64_t deviceUnits, int unit, double unitsPerInch)
{
  if (unit == kVrimTamberVantorDeviceUnits || !(unitsPerInch > 0.0))
    return FormatCLocale("%lld", static_cast<long long>(deviceUnits));
  double value = double(deviceUnits) / unitsPerInch;
  if (unit == kVrimTamberVantorMillimetre)
    value *= 25.4;
  return FormatCLocale("%.3f", value);
}

// On failure deviceUnits stays untouched. At 1016 units per inch, 12.7 mm gives 508.
bool ParseTamberVantorOffset(double shown, int unit, double unitsPerInch, int64_t& deviceUnits)
{
  if (!std::isfinite(shown) || !(unitsPerInch > 0.0))
    return false;
  double value = shown;
  if (unit == kVrimTamberVantorInch)
    value = shown * unitsPerInch;
  else if (unit == kVrimTamberVantorMillimetre)
    value = shown / 25.4 * unitsPerInch;
  const double rounded = std::round(value);  // half away from zero
  // Checked before the cast, because converting a double that int64_t cannot hold is undefined.
  if (rounded < -double(kVrimTamberVantorMaxOffset) || rounded > double(kVrimTamberVantorMaxOffset))
    return false;
  deviceUnits = int64_t(rounded);
  return true;
}

// A move from (1000, 2000) to (1012, 1995) turns an offset of (5, 5) into (17, 0).
void ApplyTamberVantorLaserMove(int64_t firstX, int64_t firstY, int64_t secondX, int64_t secondY, int64_t& lx,
                                int64_t& ly)
{
  lx += secondX - firstX;
  ly += secondY - firstY;
}

void ComputeTamberVantorMatOrigin(int64_t x, int64_t y, int64_t lx, int64_t ly, int64_t& box, int64_t& boy)
{
  box = x - lx;
  const int64_t dy = y - ly;
  // Only y is clamped: y 100 with ly 150 gives 0, while box may be negative.
  boy = dy < 1 ? 0 : dy;
}

// Completes a parallelogram: tl (0, 10), bl (1, 0) and br (21, 2) give tr (20, 12).
void DeriveTamberVantorTopRight(const double tl[2], const double bl[2], const double br[2], double tr[2])
{
  tr[0] = tl[0] - bl[0] + br[0];
  tr[1] = tl[1] - bl[1] + br[1];
}
