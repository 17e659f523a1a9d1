/*
 * Pins down the default values of the trace options and the behaviour of their range-checked
 * setters. The setters take an unsigned 64-bit number and return whether it was accepted; where a
 * refusal is followed by a look at the field, the old value must still be there. Some fields are
 * stored on another scale than the one the setters use, so both directions of the conversion are
 * checked.
 */
#include "image/CDV_TraceOptions.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace trace_options_test {

TEST(TraceOptionsTest, DefaultsMatchTheTable)
{
  CDV_TraceOptions options;
  EXPECT_EQ(options.pickedColour, 0u);
  EXPECT_DOUBLE_EQ(options.colourTolerance, 5.0);
  EXPECT_EQ(options.sliderPercent, 50);
  EXPECT_EQ(options.traceMode, 0);
  EXPECT_EQ(options.turnPolicy, 4);
  EXPECT_EQ(options.cropLeft, 0);
  EXPECT_EQ(options.cropRight, 0);
  EXPECT_EQ(options.cropBottom, 0);
  EXPECT_DOUBLE_EQ(options.auxDistance, 0.1);
  EXPECT_DOUBLE_EQ(options.auxValue, 1.0);
  EXPECT_EQ(options.resamplePercent, 1);
  EXPECT_EQ(options.highPassLevel, 1);
  EXPECT_EQ(options.secondLevel, 1);
  EXPECT_DOUBLE_EQ(options.threshold, 0.5);
  EXPECT_DOUBLE_EQ(options.alphaMax, 1.0);
  EXPECT_EQ(options.turdSize, 2);
  EXPECT_DOUBLE_EQ(options.optTolerance, 0.2);
  EXPECT_TRUE(options.optiCurve);
  EXPECT_DOUBLE_EQ(options.resolution, 72.0);
  EXPECT_EQ(options.colourCount, 5);
  EXPECT_TRUE(options.layerFlag);
  EXPECT_TRUE(options.flagB);
  EXPECT_FALSE(options.maskMode);
  EXPECT_FALSE(options.writeFile);
  // Every colour starts out selected.
  for (bool selected : options.colourSelected)
    EXPECT_TRUE(selected);
}

TEST(TraceOptionsTest, ThresholdRangeAndScale)
{
  CDV_TraceOptions options;
  // The default 0.5 stands for 127.5 on the scale of 255 and is rounded up.
  EXPECT_EQ(options.GetThreshold255(), 128);
  EXPECT_FALSE(options.SetThreshold255(256));
  EXPECT_DOUBLE_EQ(options.threshold, 0.5);
  // A negative number becomes a huge unsigned one in the cast, so the upper limit alone refuses
  // it.
  EXPECT_FALSE(options.SetThreshold255(static_cast<uint64_t>(-1)));
  EXPECT_TRUE(options.SetThreshold255(255));
  EXPECT_DOUBLE_EQ(options.threshold, 1.0);
  EXPECT_EQ(options.GetThreshold255(), 255);
  EXPECT_TRUE(options.SetThreshold255(0));
  EXPECT_EQ(options.GetThreshold255(), 0);
}

TEST(TraceOptionsTest, CornerPercentScale)
{
  CDV_TraceOptions options;
  // One percent is 0.01333, so an alphaMax of 1.0 is 75.02 percent and reads as 75.
  EXPECT_EQ(options.GetCornerPercent(), 75);
  EXPECT_TRUE(options.SetCornerPercent(60));
  // 60 x 0.01333 = 0.7998.
  EXPECT_NEAR(options.alphaMax, 0.7998, 1e-12);
  EXPECT_FALSE(options.SetCornerPercent(101));
  EXPECT_NEAR(options.alphaMax, 0.7998, 1e-12);
  EXPECT_TRUE(options.SetCornerPercent(100));
  EXPECT_EQ(options.GetCornerPercent(), 100);
  // The field can be written directly, past the setter; 5.0 would be about 375 percent, and the
  // getter caps it at 100.
  options.alphaMax = 5.0;
  EXPECT_EQ(options.GetCornerPercent(), 100);
}

// Holding the setter as a member pointer lets one table drive several setters of the same
// signature.
struct RangeCase
{
  bool (CDV_TraceOptions::*setter)(uint64_t);
  uint64_t value;
  bool accepted;
};

TEST(TraceOptionsTest, SetterRanges)
{
  // Most pairs sit on both sides of a limit: 2 to 255 colours, a level of at most 30, a speckle
  // size of at most 100.
  const RangeCase cases[] = {
    {&CDV_TraceOptions::SetColourCount, 1, false},   {&CDV_TraceOptions::SetColourCount, 2, true},
    {&CDV_TraceOptions::SetColourCount, 255, true},  {&CDV_TraceOptions::SetColourCount, 256, false},
    {&CDV_TraceOptions::SetHighPassLevel, 31, false}, {&CDV_TraceOptions::SetHighPassLevel, 30, true},
    {&CDV_TraceOptions::SetSecondLevel, 31, false},  {&CDV_TraceOptions::SetSecondLevel, 0, true},
    {&CDV_TraceOptions::SetSpeckleSize, 101, false}, {&CDV_TraceOptions::SetSpeckleSize, 100, true},
  };
  for (const RangeCase& c : cases)
  {
    // A fresh object for each case keeps an accepted value from reaching the next one.
    CDV_TraceOptions options;
    EXPECT_EQ((options.*c.setter)(c.value), c.accepted) << c.value;
  }
  CDV_TraceOptions options;
  ASSERT_FALSE(options.SetColourCount(256));
  EXPECT_EQ(options.GetColourCount(), 5);
  ASSERT_TRUE(options.SetColourCount(255));
  EXPECT_EQ(options.GetColourCount(), 255);
  ASSERT_FALSE(options.SetHighPassLevel(31));
  EXPECT_EQ(options.highPassLevel, 1);
  // Zero is a valid size and differs from the default of 2, so the setter must really store it.
  ASSERT_TRUE(options.SetSpeckleSize(0));
  EXPECT_EQ(options.GetSpeckleSize(), 0);
}

TEST(TraceOptionsTest, SetDefaultsKeepsTheCropArea)
{
  CDV_TraceOptions options;
  options.cropLeft = 10;
  options.cropTop = 20;
  options.cropRight = 110;
  options.cropBottom = 70;
  options.turdSize = 9;
  options.colourSelected[3] = false;
  // Only the crop area survives: turdSize returns from 9 to 2 and the cleared colour is selected
  // again.
  options.SetDefaults();
  EXPECT_EQ(options.cropLeft, 10);
  EXPECT_EQ(options.cropTop, 20);
  EXPECT_EQ(options.cropRight, 110);
  EXPECT_EQ(options.cropBottom, 70);
  EXPECT_EQ(options.turdSize, 2);
  EXPECT_TRUE(options.colourSelected[3]);
  options.colourSelected.fill(false);
  options.SelectAllColours();
  EXPECT_TRUE(options.colourSelected[255]);
}

}  // namespace trace_options_test
