#include "foundation/CDV_NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <type_traits>
#include <vector>

namespace
{

// The C locale object used by the *_l functions; made once, never freed.
locale_t CLocale()
{
  static const locale_t s_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return s_locale;
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Plain decimal numbers ("-12.5", ".5", "3e-4") are read by ReadShortDecimalPrefix or else by
// from_chars, which round exactly as strtod does and need no locale. Every other form (leading
// white space or "+", hexadecimal, "inf", "nan", values out of range) is left to strtod: false
// then.
bool ReadPlainDouble(const char* text, double& value, const char*& stop)
{
  const char* p = text;
  if (*p == '-')
    ++p;
  if (!IsDigit(*p) && !(*p == '.' && IsDigit(p[1])))
    return false;
  if (ReadShortDecimalPrefix(text, nullptr, value, stop))
    return true;
  const char* q = p;
  while (IsDigit(*q) || *q == '.' || *q == 'e' || *q == 'E' || *q == '-' || *q == '+')
    ++q;
  if (*q == 'x' || *q == 'X')
    return false;
  const auto result = std::from_chars(text, q, value);
  if (result.ec != std::errc() || result.ptr == text)
    return false;
  stop = result.ptr;
  return true;
}

// Whether strtod could read anything from a text that starts with `c`: a digit, a point, a sign,
// white space, or the first letter of "inf", "infinity" or "nan". Readers that try for a number
// at every command letter of a path learn that there is none without strtod.
bool CanStartCNumber(char c)
{
  return IsDigit(c) || (c != '\0' && std::strchr("+-. \t\n\v\f\riInN", c) != nullptr);
}

// Decimal integers without a leading zero ("12", "-7") in base 10 or base 0, the same way;
// false for every other form and for values out of range.
template <typename T>
bool ReadPlainInteger(const char* text, int base, T& value, const char*& stop)
{
  if (base != 0 && base != 10)
    return false;
  const char* p = text;
  if (std::is_signed_v<T> && *p == '-')
    ++p;
  if (*p < '1' || *p > '9')
    return false;
  const char* q = p;
  while (IsDigit(*q))
    ++q;
  const auto result = std::from_chars(text, q, value);
  if (result.ec != std::errc() || result.ptr != q)
    return false;
  stop = q;
  return true;
}

// "%.*g" of values from 0.0001 up to 10^9 with at most 9 significant digits, the form of nearly
// every number in drawings, without the general conversion: the value is scaled to an integer of
// `digits` digits and written with its decimal point. Values whose scaled form lies too close to
// a rounding tie to be decided in double arithmetic (and every other value) answer false and are
// left to the general conversion.
size_t FormatPlainGeneral(double value, int digits, char* text)
{
  const double* const kPowers = kExactPowersOfTen;
  if (digits > 9)
    return 0;
  const double magnitude = value < 0 ? -value : value;
  if (!(magnitude >= 1e-4 && magnitude < 1e9))
    return 0;   // also zero, infinities and NaN
  int exponent = 0;   // 10^exponent <= magnitude < 10^(exponent + 1), checked below
  if (magnitude >= 1.0)
  {
    while (exponent < 9 && magnitude >= kPowers[exponent + 1])
      ++exponent;
  }
  else
  {
    exponent = -1;
    while (exponent > -5 && magnitude * kPowers[-exponent] < 1.0)
      --exponent;
  }
  if (exponent < -4 || exponent >= digits)
    return 0;
  const int decimals = digits - 1 - exponent;
  const double scaled = magnitude * kPowers[decimals];
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (fraction > 0.5 - 1e-6 && fraction < 0.5 + 1e-6)
    return 0;
  const uint64_t rounded = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  if (rounded < static_cast<uint64_t>(kPowers[digits - 1]) || rounded >= static_cast<uint64_t>(kPowers[digits]))
    return 0;   // the exponent changes in rounding: the general conversion decides
  char number[16];
  const auto written = std::to_chars(number, number + sizeof(number), rounded);
  const int count = static_cast<int>(written.ptr - number);   // == digits
  // Trailing zeros of the decimals are dropped, and the point with them.
  int keep = count;
  int keptDecimals = decimals;
  while (keptDecimals > 0 && number[keep - 1] == '0')
  {
    --keep;
    --keptDecimals;
  }
  char* out = text;
  if (value < 0)
    *out++ = '-';
  const int integerDigits = count - decimals;
  if (integerDigits > 0)
  {
    std::memcpy(out, number, static_cast<size_t>(integerDigits));
    out += integerDigits;
  }
  else
  {
    *out++ = '0';
  }
  if (keptDecimals > 0)
  {
    *out++ = '.';
    for (int i = integerDigits; i < 0; ++i)
      *out++ = '0';
    const int from = integerDigits > 0 ? integerDigits : 0;
    std::memcpy(out, number + from, static_cast<size_t>(keep - from));
    out += keep - from;
  }
  return static_cast<size_t>(out - text);
}

// The value a writer writes: an infinity or a NaN becomes 0.
template <typename T>
T WrittenValue(T value)
{
  return std::isfinite(value) ? value : T(0);
}

template <typename T>
std::string ToCharsOrFormat(T value, std::chars_format format, int precision)
{
  value = WrittenValue(value);
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, format, precision);
  if (result.ec == std::errc())
    return std::string(buffer, result.ptr);
  // Not expected with this buffer size; printf in the C locale gives the same text.
  if (format == std::chars_format::fixed)
    return FormatCLocale("%.*f", precision, static_cast<double>(value));
  return FormatCLocale("%.*g", precision, static_cast<double>(value));
}

template <typename T>
std::string IntegerToText(T value)
{
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Numbers to text
// ---------------------------------------------------------------------------------------------

std::string DoubleToText(double value)
{
  return DoubleToText(value, 6);
}

std::string DoubleToText(double value, int significantDigits)
{
  value = WrittenValue(value);
  significantDigits = std::clamp(significantDigits, 1, 17);
  char text[kDV_DoubleTextBufferSize];
  if (const size_t length = FormatPlainGeneral(value, significantDigits, text))
    return std::string(text, length);
  return ToCharsOrFormat(value, std::chars_format::general, significantDigits);
}

size_t DoubleToTextBuffer(double value, int significantDigits, char* buffer)
{
  value = WrittenValue(value);
  significantDigits = std::clamp(significantDigits, 1, 17);
  if (const size_t length = FormatPlainGeneral(value, significantDigits, buffer))
    return length;
  const auto result = std::to_chars(buffer, buffer + kDV_DoubleTextBufferSize, value, std::chars_format::general,
                                    significantDigits);
  if (result.ec == std::errc())
    return static_cast<size_t>(result.ptr - buffer);
  const std::string text = DoubleToText(value, significantDigits);
  const size_t length = std::min(text.size(), kDV_DoubleTextBufferSize);
  std::memcpy(buffer, text.data(), length);
  return length;
}

std::string FloatToText(float value)
{
  return ToCharsOrFormat(value, std::chars_format::general, 6);
}

std::string DoubleToShortestText(double value)
{
  char buffer[kDV_DoubleTextBufferSize];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), WrittenValue(value));
  return std::string(buffer, result.ptr);
}

std::string DoubleToFixedText(double value, int decimals)
{
  decimals = std::clamp(decimals, 0, 40);
  return ToCharsOrFormat(value, std::chars_format::fixed, decimals);
}

std::string Int64ToText(int64_t value)
{
  return IntegerToText(value);
}

std::string UInt64ToText(uint64_t value)
{
  return IntegerToText(value);
}

std::string FormatCLocale(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string text = FormatCLocaleArgs(format, args);
  va_end(args);
  return text;
}

std::string FormatCLocaleArgs(const char* format, va_list args)
{
  if (!format)
    return {};
  CDV_ScopedCLocale cLocale;
  char small[256];
  va_list copy;
  va_copy(copy, args);
  const int needed = vsnprintf(small, sizeof(small), format, copy);
  va_end(copy);
  if (needed < 0)
    return {};
  if (static_cast<size_t>(needed) < sizeof(small))
    return std::string(small, static_cast<size_t>(needed));
  std::vector<char> big(static_cast<size_t>(needed) + 1);
  va_copy(copy, args);
  vsnprintf(big.data(), big.size(), format, copy);
  va_end(copy);
  return std::string(big.data(), static_cast<size_t>(needed));
}

// ---------------------------------------------------------------------------------------------
// Text to numbers
// ---------------------------------------------------------------------------------------------

double CStringToDouble(const char* text, const char** end)
{
  if (!text)
  {
    if (end)
      *end = nullptr;
    return 0.0;
  }
  double fast = 0.0;
  const char* fastStop = nullptr;
  if (ReadPlainDouble(text, fast, fastStop))
  {
    if (end)
      *end = fastStop;
    return fast;
  }
  if (!CanStartCNumber(*text))
  {
    if (end)
      *end = text;
    return 0.0;
  }
  char* stop = nullptr;
  const double value = strtod_l(text, &stop, CLocale());
  if (end)
    *end = stop;
  return value;
}

int64_t CStringToInt64(const char* text, int base, const char** end)
{
  if (!text)
  {
    if (end)
      *end = nullptr;
    return 0;
  }
  int64_t fast = 0;
  const char* fastStop = nullptr;
  if (ReadPlainInteger(text, base, fast, fastStop))
  {
    if (end)
      *end = fastStop;
    return fast;
  }
  char* stop = nullptr;
  const long long value = strtoll_l(text, &stop, base, CLocale());
  if (end)
    *end = stop;
  return static_cast<int64_t>(value);
}

uint64_t CStringToUInt64(const char* text, int base, const char** end)
{
  if (!text)
  {
    if (end)
      *end = nullptr;
    return 0;
  }
  uint64_t fast = 0;
  const char* fastStop = nullptr;
  if (ReadPlainInteger(text, base, fast, fastStop))
  {
    if (end)
      *end = fastStop;
    return fast;
  }
  char* stop = nullptr;
  const unsigned long long value = strtoull_l(text, &stop, base, CLocale());
  if (end)
    *end = stop;
  return static_cast<uint64_t>(value);
}

bool ParseDoubleText(const char* text, double& value)
{
  const char* end = nullptr;
  const double parsed = CStringToDouble(text, &end);
  if (!text || end == text)
    return false;
  value = parsed;
  return true;
}

bool ParseInt64Text(const char* text, int base, int64_t& value)
{
  const char* end = nullptr;
  const int64_t parsed = CStringToInt64(text, base, &end);
  if (!text || end == text)
    return false;
  value = parsed;
  return true;
}

bool ParseUInt64Text(const char* text, int base, uint64_t& value)
{
  const char* end = nullptr;
  const uint64_t parsed = CStringToUInt64(text, base, &end);
  if (!text || end == text)
    return false;
  value = parsed;
  return true;
}

unsigned long StringToULong(const char* text)
{
  return static_cast<unsigned long>(CStringToUInt64(text, 10));
}

unsigned long HexStringToULong(const char* text)
{
  return static_cast<unsigned long>(CStringToUInt64(text, 16));
}

long StringToLong(const char* text)
{
  return static_cast<long>(CStringToInt64(text, 10));
}

long StringToLongAnyBase(const char* text)
{
  return static_cast<long>(CStringToInt64(text, 0));
}

// ---------------------------------------------------------------------------------------------
// Refused numbers
// ---------------------------------------------------------------------------------------------

namespace {
thread_local CDV_RefusedNumbers* t_pRefusedNumbers = nullptr;
}  // namespace

void NoteRefusedNumber()
{
  if (t_pRefusedNumbers)
    ++t_pRefusedNumbers->m_nCount;
}

CDV_RefusedNumbers::CDV_RefusedNumbers() : m_pOuter(t_pRefusedNumbers)
{
  t_pRefusedNumbers = this;
}

CDV_RefusedNumbers::~CDV_RefusedNumbers()
{
  t_pRefusedNumbers = m_pOuter;
}

// ---------------------------------------------------------------------------------------------
// CDV_ScopedCLocale
// ---------------------------------------------------------------------------------------------

CDV_ScopedCLocale::CDV_ScopedCLocale()
  : m_previous(nullptr)
{
  if (CLocale())
    m_previous = uselocale(CLocale());
}

CDV_ScopedCLocale::~CDV_ScopedCLocale()
{
  if (m_previous)
    uselocale(static_cast<locale_t>(m_previous));
}

namespace {

// ReadShortDecimalPrefix; kTerminated: `end` is null and the text ends at its terminating zero,
// which no test below takes for a digit, so no character is compared with `end`.
template <bool kTerminated>
bool ReadShortDecimalPrefixIn(const char* begin, const char* end, double& value, const char*& stop)
{
  const auto inside = [end](const char* at) { return kTerminated || at != end; };
  const char* p = begin;
  const bool negative = inside(p) && *p == '-';
  if (negative)
    ++p;
  // The digits before and after the point, leading zeros included; more than 19 of them may
  // wrap around, but are refused below.
  uint64_t digits = 0;
  const char* const whole = p;
  for (unsigned d; inside(p) && (d = static_cast<unsigned char>(*p) - '0') < 10; ++p)
    digits = digits * 10 + d;
  ptrdiff_t count = p - whole;
  ptrdiff_t fraction = 0;
  if (inside(p) && *p == '.')
  {
    const char* const part = ++p;
    for (unsigned d; inside(p) && (d = static_cast<unsigned char>(*p) - '0') < 10; ++p)
      digits = digits * 10 + d;
    fraction = p - part;
    count += fraction;
  }
  if (count == 0 || count > 19 || digits > (uint64_t(1) << 53) || (inside(p) && (*p == 'x' || *p == 'X')))
    return false;
  // An exponent counts only with its digits ("5e" is 5 followed by "e", as strtod reads it).
  ptrdiff_t exponent = 0;
  if (inside(p) && (*p == 'e' || *p == 'E'))
  {
    const char* e = p + 1;
    const bool negativeExponent = inside(e) && *e == '-';
    if (inside(e) && (*e == '-' || *e == '+'))
      ++e;
    if (inside(e) && IsDigit(*e))
    {
      for (; inside(e) && IsDigit(*e); ++e)
      {
        exponent = exponent * 10 + (*e - '0');
        if (exponent > 1000)
          return false;
      }
      if (negativeExponent)
        exponent = -exponent;
      p = e;
    }
  }
  const ptrdiff_t power = exponent - fraction;
  if (digits != 0 && (power < -22 || power > 22))
    return false;
  double magnitude = static_cast<double>(digits);
  if (digits != 0)
    magnitude = power < 0 ? magnitude / kExactPowersOfTen[-power] : magnitude * kExactPowersOfTen[power];
  value = negative ? -magnitude : magnitude;
  stop = p;
  return true;
}

}  // namespace

bool ReadShortDecimalPrefix(const char* begin, const char* end, double& value, const char*& stop)
{
  // A null text with a null end is the empty range.
  return end || !begin ? ReadShortDecimalPrefixIn<false>(begin, end, value, stop)
                       : ReadShortDecimalPrefixIn<true>(begin, end, value, stop);
}

bool ReadShortDecimal(const char* begin, const char* end, double& value)
{
  double read = 0;
  const char* stop = nullptr;
  if (!ReadShortDecimalPrefix(begin, end, read, stop) || stop != end)
    return false;
  value = read;
  return true;
}
