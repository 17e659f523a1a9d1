// The colour value of an SVG paint (a fill or stroke attribute): "#rgb" and "#rrggbb" forms,
// rgb() with numbers or percentages, "currentColor" and the 147 colour keywords of SVG 1.1.
#pragma once

#include <cstdint>

struct CDV_SvgPaint
{
  int32_t m_nKind = 0;    // 0 a colour, 1 "currentColor"
  int32_t m_nValue = 0;   // 0x00RRGGBB

  void SetRGB(int red, int green, int blue)
  {
    m_nValue = ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
  }
  uint8_t GetRed() const { return uint8_t((m_nValue >> 16) & 0xFF); }
  uint8_t GetGreen() const { return uint8_t((m_nValue >> 8) & 0xFF); }
  uint8_t GetBlue() const { return uint8_t(m_nValue & 0xFF); }
};

// Status of a malformed rgb() component.
constexpr int kDV_SvgPaintBadComponent = 6;

// Reads the colour of a paint text into `paint`. 0 when done; 6 when an rgb() component holds
// no number (the value then keeps its previous content). A null or empty text gives value 0
// with the kind unchanged; a text that names no colour gives black.
int ParseSvgPaintColor(CDV_SvgPaint& paint, const char* text);

// Two hexadecimal digits as 0..255; a character that is not a hexadecimal digit counts 0.
int ParseHexPair(const char* text);

// One rgb() component at the cursor (white space around it allowed, a "%" suffix multiplies by
// 2.55), clamped to 0..255 and truncated. The cursor moves past it. 0, or 6 without a number.
int ParseColorComponent(const char*& cursor, int& value);
