/*
 * Checks the filter that turns a picture into pure black and white. Its type selects between
 * screening with a dither pattern and a second path that copies or thresholds depending on the
 * depths involved. The threshold is also the fallback when no pattern matches, and it is the value
 * shown by the slider and the edit box. The in-place call follows its own rule, so its result can
 * differ from Apply with the same settings.
 */
#include "image/filters/CDV_ImageFilterHalftone.h"

#include <gtest/gtest.h>

#include <memory>

#include "FilterTestImages.h"
#include "foundation/CDV_String.h"

namespace image_filter_halftone_test {

namespace {

TEST(ImageFilterHalftoneTest, DefaultTypeScreensEveryPixel)
{
  CDV_Image source, destination;
  MakeFilledImage(source, 16, 16, 24, 128);
  MakeFilledImage(destination, 16, 16, 24, 77);
  CDV_ImageFilterHalftone filter;
  EXPECT_EQ(filter.GetType(), CDV_ImageFilterHalftone::kTypeDithering);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  int white = 0;
  for (uint8_t v : ImageBytes(destination))
  {
    ASSERT_TRUE(v == 0 || v == 255);
    // Counts bytes, not pixels, which is why the upper bound below includes the factor 3. Both
    // bounds together show that the flat grey was mixed and did not turn solid.
    white += v == 255;
  }
  EXPECT_GT(white, 0);
  EXPECT_LT(white, 16 * 16 * 3);
}

TEST(ImageFilterHalftoneTest, DitheringUsesTheKindAndSize)
{
  CDV_Image source, destination;
  MakeFilledImage(source, 2, 2, 32, 128);
  MakeFilledImage(destination, 2, 2, 8, 77);
  CDV_ImageFilterHalftone filter;
  filter.SetMatrixSize(2);
  filter.SetPatternKind(kDitherPatternDot);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  // 128 is compared with a different pattern value at each position, which here yields a white
  // left column and a black right one.
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{255, 0, 255, 0}));
  // 45 degree of size 2 names no set: the threshold (100) decides.
  filter.SetPatternKind(kDitherPattern45Degree);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{255, 255, 255, 255}));
}

TEST(ImageFilterHalftoneTest, ErrorDiffusionTypeCopiesColourAndThresholdsTheRest)
{
  const std::vector<uint8_t> colours = {10, 200, 30, 250, 60, 2};
  CDV_Image source24, copy;
  MakeTestImage(source24, 2, 1, 24, colours);
  MakeFilledImage(copy, 2, 1, 24, 0);
  CDV_ImageFilterHalftone filter;
  filter.SetType(CDV_ImageFilterHalftone::kTypeErrorDiffusion);
  // From 24 to 24 bits the bytes pass through unchanged, so the result is not black and white at
  // all.
  ASSERT_TRUE(filter.Apply(source24, copy, nullptr));
  EXPECT_EQ(ImageBytes(copy), colours);

  CDV_Image source32, d32;
  MakeTestImage(source32, 2, 1, 32, {100, 100, 100, 0, 101, 101, 101, 0});
  MakeFilledImage(d32, 2, 1, 32, 7);
  ASSERT_TRUE(filter.Apply(source32, d32, nullptr));
  // The comparison is strict: 100 equals the default threshold and becomes black, 101 becomes
  // white. The fourth byte is set to 255 although the source holds 0 there.
  EXPECT_EQ(ImageBytes(d32), (std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 255, 255}));

  CDV_Image d8;
  MakeFilledImage(d8, 2, 1, 8, 7);
  ASSERT_TRUE(filter.Apply(source24, d8, nullptr));
  // The channel means are 240 / 3 = 80 and 312 / 3 = 104, one on each side of the threshold 100.
  EXPECT_EQ(ImageBytes(d8), (std::vector<uint8_t>{0, 255}));
}

TEST(ImageFilterHalftoneTest, UnknownTypeFailsWithoutWriting)
{
  CDV_Image source, destination;
  MakeFilledImage(source, 1, 1, 24, 200);
  MakeFilledImage(destination, 1, 1, 24, 7);
  CDV_ImageFilterHalftone filter;
  // The shown types end at 1; any picture content would do here, since Apply must fail before it
  // writes.
  filter.SetType(2);
  EXPECT_FALSE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), std::vector<uint8_t>(3, 7));
}

TEST(ImageFilterHalftoneTest, ThresholdControlsClampAndFireOnce)
{
  CDV_ImageFilterHalftone filter;
  ChangeCounter counter;
  filter.m_eventChanged.AddHandler(TDV_EventHandler<CDV_ImageFilter*>::Bind(&counter, &ChangeCounter::OnChanged));
  // Equal to the default, so no event is counted and the later total starts from zero.
  filter.SetThreshold(100);
  EXPECT_EQ(counter.count, 0);
  filter.m_EditBox.SetText("300", false);
  EXPECT_EQ(filter.OnControlCommand(1002), 1);
  EXPECT_EQ(filter.GetThreshold(), 255);
  CDV_String text;
  filter.m_EditBox.GetTextString(text);
  EXPECT_STREQ(text.GetBuffer(), "255");
  filter.m_EditBox.SetText("-5", false);
  EXPECT_EQ(filter.OnControlCommand(1002), 1);
  EXPECT_EQ(filter.GetThreshold(), 0);
  filter.m_EditBox.GetTextString(text);
  EXPECT_STREQ(text.GetBuffer(), "0");
  // One event for 255 and one for 0. Writing the clamped text back into the box must not add
  // another.
  EXPECT_EQ(counter.count, 2);
  EXPECT_EQ(filter.OnControlCommand(7), 0);
}

TEST(ImageFilterHalftoneTest, InPlaceAndClone)
{
  CDV_Image image;
  MakeTestImage(image, 2, 1, 24, {100, 100, 100, 101, 101, 101});
  CDV_ImageFilterHalftone filter;
  EXPECT_TRUE(filter.ApplyInPlace(image));
  // The in-place path applies the plain threshold to both pixels even though the type is still the
  // default dithering.
  EXPECT_EQ(ImageBytes(image), (std::vector<uint8_t>{0, 0, 0, 255, 255, 255}));
  filter.SetThreshold(42);
  filter.SetType(1);
  std::unique_ptr<CDV_ImageFilter> clone(filter.Clone());
  auto* copy = dynamic_cast<CDV_ImageFilterHalftone*>(clone.get());
  ASSERT_NE(copy, nullptr);
  // The clone takes over the threshold but returns to type 0, so a caller who needs the other type
  // must set it again.
  EXPECT_EQ(copy->GetThreshold(), 42);
  EXPECT_EQ(copy->GetType(), 0);
  EXPECT_EQ(copy->GetName(), "Black & White");
}

}  // namespace

}  // namespace image_filter_halftone_test
