#include "foundation/CDV_NumberText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <vector>
#include <cmath>
#include <string>
#include <limits>
#include <thread>

namespace number_text_test {

namespace
{

struct DoubleTextCase
{
  double value;
  const char* expected;
};

const DoubleTextCase kGeneralCases[] = {
  {0.05, "0.05"},
  {1.0 / 3.0, "0.333333"},
  {1e-7, "1e-07"},
  {1234567.0, "1.23457e+06"},
  {0.0, "0"},
  {-2.5, "-2.5"},
  {100000.0, "100000"},
  {1e6, "1e+06"},
};

// What printf writes for 0.5 right now (shows whether the comma locale is in force).
std::string PrintfHalf()
{
  char text[32];
  snprintf(text, sizeof(text), "%g", 0.5);
  return text;
}

void ExpectNumberTexts()
{
  for (const auto& c : kGeneralCases)
  {
    EXPECT_EQ(DoubleToText(c.value), c.expected) << c.value;
    EXPECT_EQ(FloatToText(static_cast<float>(c.value)), c.expected) << c.value;
  }
  EXPECT_EQ(DoubleToText(1.0 / 3.0, 3), "0.333");
  EXPECT_EQ(DoubleToFixedText(0.5, 4), "0.5000");
  EXPECT_EQ(DoubleToFixedText(1.0, 4), "1.0000");
  EXPECT_EQ(DoubleToFixedText(2.0 / 3.0, 2), "0.67");
  EXPECT_EQ(FormatCLocale("%.4f;%g;%d", 0.5, 0.25, 7), "0.5000;0.25;7");

  double d = 0;
  EXPECT_TRUE(ParseDoubleText("0.5", d));
  EXPECT_EQ(d, 0.5);
  EXPECT_TRUE(ParseDoubleText(" 1e-3", d));
  EXPECT_DOUBLE_EQ(d, 0.001);
  EXPECT_DOUBLE_EQ(CStringToDouble("2.75;x"), 2.75);
}

}  // namespace

TEST(NumberText, NumbersInTheCLocale)
{
  ExpectNumberTexts();
}

TEST(NumberText, NumbersUnderACommaLocaleStayInTheCLocale)
{
  vrimtest::ScopedCommaLocale comma;
  ASSERT_TRUE(comma.Available()) << "a comma-decimal locale (de_DE.UTF-8) must be installed";
  ASSERT_EQ(PrintfHalf(), "0,5");   // the process locale really uses a comma
  ExpectNumberTexts();
}

TEST(NumberText, IntegersToText)
{
  EXPECT_EQ(Int64ToText(-5), "-5");
  EXPECT_EQ(Int64ToText(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(UInt64ToText(UINT64_MAX), "18446744073709551615");
}

TEST(NumberText, ParsingStopsAtTheFirstCharacterThatDoesNotFit)
{
  struct IntCase
  {
    const char* text;
    int base;
    bool ok;
    int64_t value;
  };
  const IntCase cases[] = {
    {"0x1F", 0, true, 31}, {"017", 0, true, 15},    {"-5", 0, true, -5},  {"12px", 0, true, 12},
    {"  42", 0, true, 42}, {"017", 10, true, 17},   {"abc", 0, false, 0}, {"", 0, false, 0},
    {"px12", 0, false, 0}, {nullptr, 0, false, 0},
  };
  for (const auto& c : cases)
  {
    int64_t value = 777;
    EXPECT_EQ(ParseInt64Text(c.text, c.base, value), c.ok) << (c.text ? c.text : "(null)");
    EXPECT_EQ(value, c.ok ? c.value : 777) << (c.text ? c.text : "(null)");
  }

  uint64_t u = 0;
  EXPECT_TRUE(ParseUInt64Text("0x10", 0, u));
  EXPECT_EQ(u, 16u);
  double d = 3.5;
  EXPECT_FALSE(ParseDoubleText("abc", d));
  EXPECT_EQ(d, 3.5);
  EXPECT_TRUE(ParseDoubleText("12px", d));
  EXPECT_EQ(d, 12.0);

  const char* end = nullptr;
  EXPECT_EQ(CStringToInt64("99 rest", 10, &end), 99);
  EXPECT_STREQ(end, " rest");
  EXPECT_EQ(CStringToDouble(nullptr, &end), 0.0);
  EXPECT_EQ(end, nullptr);
}

// Every number text reads to the same bits and stops at the same character as the C library's
// own conversion in the C locale, whichever way it is read.
// The short decimal reader takes exactly the forms it promises and then gives strtod's bits;
// everything else is refused and left to the general conversion.
TEST(NumberText, ShortDecimalsReadAsStrtodReadsThem)
{
  const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  ASSERT_NE(c, static_cast<locale_t>(nullptr));
  struct Case
  {
    const char* text;
    bool taken;
  };
  const Case cases[] = {
    {"0", true}, {"-0", true}, {"12.5", true}, {"-.5", true}, {"5.", true}, {"1e22", true}, {"1e-22", true},
    {"2.5E+3", true}, {"9007199254740992", true}, {"0.1234567890123456789", false}, {"9007199254740993", false},
    {"1e23", false}, {"1e-23", false}, {"1e0001", true}, {"0e99", true}, {"1e1001", false}, {"+1", false}, {" 1", false}, {"1 ", false},
    {"1e", false}, {".", false}, {"-", false}, {"", false}, {"0x10", false}, {"inf", false}, {"1..2", false},
  };
  std::vector<std::string> texts;
  for (const Case& k : cases)
  {
    double value = 42.0;
    const char* text = k.text;
    EXPECT_EQ(ReadShortDecimal(text, text + std::strlen(text), value), k.taken) << text;
    if (!k.taken)
      EXPECT_EQ(value, 42.0) << text;
    texts.push_back(text);
  }
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 20000; ++i)
  {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(random() % 12),
                  std::ldexp(static_cast<double>(random() % 100000000), -static_cast<int>(random() % 40)) *
                      (random() % 2 ? 1 : -1));
    texts.push_back(buffer);
    std::snprintf(buffer, sizeof buffer, "%llue%d", static_cast<unsigned long long>(random() % 100000000),
                  static_cast<int>(random() % 41) - 20);
    texts.push_back(buffer);
  }
  int taken = 0;
  for (const std::string& text : texts)
  {
    double value = 0.0;
    if (!ReadShortDecimal(text.data(), text.data() + text.size(), value))
      continue;
    ++taken;
    char* stop = nullptr;
    const double expected = strtod_l(text.c_str(), &stop, c);
    EXPECT_EQ(stop, text.c_str() + text.size()) << text;
    uint64_t expectedBits, gotBits;
    std::memcpy(&expectedBits, &expected, sizeof expected);
    std::memcpy(&gotBits, &value, sizeof value);
    EXPECT_EQ(gotBits, expectedBits) << text;
  }
  EXPECT_GT(taken, 30000);
  freelocale(c);
}

// The prefix reader stops where strtod stops, with strtod's bits, on a bounded text and on one that
// ends at its zero; a number it does not take is left to the general conversion untouched.
TEST(NumberText, ShortDecimalPrefixStopsWhereStrtodStops)
{
  struct Case
  {
    const char* text;
    size_t length;  // of the bounded text; the text ends at its zero otherwise
    double value;   // 42 when the reader does not take it
    size_t stop;
  };
  const Case cases[] = {
      {"12.5,3", 6, 12.5, 4},   {"-4875.37 1", 10, -4875.37, 8}, {"5e", 2, 5.0, 1},     {"5e+x", 4, 5.0, 1},
      {"-0.25e1 ", 8, -2.5, 7}, {"123", 2, 12.0, 2},             {"7E-3;", 5, 0.007, 4}, {".5.5", 4, 0.5, 2},
      {"0x1", 3, 42.0, 0},      {"12345678901234567890", 20, 42.0, 0}, {"+3", 2, 42.0, 0}, {"1e23,", 5, 42.0, 0},
  };
  for (const Case& k : cases)
    for (const bool bounded : {true, false})
    {
      double value = 42.0;
      const char* stop = nullptr;
      const bool taken = ReadShortDecimalPrefix(k.text, bounded ? k.text + k.length : nullptr, value, stop);
      if (!bounded && std::strlen(k.text) != k.length)
        continue;
      EXPECT_EQ(taken, k.value != 42.0) << k.text;
      EXPECT_EQ(value, k.value) << k.text;
      EXPECT_EQ(taken ? stop - k.text : 0, static_cast<ptrdiff_t>(k.stop)) << k.text;
    }
  // No text: nothing taken, nothing touched.
  double value = 42.0;
  const char* stop = nullptr;
  EXPECT_FALSE(ReadShortDecimalPrefix(nullptr, nullptr, value, stop));
  EXPECT_EQ(value, 42.0);
  EXPECT_EQ(stop, nullptr);
}

TEST(NumberText, ConversionsAgreeWithTheCLibraryBitForBit)
{
  const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  ASSERT_NE(c, static_cast<locale_t>(nullptr));
  std::vector<std::string> texts = {
    "0", "-0", "1", "-1", ".5", "-.5", "5.", "1e5", "1E-5", "1e", "1e+", "2.5e+3x", "-2.5e-3,",
    "0x1p3", "0x10", "-0x10", "+3", " 7", "\t-8.25", "inf", "-infinity", "nan", "1e400",
    "-1e400", "4.9e-324", "2e-330", "2.2250738585072011e-308", "9007199254740993",
    "123456789012345678901234567890", "1.7976931348623157e308", "1.7976931348623159e308",
    "0.1000000000000000055511151231257827", "12px", "3,4", "1..2", "--1", "-", ".", ".e1",
    "9223372036854775807", "9223372036854775808", "-9223372036854775808",
    "-9223372036854775809", "18446744073709551615", "18446744073709551616", "017", "08",
    "1x", "00012", "", "e5",
  };
  // Round a short decimal's exact power of ten: mantissas up to 2^53, powers up to 10^22; digits
  // that would run past 64 bits (2^64 + 1) are no short decimal.
  const char* const shortDecimals[] = {"9007199254740992",
                                       "9007199254740992e22",
                                       "9007199254740993e-22",
                                       "-9007199254740992e-22",
                                       "1e22",
                                       "1e23",
                                       "1e-22",
                                       "1e-23",
                                       "4.5e-22x",
                                       "1.5E+22",
                                       "123456789.123456789",
                                       "1234567890123456789",
                                       "12345678901234567890",
                                       "0.0000000000000000000000123",
                                       "-0.000",
                                       "0e5",
                                       "0e-999",
                                       "5.e2",
                                       "100000000000000000000000e-23",
                                       "3.14159265358979323846",
                                       "C12.345",
                                       "Z",
                                       "L-1.5",
                                       "M0.5,1",
                                       "0.18446744073709551617",
                                       "1844674407370955161.7"};

  texts.insert(texts.end(), std::begin(shortDecimals), std::end(shortDecimals));
  std::mt19937_64 random(20261216);
  // Numbers as drawing programs write them: a few decimals, now and then an exponent.
  for (int i = 0; i < 3000; ++i)
  {
    const double value = (static_cast<double>(random() % 2000000001) - 1e9) / 1e4;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, i % 4 == 3 ? "%.*e" : "%.*f", static_cast<int>(random() % 13), value);
    texts.push_back(buffer);
  }
  for (int i = 0; i < 3000; ++i)
  {
    double value;
    const uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, i % 3 == 0 ? "%.17g" : (i % 3 == 1 ? "%.6f" : "%.3e"), value);
    texts.push_back(buffer);
    const double small = std::ldexp(static_cast<double>(random() % 1000000), -static_cast<int>(random() % 30));
    std::snprintf(buffer, sizeof buffer, "%.*f,%lld", static_cast<int>(random() % 9), small,
                  static_cast<long long>(random()) >> (random() % 60));
    texts.push_back(buffer);
  }
  for (const std::string& text : texts)
  {
    const char* s = text.c_str();
    char* expectedStop = nullptr;
    const double expected = strtod_l(s, &expectedStop, c);
    const char* stop = nullptr;
    const double got = CStringToDouble(s, &stop);
    uint64_t expectedBits, gotBits;
    std::memcpy(&expectedBits, &expected, sizeof expected);
    std::memcpy(&gotBits, &got, sizeof got);
    if (expected == expected)
      EXPECT_EQ(gotBits, expectedBits) << text;
    else
      EXPECT_NE(got, got) << text;
    EXPECT_EQ(stop, expectedStop) << text;

    for (const int base : {0, 10, 16})
    {
      char* longStop = nullptr;
      const long long expectedLong = strtoll_l(s, &longStop, base, c);
      EXPECT_EQ(CStringToInt64(s, base, &stop), static_cast<int64_t>(expectedLong)) << text << " base " << base;
      EXPECT_EQ(stop, longStop) << text << " base " << base;
      const unsigned long long expectedULong = strtoull_l(s, &longStop, base, c);
      EXPECT_EQ(CStringToUInt64(s, base, &stop), static_cast<uint64_t>(expectedULong)) << text << " base " << base;
      EXPECT_EQ(stop, longStop) << text << " base " << base;
    }
  }
  freelocale(c);
}

// Numbers are written exactly as the general conversion ("%.*g") writes them, for every count of
// significant digits and also next to rounding ties and where rounding adds a digit.
TEST(NumberText, ShortDoubleTextIsTheGeneralConversion)
{
  std::vector<double> values = {
    0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, 0.125, 0.0001, 0.00012345678, 9.99999e-5, 0.000099999951,
    999999.5, 999999.4, 9999995.0, 123456.5, 1234565.0, 0.1, 0.2, 0.3, 1e9, 999999999.0, 1e-4,
    -3337.37, 2207.0, 0.533333333, 4287137928.0, 12345678.9, 0.0999999999, 99999.95, 99999.949999,
    1.0000005, 2.0000015, 0.45, 1e22, 1e-300, 5e-324,
  };
  std::mt19937_64 random(4711);
  for (int i = 0; i < 20000; ++i)
  {
    const int exponent = static_cast<int>(random() % 16) - 6;
    const double mantissa = static_cast<double>(random() % 100000000) / 1e7;
    double value = mantissa * std::pow(10.0, exponent);
    if (i % 4 == 1)   // values that sit on a tie after a few digits
      value = (static_cast<double>(random() % 200000) + 0.5) / std::pow(10.0, static_cast<int>(random() % 8));
    if (i % 4 == 2)
    {
      const uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
    }
    values.push_back(random() % 2 ? value : -value);
  }
  for (const double value : values)
  {
    // Infinities and NaNs are written as 0 (WritersWriteNoInfinityAndNoNaN).
    if (!std::isfinite(value))
      continue;
    for (int digits = 1; digits <= 17; ++digits)
    {
      char expected[64];
      const auto end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::general, digits);
      EXPECT_EQ(DoubleToText(value, digits), std::string(expected, end.ptr)) << value << " with " << digits;
      char buffer[kDV_DoubleTextBufferSize];
      const size_t length = DoubleToTextBuffer(value, digits, buffer);
      EXPECT_EQ(std::string(buffer, length), std::string(expected, end.ptr)) << value << " with " << digits;
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.6g", value);
    EXPECT_EQ(DoubleToText(value), expected);
  }
}

TEST(NumberText, StringToULongReadsDecimal)
{
  EXPECT_EQ(StringToULong("123"), 123ul);
  EXPECT_EQ(StringToULong("017"), 17ul);
  EXPECT_EQ(StringToULong("0x10"), 0ul);
  EXPECT_EQ(StringToULong("42abc"), 42ul);
  EXPECT_EQ(StringToULong(nullptr), 0ul);
}

TEST(NumberText, ScopedCLocaleSwitchesOnlyForItsLifetime)
{
  vrimtest::ScopedCommaLocale comma;
  ASSERT_TRUE(comma.Available());
  {
    CDV_ScopedCLocale cLocale;
    EXPECT_EQ(PrintfHalf(), "0.5");
    double d = 0;
    EXPECT_EQ(sscanf("0.75", "%lf", &d), 1);
    EXPECT_EQ(d, 0.75);
  }
  EXPECT_EQ(PrintfHalf(), "0,5");
}

}  // namespace number_text_test

namespace number_text_test {

// No writer of numbers writes an infinity or a NaN, which no reader of the files understands:
// each writes 0 in its own form; finite numbers keep theirs.
TEST(NumberText, WritersWriteNoInfinityAndNoNaN)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    double value;
    const char* general;   // DoubleToText
    const char* fixed;     // how DoubleToFixedText(value, 3) begins
    const char* shortest;  // DoubleToShortestText
  } cases[] = {
      {inf, "0", "0.000", "0"},
      {-inf, "0", "0.000", "0"},
      {nan, "0", "0.000", "0"},
      {-nan, "0", "0.000", "0"},
      {1e300, "1e+300", "1000000000000000052504760255204420248704", "1e+300"},
      {-2.5, "-2.5", "-2.500", "-2.5"},
      {0.1, "0.1", "0.100", "0.1"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.general);
    EXPECT_EQ(DoubleToText(c.value), c.general);
    char buffer[kDV_DoubleTextBufferSize];
    EXPECT_EQ(std::string(buffer, DoubleToTextBuffer(c.value, 6, buffer)), c.general);
    EXPECT_EQ(DoubleToFixedText(c.value, 3).substr(0, std::strlen(c.fixed)), c.fixed);
    EXPECT_EQ(DoubleToShortestText(c.value), c.shortest);
  }
  EXPECT_EQ(FloatToText(std::numeric_limits<float>::infinity()), "0");
  EXPECT_EQ(FloatToText(std::numeric_limits<float>::quiet_NaN()), "0");
}

// Refused numbers are counted only inside a scope, by the innermost one, and on its own thread.
TEST(NumberText, RefusedNumbersAreCountedByTheInnermostScopeOfTheThread)
{
  NoteRefusedNumber();  // no scope: nothing counts it
  CDV_RefusedNumbers outer;
  NoteRefusedNumber();
  {
    CDV_RefusedNumbers inner;
    NoteRefusedNumber();
    NoteRefusedNumber();
    std::thread other([] { NoteRefusedNumber(); });
    other.join();
    EXPECT_EQ(inner.Count(), 2);
  }
  NoteRefusedNumber();
  EXPECT_EQ(outer.Count(), 2);
}

}  // namespace number_text_test
