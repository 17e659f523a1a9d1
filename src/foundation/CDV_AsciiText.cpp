/*
 * Gives text readers byte classes, number parsing and comparison based on ASCII. ClassesOf works
 * out the class bits of a byte at compile time, kTable collects them and AsciiCharClassTable
 * publishes them. ParseDoubleCLocale uses the classes to find the extent of a number, then lets
 * strtod convert either the text itself or a copy whose "." was swapped for the locale's decimal
 * point.
 */
#include "foundation/CDV_AsciiText.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

// A byte can have several classes: 'A' is alnum, alpha, graphic, printable, upper and hex digit,
// 1619 in all. A space is printable but not graphic, and a tab is both control and space.
constexpr uint16_t ClassesOf(unsigned c)
{
  uint16_t bits = 0;
  const bool upper = c >= 'A' && c <= 'Z';
  const bool lower = c >= 'a' && c <= 'z';
  const bool digit = c >= '0' && c <= '9';
  const bool graphic = c >= 33 && c <= 126;
  if (upper || lower || digit)
    bits |= kAsciiAlnum;
  if (upper || lower)
    bits |= kAsciiAlpha;
  if (c < 32 || c == 127)
    bits |= kAsciiControl;
  if (digit)
    bits |= kAsciiDigit;
  if (graphic)
    bits |= kAsciiGraphic;
  if (lower)
    bits |= kAsciiLower;
  if (c >= 32 && c <= 126)
    bits |= kAsciiPrintable;
  if (graphic && !(upper || lower || digit))
    bits |= kAsciiPunctuation;
  if (c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r')
    bits |= kAsciiSpace;
  if (upper)
    bits |= kAsciiUpper;
  if (digit || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))
    bits |= kAsciiHexDigit;
  return bits;
}

struct ClassTable
{
  uint16_t bits[256];
  constexpr ClassTable() : bits()
  {
    for (unsigned c = 0; c < 256; ++c)
      bits[c] = ClassesOf(c);
  }
};

constexpr ClassTable kTable;

const char* SkipClass(const char* p, uint16_t classes)
{
  // The test for the terminator is needed for masks with kAsciiControl, since NUL belongs to that
  // class and the scan would run past the end.
  while (*p && AsciiHasClass(*p, classes))
    ++p;
  return p;
}

const char* SkipSign(const char* p)
{
  return (*p == '+' || *p == '-') ? p + 1 : p;
}

double ConvertDirectly(const char* text, const char** end)
{
  // strtod sets errno on overflow but does not clear it on success, so the reset makes a later
  // ERANGE belong to this call.
  errno = 0;
  char* stop = nullptr;
  const double value = strtod(text, &stop);
  if (end)
    *end = stop;
  return value;
}

}  // namespace

// The entries are constant expressions, so the table is filled before any dynamic initialisation
// and constructors of static objects may use it. A ROW covers eight byte values, and 32 of them
// make 256.
const uint16_t AsciiCharClassTable[256] = {
#define ROW(n) kTable.bits[n], kTable.bits[n + 1], kTable.bits[n + 2], kTable.bits[n + 3], \
               kTable.bits[n + 4], kTable.bits[n + 5], kTable.bits[n + 6], kTable.bits[n + 7]
  ROW(0),   ROW(8),   ROW(16),  ROW(24),  ROW(32),  ROW(40),  ROW(48),  ROW(56),
  ROW(64),  ROW(72),  ROW(80),  ROW(88),  ROW(96),  ROW(104), ROW(112), ROW(120),
  ROW(128), ROW(136), ROW(144), ROW(152), ROW(160), ROW(168), ROW(176), ROW(184),
  ROW(192), ROW(200), ROW(208), ROW(216), ROW(224), ROW(232), ROW(240), ROW(248),
#undef ROW
};

double ParseDoubleCLocale(const char* text, const char** end)
{
  if (!text)
    return 0.0;
  const lconv* conv = localeconv();
  const char* point = (conv && conv->decimal_point && *conv->decimal_point) ? conv->decimal_point : ".";
  const size_t pointLength = strlen(point);
  if (strcmp(point, ".") == 0)
    return ConvertDirectly(text, end);

  // Find the span of the number and its "." without converting.
  const char* p = SkipSign(SkipClass(text, kAsciiSpace));
  const char* dot = nullptr;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
  {
    p = SkipClass(p + 2, kAsciiHexDigit);
    if (*p != '.')
      return ConvertDirectly(text, end);
    dot = p;
    p = SkipClass(p + 1, kAsciiHexDigit);
    if (*p == 'p' || *p == 'P')
      ++p;
  }
  else
  {
    p = SkipClass(p, kAsciiDigit);
    if (*p != '.')
      return ConvertDirectly(text, end);
    dot = p;
    p = SkipClass(p + 1, kAsciiDigit);
    if (*p == 'e' || *p == 'E')
      ++p;
  }
  p = SkipClass(SkipSign(p), kAsciiDigit);

  // A copy of the span with the locale's point in place of the ".", converted by strtod.
  const size_t head = static_cast<size_t>(dot - text);
  std::string copy;
  copy.reserve(static_cast<size_t>(p - text) + pointLength + 1);
  // Leading white space and the sign are copied too, so that offsets up to the point are the same
  // in the copy and in the text.
  copy.append(text, head);
  copy.append(point, pointLength);
  copy.append(dot + 1, p);
  errno = 0;
  char* stop = nullptr;
  const double value = strtod(copy.c_str(), &stop);
  size_t offset = static_cast<size_t>(stop - copy.c_str());
  // A locale point longer than one byte pushes the rest of the copy back. With a two-byte point,
  // "3.25" has head 1 and stops at offset 5 in the copy, which is 4 in the text.
  if (offset > head)
    offset -= pointLength - 1;
  if (end)
    *end = text + offset;
  return value;
}

int AsciiStrCaseCmp(const char* a, const char* b)
{
  if (!a || !b)
    return 0;
  // Folds to lower case, which also decides the order: 'Z' (90) counts as 122 and so comes after
  // '_' (95).
  const auto fold = [](unsigned char c) -> unsigned {
    return (AsciiCharClassTable[c] & kAsciiUpper) ? c + 32u : c;
  };
  for (; *a && *b; ++a, ++b)
  {
    const unsigned fa = fold(static_cast<unsigned char>(*a));
    const unsigned fb = fold(static_cast<unsigned char>(*b));
    if (fa != fb)
      return static_cast<int>(fa) - static_cast<int>(fb);
  }
  // At least one string has ended here, so equal strings give 0 and a longer one compares greater:
  // "ab" against "ABC" gives 0 - 67.
  return static_cast<int>(static_cast<unsigned char>(*a)) - static_cast<int>(static_cast<unsigned char>(*b));
}
