// The arithmetic of the Tamber Vantor laser windows: the laser-offset editors' units and range,
// the laser calibration's offset change, the mat origin's stored offsets, and the top-right mark
// of the "3b" mark layout.
#pragma once

#include <cstdint>
#include <string>

// Units of the laser-offset editors.
enum CDV_VrimTamberVantorUnit : int
{
  kVrimTamberVantorInch = 0,
  kVrimTamberVantorMillimetre = 1,
  kVrimTamberVantorDeviceUnits = 2,
};

// The editors accept offsets from -2000 to 2000 device units.
inline constexpr int64_t kVrimTamberVantorMaxOffset = 2000;

// An offset in device units as the editor shows it: inch value / units-per-inch with three
// decimals, millimetres the same times 25.4, device units as an integer.
std::string FormatTamberVantorOffset(int64_t deviceUnits, int unit, double unitsPerInch);
// The shown value back in device units (rounded half away from zero); false when it lies
// outside -2000..2000, when the units per inch are not positive or the value is not finite.
bool ParseTamberVantorOffset(double shown, int unit, double unitsPerInch, int64_t& deviceUnits);

// The laser calibration: the offset grows by the head's move between the cross (first) and the
// laser spot on it (second).
void ApplyTamberVantorLaserMove(int64_t firstX, int64_t firstY, int64_t secondX, int64_t secondY, int64_t& lx,
                                int64_t& ly);

// The mat origin from the head position (x, y) the device keeps: box = x - lx; boy = y - ly,
// but 0 when that is below 1.
void ComputeTamberVantorMatOrigin(int64_t x, int64_t y, int64_t lx, int64_t ly, int64_t& box, int64_t& boy);

// The "3b" layout's top-right mark from the three measured ones: TR = TL - BL + BR.
void DeriveTamberVantorTopRight(const double tl[2], const double bl[2], const double br[2], double tr[2]);
