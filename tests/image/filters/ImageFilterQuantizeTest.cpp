/*
 * Checks an octree quantiser, both through the filter and through the tree and nearest-index
 * function beneath it. Colours are inserted one by one and gathered in leaves that keep sums and
 * counts, the least used branches are folded until the requested number is left, and each leaf
 * yields its rounded mean as a palette entry. The expected palettes are therefore averages and
 * need not contain a colour of the source.
 */
#include "image/filters/CDV_ImageFilterQuantize.h"

#include <gtest/gtest.h>

#include <memory>

#include "FilterTestImages.h"

namespace image_filter_quantize_test {

namespace {

std::vector<uint8_t> PaletteBytes(const CDV_Image& image)
{
  std::vector<uint8_t> bytes;
  if (image.GetPalette())
    for (const CDV_PaletteEntry& e : *image.GetPalette())
      bytes.insert(bytes.end(), {e.red, e.green, e.blue});
  return bytes;
}

TEST(ImageFilterQuantizeTest, OneColourIsTheRoundedMean)
{
  CDV_Image source, destination;
  MakeTestImage(source, 2, 1, 24, {0, 0, 0, 255, 255, 1});
  CDV_ImageFilterQuantize filter;
  filter.SetColorCount(1);
  ASSERT_TRUE(filter.Apply(source, destination));
  // Half values round up: (0 + 255) / 2 = 127.5 becomes 128, and (0 + 1) / 2 = 0.5 becomes 1.
  EXPECT_EQ(PaletteBytes(destination), (std::vector<uint8_t>{128, 128, 1}));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{128, 128, 1, 128, 128, 1}));
}

TEST(ImageFilterQuantizeTest, ColoursDifferingInTheLowestBitShareALeaf)
{
  CDV_Image source, destination;
  MakeTestImage(source, 3, 1, 32, {10, 10, 10, 0, 11, 11, 11, 0, 200, 0, 0, 255});
  CDV_ImageFilterQuantize filter;
  ASSERT_TRUE(filter.Apply(source, destination));
  EXPECT_EQ(destination.m_nBitsPerPixel, 24);
  // 10 and 11 differ in their last bit alone, which the tree does not separate; their mean 10.5
  // rounds to 11. The differing fourth bytes have no effect, and the output has three bytes per
  // pixel.
  EXPECT_EQ(PaletteBytes(destination), (std::vector<uint8_t>{11, 11, 11, 200, 0, 0}));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{11, 11, 11, 11, 11, 11, 200, 0, 0}));
}

TEST(ImageFilterQuantizeTest, RarestColoursFoldFirst)
{
  // Nine pixels of dark grey, three of white, one of red; two colours wanted.
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 9; ++i)
    bytes.insert(bytes.end(), {40, 40, 40});
  for (int i = 0; i < 3; ++i)
    bytes.insert(bytes.end(), {250, 250, 250});
  bytes.insert(bytes.end(), {250, 0, 0});
  CDV_Image source, destination;
  MakeTestImage(source, 13, 1, 24, bytes);
  CDV_ImageFilterQuantize filter;
  filter.SetColorCount(2);
  ASSERT_TRUE(filter.Apply(source, destination));
  // The lone red pixel joins the first remaining branch, the dark grey one.
  EXPECT_EQ(PaletteBytes(destination), (std::vector<uint8_t>{61, 36, 36, 250, 250, 250}));
  // The last byte is the blue of the red pixel, which now shows the mixed colour.
  EXPECT_EQ(ImageBytes(destination).back(), 36);
}

TEST(ImageFilterQuantizeTest, NearestIndexTiesClampsAndEmpty)
{
  const std::vector<PaletteOctreeColor> palette = {{0, 0, 0, 1}, {10, 0, 0, 1}, {10, 0, 0, 1}};
  // 5 is equally far from 0 and 10, and the first entry wins. The same rule picks index 1 over its
  // duplicate at 2 in the next check.
  EXPECT_EQ(NearestPaletteIndex(palette, 5, 0, 0), 0u);
  EXPECT_EQ(NearestPaletteIndex(palette, 9, 0, 0), 1u);
  EXPECT_EQ(NearestPaletteIndex(palette, 400, -20, 0), 1u);
  // An empty palette also returns 0, so a caller must check the size before using the result as an
  // index.
  EXPECT_EQ(NearestPaletteIndex({}, 1, 2, 3), 0u);
}

TEST(ImageFilterQuantizeTest, ManyColoursStayWithinTheNodeLimit)
{
  std::vector<uint8_t> bytes;
  // Red and green together name the pixel, so all 65536 colours are different and the tree is put
  // under full load.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      bytes.insert(bytes.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                 static_cast<uint8_t>((x * 7 + y * 13) & 255)});
  CDV_Image source, destination;
  MakeTestImage(source, 256, 256, 24, bytes);
  PaletteOctree tree;
  for (size_t i = 0; i < bytes.size(); i += 3)
  {
    tree.Insert(bytes[i], bytes[i + 1], bytes[i + 2]);
    // Checked after each insertion because the tree has to fold while it grows; a check at the end
    // would miss a passing excess.
    ASSERT_LE(tree.nodeCount, PaletteOctree::kMaxNodes);
  }
  CDV_ImageFilterQuantize filter;
  filter.SetColorCount(16);
  ASSERT_TRUE(filter.Apply(source, destination));
  EXPECT_GE(destination.GetPaletteSize(), 1);
  EXPECT_LE(destination.GetPaletteSize(), 16);
}

TEST(ImageFilterQuantizeTest, OtherDepthsGiveABlackPictureAndCloneIsDefault)
{
  CDV_Image source, destination;
  ASSERT_TRUE(source.Create(2, 1, 16, nullptr, false));
  CDV_ImageFilterQuantize filter;
  filter.SetColorCount(9);
  ASSERT_TRUE(filter.Apply(source, destination));
  // A 16-bit source is not read, yet the call succeeds: two pixels of three bytes, all zero.
  EXPECT_EQ(ImageBytes(destination), std::vector<uint8_t>(6, 0));
  std::unique_ptr<CDV_ImageFilter> clone(filter.Clone());
  auto* copy = dynamic_cast<CDV_ImageFilterQuantize*>(clone.get());
  ASSERT_NE(copy, nullptr);
  // The count of 9 is not carried over; the clone holds the default.
  EXPECT_EQ(copy->GetColorCount(), 5);
}

}  // namespace

}  // namespace image_filter_quantize_test
