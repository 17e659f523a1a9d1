/*
 * Checks a colour quantiser that builds its own destination from the source. It gathers the
 * colours, reduces them to the requested count, sorts the palette and then paints either 24-bit
 * colours or 8-bit indices. Pixels far enough from the border are quantised from a smoothed
 * colour, so most tests use pictures too small for that and can expect exact values. Transparent
 * pixels are kept apart from the palette, and failing input leaves the destination as it was.
 */
#include "image/filters/CDV_ImageFilterQuantize2.h"

#include <gtest/gtest.h>

#include <memory>

#include "FilterTestImages.h"

namespace image_filter_quantize2_test {

namespace {

// Flattens the palette to red, green, blue triples so that colours and their order can be compared
// in one step. A picture without a palette gives an empty vector.
std::vector<uint8_t> PaletteBytes(const CDV_Image& image)
{
  std::vector<uint8_t> bytes;
  if (image.GetPalette())
    for (const CDV_PaletteEntry& e : *image.GetPalette())
      bytes.insert(bytes.end(), {e.red, e.green, e.blue});
  return bytes;
}

TEST(ImageFilterQuantize2Test, OnePixelGivesOneColour)
{
  CDV_Image source, destination;
  MakeTestImage(source, 1, 1, 24, {12, 34, 56});
  CDV_ImageFilterQuantize2 filter;
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  // The output is 24-bit and still carries its palette, so both can be checked on the same
  // picture.
  EXPECT_EQ(destination.m_nBitsPerPixel, 24);
  EXPECT_EQ(PaletteBytes(destination), (std::vector<uint8_t>{12, 34, 56}));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{12, 34, 56}));
  EXPECT_FALSE(destination.HasTransparency());
}

TEST(ImageFilterQuantize2Test, FewColoursAreKeptSortedByChannelSum)
{
  CDV_Image source, destination;
  MakeTestImage(source, 3, 1, 24, {200, 0, 0, 0, 0, 10, 0, 50, 0});
  CDV_ImageFilterQuantize2 filter;
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  // The channel sums are 10, 50 and 200, which sets the order regardless of where the colours
  // stand in the picture.
  EXPECT_EQ(PaletteBytes(destination), (std::vector<uint8_t>{0, 0, 10, 0, 50, 0, 200, 0, 0}));
  EXPECT_EQ(ImageBytes(destination), ImageBytes(source));
  filter.SetIndexedOutput(true);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(destination.m_nBitsPerPixel, 8);
  // Indices refer to the sorted palette: the first pixel, 200 red, is entry 2, then come entries 0
  // and 1. The destination is reused and changes from 24 to 8 bits.
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{2, 0, 1}));
}

TEST(ImageFilterQuantize2Test, TransparentPicturePaintsTheKeyColour)
{
  CDV_Image source, destination;
  // The fourth byte 0 marks both pixels as transparent. Their colour still enters the palette,
  // although it is not what gets painted.
  MakeTestImage(source, 2, 1, 32, {0, 1, 2, 0, 0, 1, 2, 0});
  CDV_ImageFilterQuantize2 filter;
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(PaletteBytes(destination), (std::vector<uint8_t>{0, 1, 2}));
  // The key colour (1, 0, 0) differs from the palette entry (0, 1, 2), so a transparent pixel
  // cannot be mistaken for a painted one.
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{1, 0, 0, 1, 0, 0}));
  EXPECT_TRUE(destination.HasTransparency());
  filter.SetIndexedOutput(true);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  // In indexed output 255 stands for transparent, well outside the palette of one entry.
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{255, 255}));
}

TEST(ImageFilterQuantize2Test, InnerPixelsAreQuantisedFromTheSmoothedColour)
{
  std::vector<uint8_t> bytes(5 * 5 * 3, 0);
  // Pixel (2, 2) starts at byte (2 x 5 + 2) x 3 = 36. It is the one pixel of a 5 x 5 picture that
  // has two neighbours on every side.
  bytes[(2 * 5 + 2) * 3 + 0] = 255;
  bytes[(2 * 5 + 2) * 3 + 1] = 255;
  bytes[(2 * 5 + 2) * 3 + 2] = 255;
  CDV_Image source, destination;
  MakeTestImage(source, 5, 5, 24, bytes);
  CDV_ImageFilterQuantize2 filter;
  // Leaves room for all colours, so that merging cannot blur the values checked below.
  filter.SetColorCount(256);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  // 255 x 15 / 159 = 24 at the centre; its neighbours are smoothed too.
  const uint8_t* centre = destination.GetPixelPtr(2, 2);
  EXPECT_EQ(centre[0], 24);
  EXPECT_EQ(destination.GetPixelPtr(0, 0)[0], 0);
  // This pixel touches the white one but lies too close to the border to be smoothed, so it keeps
  // its own black.
  EXPECT_EQ(destination.GetPixelPtr(1, 2)[0], 0);
  EXPECT_EQ(PaletteBytes(destination).front(), 0);
}

TEST(ImageFilterQuantize2Test, EightBitPicturesAreReadAsGrey)
{
  CDV_Image source, destination;
  MakeTestImage(source, 2, 1, 8, {10, 200});
  CDV_ImageFilterQuantize2 filter;
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(PaletteBytes(destination), (std::vector<uint8_t>{10, 10, 10, 200, 200, 200}));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{10, 10, 10, 200, 200, 200}));
}

TEST(ImageFilterQuantize2Test, EmptyPictureFailsAndLeavesTheDestination)
{
  CDV_Image source, destination;
  MakeFilledImage(destination, 1, 1, 24, 7);
  // A width of 0 leaves no pixels to count, so there is no palette to build.
  source.Create(0, 3, 24, nullptr, false);
  CDV_ImageFilterQuantize2 filter;
  EXPECT_FALSE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), std::vector<uint8_t>(3, 7));
  CDV_Image colours;
  MakeFilledImage(colours, 2, 2, 24, 9);
  // Asking for no colours fails in the same way, even with a usable source.
  filter.SetColorCount(0);
  EXPECT_FALSE(filter.Apply(colours, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), std::vector<uint8_t>(3, 7));
}

TEST(ImageFilterQuantize2Test, TooManyColoursArePrunedAndCloneIsDefault)
{
  std::vector<uint8_t> bytes;
  // Yields 16 different colours, from (0, 255, 0) to (240, 15, 0), well above the three allowed.
  for (int i = 0; i < 16; ++i)
    bytes.insert(bytes.end(), {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 16), 0});
  CDV_Image source, destination;
  MakeTestImage(source, 4, 4, 24, bytes);
  CDV_ImageFilterQuantize2 filter;
  filter.SetColorCount(3);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_GE(destination.GetPaletteSize(), 1);
  // The requested count is an upper limit; reduction may end below it, so the test accepts one to
  // three entries.
  EXPECT_LE(destination.GetPaletteSize(), 3);
  std::unique_ptr<CDV_ImageFilter> clone(filter.Clone());
  auto* copy = dynamic_cast<CDV_ImageFilterQuantize2*>(clone.get());
  ASSERT_NE(copy, nullptr);
  // The clone returns to the default of 5 and does not take over the 3 set above.
  EXPECT_EQ(copy->GetColorCount(), 5);
  EXPECT_EQ(copy->GetName(), "Quantize");
}

}  // namespace

}  // namespace image_filter_quantize2_test
