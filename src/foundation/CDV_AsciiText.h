// Character classes of the C locale, a number scan that always takes "." as the decimal point,
// and a comparison that folds only the ASCII letters.
//
// The readers of text formats (vector files, PostScript tokens, device answers) use these so
// that the user's locale never changes how a file is read.
#pragma once

#include <cstdint>

// Class bits of AsciiCharClassTable.
enum : uint16_t
{
  kAsciiAlnum = 1,
  kAsciiAlpha = 2,
  kAsciiControl = 4,
  kAsciiDigit = 8,
  kAsciiGraphic = 16,
  kAsciiLower = 32,
  kAsciiPrintable = 64,
  kAsciiPunctuation = 128,
  kAsciiSpace = 256,
  kAsciiUpper = 512,
  kAsciiHexDigit = 1024,
};

// The classes of every byte value in the C locale (bytes 128 to 255 belong to none). White
// space is space, tab, line feed, form feed and carriage return, not the vertical tab.
extern const uint16_t AsciiCharClassTable[256];

inline bool AsciiHasClass(char c, uint16_t classes)
{
  return (AsciiCharClassTable[static_cast<unsigned char>(c)] & classes) != 0;
}

// The number at the start of `text` read with "." as its decimal point whatever the locale's
// point is; the rest follows strtod (leading white space, hexadecimal form, errno). `end`, when
// given, receives the first character behind the number (or `text` when nothing was read). A
// null text reads 0.0 and leaves `end` alone.
double ParseDoubleCLocale(const char* text, const char** end = nullptr);

// Compares two strings ignoring the case of A-Z only: 0 when equal, the difference of the first
// differing (folded, unsigned) bytes otherwise. A null string compares as 0.
int AsciiStrCaseCmp(const char* a, const char* b);
