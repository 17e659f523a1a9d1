/*
 * Tests the string members for splitting into tokens, wide text, trimming, searching, indexing and
 * removing characters at either end. The cases concentrate on the edges: runs of delimiters, null
 * arguments, indexes past the end, and counts that mean characters where the text is stored as
 * bytes. One test splits two strings on two threads to show that they share no position.
 */
#include "foundation/CDV_String.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace string_members_test {

namespace {

// Tokenize starts the walk and NextToken continues it until null. Each token is copied into a
// std::string, so the list does not depend on the text being walked.
std::vector<std::string> AllTokens(CDV_String& text, const char* delimiters)
{
  std::vector<std::string> tokens;
  for (char* token = text.Tokenize(delimiters); token != nullptr;
       token = text.NextToken(delimiters))
    tokens.push_back(token);
  return tokens;
}

TEST(StringMembers, TokenizeWalksTheStringsOwnText)
{
  // A run of delimiters separates only once, so ";;" gives no empty token between b and c.
  CDV_String text("a,b;;c");
  EXPECT_STREQ(text.Tokenize(",;"), "a");
  EXPECT_STREQ(text.NextToken(",;"), "b");
  EXPECT_STREQ(text.NextToken(",;"), "c");
  EXPECT_EQ(text.NextToken(",;"), nullptr);
  // Asking again after the end keeps answering null.
  EXPECT_EQ(text.NextToken(",;"), nullptr);

  CDV_String edges(";;x;");
  EXPECT_EQ(AllTokens(edges, ";"), (std::vector<std::string>{"x"}));
  CDV_String none(",,,");
  EXPECT_EQ(none.Tokenize(","), nullptr);
  CDV_String empty;
  EXPECT_EQ(empty.Tokenize(","), nullptr);
}

// Fails if the position of the walk is kept in one place for all strings, as strtok does. Each
// vector is written by one thread and read only after both joins.
TEST(StringMembers, TwoStringsTokenizeAtOnceOnTwoThreads)
{
  std::vector<std::string> first, second;
  std::thread a([&] {
    for (int i = 0; i < 2000; ++i)
    {
      CDV_String text("1,2,3,4");
      first = AllTokens(text, ",");
      // Stops at the first wrong split and leaves that result in place for the comparison after
      // the joins.
      if (first.size() != 4)
        break;
    }
  });
  std::thread b([&] {
    for (int i = 0; i < 2000; ++i)
    {
      CDV_String text("w x y");
      second = AllTokens(text, " ");
      if (second.size() != 3)
        break;
    }
  });
  a.join();
  b.join();
  EXPECT_EQ(first, (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(second, (std::vector<std::string>{"w", "x", "y"}));
}

TEST(StringMembers, WideTextBothWays)
{
  CDV_String text;
  EXPECT_TRUE(text.AssignWide(L"\u00e9\u20ac"));
  EXPECT_EQ(std::string(text.GetBuffer()), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(text.GetWideString(), std::wstring(L"\u00e9\u20ac"));
  // A lone surrogate and a value just past U+10FFFF are not characters, and each becomes one
  // U+FFFD.
  const wchar_t bad[] = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), L'a', 0};
  CDV_String repaired(bad);
  // The literal is split because "a" is a hex digit and would otherwise be read as part of \xBD.
  EXPECT_EQ(std::string(repaired.GetBuffer()), "\xEF\xBF\xBD\xEF\xBF\xBD" "a");
  EXPECT_FALSE(text.AssignWide(nullptr));
  EXPECT_STREQ(text.GetBuffer(), "");
  CDV_String invalid("a\xFF");
  EXPECT_EQ(invalid.GetWideString(), std::wstring(L"a\uFFFD"));
}

TEST(StringMembers, TrimContainsAndIndex)
{
  CDV_String text(" \t a b \r\n");
  text.Trim();
  EXPECT_STREQ(text.GetBuffer(), "a b");
  // C2 A0 is a no-break space in UTF-8. Trim leaves it alone, so neither of its bytes may be taken
  // for white space.
  CDV_String high("\xC2\xA0x");
  high.Trim();
  EXPECT_STREQ(high.GetBuffer(), "\xC2\xA0x");
  EXPECT_TRUE(text.Contains("a b"));
  EXPECT_TRUE(text.Contains(""));
  EXPECT_FALSE(text.Contains("ab"));
  EXPECT_FALSE(text.Contains(nullptr));
  EXPECT_EQ(text[0], 'a');
  EXPECT_EQ(text[2], 'b');
  // Index 3 is just past the last character. It and any index further out answer 0.
  EXPECT_EQ(text[3], 0);
  EXPECT_EQ(text[100], 0);
}

TEST(StringMembers, RemoveLeadingAndTrailingCountCharacters)
{
  struct Case
  {
    const char* text;
    size_t leading;
    size_t trailing;
    const char* expected;
  };
  // The counts are characters, not bytes: removing one at each end takes the two bytes of é and
  // the three of €, and leaves x. A count above the length empties the text.
  const Case cases[] = {
      {"abc", 10, 0, ""},
      {"abc", 0, 10, ""},
      {"abcdef", 2, 1, "cde"},
      {"\xC3\xA9x\xE2\x82\xAC", 1, 1, "x"},
      {"abc", 0, 0, "abc"},
  };
  for (const Case& c : cases)
  {
    CDV_String text(c.text);
    text.RemoveLeading(c.leading);
    text.RemoveTrailing(c.trailing);
    EXPECT_STREQ(text.GetBuffer(), c.expected) << c.text;
  }
}

TEST(StringMembers, SystemStringIsValidUtf8)
{
  CDV_String text("ok\xFF");
  // The system string is a repaired copy in which the stray byte FF has become U+FFFD.
  EXPECT_EQ(text.CreateCFString(), "ok\xEF\xBF\xBD");
}

}  // namespace

}  // namespace string_members_test
