/*
 * Runs the black and white filter on small grey pictures and compares the bytes it writes. The
 * plain threshold is tested first, for copying and in place and for several pixel layouts; then
 * come error diffusion, ordered screens, the fallback for a missing pattern set and an empty
 * picture. The last tests cover cloning and the XML form of the threshold. A negative threshold
 * turns black and white round, except in ordered screens.
 */
#include "image/filters/CDV_ImageFilterBlackWhite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "FilterTestImages.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace image_filter_black_white_test {

namespace {

struct ThresholdCase
{
  int64_t threshold;
  uint8_t grey;
  uint8_t result;
};

// The empty class only ties the parameter type to the test; the cases are added below.
class BlackWhiteThresholdTest : public ::testing::TestWithParam<ThresholdCase>
{
};

TEST_P(BlackWhiteThresholdTest, GreyAgainstThreshold)
{
  const ThresholdCase& c = GetParam();
  CDV_Image source, destination;
  MakeTestImage(source, 1, 1, 24, {c.grey, c.grey, c.grey});
  // The fill of 7 is neither black nor white, so a pixel that the filter did not write would stand
  // out.
  MakeFilledImage(destination, 1, 1, 8, 7);
  CDV_ImageFilterBlackWhite filter;
  filter.SetThreshold(c.threshold);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(destination.m_pPixels[0], c.result) << c.threshold << " " << int(c.grey);
}

// A positive threshold gives white only above it: with 127, grey 127 is black and 128 is white. A
// negative one gives white up to one step past its magnitude: with -127, grey 128 is still white
// and 129 is black. Zero counts as positive, and -1000 lies beyond the grey range, so even 255
// turns white.
INSTANTIATE_TEST_SUITE_P(Cases, BlackWhiteThresholdTest,
                         ::testing::Values(ThresholdCase{127, 127, 0}, ThresholdCase{127, 128, 255},
                                           ThresholdCase{0, 0, 0}, ThresholdCase{0, 1, 255},
                                           ThresholdCase{255, 255, 0},
                                           ThresholdCase{-127, 128, 255},
                                           ThresholdCase{-127, 129, 0},
                                           ThresholdCase{-1000, 255, 255}));

// In place, -127 gives white only up to 127, so grey 128 turns black here, while Apply writes
// white for the same value.
TEST(ImageFilterBlackWhiteTest, InPlaceInvertsWithoutTheExtraStep)
{
  CDV_Image image;
  MakeTestImage(image, 2, 1, 24, {127, 127, 127, 128, 128, 128});
  CDV_ImageFilterBlackWhite filter;
  filter.SetThreshold(-127);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  EXPECT_EQ(ImageBytes(image), (std::vector<uint8_t>{255, 255, 255, 0, 0, 0}));
}

TEST(ImageFilterBlackWhiteTest, DestinationLayoutsAndSources)
{
  CDV_Image source;
  // The first pixel has alpha 0 to show that only the colour decides the result.
  MakeTestImage(source, 2, 1, 32, {200, 200, 200, 0, 10, 10, 10, 255});
  CDV_Image d24, d32;
  MakeFilledImage(d24, 2, 1, 24, 7);
  MakeFilledImage(d32, 2, 1, 32, 7);
  CDV_ImageFilterBlackWhite filter;
  ASSERT_TRUE(filter.Apply(source, d24, nullptr));
  ASSERT_TRUE(filter.Apply(source, d32, nullptr));
  EXPECT_EQ(ImageBytes(d24), (std::vector<uint8_t>{255, 255, 255, 0, 0, 0}));
  // Alpha is always written as 255 and not taken from the source, whose first pixel had 0.
  EXPECT_EQ(ImageBytes(d32), (std::vector<uint8_t>{255, 255, 255, 255, 0, 0, 0, 255}));

  CDV_Image grey, d8;
  MakeTestImage(grey, 2, 1, 8, {127, 128});
  MakeFilledImage(d8, 2, 1, 8, 7);
  ASSERT_TRUE(filter.Apply(grey, d8, nullptr));
  EXPECT_EQ(ImageBytes(d8), (std::vector<uint8_t>{0, 255}));
}

TEST(ImageFilterBlackWhiteTest, FloydOnGrey64GivesAQuarterWhite)
{
  CDV_Image source, destination;
  MakeFilledImage(source, 64, 64, 24, 64);
  MakeFilledImage(destination, 64, 64, 8, 7);
  CDV_ImageFilterBlackWhite filter;
  filter.SetMethod(kDitherFloydSteinberg);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  int white = 0;
  for (uint8_t v : ImageBytes(destination))
  {
    // Diffusion may only choose between black and white; grey values must not leak into the
    // output.
    ASSERT_TRUE(v == 0 || v == 255);
    white += v == 255;
  }
  // Grey 64 is 64 / 255 = 0.251 of full white, so about a quarter of the 4096 pixels should be
  // white. The tolerance leaves room for error lost at the edges.
  EXPECT_NEAR(white / 4096.0, 0.25, 0.02);
}

TEST(ImageFilterBlackWhiteTest, OrderedScreensAndInvertedThresholdKeepsOnWhite)
{
  CDV_Image source;
  // The picture is four pixels wide, so the 2 x 2 matrix repeats and its first column shows up in
  // columns 0 and 2.
  MakeFilledImage(source, 4, 2, 24, 128);
  // Both signs must give the same bytes, since an ordered screen does not use the threshold to
  // invert.
  for (int64_t threshold : {127, -127})
  {
    CDV_Image destination;
    MakeFilledImage(destination, 4, 2, 8, 7);
    CDV_ImageFilterBlackWhite filter;
    filter.SetThreshold(threshold);
    filter.SetMethod(kDitherOrdered);
    filter.SetMatrixSize(2);
    filter.SetPatternKind(kDitherPatternDot);
    ASSERT_TRUE(filter.Apply(source, destination, nullptr));
    // Dot 2 at level 2: the cells with thresholds 1 (0, 0) and 2 (0, 1).
    EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{255, 0, 255, 0, 255, 0, 255, 0}))
        << threshold;
  }
}

TEST(ImageFilterBlackWhiteTest, KindAndSizeWithoutSetRunThePlainThreshold)
{
  CDV_Image source, destination;
  MakeTestImage(source, 2, 1, 8, {100, 200});
  MakeFilledImage(destination, 2, 1, 8, 7);
  CDV_ImageFilterBlackWhite filter;
  filter.SetMethod(kDitherOrdered);
  filter.SetPatternKind(kDitherPattern45Degree);
  filter.SetMatrixSize(2);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  // The 45 degree kind has no set of size 2, so the default threshold of 127 decides: 100 is black
  // and 200 is white.
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{0, 255}));
}

TEST(ImageFilterBlackWhiteTest, EmptyPictureWritesNothing)
{
  CDV_Image source, destination;
  // A width of 0 leaves no pixels to filter. That is a success, and the destination keeps its
  // fill.
  source.Create(0, 5, 24, nullptr, false);
  MakeFilledImage(destination, 1, 1, 8, 7);
  CDV_ImageFilterBlackWhite filter;
  EXPECT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(destination.m_pPixels[0], 7);
}

TEST(ImageFilterBlackWhiteTest, ThresholdAttributeAndClone)
{
  CDV_ImageFilterBlackWhite filter;
  filter.SetThreshold(-40);
  CDV_XmlWriterMemory writer;
  ASSERT_TRUE(writer.Open(CDV_FileTypeInfo{}));
  // Opening the writer may already have put out text, so only what follows this position is
  // compared.
  const size_t before = writer.GetText().size();
  filter.WriteElement(writer);
  EXPECT_EQ(writer.GetText().substr(before), "<filter name=\"Black &amp; White\" threshold=\"-40\" />\n");
  // Clone returns a plain pointer that the caller must delete, so it goes straight into a
  // unique_ptr.
  std::unique_ptr<CDV_ImageFilter> clone(filter.Clone());
  auto* copy = dynamic_cast<CDV_ImageFilterBlackWhite*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetThreshold(), -40);
  EXPECT_EQ(copy->m_eventChanged.GetHandlerCount(), 0u);
}

TEST(ImageFilterBlackWhiteTest, ReadElementTakesTheThresholdWithoutAnEvent)
{
  struct Case
  {
    const char* xml;
    int64_t threshold;
  };
  // Hexadecimal and signed numbers are read, text that is not a number gives 0, and a missing
  // attribute leaves the default of 127.
  const Case cases[] = {
      {"<filter name=\"Black &amp; White\" threshold=\"0x10\" />", 16},
      {"<filter name=\"Black &amp; White\" threshold=\"-90\" />", -90},
      {"<filter name=\"Black &amp; White\" threshold=\"abc\" />", 0},
      {"<filter name=\"Black &amp; White\" />", 127},
  };
  for (const Case& c : cases)
  {
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(c.xml, std::strlen(c.xml)));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_ImageFilterBlackWhite filter;
    ChangeCounter counter;
    // The handler is added before reading, so an event raised by ReadElement would be counted.
    filter.m_eventChanged.AddHandler(TDV_EventHandler<CDV_ImageFilter*>::Bind(&counter, &ChangeCounter::OnChanged));
    EXPECT_TRUE(filter.ReadElement(root));
    // A new filter is made for each case; otherwise the missing attribute would show the 0 of the
    // case before it.
    EXPECT_EQ(filter.GetThreshold(), c.threshold) << c.xml;
    EXPECT_EQ(counter.count, 0);
  }
}

}  // namespace

}  // namespace image_filter_black_white_test
