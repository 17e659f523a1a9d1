/*
 * Keeps a colour as two parallel sets of components, RGB and CMYK, with nColorMode telling which
 * set counts. SetRGBComponents and SetCMYK write one set and derive the other at once through the
 * two static conversions, while SetRed, SetGreen, SetBlue and SetRGB touch the RGB fields alone.
 * In the CMYK model the RGB fields act as a cache that GetRGB, ToARGB and UpdateRgbFromCmyk
 * refresh. GetLuminance and IsWhite read that cache as it stands, so after a direct change of the
 * model or the CMYK fields one of those refreshes has to come first.
 */
#include "foundation/CDV_Color.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/CDV_String.h"

namespace
{

// A component limited to 0..1; NaN gives 0.
double ClampUnit(double value)
{
  // std::clamp compares with "<", which is false for NaN, so NaN would pass through it unchanged.
  if (std::isnan(value))
    return 0.0;
  return std::clamp(value, 0.0, 1.0);
}

// One packed channel: value times 255 plus 0.5, truncated, limited to 0..255; NaN gives 0.
uint32_t PackChannel(double value)
{
  if (std::isnan(value))
    return 0;
  // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Both limits are tested before the
  // cast because converting an out-of-range double to an integer is undefined.
  const double scaled = value * 255.0 + 0.5;
  if (!(scaled > 0.0))
    return 0;
  if (scaled >= 255.0)
    return 255;
  return static_cast<uint32_t>(scaled);
}

}  // namespace

CDV_Color::CDV_Color()
  : fRed(0.0), fGreen(0.0), fBlue(0.0), fCyan(0.0), fMagenta(0.0), fYellow(0.0), fBlack(0.0),
    fAlpha(1.0), nColorMode(kDV_ColorModelRGB)
{
}

CDV_Color::CDV_Color(double red, double green, double blue) : CDV_Color()
{
  SetRGBComponents(red, green, blue);
}

void CDV_Color::SetRed(double value)
{
  fRed = ClampUnit(value);
}

void CDV_Color::SetGreen(double value)
{
  fGreen = ClampUnit(value);
}

void CDV_Color::SetBlue(double value)
{
  fBlue = ClampUnit(value);
}

void CDV_Color::GetRGB(double& red, double& green, double& blue, int convert)
{
  // This may store new RGB fields, which is why the method is not const.
  if (convert != 0)
    UpdateRgbFromCmyk();
  red = fRed;
  green = fGreen;
  blue = fBlue;
}

void CDV_Color::GetCMYK(double& cyan, double& magenta, double& yellow, double& black) const
{
  cyan = fCyan;
  magenta = fMagenta;
  yellow = fYellow;
  black = fBlack;
}

void CDV_Color::Assign(const CDV_Color& other)
{
  *this = other;
}

void CDV_Color::SetRGB(uint32_t packed)
{
  // For example 0x000080FF gives red 1.0, green 128/255 and blue 0.0.
  fRed = static_cast<double>(packed & 0xFF) / 255.0;
  fGreen = static_cast<double>((packed >> 8) & 0xFF) / 255.0;
  fBlue = static_cast<double>((packed >> 16) & 0xFF) / 255.0;
}

void CDV_Color::SetFromRgbValue(uint32_t packed)
{
  SetRGB(packed);
  // These zeros are not the conversion of the RGB value: black set here has fBlack 0, black set
  // through SetRGBComponents has fBlack 1. The two still compare equal, since the RGB model
  // ignores the CMYK fields.
  fCyan = fMagenta = fYellow = fBlack = 0.0;
  fAlpha = 1.0;
  nColorMode = kDV_ColorModelRGB;
}

void CDV_Color::SetRGBComponents(double red, double green, double blue)
{
  fRed = ClampUnit(red);
  fGreen = ClampUnit(green);
  fBlue = ClampUnit(blue);
  RgbToCmyk(fRed, fGreen, fBlue, fCyan, fMagenta, fYellow, fBlack);
}

void CDV_Color::SetCMYK(double cyan, double magenta, double yellow, double black)
{
  // Nothing is limited here, so values outside 0..1 carry over into RGB: cyan -1 with black 0
  // stores red 2.0, which ToARGB later packs as 255.
  fCyan = cyan;
  fMagenta = magenta;
  fYellow = yellow;
  fBlack = black;
  CmykToRgb(fCyan, fMagenta, fYellow, fBlack, fRed, fGreen, fBlue);
}

bool CDV_Color::SetStandardColor(int number)
{
  static const double kGrey = 128.0 / 255.0;
  static const double kTable[6][3] = {
    {1.0, 1.0, 1.0},        // white
    {0.0, 0.0, 0.0},        // black
    {1.0, 0.0, 0.0},        // red
    {0.0, 1.0, 0.0},        // green
    {0.0, 0.0, 1.0},        // blue
    {kGrey, kGrey, kGrey},  // grey
  };
  if (number < 0 || number > 5)
    return false;
  SetRGBComponents(kTable[number][0], kTable[number][1], kTable[number][2]);
  fAlpha = 1.0;
  nColorMode = kDV_ColorModelRGB;
  return true;
}

uint32_t CDV_Color::ToARGB()
{
  // Computed from local values first: the stored fields may hold anything a reader put there.
  double red = fRed, green = fGreen, blue = fBlue;
  if (nColorMode == kDV_ColorModelCMYK)
  {
    CmykToRgb(fCyan, fMagenta, fYellow, fBlack, red, green, blue);
    fRed = red;
    fGreen = green;
    fBlue = blue;
  }
  // Red lands in the low byte, so pure red gives 0xFF0000FF. fAlpha plays no part in the result.
  return 0xFF000000u | (PackChannel(blue) << 16) | (PackChannel(green) << 8) | PackChannel(red);
}

double CDV_Color::GetLuminance() const
{
  return 0.2126 * fRed + 0.7152 * fGreen + 0.0722 * fBlue;
}

bool CDV_Color::IsWhite() const
{
  return fRed == 1.0 && fGreen == 1.0 && fBlue == 1.0;
}

bool CDV_Color::operator==(const CDV_Color& other) const
{
  if (nColorMode != other.nColorMode)
    return false;
  if (nColorMode == kDV_ColorModelRGB)
  {
    if (!(fRed == other.fRed && fGreen == other.fGreen && fBlue == other.fBlue))
      return false;
  }
  else if (nColorMode == kDV_ColorModelCMYK)
  {
    if (!(fCyan == other.fCyan && fMagenta == other.fMagenta && fYellow == other.fYellow &&
          fBlack == other.fBlack))
      return false;
  }
  // A model number other than the two known ones reaches this point with no component compared, so
  // alpha alone decides.
  return fAlpha == other.fAlpha;
}

void CDV_Color::UpdateRgbFromCmyk()
{
  if (nColorMode == kDV_ColorModelCMYK)
    CmykToRgb(fCyan, fMagenta, fYellow, fBlack, fRed, fGreen, fBlue);
}

void CDV_Color::CmykToRgb(double cyan, double magenta, double yellow, double black,
                          double& red, double& green, double& blue)
{
  red = (1.0 - cyan) * (1.0 - black);
  green = (1.0 - magenta) * (1.0 - black);
  blue = (1.0 - yellow) * (1.0 - black);
}

void CDV_Color::RgbToCmyk(double red, double green, double blue,
                          double& cyan, double& magenta, double& yellow, double& black)
{
  black = 1.0 - std::max({red, green, blue});
  // Written as a negated "<" so that NaN is caught too; it also keeps the division below from
  // dividing by zero.
  if (!(black < 1.0))
  {
    // Pure black (or NaN input): no chromatic component.
    cyan = magenta = yellow = 0.0;
    black = std::isnan(black) ? 0.0 : 1.0;
    return;
  }
  // Scales out the black share, so the strongest component gets 0: RGB 0.8, 0.4, 0.2 has black 0.2
  // and rest 0.8, hence cyan 0, magenta 0.4 / 0.8 = 0.5 and yellow 0.6 / 0.8 = 0.75.
  const double rest = 1.0 - black;
  cyan = (1.0 - red - black) / rest;
  magenta = (1.0 - green - black) / rest;
  yellow = (1.0 - blue - black) / rest;
}

void CDV_Color::SetFromHexString(const char* text)
{
  std::string_view digits = text != nullptr ? text : "";
  if (!digits.empty() && digits[0] == '#')
    digits.remove_prefix(1);
  // These zeros stay when the text is invalid, which is what makes the result black.
  int values[3] = {0, 0, 0};
  bool valid = digits.size() == 3 || digits.size() == 6;
  for (char c : digits)
    valid = valid && HexDigitValue(c) >= 0;
  if (valid && digits.size() == 3) {
    // Times 17 is the digit doubled, d * 16 + d: "a" is 10 * 17 = 170 = 0xAA.
    for (int i = 0; i < 3; ++i)
      values[i] = HexDigitValue(digits[i]) * 17;
  } else if (valid) {
    for (int i = 0; i < 3; ++i)
      values[i] = HexDigitValue(digits[2 * i]) * 16 + HexDigitValue(digits[2 * i + 1]);
  }
  SetRGBComponents(values[0] / 255.0, values[1] / 255.0, values[2] / 255.0);
  nColorMode = kDV_ColorModelRGB;
}
