/*
 * Builds tiny pictures and maps by hand and compares the packed pixels, counts and indices that
 * come back with known values. Pixels travel as 32-bit words with red in the lowest byte and alpha
 * in the highest. The main path runs from an image into a colour map, through smoothing or
 * quantizing, and on to an indexed map or an 8-bit image with a palette. The last tests work on
 * bare palettes without a picture.
 */
#include "image/internal/CDV_PixelMaps.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "image/CDV_OctreeQuantizer.h"
#include "image/CDV_PaletteColors.h"

namespace pixel_maps_test {

namespace {

// The bytes are copied as one block, so rows must be given without padding and must not exceed the
// pixel buffer. A failed ASSERT here only leaves this helper; the calling test carries on.
void MakeImage(CDV_Image& image, int64_t width, int64_t height, uint16_t bits,
               const std::vector<uint8_t>& bytes)
{
  ASSERT_TRUE(image.Create(width, height, bits, nullptr, false));
  std::memcpy(image.m_pPixels, bytes.data(), bytes.size());
}

TEST(PixelMapsTest, RgbaMapReadsEveryDepth)
{
  CDV_Image rgba, rgb, grey;
  MakeImage(rgba, 2, 1, 32, {1, 2, 3, 255, 4, 5, 6, 7});
  MakeImage(rgb, 1, 1, 24, {9, 8, 7});
  MakeImage(grey, 1, 1, 8, {40});
  CDV_RgbaMap map;
  ASSERT_TRUE(map.FromImage(rgba, nullptr));
  EXPECT_EQ(map.GetPixel(0, 0), 0xFF030201u);
  EXPECT_EQ(map.GetPixel(1, 0), 0x07060504u);
  // A pixel counts as transparent as soon as its alpha is below 255: the second one has alpha 7.
  EXPECT_EQ(map.m_nTransparentCount, 1u);
  ASSERT_TRUE(map.FromImage(rgb, nullptr));
  EXPECT_EQ(map.GetPixel(0, 0), 0xFF070809u);
  // The map is reused, so this also shows that the count starts again with each conversion.
  EXPECT_EQ(map.m_nTransparentCount, 0u);
  ASSERT_TRUE(map.FromImage(grey, nullptr));
  // Grey 40 is 0x28; it is repeated in all three colour channels and alpha is set to 255.
  EXPECT_EQ(map.GetPixel(0, 0), 0xFF282828u);
}

TEST(PixelMapsTest, RgbaMapOfARectangle)
{
  CDV_Image image;
  MakeImage(image, 3, 2, 24, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6});
  CDV_RgbaMap map;
  // The right and bottom edges are exclusive: columns 1 and 2 of row 1 are taken, which hold the
  // values 5 and 6.
  const FilterRect rect{1, 1, 3, 2};
  ASSERT_TRUE(map.FromImage(image, &rect));
  ASSERT_EQ(map.GetWidth(), 2);
  ASSERT_EQ(map.GetHeight(), 1);
  EXPECT_EQ(map.GetPixel(0, 0), 0xFF050505u);
  EXPECT_EQ(map.GetPixel(1, 0), 0xFF060606u);
  // Left equals right, so the width is 0 and the conversion must fail.
  const FilterRect empty{2, 0, 2, 2};
  EXPECT_FALSE(map.FromImage(image, &empty));
}

TEST(PixelMapsTest, EmptyOrOddPicturesGiveNoMap)
{
  CDV_Image none;
  CDV_RgbaMap map;
  EXPECT_FALSE(map.FromImage(none, nullptr));
  // An image of 16 bits can be created, yet the map has no conversion for that depth.
  CDV_Image sixteen;
  ASSERT_TRUE(sixteen.Create(2, 2, 16, nullptr, false));
  EXPECT_FALSE(map.FromImage(sixteen, nullptr));
}

TEST(PixelMapsTest, SmoothingWeighsTheInnerPixelsOnly)
{
  CDV_RgbaMap map;
  ASSERT_TRUE(map.Create(5, 5));
  // A picture of 5 x 5 has just one pixel, (2, 2), whose whole 5 x 5 window lies inside.
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 5; ++x)
      map.SetPixel(x, y, 0xFF000000u);
  map.SetPixel(2, 2, 0xFF00009Fu);  // red 159
  map.SetPixel(1, 1, 0x00000010u);  // transparent, red 16
  CDV_RgbaMap smoothed;
  ASSERT_TRUE(map.Smooth(smoothed));
  // Centre: red (159 x 15 + 16 x 9) / 159 = 15; alpha (255 x 150) / 159 = 240.
  EXPECT_EQ(smoothed.GetPixel(2, 2), 0xF000000Fu);
  // Pixels less than two steps from an edge are copied as they are, so this one keeps its red of
  // 16 and alpha of 0.
  EXPECT_EQ(smoothed.GetPixel(1, 1), 0x00000010u);
  EXPECT_EQ(smoothed.GetPixel(2, 1), 0xFF000000u);
}

TEST(PixelMapsTest, SmoothingMatchesTheWeightTable)
{
  // The weights add up to 159 (17 + 38 + 49 + 38 + 17), which is the divisor used below.
  const uint32_t weights[5][5] = {{2, 4, 5, 4, 2},
                                  {4, 9, 12, 9, 4},
                                  {5, 12, 15, 12, 5},
                                  {4, 9, 12, 9, 4},
                                  {2, 4, 5, 4, 2}};
  CDV_RgbaMap map;
  ASSERT_TRUE(map.Create(9, 7));
  // A fixed seed gives the same noise in every run; the unsigned arithmetic wraps, and alpha
  // varies along with the colours.
  uint32_t seed = 12345;
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 9; ++x)
    {
      seed = seed * 1103515245u + 12345u;
      map.SetPixel(x, y, seed);
    }
  CDV_RgbaMap smoothed;
  ASSERT_TRUE(map.Smooth(smoothed));
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 9; ++x)
    {
      uint32_t expected = map.GetPixel(x, y);
      // With a margin of two, a 9 x 7 picture is smoothed for x from 2 to 6 and y from 2 to 4.
      if (x >= 2 && x <= 6 && y >= 2 && y <= 4)
      {
        expected = 0;
        for (int c = 0; c < 4; ++c)
        {
          uint32_t sum = 0;
          for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
              sum += weights[i + 2][j + 2] * ((map.GetPixel(x + j, y + i) >> (8 * c)) & 0xFF);
          // The division drops the remainder, so an implementation that rounds would differ by one
          // in places.
          expected |= (sum / 159) << (8 * c);
        }
      }
      EXPECT_EQ(smoothed.GetPixel(x, y), expected) << x << "," << y;
    }
}

TEST(PixelMapsTest, MapsRefuseImpossibleSizes)
{
  CDV_RgbaMap rgba;
  EXPECT_FALSE(rgba.Create(INT32_MAX, INT32_MAX));
  EXPECT_FALSE(rgba.Create(-1, 4));
  CDV_IndexedMap indexed;
  EXPECT_FALSE(indexed.Create(INT32_MAX, 2));
  // A refused Create leaves the map empty; callers can rely on a width of 0.
  EXPECT_EQ(indexed.GetWidth(), 0);
  CDV_GrayMap grey;
  EXPECT_FALSE(grey.Create(1 << 20, 1 << 20));
  // A constructor cannot return false, so the zero width is how the refusal shows.
  CDV_RgbMap rgb(INT32_MAX, INT32_MAX);
  EXPECT_EQ(rgb.GetWidth(), 0);
}

TEST(PixelMapsTest, GrayMapCapsAtWhiteAndIndexedMapClampsPaletteLookups)
{
  CDV_GrayMap grey;
  ASSERT_TRUE(grey.Create(2, 1));
  // The grey scale ends at 765, which is 3 x 255; 800 is stored as that limit while 300 is kept.
  grey.SetPixel(0, 0, 800);
  grey.SetPixel(1, 0, 300);
  EXPECT_EQ(grey.GetPixel(0, 0), 765u);
  EXPECT_EQ(grey.GetPixel(1, 0), 300u);

  CDV_IndexedMap indexed(2, 1);
  indexed.m_palette[255][0] = 77;
  indexed.m_palette[1][0] = 11;
  // Lookups wrap at 256 entries: index -1 reads entry 255 and index 257 reads entry 1.
  indexed.SetIndex(0, 0, -1);
  indexed.SetIndex(1, 0, 257);
  EXPECT_EQ(indexed.GetPaletteColor(0, 0)[0], 77);
  EXPECT_EQ(indexed.GetPaletteColor(1, 0)[0], 11);
  indexed.m_nColors = 2;
  ASSERT_EQ(indexed.GetValidPalette().size(), 2u);
  EXPECT_EQ(indexed.GetValidPalette()[1].red, 11);
}

TEST(PixelMapsTest, QuantizeMapMarksPixelsThatAreNotOpaque)
{
  CDV_RgbaMap map;
  ASSERT_TRUE(map.Create(3, 1));
  map.SetPixel(0, 0, 0xFF0000C8u);
  map.SetPixel(1, 0, 0x800000C8u);
  map.SetPixel(2, 0, 0xFF0A0000u);
  // Matches the one pixel above whose alpha, 0x80, is below 255.
  map.m_nTransparentCount = 1;
  auto out = QuantizeMap(map, 5);
  ASSERT_TRUE(out);
  // Five colours were allowed, but only the two opaque ones get an entry.
  EXPECT_EQ(out->m_nColors, 2);
  EXPECT_EQ(out->m_nTransparentCount, 1u);
  // Sorted by channel sum: (0, 0, 10) before (200, 0, 0).
  EXPECT_EQ(out->m_palette[0][2], 10);
  EXPECT_EQ(out->m_palette[1][0], 200);
  EXPECT_EQ(out->GetIndex(0, 0), 1);
  // Index -1 marks a pixel that is not opaque, although its colour equals that of pixel 0.
  EXPECT_EQ(out->GetIndex(1, 0), -1);
  EXPECT_EQ(out->GetIndex(2, 0), 0);
  EXPECT_EQ(QuantizeMap(map, 0), nullptr);
  EXPECT_EQ(QuantizeMap(CDV_RgbaMap(), 5), nullptr);
}

TEST(PixelMapsTest, IndexedImageOfAPicture)
{
  CDV_Image image;
  MakeImage(image, 3, 1, 24, {250, 250, 250, 0, 0, 0, 250, 250, 250});
  std::unique_ptr<CDV_Image> indexed = QuantizeToIndexedImage(image, 4);
  ASSERT_TRUE(indexed);
  EXPECT_EQ(indexed->m_nBitsPerPixel, 8);
  // The palette is sorted dark to light, so black is entry 0 and the 250 grey is entry 1.
  EXPECT_EQ(std::vector<uint8_t>(indexed->m_pPixels, indexed->m_pPixels + 3),
            (std::vector<uint8_t>{1, 0, 1}));
  ASSERT_EQ(indexed->GetPaletteSize(), 2);
  EXPECT_EQ((*indexed->GetPalette())[1].green, 250);
  EXPECT_EQ(QuantizeToIndexedImage(CDV_Image(), 4), nullptr);
}

TEST(PaletteColorsTest, KeyColourTakesTheSmallestFreeValuePerChannel)
{
  // Each channel is searched alone: red has 0 and 1 in use and gets 2, green has 0 and 5 and gets
  // 1, blue has 0 and 254 and gets 1.
  CDV_ImagePalette palette = {{0, 5, 254, 0}, {1, 0, 0, 0}};
  uint8_t r = 9, g = 9, b = 9;
  PaletteKeyColor(palette, r, g, b);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(g, 1);
  EXPECT_EQ(b, 1);
  CDV_ImagePalette full;
  for (int v = 0; v < 255; ++v)
    full.push_back({static_cast<uint8_t>(v), 3, 3, 0});
  // Red falls back to 0 when 0 to 254 are all taken; green gets 0 as its smallest free value
  // because only 3 is in use.
  FindUnusedPaletteColor(full, r, g, b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 0);
}

TEST(PaletteColorsTest, SetPaletteColorsReplacesTheEntries)
{
  CDV_ImagePalette palette = {{9, 9, 9, 9}};
  const CDV_PaletteEntry colours[] = {{1, 2, 3, 44}, {4, 5, 6, 55}};
  SetPaletteColors(palette, colours, 2);
  ASSERT_EQ(palette.size(), 2u);
  EXPECT_EQ(palette[0].blue, 3);
  // The spare byte of the source, 44 here, is not carried over but stored as 0.
  EXPECT_EQ(palette[0].spare, 0);
  EXPECT_EQ(palette[1].red, 4);
  // A shorter list shrinks the palette, so no old entry stays behind.
  BuildPalette(palette, colours, 1);
  EXPECT_EQ(palette.size(), 1u);
}

}  // namespace

}  // namespace pixel_maps_test
