// Cutting UTF-8 text at a character boundary.
#include <gtest/gtest.h>

#include <string>

#include "foundation/CDV_Utf8Text.h"

TEST(Utf8Text, PrefixEndsAtACharacterBoundary)
{
  struct Case
  {
    std::string text;
    size_t limit;
    std::string prefix;
  };
  const std::string e = "\xC3\xA9";          // two bytes
  const std::string euro = "\xE2\x82\xAC";   // three bytes
  const Case cases[] = {
      {"abc", 5, "abc"},          {"abc", 3, "abc"},          {"abc", 2, "ab"},
      {"a" + e, 2, "a"},          {"a" + e, 3, "a" + e},      {euro + "x", 1, ""},
      {euro + "x", 2, ""},        {euro + "x", 3, euro},      {"", 0, ""},
      {"ab" + euro, 4, "ab"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DV_Utf8Prefix(c.text, c.limit), c.prefix) << c.text << " " << c.limit;
}
