#include "foundation/CDV_AsciiText.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace ascii_text_test {

namespace
{

struct ParseCase
{
  const char* text;
  double value;
  int endOffset;
};

void ExpectParses(const ParseCase& c)
{
  const char* end = nullptr;
  EXPECT_DOUBLE_EQ(ParseDoubleCLocale(c.text, &end), c.value) << c.text;
  EXPECT_EQ(end - c.text, c.endOffset) << c.text;
}

const ParseCase kCases[] = {
  {"  -12.5e3xyz", -12500.0, 9},
  {"3.25", 3.25, 4},
  {"0x1.8p1", 3.0, 7},
  {".5", 0.5, 2},
  {"-.5;", -0.5, 3},
  {"\t\n7.5", 7.5, 5},
  {"42", 42.0, 2},
  {"1e5 ", 100000.0, 3},
  {"abc", 0.0, 0},
};

}  // namespace

TEST(AsciiText, ClassTableEntries)
{
  EXPECT_EQ(AsciiCharClassTable['\t'], 260);
  EXPECT_EQ(AsciiCharClassTable['\v'], 4);
  EXPECT_EQ(AsciiCharClassTable[' '], 64 + 256);
  EXPECT_EQ(AsciiCharClassTable['a'], 1 + 2 + 16 + 32 + 64 + 1024);
  EXPECT_EQ(AsciiCharClassTable['Z'], 1 + 2 + 16 + 64 + 512);
  EXPECT_EQ(AsciiCharClassTable['7'], 1 + 8 + 16 + 64 + 1024);
  EXPECT_EQ(AsciiCharClassTable['.'], 16 + 64 + 128);
  EXPECT_EQ(AsciiCharClassTable[200], 0);
}

TEST(AsciiText, ParsesWithTheCPoint)
{
  for (const ParseCase& c : kCases)
    ExpectParses(c);
}

TEST(AsciiText, ParsesWithACommaLocale)
{
  vrimtest::ScopedCommaLocale comma;
  ASSERT_TRUE(comma.Available());
  for (const ParseCase& c : kCases)
    ExpectParses(c);
  // Without "." behind the digits the text goes to strtod, which reads the locale's point.
  ExpectParses({"3,25", 3.25, 4});
}

TEST(AsciiText, NullTextLeavesEndAlone)
{
  const char* marker = "x";
  const char* end = marker;
  EXPECT_EQ(ParseDoubleCLocale(nullptr, &end), 0.0);
  EXPECT_EQ(end, marker);
}

TEST(AsciiText, CaseInsensitiveCompare)
{
  EXPECT_EQ(AsciiStrCaseCmp("Fill", "fILL"), 0);
  EXPECT_LT(AsciiStrCaseCmp("a", "B"), 0);
  EXPECT_EQ(AsciiStrCaseCmp("abc", "ab"), 99);
  EXPECT_EQ(AsciiStrCaseCmp("ab", "abc"), -99);
  EXPECT_EQ(AsciiStrCaseCmp("\xC4", "\xE4"), 0xC4 - 0xE4);
  EXPECT_EQ(AsciiStrCaseCmp(nullptr, "a"), 0);
}

TEST(AsciiText, LeadingVerticalTabGoesToTheLibraryScan)
{
  vrimtest::ScopedCommaLocale comma;
  ASSERT_TRUE(comma.Available());
  // The vertical tab is no white space of the table, so the scan stops at once and strtod reads
  // the text with the locale's own point: the "." ends the number.
  ExpectParses({"\v2.5", 2.0, 2});
  // A tab is white space: the scan passes it and the "." is read as the point.
  ExpectParses({"\t2.5", 2.5, 4});
}

}  // namespace ascii_text_test
