#include "foundation/CDV_CString.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace c_string_test {

namespace {

TEST(CStringHelpers, SafeStrcmpTakesNullTexts)
{
  EXPECT_EQ(SafeStrcmp(nullptr, nullptr), 0);
  EXPECT_EQ(SafeStrcmp(nullptr, "a"), -1);
  EXPECT_EQ(SafeStrcmp("a", nullptr), 1);
  EXPECT_EQ(SafeStrcmp("a", "a"), 0);
  EXPECT_LT(SafeStrcmp("a", "b"), 0);
  EXPECT_GT(SafeStrcmp("b", "a"), 0);
}

TEST(CStringHelpers, TrimAndBlank)
{
  struct Case
  {
    const char* input;
    const char* trimmed;
  };
  const Case cases[] = {
      {" \t a b \n", "a b"},
      {"", ""},
      {" \r\n\v\t", ""},
      {"\fx\f", "\fx"},   // form feed trails, but does not lead the trimmed run
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
  };
  for (const Case& c : cases)
  {
    std::string buffer = c.input;
    EXPECT_STREQ(TrimCString(buffer.data()), c.trimmed) << c.input;
  }
  EXPECT_EQ(TrimCString(nullptr), nullptr);

  EXPECT_TRUE(IsBlankCString(""));
  EXPECT_TRUE(IsBlankCString(" \t\r\n\v\f"));
  EXPECT_FALSE(IsBlankCString(" x "));
  EXPECT_FALSE(IsBlankCString("\xA0"));
  EXPECT_FALSE(IsBlankCString("\x85"));
}

TEST(CStringHelpers, HighBytesAreNeverSpaceInAnyLocale)
{
  const char* old = setlocale(LC_CTYPE, nullptr);
  std::string saved = old ? old : "C";
  if (setlocale(LC_CTYPE, "de_DE.ISO-8859-1") == nullptr)
    setlocale(LC_CTYPE, "C.UTF-8");
  EXPECT_FALSE(IsBlankCString("\xA0"));
  std::string text = "\xA0 a \xA0";
  EXPECT_STREQ(TrimCString(text.data()), "\xA0 a \xA0");
  setlocale(LC_CTYPE, saved.c_str());
}

TEST(CStringHelpers, XmlEscapeAndDuplicate)
{
  char* escaped = XmlEscapeCString("<a&'\">");
  ASSERT_NE(escaped, nullptr);
  EXPECT_STREQ(escaped, "&lt;a&amp;&apos;&quot;&gt;");
  free(escaped);
  escaped = XmlEscapeCString("\xC3\xA9 plain");
  EXPECT_STREQ(escaped, "\xC3\xA9 plain");
  free(escaped);
  EXPECT_EQ(XmlEscapeCString(nullptr), nullptr);

  char* copy = DuplicateCString("abc");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "abc");
  free(copy);
  EXPECT_EQ(DuplicateCString(nullptr), nullptr);
}

TEST(CStringHelpers, CopyBytesNeedsRoomForTheTerminator)
{
  std::vector<uint8_t> bytes = {'a', 'b', 'c'};
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_FALSE(CopyBytesToCString(bytes, buffer, 3));
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_TRUE(CopyBytesToCString(bytes, buffer, 4));
  EXPECT_STREQ(buffer, "abc");
}

TEST(NumberHelpers, TextToIntegers)
{
  EXPECT_EQ(HexStringToULong("1fz"), 31u);
  EXPECT_EQ(HexStringToULong("FF"), 255u);
  EXPECT_EQ(HexStringToULong("zz"), 0u);
  EXPECT_EQ(HexStringToULong(nullptr), 0u);
  EXPECT_EQ(StringToLong("  42x"), 42);
  EXPECT_EQ(StringToLong("-7"), -7);
  EXPECT_EQ(StringToLong("010"), 10);
  EXPECT_EQ(StringToLong("\xA0" "5"), 0);
  struct Case
  {
    const char* text;
    long value;
  };
  const Case cases[] = {{"-0x10", -16}, {"010", 8}, {"zz", 0}, {" 12", 12}, {"0x1g", 1}, {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(StringToLongAnyBase(c.text), c.value) << c.text;
}

TEST(NumberHelpers, MatrixProductWithRowVectors)
{
  // Scale by 2, then translate by (10, 20): a point (1, 1) ends at (12, 22).
  const double scale[9] = {2, 0, 0, 0, 2, 0, 0, 0, 1};
  const double move[9] = {1, 0, 0, 0, 1, 0, 10, 20, 1};
  double product[9];
  MultiplyMatrix3x3(scale, move, product);
  const double expected[9] = {2, 0, 0, 0, 2, 0, 10, 20, 1};
  for (int i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(product[i], expected[i]) << i;
  const double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  double inPlace[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  MultiplyMatrix3x3(a, inPlace, inPlace);
  const double expected2[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};
  for (int i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(inPlace[i], expected2[i]) << i;
}

TEST(NumberHelpers, PointerAtIndex)
{
  int a = 1, b = 2;
  std::vector<int*> items = {&a, &b};
  EXPECT_EQ(GetPointerAt(items, 0), &a);
  EXPECT_EQ(GetPointerAt(items, 1), &b);
  EXPECT_EQ(GetPointerAt(items, 2), nullptr);
  EXPECT_EQ(GetPointerAt(items, -1), nullptr);
}

}  // namespace

}  // namespace c_string_test
