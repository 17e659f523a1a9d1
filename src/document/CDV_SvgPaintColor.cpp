/*
 * Reads an SVG colour text into a paint, trying in turn the empty text, currentColor, a hash with
 * hex digits, rgb with three components and the colour keywords. ParseColorComponent and
 * ReadNumber work on a copy of the cursor and move the caller's only on success, so the components
 * of rgb can be read one after another. Unreadable hex digits and unknown keywords count as 0;
 * only a bad rgb component gives an error code.
 */
#include "document/CDV_SvgPaintColor.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace
{
// The value is packed as 0xRRGGBB, so red is 0xFF0000.
struct NamedColor
{
  const char* name;
  uint32_t value;
};

// The SVG 1.1 colour keywords, sorted by name for bisection.
const NamedColor kColorKeywords[] = {
  {"aliceblue", 0xF0F8FF},
  {"antiquewhite", 0xFAEBD7},
  {"aqua", 0x00FFFF},
  {"aquamarine", 0x7FFFD4},
  {"azure", 0xF0FFFF},
  {"beige", 0xF5F5DC},
  {"bisque", 0xFFE4C4},
  {"black", 0x000000},
  {"blanchedalmond", 0xFFEBCD},
  {"blue", 0x0000FF},
  {"blueviolet", 0x8A2BE2},
  {"brown", 0xA52A2A},
  {"burlywood", 0xDEB887},
  {"cadetblue", 0x5F9EA0},
  {"chartreuse", 0x7FFF00},
  {"chocolate", 0xD2691E},
  {"coral", 0xFF7F50},
  {"cornflowerblue", 0x6495ED},
  {"cornsilk", 0xFFF8DC},
  {"crimson", 0xDC143C},
  {"cyan", 0x00FFFF},
  {"darkblue", 0x00008B},
  {"darkcyan", 0x008B8B},
  {"darkgoldenrod", 0xB8860B},
  {"darkgray", 0xA9A9A9},
  {"darkgreen", 0x006400},
  {"darkgrey", 0xA9A9A9},
  {"darkkhaki", 0xBDB76B},
  {"darkmagenta", 0x8B008B},
  {"darkolivegreen", 0x556B2F},
  {"darkorange", 0xFF8C00},
  {"darkorchid", 0x9932CC},
  {"darkred", 0x8B0000},
  {"darksalmon", 0xE9967A},
  {"darkseagreen", 0x8FBC8F},
  {"darkslateblue", 0x483D8B},
  {"darkslategray", 0x2F4F4F},
  {"darkslategrey", 0x2F4F4F},
  {"darkturquoise", 0x00CED1},
  {"darkviolet", 0x9400D3},
  {"deeppink", 0xFF1493},
  {"deepskyblue", 0x00BFFF},
  {"dimgray", 0x696969},
  {"dimgrey", 0x696969},
  {"dodgerblue", 0x1E90FF},
  {"firebrick", 0xB22222},
  {"floralwhite", 0xFFFAF0},
  {"forestgreen", 0x228B22},
  {"fuchsia", 0xFF00FF},
  {"gainsboro", 0xDCDCDC},
  {"ghostwhite", 0xF8F8FF},
  {"gold", 0xFFD700},
  {"goldenrod", 0xDAA520},
  {"gray", 0x808080},
  {"green", 0x008000},
  {"greenyellow", 0xADFF2F},
  {"grey", 0x808080},
  {"honeydew", 0xF0FFF0},
  {"hotpink", 0xFF69B4},
  {"indianred", 0xCD5C5C},
  {"indigo", 0x4B0082},
  {"ivory", 0xFFFFF0},
  {"khaki", 0xF0E68C},
  {"lavender", 0xE6E6FA},
  {"lavenderblush", 0xFFF0F5},
  {"lawngreen", 0x7CFC00},
  {"lemonchiffon", 0xFFFACD},
  {"lightblue", 0xADD8E6},
  {"lightcoral", 0xF08080},
  {"lightcyan", 0xE0FFFF},
  {"lightgoldenrodyellow", 0xFAFAD2},
  {"lightgray", 0xD3D3D3},
  {"lightgreen", 0x90EE90},
  {"lightgrey", 0xD3D3D3},
  {"lightpink", 0xFFB6C1},
  {"lightsalmon", 0xFFA07A},
  {"lightseagreen", 0x20B2AA},
  {"lightskyblue", 0x87CEFA},
  {"lightslategray", 0x778899},
  {"lightslategrey", 0x778899},
  {"lightsteelblue", 0xB0C4DE},
  {"lightyellow", 0xFFFFE0},
  {"lime", 0x00FF00},
  {"limegreen", 0x32CD32},
  {"linen", 0xFAF0E6},
  {"magenta", 0xFF00FF},
  {"maroon", 0x800000},
  {"mediumaquamarine", 0x66CDAA},
  {"mediumblue", 0x0000CD},
  {"mediumorchid", 0xBA55D3},
  {"mediumpurple", 0x9370DB},
  {"mediumseagreen", 0x3CB371},
  {"mediumslateblue", 0x7B68EE},
  {"mediumspringgreen", 0x00FA9A},
  {"mediumturquoise", 0x48D1CC},
  {"mediumvioletred", 0xC71585},
  {"midnightblue", 0x191970},
  {"mintcream", 0xF5FFFA},
  {"mistyrose", 0xFFE4E1},
  {"moccasin", 0xFFE4B5},
  {"navajowhite", 0xFFDEAD},
  {"navy", 0x000080},
  {"oldlace", 0xFDF5E6},
  {"olive", 0x808000},
  {"olivedrab", 0x6B8E23},
  {"orange", 0xFFA500},
  {"orangered", 0xFF4500},
  {"orchid", 0xDA70D6},
  {"palegoldenrod", 0xEEE8AA},
  {"palegreen", 0x98FB98},
  {"paleturquoise", 0xAFEEEE},
  {"palevioletred", 0xDB7093},
  {"papayawhip", 0xFFEFD5},
  {"peachpuff", 0xFFDAB9},
  {"peru", 0xCD853F},
  {"pink", 0xFFC0CB},
  {"plum", 0xDDA0DD},
  {"powderblue", 0xB0E0E6},
  {"purple", 0x800080},
  {"red", 0xFF0000},
  {"rosybrown", 0xBC8F8F},
  {"royalblue", 0x4169E1},
  {"saddlebrown", 0x8B4513},
  {"salmon", 0xFA8072},
  {"sandybrown", 0xF4A460},
  {"seagreen", 0x2E8B57},
  {"seashell", 0xFFF5EE},
  {"sienna", 0xA0522D},
  {"silver", 0xC0C0C0},
  {"skyblue", 0x87CEEB},
  {"slateblue", 0x6A5ACD},
  {"slategray", 0x708090},
  {"slategrey", 0x708090},
  {"snow", 0xFFFAFA},
  {"springgreen", 0x00FF7F},
  {"steelblue", 0x4682B4},
  {"tan", 0xD2B48C},
  {"teal", 0x008080},
  {"thistle", 0xD8BFD8},
  {"tomato", 0xFF6347},
  {"turquoise", 0x40E0D0},
  {"violet", 0xEE82EE},
  {"wheat", 0xF5DEB3},
  {"white", 0xFFFFFF},
  {"whitesmoke", 0xF5F5F5},
  {"yellow", 0xFFFF00},
  {"yellowgreen", 0x9ACD32},
};

// Any other character counts as 0 and is not reported, so callers cannot tell a bad digit from a
// zero.
int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return 0;
}

bool IsSpace(char c)
{
  // Compared by hand, so the result does not depend on the locale and a negative char is no
  // problem, as it would be for isspace.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A decimal number in the C form whatever the locale: sign, digits, fraction, exponent.
bool ReadNumber(const char*& cursor, double& out)
{
  const char* p = cursor;
  double sign = 1.0;
  if (*p == '+' || *p == '-')
  {
    if (*p == '-')
      sign = -1.0;
    ++p;
  }
  double value = 0.0;
  // Set by a digit on either side of the point, so "5." and ".5" are numbers while "." and "-" are
  // not.
  bool digits = false;
  while (*p >= '0' && *p <= '9')
  {
    value = value * 10.0 + (*p - '0');
    digits = true;
    ++p;
  }
  if (*p == '.')
  {
    ++p;
    double scale = 0.1;
    while (*p >= '0' && *p <= '9')
    {
      // For "12.5" the value is 12 here and 5 x 0.1 is added.
      value += (*p - '0') * scale;
      scale *= 0.1;
      digits = true;
      ++p;
    }
  }
  if (!digits)
    return false;
  if (*p == 'e' || *p == 'E')
  {
    // The exponent is tried through a second pointer. If no digit follows, p stays on the letter,
    // so "2em" reads as 2 with "em" left over.
    const char* q = p + 1;
    int expSign = 1;
    if (*q == '+' || *q == '-')
    {
      if (*q == '-')
        expSign = -1;
      ++q;
    }
    if (*q >= '0' && *q <= '9')
    {
      int exponent = 0;
      while (*q >= '0' && *q <= '9')
      {
        // Further digits are still consumed but no longer added, so the exponent stays at 9999 or
        // less and cannot overflow the int.
        if (exponent < 1000)
          exponent = exponent * 10 + (*q - '0');
        ++q;
      }
      // A huge exponent makes the power infinite, and "0e9999" then gives NaN; ParseColorComponent
      // brings both back into its range.
      value *= std::pow(10.0, expSign * exponent);
      p = q;
    }
  }
  out = sign * value;
  cursor = p;
  return true;
}

// Bisection over the half-open range from lo to hi, ignoring case. It relies on the table staying
// in sorted order: an entry put in the wrong place may never be found. An unknown name answers 0,
// the same value as black.
uint32_t LookUpKeyword(const char* text)
{
  size_t lo = 0;
  size_t hi = sizeof(kColorKeywords) / sizeof(kColorKeywords[0]);
  while (lo < hi)
  {
    size_t mid = (lo + hi) / 2;
    int c = strcasecmp(text, kColorKeywords[mid].name);
    if (c == 0)
      return kColorKeywords[mid].value;
    if (c < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return 0;
}
}  // namespace

int ParseHexPair(const char* text)
{
  if (!text)
    return 0;
  int high = HexDigit(text[0]);
  // The second character is read only if the first is not the terminator, so an empty text is not
  // overrun. "7F" gives 7 x 16 + 15 = 127, and a lone "A" gives 160.
  int low = text[0] ? HexDigit(text[1]) : 0;
  return high * 16 + low;
}

// Reads one rgb component, with blanks allowed on both sides, and answers 0 on success. On failure
// neither the cursor nor `value` is changed.
int ParseColorComponent(const char*& cursor, int& value)
{
  const char* p = cursor;
  while (IsSpace(*p))
    ++p;
  double number = 0.0;
  if (!ReadNumber(p, number))
    return kDV_SvgPaintBadComponent;
  if (*p == '%')
  {
    // 2.55 per percent, computed as x 255 / 100 so that 100% reaches 255 exactly.
    number = number * 255.0 / 100.0;
    ++p;
  }
  while (IsSpace(*p))
    ++p;
  if (!(number >= 0.0))   // also NaN
    number = 0.0;
  if (number > 255.0)
    number = 255.0;
  // The fraction is cut off, not rounded: 50% is 127.5 and becomes 127.
  value = int(number);
  cursor = p;
  return 0;
}

int ParseSvgPaintColor(CDV_SvgPaint& paint, const char* text)
{
  if (!text || !*text)
  {
    // The kind is left as it was here, unlike in the branches below.
    paint.m_nValue = 0;
    return 0;
  }
  // Matched exactly, including case. This is the only text that sets kind 1; the value is cleared
  // with it.
  if (std::strcmp(text, "currentColor") == 0)
  {
    paint.m_nKind = 1;
    paint.m_nValue = 0;
    return 0;
  }
  // Set before the text is parsed, so when an rgb component fails the kind is already 0 while the
  // value is still the old one.
  paint.m_nKind = 0;
  if (text[0] == '#')
  {
    const char* digits = text + 1;
    size_t count = std::strlen(digits);
    // Six or more digits use the first six as pairs; three to five use the first three.
    // Multiplying by 17 doubles a digit, so 8 becomes 136, which is 0x88, and F becomes 255.
    if (count >= 6)
      paint.SetRGB(ParseHexPair(digits), ParseHexPair(digits + 2), ParseHexPair(digits + 4));
    else if (count >= 3)
      paint.SetRGB(HexDigit(digits[0]) * 17, HexDigit(digits[1]) * 17, HexDigit(digits[2]) * 17);
    else
      paint.m_nValue = 0;
    return 0;
  }
  const char* p = text;
  while (IsSpace(*p))
    ++p;
  if (std::strncmp(p, "rgb", 3) == 0)
  {
    p += 3;
    while (IsSpace(*p))
      ++p;
    while (*p == '(')
      ++p;
    int channels[3] = {0, 0, 0};
    // Commas are optional, since each component also consumes the blanks after it: "rgb(255 0 0)"
    // reads like "rgb(255,0,0)". "rgb(100%, 0, 50%)" gives 255, 0 and 127. Reading stops after the
    // third component, so the closing bracket is not looked at.
    for (int i = 0; i < 3; ++i)
    {
      if (i > 0)
        while (*p == ',')
          ++p;
      if (ParseColorComponent(p, channels[i]) != 0)
        return kDV_SvgPaintBadComponent;
    }
    paint.SetRGB(channels[0], channels[1], channels[2]);
    return 0;
  }
  // p is already past the leading blanks, and the whole remaining text must match a keyword.
  paint.m_nValue = int32_t(LookUpKeyword(p));
  return 0;
}
