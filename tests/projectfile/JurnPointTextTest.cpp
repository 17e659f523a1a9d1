// The numbers of a path's point text: each coordinate pair is read where it lies in the text,
// with the value the C-locale conversion of the number alone gives, whatever its form; a number
// too long for the scanner's buffer, a missing separator or a text that ends inside a pair fails.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/CDV_NumberText.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace jurn_point_text_test {

namespace {

uint64_t Bits(double v)
{
  uint64_t b = 0;
  std::memcpy(&b, &v, 8);
  return b;
}

struct Scan
{
  explicit Scan(const std::string& t) : text(t), cursor(text.c_str()), left(text.size()) {}
  bool Pair(double* x, double* y)
  {
    return VrimJurnScanPointPair(CDV_VrimJurnPathScanner{cursor, left, number, sizeof number, failure}, x, y);
  }
  std::string text;
  const char* cursor;
  size_t left;
  char number[144] = {};
  int64_t failure = 0;
};

}  // namespace

TEST(JurnPointText, EveryNumberFormReadAsItsConversionAlone)
{
  // Plain decimals, signs, exponents, forms the plain reading leaves to the C library (a "+",
  // a value out of range, "." and "-" alone) and a form with a second point.
  const char* const forms[] = {"12.5",    "-0",     "-0.0",  ".5",    "-.25",   "7",     "1e5", "2.5E-3",
                               "-1e-300", "4e-6",   "+3.5",  "1e400", "-1e400", ".",     "-",   "1.2.3",
                               "1e",      "0.1e+2", "00012", "-.e5",  "5-3",    "1e-400"};
  for (const char* form : forms)
  {
    for (const char* sep : {",", " ", "\n"})
    {
      Scan scan(std::string(form) + sep + "-8.75 ");
      double x = 99.0, y = 99.0;
      ASSERT_TRUE(scan.Pair(&x, &y)) << form;
      EXPECT_EQ(Bits(x), Bits(CStringToDouble(form))) << form;
      EXPECT_EQ(Bits(y), Bits(-8.75)) << form;
      EXPECT_EQ(scan.left, 0u) << form;
      EXPECT_EQ(scan.failure, 0) << form;
    }
  }
}

TEST(JurnPointText, PairsFollowOneAnotherAndStopAtTheNextCommand)
{
  Scan scan("  1.5,2.5 3e2,-4 Cp:");
  double x = 0, y = 0;
  ASSERT_TRUE(scan.Pair(&x, &y));
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, 2.5);
  ASSERT_TRUE(scan.Pair(&x, &y));
  EXPECT_EQ(x, 300.0);
  EXPECT_EQ(y, -4.0);
  EXPECT_EQ(std::string(scan.cursor), "Cp:");
}

TEST(JurnPointText, FaultsFailThePair)
{
  struct Case
  {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {std::string(143, '1') + ",2 ", true},   // the longest number the buffer holds
      {std::string(144, '1') + ",2 ", false},  // one digit more
      {"1;2 ", false},                         // no separator after the first number
      {"1,2", false},                          // the text ends inside the pair
      {"1,", false},
      {"", false},
  };
  for (const Case& c : cases)
  {
    Scan scan(c.text);
    double x = 0, y = 0;
    EXPECT_EQ(scan.Pair(&x, &y), c.ok) << c.text.size();
    EXPECT_EQ(scan.failure, c.ok ? 0 : 1) << c.text.size();
    if (c.ok)
    {
      EXPECT_EQ(Bits(x), Bits(CStringToDouble(std::string(143, '1').c_str())));
      EXPECT_EQ(y, 2.0);
    }
  }
}

TEST(JurnPointText, NumbersAreSeparatedByACommaOrWhiteSpace)
{
  // Every byte that cannot continue a number: the pair reads where the C library calls it
  // white space, or at a comma, and fails on any other.
  for (int b = 1; b < 256; ++b)
  {
    const char c = static_cast<char>(b);
    if (std::strchr("0123456789+-.eE", c))
      continue;
    const bool separates = c == ',' || std::isspace(b) != 0;
    Scan scan(std::string("  1.5") + c + "-2 ");
    double x = 0, y = 0;
    EXPECT_EQ(scan.Pair(&x, &y), separates) << b;
    if (separates)
    {
      EXPECT_EQ(x, 1.5) << b;
      EXPECT_EQ(y, -2.0) << b;
    }
  }
}

}  // namespace jurn_point_text_test
