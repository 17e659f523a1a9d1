// The closest-colour and brightness/contrast filters.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlWriter.h"
#include "image/filters/CDV_ImageFilterBrightness.h"
#include "image/filters/CDV_ImageFilterClosestColor.h"
#include "image/filters/CDV_ImageFilterGaussianBlur.h"
#include "image/filters/CDV_ImageFilterMedian2.h"
#include "image/CDV_Image.h"

namespace pixel_filters_test {

namespace {

// A one-row picture of the given pixels (3 or 4 bytes each).
void MakeRow(CDV_Image& image, int bpp, const std::vector<std::vector<int>>& pixels)
{
  ASSERT_TRUE(image.Create(int64_t(pixels.size()), 1, uint16_t(bpp * 8), nullptr, false));
  // With a single row there is no row padding to step over, so pixel i starts at byte i * bpp.
  for (size_t i = 0; i < pixels.size(); ++i)
    for (int c = 0; c < bpp; ++c)
      image.m_pPixels[i * bpp + c] = uint8_t(pixels[i][size_t(c)]);
}

// A match is written as 0, anything else as 255. Red sits in the low byte of the colour. {200, 0,
// 0} is 55 off in one channel and still matches under 30, because the difference is spread over
// three channels (about 18); black is 85 off and white 170.
TEST(ClosestColorFilter, RedWithThreshold30)
{
  CDV_Image source;
  MakeRow(source, 3, {{255, 0, 0}, {200, 0, 0}, {0, 0, 0}, {255, 255, 255}});
  CDV_ImageFilterClosestColor filter;
  EXPECT_EQ(filter.GetName(), "Closest Color");
  filter.SetThreshold(30);
  filter.SetColor(0x0000FF);
  CDV_Image out;
  ASSERT_TRUE(out.Create(4, 1, 8, nullptr, false));
  EXPECT_TRUE(filter.Apply(source, out, nullptr));
  EXPECT_EQ(out.m_pPixels[0], 0);
  EXPECT_EQ(out.m_pPixels[1], 0);
  EXPECT_EQ(out.m_pPixels[2], 255);
  EXPECT_EQ(out.m_pPixels[3], 255);
}

// 0x1E140A is 10, 20, 30 from the low byte up. The second pixel is 1 off in one channel, a third
// on average, and must not match, so Apply may not drop that fraction. The source's fourth byte
// plays no part.
TEST(ClosestColorFilter, ThresholdZeroMatchesOnlyTheColour)
{
  CDV_Image source;
  MakeRow(source, 4, {{10, 20, 30, 9}, {10, 20, 31, 9}});
  CDV_ImageFilterClosestColor filter;
  filter.SetThreshold(0);
  filter.SetColor(0x1E140A);
  CDV_Image out;
  ASSERT_TRUE(out.Create(2, 1, 24, nullptr, false));
  filter.Apply(source, out, nullptr);
  const uint8_t expected[] = {0, 0, 0, 255, 255, 255};
  EXPECT_EQ(0, std::memcmp(out.m_pPixels, expected, 6));
}

// The 7s written beforehand show that the fourth byte is really set to 0 and not just left as it
// was.
TEST(ClosestColorFilter, ThirtyTwoBitDestinationGetsAZeroFourthByte)
{
  CDV_Image source;
  MakeRow(source, 3, {{255, 255, 255}, {0, 0, 0}});
  CDV_ImageFilterClosestColor filter;
  CDV_Image out;
  ASSERT_TRUE(out.Create(2, 1, 32, nullptr, false));
  std::memset(out.m_pPixels, 7, 8);
  filter.Apply(source, out, nullptr);
  const uint8_t expected[] = {255, 255, 255, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(out.m_pPixels, expected, 8));
}

// The rectangle is cut to columns 1 and 2 of both rows, and its results fill the destination from
// the first byte on. The black pixel at (2, 1) therefore lands in byte 3.
TEST(ClosestColorFilter, RectangleIsWrittenTightlyAndClippedToTheSource)
{
  CDV_Image source;
  ASSERT_TRUE(source.Create(3, 2, 24, nullptr, false));
  std::memset(source.m_pPixels, 255, source.m_nByteSize);
  source.GetPixelPtr(2, 1)[0] = 0;
  source.GetPixelPtr(2, 1)[1] = 0;
  source.GetPixelPtr(2, 1)[2] = 0;
  CDV_ImageFilterClosestColor filter;
  filter.SetThreshold(10);
  CDV_Image out;
  ASSERT_TRUE(out.Create(2, 2, 8, nullptr, false));
  std::memset(out.m_pPixels, 9, 4);
  const FilterRect rect{1, 0, 7, 2};  // right lies past the picture
  filter.Apply(source, out, &rect);
  const uint8_t expected[] = {255, 255, 255, 0};
  EXPECT_EQ(0, std::memcmp(out.m_pPixels, expected, 4));
}

// Apply returns true although three pixels do not fit into two, so its result does not tell a
// caller that nothing was written.
TEST(ClosestColorFilter, TooSmallDestinationIsLeftAlone)
{
  CDV_Image source;
  MakeRow(source, 3, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  CDV_ImageFilterClosestColor filter;
  CDV_Image out;
  ASSERT_TRUE(out.Create(2, 1, 8, nullptr, false));
  std::memset(out.m_pPixels, 9, 2);
  EXPECT_TRUE(filter.Apply(source, out, nullptr));
  EXPECT_EQ(out.m_pPixels[0], 9);
  EXPECT_EQ(out.m_pPixels[1], 9);
}

// With the starting colour 0 and threshold 100, {99, 100, 102} matches: its sum of 301 averages to
// 100 in whole numbers. Here the fraction is dropped, unlike in Apply above. The fourth bytes stay
// as they are.
TEST(ClosestColorFilter, InPlaceComparesTheAverage)
{
  CDV_Image image;
  MakeRow(image, 4, {{100, 100, 100, 5}, {101, 101, 101, 6}, {99, 100, 102, 7}});
  CDV_ImageFilterClosestColor filter;
  EXPECT_TRUE(filter.ApplyInPlace(image));
  const uint8_t expected[] = {0, 0, 0, 5, 255, 255, 255, 6, 0, 0, 0, 7};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 12));
}

// The threshold starts at 100, so setting 100 raises no event. SetColor raises none even for a new
// colour, and the clone falls back to colour 0.
TEST(ClosestColorFilter, EventFiresOnlyOnChangeAndCloneKeepsOnlyTheThreshold)
{
  CDV_ImageFilterClosestColor filter;
  int fired = 0;
  CDV_ImageFilter* seen = nullptr;
  struct Counter
  {
    int* count;
    CDV_ImageFilter** seen;
    void On(CDV_ImageFilter* f)
    {
      ++*count;
      *seen = f;
    }
  } counter{&fired, &seen};
  // The handler keeps the address of counter, which must stay alive for as long as the filter can
  // raise the event.
  filter.m_eventChanged.AddHandler(TDV_EventHandler<CDV_ImageFilter*>::Bind(&counter, &Counter::On));
  filter.SetThreshold(100);
  EXPECT_EQ(fired, 0);
  filter.SetThreshold(80);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(seen, &filter);
  filter.SetColor(0x123456);
  EXPECT_EQ(fired, 1);
  std::unique_ptr<CDV_ImageFilter> clone(filter.Clone());
  auto* copy = dynamic_cast<CDV_ImageFilterClosestColor*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetThreshold(), 80);
  EXPECT_EQ(copy->GetColor(), 0);
  EXPECT_EQ(copy->GetName(), "Closest Color");
}

struct BrightnessCase
{
  int brightness;
  int contrast;
  int in;
  int out;
};

// The values fit brightness being added first and contrast then scaling the distance from 127, cut
// to a whole number within 0..255. Contrast 50 turns 100 into 127 - 27 * 1.5 = 86.5, stored as 86.
// The -90, -20 rows show the order: with contrast first, 255 would end near 115, not 137.
TEST(BrightnessFilter, TableOfValues)
{
  const BrightnessCase cases[] = {
      {-90, -20, 255, 137}, {-90, -20, 127, 35}, {-90, -20, 100, 13}, {-90, -20, 0, 0},
      {50, 0, 0, 63},       {50, 0, 200, 255},   {0, 50, 127, 127},   {0, 50, 100, 86},
      {0, 50, 200, 236},    {0, 0, 0, 0},        {0, 0, 77, 77},      {0, 0, 255, 255}};
  for (const BrightnessCase& c : cases)
  {
    CDV_Image source;
    MakeRow(source, 3, {{c.in, c.in, c.in}});
    CDV_Image out;
    ASSERT_TRUE(out.Create(1, 1, 24, nullptr, false));
    CDV_ImageFilterBrightness filter;
    filter.SetBrightness(c.brightness);
    filter.SetContrast(c.contrast);
    EXPECT_TRUE(filter.Apply(source, out, nullptr));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(out.m_pPixels[i], c.out) << c.brightness << " " << c.contrast << " " << c.in;
  }
}

TEST(BrightnessFilter, FourthByteIsCopiedInPlace)
{
  CDV_Image image;
  MakeRow(image, 4, {{255, 127, 100, 42}});
  CDV_ImageFilterBrightness filter;
  filter.SetBrightness(-90);
  filter.SetContrast(-20);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  const uint8_t expected[] = {137, 35, 13, 42};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 4));
  EXPECT_EQ(filter.GetName(), "Brightness/Contrast");
}

// Unlike the closest-colour filter, this one refuses to go from 24 to 32 bits and leaves the
// destination untouched.
TEST(BrightnessFilter, MismatchedDestinationIsRefused)
{
  CDV_Image source;
  MakeRow(source, 3, {{1, 2, 3}});
  CDV_Image out;
  ASSERT_TRUE(out.Create(1, 1, 32, nullptr, false));
  std::memset(out.m_pPixels, 9, 4);
  CDV_ImageFilterBrightness filter;
  EXPECT_FALSE(filter.Apply(source, out, nullptr));
  EXPECT_EQ(out.m_pPixels[0], 9);
}

// Whatever Open writes is cut off by its length, which leaves the filter's element alone.
std::string ElementOf(CDV_ImageFilter& filter)
{
  CDV_XmlWriterMemory writer;
  EXPECT_TRUE(writer.Open(CDV_FileTypeInfo{}));
  const size_t before = writer.GetText().size();
  EXPECT_TRUE(filter.WriteElement(writer));
  return writer.GetText().substr(before);
}

// The strings fix the attribute order, the space before the slash and the newline. The
// closest-colour element carries no colour.
TEST(FilterAttributes, ElementsOfTheParameterFilters)
{
  CDV_ImageFilterClosestColor closest;
  closest.SetThreshold(80);
  EXPECT_EQ(ElementOf(closest), "<filter name=\"Closest Color\" threshold=\"80\" />\n");
  CDV_ImageFilterGaussianBlur blur;
  EXPECT_EQ(ElementOf(blur), "<filter name=\"Gaussian Blur\" radius=\"5\" />\n");
  CDV_ImageFilterBrightness brightness;
  brightness.SetBrightness(-90);
  brightness.SetContrast(-20);
  EXPECT_EQ(ElementOf(brightness),
            "<filter name=\"Brightness/Contrast\" brightness=\"-90\" contrast=\"-20\" />\n");
  EXPECT_FALSE(brightness.IsPlainFilter());
  EXPECT_EQ(brightness.OnControlCommand(77), 1);
}

// The returned string copies the characters before text, which owns the buffer, is destroyed.
std::string EditText(CDV_ControlEditBox& box)
{
  CDV_String text;
  box.GetTextString(text);
  return text.GetBuffer();
}

// The command makes the filter read its box. A value out of range is pulled to the nearest limit
// instead of being refused, and the blur also writes the corrected number back into the box.
TEST(FilterControls, RangesClampTypedValues)
{
  CDV_ImageFilterGaussianBlur blur;
  blur.m_EditBox.SetText("11", false);
  EXPECT_EQ(blur.OnControlCommand(CDV_ImageFilter::kCommandEditChanged), 1);
  EXPECT_EQ(blur.GetRadius(), 10.0);
  EXPECT_EQ(EditText(blur.m_EditBox), "10");
  blur.m_EditBox.SetText("-3", false);
  blur.OnControlCommand(CDV_ImageFilter::kCommandEditChanged);
  EXPECT_EQ(blur.GetRadius(), 0.0);
  EXPECT_EQ(EditText(blur.m_EditBox), "0");

  CDV_ImageFilterClosestColor closest;
  closest.m_EditBox.SetText("300", false);
  closest.OnControlCommand(CDV_ImageFilter::kCommandEditChanged);
  EXPECT_EQ(closest.GetThreshold(), 255);

  CDV_ImageFilterMedian2 median;
  EXPECT_FALSE(median.IsPlainFilter());
  median.m_EditBox.SetText("101", false);
  median.OnControlCommand(CDV_ImageFilter::kCommandEditChanged);
  EXPECT_EQ(median.GetRadius(), 100);
  EXPECT_EQ(median.OnControlCommand(1003), 0);
}

}  // namespace

}  // namespace pixel_filters_test
