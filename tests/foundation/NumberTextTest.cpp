#include "foundation/CDV_NumberText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
