#include "foundation/CDV_Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace color_test {

namespace
{

CDV_Color Rgb(double r, double g, double b)
{
  CDV_Color c;
  c.SetRGBComponents(r, g, b);
  return c;
}

}  // namespace

TEST(Color, DefaultIsOpaqueBlackRgb)
{
  CDV_Color c;
  EXPECT_EQ(c.fRed, 0.0);
  EXPECT_EQ(c.fGreen, 0.0);
  EXPECT_EQ(c.fBlue, 0.0);
  EXPECT_EQ(c.fCyan + c.fMagenta + c.fYellow + c.fBlack, 0.0);
  EXPECT_EQ(c.fAlpha, 1.0);
  EXPECT_EQ(c.nColorMode, kDV_ColorModelRGB);
  EXPECT_EQ(c.ToARGB(), 0xFF000000u);
}

TEST(Color, Packing)
{
  struct Case
  {
    const char* what;
    std::function<void(CDV_Color&)> make;
    uint32_t packed;
  };
  const Case cases[] = {
    {"default", [](CDV_Color&) {}, 0xFF000000u},
    {"standard 0 white", [](CDV_Color& c) { c.SetStandardColor(0); }, 0xFFFFFFFFu},
    {"standard 1 black", [](CDV_Color& c) { c.SetStandardColor(1); }, 0xFF000000u},
    {"standard 2 red", [](CDV_Color& c) { c.SetStandardColor(2); }, 0xFF0000FFu},
    {"standard 3 green", [](CDV_Color& c) { c.SetStandardColor(3); }, 0xFF00FF00u},
    {"standard 4 blue", [](CDV_Color& c) { c.SetStandardColor(4); }, 0xFFFF0000u},
    {"standard 5 grey", [](CDV_Color& c) { c.SetStandardColor(5); }, 0xFF808080u},
    {"red in the low byte", [](CDV_Color& c) { c.SetFromRgbValue(0x00FF8000u); }, 0xFFFF8000u},
    {"top byte ignored", [](CDV_Color& c) { c.SetFromRgbValue(0xFFAAAAAAu); }, 0xFFAAAAAAu},
    {"SetRGB", [](CDV_Color& c) { c.SetRGB(0x12345678u); }, 0xFF345678u},
    {"clamped components", [](CDV_Color& c) { c.SetRGBComponents(1.5, -1, 0.5); }, 0xFF8000FFu},
    {"CMYK brought to RGB", [](CDV_Color& c) { c.SetCMYK(0, 0, 1, 0); c.SetModel(kDV_ColorModelCMYK); },
     0xFF00FFFFu},
    {"NaN and out-of-range fields",
     [](CDV_Color& c) {
       c.fRed = std::numeric_limits<double>::quiet_NaN();
       c.fGreen = -3;
       c.fBlue = 7;
     },
     0xFFFF0000u},
    {"NaN CMYK component",
     [](CDV_Color& c) {
       c.SetCMYK(std::numeric_limits<double>::quiet_NaN(), 0, 0, 0);
       c.SetModel(kDV_ColorModelCMYK);
     },
     0xFFFFFF00u},
  };
  for (const auto& c : cases)
  {
    CDV_Color colour;
    c.make(colour);
    EXPECT_EQ(colour.ToARGB(), c.packed) << c.what;
  }
}

TEST(Color, SetFromRgbValueSetsTheWholeRecord)
{
  CDV_Color c;
  c.SetCMYK(0.1, 0.2, 0.3, 0.4);
  c.fAlpha = 0.25;
  c.SetModel(kDV_ColorModelCMYK);
  c.SetFromRgbValue(0xFFAAAAAAu);
  EXPECT_DOUBLE_EQ(c.fRed, 170.0 / 255.0);
  EXPECT_EQ(c.fCyan + c.fMagenta + c.fYellow + c.fBlack, 0.0);
  EXPECT_EQ(c.fAlpha, 1.0);
  EXPECT_EQ(c.nColorMode, kDV_ColorModelRGB);
}

TEST(Color, SetRGBOnACmykColourLeavesTheOtherFields)
{
  CDV_Color c;
  c.SetCMYK(0.1, 0.2, 0.3, 0.4);
  c.SetModel(kDV_ColorModelCMYK);
  c.fAlpha = 0.5;
  c.SetRGB(0x0000FFu);
  EXPECT_EQ(c.fRed, 1.0);
  EXPECT_EQ(c.fGreen, 0.0);
  EXPECT_EQ(c.fCyan, 0.1);
  EXPECT_EQ(c.fMagenta, 0.2);
  EXPECT_EQ(c.fYellow, 0.3);
  EXPECT_EQ(c.fBlack, 0.4);
  EXPECT_EQ(c.fAlpha, 0.5);
  EXPECT_EQ(c.nColorMode, kDV_ColorModelCMYK);
}

TEST(Color, ConversionsBetweenRgbAndCmyk)
{
  struct Case
  {
    double r, g, b, c, m, y, k;
  };
  const Case cases[] = {
    {1, 0.5, 0, 0, 0.5, 1, 0},
    {0, 0, 0, 0, 0, 0, 1},
    {1, 1, 1, 0, 0, 0, 0},
    {0.5, 0.5, 0.5, 0, 0, 0, 0.5},
    {0.2, 0.4, 0.8, 0.75, 0.5, 0, 0.2},
  };
  for (const auto& t : cases)
  {
    CDV_Color colour = Rgb(t.r, t.g, t.b);
    EXPECT_NEAR(colour.fCyan, t.c, 1e-12) << t.r << " " << t.g << " " << t.b;
    EXPECT_NEAR(colour.fMagenta, t.m, 1e-12);
    EXPECT_NEAR(colour.fYellow, t.y, 1e-12);
    EXPECT_NEAR(colour.fBlack, t.k, 1e-12);

    CDV_Color back;
    back.SetRGB(0xFFFFFF);
    back.SetCMYK(t.c, t.m, t.y, t.k);
    EXPECT_NEAR(back.fRed, t.r, 1e-12);
    EXPECT_NEAR(back.fGreen, t.g, 1e-12);
    EXPECT_NEAR(back.fBlue, t.b, 1e-12);
    EXPECT_EQ(back.nColorMode, kDV_ColorModelRGB);   // SetCMYK does not change the model
  }
}

TEST(Color, ToARGBUpdatesRgbOfACmykColourInPlace)
{
  CDV_Color c;
  c.SetCMYK(0, 0, 0, 0.5);
  c.fRed = c.fGreen = c.fBlue = 0.9;   // stale RGB
  c.SetModel(kDV_ColorModelCMYK);
  EXPECT_EQ(c.ToARGB(), 0xFF808080u);
  EXPECT_EQ(c.fRed, 0.5);
  EXPECT_EQ(c.fBlue, 0.5);

  CDV_Color rgb;
  rgb.fRed = 0.25;
  rgb.fCyan = 1;   // ignored in the RGB model
  rgb.UpdateRgbFromCmyk();
  EXPECT_EQ(rgb.fRed, 0.25);
}

TEST(Color, StandardColoursAndNumbersOutsideTheTable)
{
  CDV_Color c;
  c.fAlpha = 0.3;
  c.SetModel(kDV_ColorModelCMYK);
  EXPECT_TRUE(c.SetStandardColor(5));
  EXPECT_EQ(c.fRed, 128.0 / 255.0);
  EXPECT_EQ(c.fAlpha, 1.0);
  EXPECT_EQ(c.nColorMode, kDV_ColorModelRGB);
  EXPECT_NEAR(c.fBlack, 1.0 - 128.0 / 255.0, 1e-12);

  for (int number : {-1, 6, 100})
  {
    CDV_Color before = Rgb(0.1, 0.2, 0.3);
    before.fAlpha = 0.4;
    CDV_Color after = before;
    EXPECT_FALSE(after.SetStandardColor(number)) << number;
    EXPECT_EQ(after.fRed, before.fRed);
    EXPECT_EQ(after.fCyan, before.fCyan);
    EXPECT_EQ(after.fAlpha, 0.4);
  }
}

TEST(Color, LuminanceAndWhite)
{
  EXPECT_DOUBLE_EQ(Rgb(1, 1, 1).GetLuminance(), 1.0);
  EXPECT_DOUBLE_EQ(Rgb(0, 1, 0).GetLuminance(), 0.7152);
  EXPECT_DOUBLE_EQ(Rgb(1, 0, 0).GetLuminance(), 0.2126);

  CDV_Color white = Rgb(1, 1, 1);
  white.SetCMYK(0.5, 0.5, 0.5, 0.5);   // recomputes RGB ...
  white.fRed = white.fGreen = white.fBlue = 1.0;   // ... which a reader may set directly
  EXPECT_TRUE(white.IsWhite());
  EXPECT_FALSE(Rgb(1, 1, 0.9999).IsWhite());
}

TEST(Color, Equality)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* what;
    std::function<void(CDV_Color&)> change;
    bool equal;
  };
  const Case cases[] = {
    {"same", [](CDV_Color&) {}, true},
    {"alpha only", [](CDV_Color& c) { c.fAlpha = 0.5; }, false},
    {"model only", [](CDV_Color& c) { c.SetModel(kDV_ColorModelCMYK); }, false},
    {"red", [](CDV_Color& c) { c.fRed = 0.3; }, false},
    {"CMYK in the RGB model", [](CDV_Color& c) { c.fCyan = 0.9; }, true},
    {"NaN red", [nan](CDV_Color& c) { c.fRed = nan; }, false},
  };
  for (const auto& c : cases)
  {
    const CDV_Color a = Rgb(0.2, 0.4, 0.6);
    CDV_Color b = a;
    c.change(b);
    EXPECT_EQ(a == b, c.equal) << c.what;
    EXPECT_EQ(a != b, !c.equal) << c.what;
    EXPECT_EQ(a.Equals(b), c.equal) << c.what;
  }

  CDV_Color nanColour;
  nanColour.fRed = nan;
  EXPECT_TRUE(nanColour != nanColour);

  CDV_Color cmykA, cmykB;
  cmykA.SetCMYK(0.1, 0.2, 0.3, 0.4);
  cmykA.SetModel(kDV_ColorModelCMYK);
  cmykB = cmykA;
  cmykB.fRed = 0.77;   // RGB is not compared in the CMYK model
  EXPECT_TRUE(cmykA == cmykB);
  cmykB.fBlack = 0.41;
  EXPECT_TRUE(cmykA != cmykB);

  CDV_Color otherA, otherB;   // any other model compares alpha only
  otherA.SetModel(7);
  otherB.SetModel(7);
  otherB.fRed = 1;
  EXPECT_TRUE(otherA == otherB);
  otherB.fAlpha = 0;
  EXPECT_FALSE(otherA == otherB);
}

TEST(Color, AssignCopiesEverything)
{
  CDV_Color source;
  source.SetCMYK(0.1, 0.2, 0.3, 0.4);
  source.SetModel(kDV_ColorModelCMYK);
  source.fAlpha = 0.6;
  CDV_Color target = Rgb(1, 1, 1);
  target.Assign(source);
  EXPECT_EQ(target.fRed, source.fRed);
  EXPECT_EQ(target.fBlack, 0.4);
  EXPECT_EQ(target.fAlpha, 0.6);
  EXPECT_EQ(target.nColorMode, kDV_ColorModelCMYK);
  EXPECT_TRUE(target == source);
}

}  // namespace color_test
