// Numbers to text and back, always in the C locale.
//
// Every number written to or read from a file or a protocol goes through these helpers, so that
// a process locale with a comma as the decimal separator (the window layer sets the user's
// locale) never turns "0.5" into "0,5" or reads "0.5" as 0. Nothing here throws.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------------------------
// Numbers to text
// ---------------------------------------------------------------------------------------------
//
// These are the writers of every number a file or a protocol gets, and no reader of them
// understands "nan" or "inf": an infinity or a NaN is written as 0, by each of them.

// A double as printf "%g" writes it: general notation, six significant digits, an exponent only
// when needed ("0.05", "0.333333", "1e-07", "1.23457e+06").
std::string DoubleToText(double value);
// The same with another number of significant digits ("%.*g"; 1 to 17, other values are
// brought into that range).
std::string DoubleToText(double value, int significantDigits);
// The text DoubleToText(value, significantDigits) gives, written into `buffer` (of at least
// kDV_DoubleTextBufferSize characters, no NUL added); answers its length.
constexpr size_t kDV_DoubleTextBufferSize = 32;
size_t DoubleToTextBuffer(double value, int significantDigits, char* buffer);
// A float as "%g" writes it (six significant digits).
std::string FloatToText(float value);
// The shortest text that reads back as the same double ("0.1", "2.5e-05", "1e+300"), as
// to_chars without a precision writes it.
std::string DoubleToShortestText(double value);
// A double with a fixed number of decimals, as "%.*f" writes it ("%.4f": "0.5000"). Decimals
// are limited to 0 to 40.
std::string DoubleToFixedText(double value, int decimals);

// Integers in decimal ("-5", "18446744073709551615").
std::string Int64ToText(int64_t value);
std::string UInt64ToText(uint64_t value);

// printf-style formatting in the C locale, whatever the process or thread locale is. The format
// must be a literal of the program (never outside text).
std::string FormatCLocale(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatCLocaleArgs(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// ---------------------------------------------------------------------------------------------
// Text to numbers
// ---------------------------------------------------------------------------------------------

// strtod, strtoll and strtoull in the C locale: leading white space is skipped, reading stops
// at the first character that does not fit, `end` (when given) receives the first unread
// character (the start of the text when nothing was read). A null text reads 0 and sets `end` to
// null. Base 0 takes the base from the text ("0x" hexadecimal, a leading 0 octal, else decimal).
// Values out of range are clamped as the C functions clamp them.
double CStringToDouble(const char* text, const char** end = nullptr);
int64_t CStringToInt64(const char* text, int base, const char** end = nullptr);
uint64_t CStringToUInt64(const char* text, int base, const char** end = nullptr);

// True (and the value) when the text begins with a number after optional white space: "12px"
// reads 12; "abc", "" and null answer false and leave `value` unchanged.
// The short decimal form files are written in, at the start of [begin, end) (or of a text ending
// at its zero when `end` is null): [-]digits[.digits][(e|E)[sign]digits] with at most 19 digits
// before the exponent, which make at most 2^53, and a power of ten within 10^-22 to 10^22 (any
// for zero), not followed by "x" or "X" (a hexadecimal number). Then both are exact doubles and
// one multiplication or division rounds the value exactly as from_chars and strtod do; `stop` is
// where the number ends ("5e" is 5 followed by "e", as strtod reads it). False (value and stop
// untouched) for any other text: the caller takes the general conversion.
bool ReadShortDecimalPrefix(const char* begin, const char* end, double& value, const char*& stop);
// The same when the whole text [begin, end) is that number.
bool ReadShortDecimal(const char* begin, const char* end, double& value);

bool ParseDoubleText(const char* text, double& value);
bool ParseInt64Text(const char* text, int base, int64_t& value);
bool ParseUInt64Text(const char* text, int base, uint64_t& value);

// strtoul with base 10 (C locale); a null text reads 0.
unsigned long StringToULong(const char* text);
// The text read in base 16 (strtoul rules: leading white space, an optional sign and "0x"),
// stopping at the first byte that is no hexadecimal digit ("1fz" reads 31); 0 when nothing
// converts or the text is null.
unsigned long HexStringToULong(const char* text);
// The text read in base 10 after optional white space and sign, stopping at the first
// non-digit ("  42x" reads 42); 0 when nothing converts or the text is null.
long StringToLong(const char* text);
// The text read with the base taken from it: "0x" hexadecimal, a leading 0 octal, else decimal,
// after optional white space and sign ("-0x10" reads -16, "010" 8); 0 when nothing converts.
long StringToLongAnyBase(const char* text);

// Readers of outside files refuse a number that is infinite or not a number (or that overflows
// the double it is read into): each such refusal is counted for the import the thread runs
// while a CDV_RefusedNumbers is open on it, so that the user is told; without one, nothing is
// counted. Scopes nest: the innermost counts.
void NoteRefusedNumber();
class CDV_RefusedNumbers
{
public:
  CDV_RefusedNumbers();
  ~CDV_RefusedNumbers();
  CDV_RefusedNumbers(const CDV_RefusedNumbers&) = delete;
  CDV_RefusedNumbers& operator=(const CDV_RefusedNumbers&) = delete;
  // The refusals noted on this thread since the scope opened.
  int64_t Count() const { return m_nCount; }

private:
  friend void NoteRefusedNumber();
  int64_t m_nCount = 0;
  CDV_RefusedNumbers* m_pOuter;
};

// Switches the calling thread to the C locale for its lifetime (uselocale), for code that must
// call a locale-dependent C function itself (sscanf, strftime with numbers). Other threads are
// not affected.
class CDV_ScopedCLocale
{
public:
  CDV_ScopedCLocale();
  ~CDV_ScopedCLocale();
  CDV_ScopedCLocale(const CDV_ScopedCLocale&) = delete;
  CDV_ScopedCLocale& operator=(const CDV_ScopedCLocale&) = delete;

private:
  void* m_previous;   // the thread's locale before (a locale_t)
};
