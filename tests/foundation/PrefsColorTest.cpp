// Colours and data blocks in the preference store, and deleting keys.
#include "foundation/CDV_PrefsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CDV_Color.h"
#include "support/TestSupport.h"

namespace {

// Every manager here opens this id, so the tests share one preferences path below their own
// configuration folder.
constexpr const char* kApp = "com.example.prefcolours";

class PrefsColorTest : public ::testing::Test
{
protected:
  PrefsColorTest() : m_env("XDG_CONFIG_HOME", m_dir.Str()) {}
  // The cache outlives a manager, so it is emptied on both sides of a test; otherwise a key stored
  // by one test could answer in the next.
  void SetUp() override { CDV_PrefsManager::ResetAllForTesting(); }
  void TearDown() override { CDV_PrefsManager::ResetAllForTesting(); }

  // Must stay declared before m_env: members are built in declaration order, and the constructor
  // passes m_dir.Str() to m_env.
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_env;
};

TEST_F(PrefsColorTest, RgbAndCmykFormsInTheCLocale)
{
  // With this locale in force the expected texts still use decimal points, so writing and reading
  // must both ignore the process locale.
  vrimtest::ScopedCommaLocale comma;
  CDV_PrefsManager prefs(kApp);
  CDV_Color rgb(0.5, 0.25, 1.0);
  ASSERT_TRUE(prefs.SetColor("rgb", rgb));
  std::string text;
  ASSERT_TRUE(prefs.GetString("rgb", text));
  // Mode letter, then red, green, blue and alpha with six decimals, each closed by a semicolon.
  EXPECT_EQ(text, "r;0.500000;0.250000;1.000000;1.000000;");
  CDV_Color back;
  ASSERT_TRUE(prefs.GetColor("rgb", back));
  EXPECT_EQ(back.nColorMode, kDV_ColorModelRGB);
  EXPECT_DOUBLE_EQ(back.fRed, 0.5);
  EXPECT_DOUBLE_EQ(back.fGreen, 0.25);
  EXPECT_DOUBLE_EQ(back.fBlue, 1.0);
  EXPECT_DOUBLE_EQ(back.fAlpha, 1.0);

  CDV_Color cmyk;
  cmyk.SetCMYK(0.1, 0.2, 0.3, 0.4);
  cmyk.SetModel(kDV_ColorModelCMYK);
  cmyk.fAlpha = 0.5;
  ASSERT_TRUE(prefs.SetColor("cmyk", cmyk));
  ASSERT_TRUE(prefs.GetString("cmyk", text));
  EXPECT_EQ(text, "c;0.100000;0.200000;0.300000;0.400000;0.500000;");
  ASSERT_TRUE(prefs.GetColor("cmyk", back));
  EXPECT_EQ(back.nColorMode, kDV_ColorModelCMYK);
  EXPECT_DOUBLE_EQ(back.fYellow, 0.3);
  EXPECT_DOUBLE_EQ(back.fAlpha, 0.5);
}

TEST_F(PrefsColorTest, GreyAndHueFormsAreRead)
{
  CDV_PrefsManager prefs(kApp);
  ASSERT_TRUE(prefs.SetString("grey", "g;0.250000;0.750000;"));
  // Hue 0, saturation 1 and brightness 0.5 must come out as red 0.5, green 0, blue 0.
  ASSERT_TRUE(prefs.SetString("hue", "h;0.000000;1.000000;0.500000;1.000000;"));  // dark red
  CDV_Color colour;
  ASSERT_TRUE(prefs.GetColor("grey", colour));
  EXPECT_DOUBLE_EQ(colour.fRed, 0.25);
  EXPECT_DOUBLE_EQ(colour.fBlue, 0.25);
  EXPECT_DOUBLE_EQ(colour.fAlpha, 0.75);
  ASSERT_TRUE(prefs.GetColor("hue", colour));
  EXPECT_DOUBLE_EQ(colour.fRed, 0.5);
  EXPECT_DOUBLE_EQ(colour.fGreen, 0.0);
  EXPECT_DOUBLE_EQ(colour.fBlue, 0.0);
  ASSERT_TRUE(prefs.SetString("bad", "x;1;2;3;4;"));
  // An unknown mode letter is refused as a whole, and the caller's colour keeps its components.
  CDV_Color kept(0.1, 0.2, 0.3);
  EXPECT_FALSE(prefs.GetColor("bad", kept));
  EXPECT_DOUBLE_EQ(kept.fRed, 0.1);
}

TEST_F(PrefsColorTest, DataBlockRoundTripAndDeleteKey)
{
  CDV_PrefsManager prefs(kApp);
  // The zero byte proves that the length, not a terminator, ends the block; '<' and '&' are markup
  // in the file.
  const uint8_t bytes[] = {0, 0xFF, 1, 2, '<', '&'};
  ASSERT_TRUE(prefs.SetData("block", bytes, sizeof bytes));
  std::vector<uint8_t> back;
  ASSERT_TRUE(prefs.GetData("block", back));
  EXPECT_EQ(back, std::vector<uint8_t>(bytes, bytes + sizeof bytes));
  ASSERT_TRUE(prefs.DeleteKey("block"));
  std::vector<uint8_t> unchanged = {9};
  EXPECT_FALSE(prefs.GetData("block", unchanged));
  EXPECT_EQ(unchanged, std::vector<uint8_t>{9});
}

}  // namespace
