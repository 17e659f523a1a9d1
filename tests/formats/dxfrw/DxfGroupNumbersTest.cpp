// Numbers in ASCII drawings: the values of groups read as reals and integers equal, bit for bit,
// what std::from_chars makes of the trimmed text (a leading '+' dropped), over a large seeded
// table of the forms drawing writers emit and over the edge cases; and group codes read with
// blanks, CR LF, leading zeros and signs.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/dxfrw/CDV_DxfGroupReader.h"

namespace dxf_group_numbers_test {

namespace {

// Strips blanks and tabs at both ends, but CR only at the back. The result is a view into the
// caller's text and lives no longer than it.
std::string_view TrimmedForFromChars(std::string_view text)
{
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
    ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'))
    --end;
  text = text.substr(begin, end - begin);
  // `std::from_chars` takes no leading '+'. Only one is dropped, so "++1" becomes "+1" and still
  // counts as no number.
  if (!text.empty() && text[0] == '+')
    text.remove_prefix(1);
  return text;
}

// What from_chars makes of the text: 0 for no number or no finite one.
double RealByFromChars(std::string_view text)
{
  const std::string_view t = TrimmedForFromChars(text);
  double value = 0.0;
  const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
  // `from_chars` reads the longest valid start, so "12abc" gives 12 and "1,5" gives 1. "1e400"
  // fails with a range error, but "inf" and "nan" parse without one, hence the finite check.
  return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

// The whole text as an integer, else the real truncated when it fits, else 0.
int64_t IntByFromChars(std::string_view text)
{
  const std::string_view t = TrimmedForFromChars(text);
  int64_t value = 0;
  const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
  // Without the end check "1.9" would pass here as 1 and "1e3" as 1 too; instead they go on to the
  // real, which gives 1 and 1000.
  if (result.ec == std::errc() && result.ptr == t.data() + t.size())
    return value;
  const double real = RealByFromChars(text);
  // Converting a double outside the int64_t range is undefined, and the limits sit just inside it.
  // "99999999999999999999" overflows the integer parse, reads as 1e20 and so gives 0.
  return real > -9.2e18 && real < 9.2e18 ? static_cast<int64_t>(real) : 0;
}

// Comparing bits tells -0.0 from 0.0, which == treats as equal.
uint64_t Bits(double v)
{
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

double ReadReal(const std::string& text)
{
  CDV_DxfGroup group;
  group.text = text;
  return group.Real();
}

int64_t ReadInt(const std::string& text)
{
  CDV_DxfGroup group;
  group.text = text;
  return group.Int();
}

// Number texts as drawing writers print them (fixed, shortest and exponent forms of values of
// every size) and as odd writers might (long digit runs, points anywhere, exponents up to 400),
// some with a '+', blanks or a CR around.
std::vector<std::string> SeededNumberTexts(size_t count)
{
  // The fixed seed makes a failure repeat on the same build. Other standard libraries may yield
  // other texts, as the algorithm of `uniform_real_distribution` is not fixed by the standard.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<std::string> texts;
  texts.reserve(count);
  char buffer[512];
  while (texts.size() < count)
  {
    const unsigned form = random() % 5;
    // The power of ten runs from -10 to 14, so the magnitude stays below 1e14 and even the longest
    // "%.10f" text fits the buffer easily.
    const double value =
        (random() % 2 ? -1.0 : 1.0) * unit(random) * std::pow(10.0, static_cast<int>(random() % 25) - 10);
    std::string text;
    if (form == 0)
    {
      std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(random() % 11), value);
      text = buffer;
    }
    else if (form == 1)
    {
      std::snprintf(buffer, sizeof buffer, "%.*g", 1 + static_cast<int>(random() % 17), value);
      text = buffer;
    }
    else if (form == 2)
    {
      std::snprintf(buffer, sizeof buffer, "%.*e", static_cast<int>(random() % 17), value);
      text = buffer;
    }
    else if (form == 3)
    {
      std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(random() % 200001) - 100000);
      text = buffer;
    }
    else
    {
      if (random() % 3 == 0)
        text += '-';
      // Up to 25 digits goes past what int64_t holds and past the precision of a double.
      const int digits = 1 + static_cast<int>(random() % 25);
      // Ranges from -1 to digits. With 3 digits, 0 gives ".123" and 3 gives "123."; that last
      // place lies beyond the loop and is handled after it.
      const int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: none
      for (int i = 0; i < digits; ++i)
      {
        if (i == point)
          text += '.';
        text += static_cast<char>('0' + random() % 10);
      }
      if (point == digits)
        text += '.';
      if (random() % 3 == 0)
      {
        text += random() % 2 ? 'e' : 'E';
        const unsigned sign = random() % 3;
        if (sign == 1)
          text += '-';
        else if (sign == 2)
          text += '+';
        // One exponent in three may reach 400, beyond the range of a double in both directions;
        // the others stay below 30.
        text += std::to_string(random() % 3 == 0 ? random() % 401 : random() % 30);
      }
    }
    // Five outcomes in twelve add something around the number. Case 0 can put '+' before a '-':
    // "+-5" reads as -5 in the reference, because only the '+' is dropped.
    switch (random() % 12)
    {
      case 0: text = "+" + text; break;
      case 1: text = " \t" + text; break;
      case 2: text += "  "; break;
      case 3: text += "\r"; break;
      case 4: text = "  " + text + " \t\r"; break;
      default: break;
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace

TEST(DxfGroupNumbers, SeededTextsReadAsFromCharsReadsThem)
{
  const std::vector<std::string> texts = SeededNumberTexts(200000);
  int realMismatches = 0, intMismatches = 0;
  std::string firstReal, firstInt;
  for (const std::string& text : texts)
  {
    // Mismatches are counted and only the first text is kept, so a broken reader gives one message
    // per kind rather than thousands.
    if (Bits(ReadReal(text)) != Bits(RealByFromChars(text)) && realMismatches++ == 0)
      firstReal = text;
    if (ReadInt(text) != IntByFromChars(text) && intMismatches++ == 0)
      firstInt = text;
  }
  EXPECT_EQ(realMismatches, 0) << "first: \"" << firstReal << "\"";
  EXPECT_EQ(intMismatches, 0) << "first: \"" << firstInt << "\"";
}

TEST(DxfGroupNumbers, EdgeCasesOfReals)
{
  // 9007199254740993 is 2^53 + 1, midway between two doubles, and goes to the even one, ...992;
  // ...995 goes up to ...996 by the same rule. An exponent without digits is ignored, so "1.5e+"
  // is 1.5.
  const std::pair<const char*, double> cases[] = {
      {"-0", -0.0},
      {"-0.000", -0.0},
      {"-0e5", -0.0},
      {"0", 0.0},
      {"+1.5", 1.5},
      {" \t2.25 \r", 2.25},
      {"0.1", 0.1},
      {"-123.456000", -123.456},
      {"1e22", 1e22},
      {"1e23", 1e23},
      {"1e-22", 1e-22},
      {"1E-23", 1e-23},
      {"2.5e+3", 2500.0},
      {"9007199254740992", 9007199254740992.0},
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740995", 9007199254740996.0},
      {"123456789012345678901", 123456789012345678901.0},
      {"3.14159265358979323846", 3.141592653589793},
      {"0.30000000000000004", 0.30000000000000004},
      {"4.9e-324", 4.9e-324},
      {"1.7976931348623157e308", DBL_MAX},
      {"1e400", 0.0},
      {"1.5e", 1.5},
      {"1.5e+", 1.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {".", 0.0},
      {"-", 0.0},
      {"", 0.0},
      {"++1", 0.0},
      {"nan", 0.0},
      {"inf", 0.0},
      {"0x10", 0.0},
      {"1,5", 1.0},
      {"12abc", 12.0},
      {"1 2", 1.0},
  };
  for (const auto& [text, expected] : cases)
  {
    // The table pins the value itself; the next check pins the agreement with the reference, so an
    // error common to reader and reference would still show here.
    EXPECT_EQ(Bits(ReadReal(text)), Bits(expected)) << '"' << text << '"';
    EXPECT_EQ(Bits(ReadReal(text)), Bits(RealByFromChars(text))) << '"' << text << '"';
  }
}

TEST(DxfGroupNumbers, EdgeCasesOfIntegers)
{
  // 1234567890123456789 fits int64_t but no double holds it exactly, so it must not pass through a
  // real. Fractions are cut toward zero: "-1.9" gives -1.
  const std::pair<const char*, int64_t> cases[] = {
      {"42", 42},
      {"-7", -7},
      {"+8", 8},
      {" 9 \r", 9},
      {"-0", 0},
      {"007", 7},
      {"123456789012345678", 123456789012345678},
      {"1234567890123456789", 1234567890123456789},
      {"99999999999999999999", 0},
      {"1.9", 1},
      {"-1.9", -1},
      {"1e3", 1000},
      {"x", 0},
      {"", 0},
  };
  for (const auto& [text, expected] : cases)
  {
    EXPECT_EQ(ReadInt(text), expected) << '"' << text << '"';
    EXPECT_EQ(ReadInt(text), IntByFromChars(text)) << '"' << text << '"';
  }
}

TEST(DxfGroupNumbers, GroupCodesWithBlanksLineEndsLeadingZerosAndSigns)
{
  // The two empty lines after A stand where a code is due and are skipped. The last value, EOF,
  // has no newline and must still be returned.
  const std::string text =
      "  10\n1.5\n-5\r\nX\r\n0010\t \r\nA\n\n\n 20\nB\n000000000000000000000999\nC\n0\r\r\nEOF";
  CDV_DxfGroupReader reader(text.data(), text.size());
  const std::pair<int, const char*> expected[] = {{10, "1.5"}, {-5, "X"}, {10, "A"}, {20, "B"}, {999, "C"}, {0, "EOF"}};
  CDV_DxfGroup group;
  for (const auto& [code, value] : expected)
  {
    ASSERT_TRUE(reader.Next(group)) << code;
    EXPECT_EQ(group.code, code);
    EXPECT_EQ(group.text, value);
  }
  EXPECT_FALSE(reader.Next(group));
  // A proper end and damage both make Next return false; only Failed tells them apart.
  EXPECT_FALSE(reader.Failed());

  // -5 is accepted above while -6 is refused here, and a '+' is refused in a code though values
  // may carry one. The final "5" is a code with no value line.
  for (const char* bad : {"1072\nX\n", "-6\nX\n", "1 0\nX\n", "+5\nX\n", "x\nX\n", "99999\nX\n",
                          "12345678901234567890\nX\n", "5"})
  {
    // The sound first group shows that the reader works up to the damage and fails only at the
    // second one.
    const std::string damaged = std::string("0\nSECTION\n") + bad;
    CDV_DxfGroupReader broken(damaged.data(), damaged.size());
    ASSERT_TRUE(broken.Next(group));
    EXPECT_FALSE(broken.Next(group)) << bad;
    EXPECT_TRUE(broken.Failed()) << bad;
  }
}

}  // namespace dxf_group_numbers_test
