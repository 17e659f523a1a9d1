#include "online/CDV_VrimOnlineNames.h"

#include <gtest/gtest.h>

#include <string>

namespace online_names_test {

TEST(OnlineNamesTest, KeepsOneComponentWithoutControlCharacters)
{
  struct Case
  {
    const char* in;
    bool ok;
    const char* out;
  } cases[] = {
      {"x.vrim", true, "x.vrim"},
      {"../../x.vrim", true, "x.vrim"},
      {"..\\..\\win.vrim", true, "win.vrim"},
      {"/etc/passwd", true, "passwd"},
      {"a\tb\nc\x7f.svg", true, "abc.svg"},
      {"Spring (Set 2)", true, "Spring (Set 2)"},
      {"", false, ""},
      {".", false, ""},
      {"..", false, ""},
      {"x/..", false, ""},
      {"folder/", false, ""},
      {"\x01\x02", false, ""},
  };
  for (const Case& c : cases)
  {
    std::string out = "stale";
    EXPECT_EQ(SanitizeOnlineFileName(c.in, out), c.ok) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
  std::string out;
  EXPECT_FALSE(SanitizeOnlineFileName(nullptr, out));
}

TEST(OnlineNamesTest, LongNamesAreCutAtACharacterBoundary)
{
  std::string name(kDV_OnlineNameMaxBytes - 1, 'a');
  name += "\xC3\xA9\xC3\xA9";  // two two-byte characters straddling the cap
  std::string out;
  ASSERT_TRUE(SanitizeOnlineFileName(name.c_str(), out));
  EXPECT_EQ(out, std::string(kDV_OnlineNameMaxBytes - 1, 'a'));
  std::string exact(kDV_OnlineNameMaxBytes - 2, 'b');
  exact += "\xC3\xA9";
  ASSERT_TRUE(SanitizeOnlineFileName((exact + "zz").c_str(), out));
  EXPECT_EQ(out, exact);
}

}  // namespace online_names_test
