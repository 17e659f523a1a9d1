#include <gtest/gtest.h>

#include <cstring>

#include "foundation/CDV_FileTypeRegistration.h"
#include "trace/image/CDV_Image.h"
#include "trace/image/CDV_ImageFilter.h"
#include "trace/image/CDV_ResampleBitmap.h"

TEST(Image, NewImageIsEmptyAt72Dpi)
{
  CDV_Image image;
  EXPECT_EQ(image.m_nWidth, 0);
  EXPECT_EQ(image.m_nHeight, 0);
  EXPECT_EQ(image.m_nBitsPerPixel, 0);
  EXPECT_EQ(image.m_pPixels, nullptr);
  EXPECT_EQ(image.m_nResolutionX, 72);
  EXPECT_EQ(image.m_nResolutionY, 72);
}

TEST(Image, CreateCopiesOrAdoptsAndRefusesAbsurdSizes)
{
  uint8_t source[6] = {1, 2, 3, 4, 5, 6};
  CDV_Image copied;
  ASSERT_TRUE(copied.Create(2, 1, 24, source, true));
  EXPECT_NE(copied.m_pPixels, source);
  EXPECT_EQ(copied.m_nByteSize, 6u);
  EXPECT_EQ(copied.GetRowBytes(), 6);
  EXPECT_EQ(0, std::memcmp(copied.m_pPixels, source, 6));

  auto* block = new uint8_t[8]{};
  CDV_Image adopted;
  ASSERT_TRUE(adopted.Create(2, 1, 32, block, false));
  EXPECT_EQ(adopted.m_pPixels, block);  // freed by the image

  CDV_Image huge;
  EXPECT_FALSE(huge.Create(1 << 20, 1 << 20, 32, nullptr, false));
  EXPECT_EQ(huge.m_pPixels, nullptr);
  EXPECT_FALSE(huge.Create(-1, 5, 32, nullptr, false));
}

TEST(Image, Create32ExpandsRgb)
{
  const uint8_t rgb[6] = {10, 20, 30, 40, 50, 60};
  CDV_Image image;
  ASSERT_TRUE(image.Create32(2, 1, 24, rgb));
  const uint8_t expected[8] = {10, 20, 30, 255, 40, 50, 60, 255};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 8));
}

TEST(Image, ResizeKeepsAspectAndIgnoresSameSize)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(400, 200, 24, nullptr, false));
  image.Fill(0x00336699);
  uint8_t* before = image.m_pPixels;
  image.Resize(400, 200, false);
  EXPECT_EQ(image.m_pPixels, before);
  image.Resize(100, 100, true);
  EXPECT_EQ(image.m_nWidth, 100);
  EXPECT_EQ(image.m_nHeight, 50);
  EXPECT_EQ(image.m_nByteSize, 100u * 50u * 3u);
  uint32_t colour = 0;
  ASSERT_TRUE(image.GetPixelColor(50, 25, colour));
  EXPECT_EQ(colour, 0xFF336699u);  // a flat picture stays flat
  EXPECT_FALSE(image.GetPixelColor(100, 0, colour));

  CDV_Image empty;
  empty.Resize(10, 10, false);
  EXPECT_EQ(empty.m_nWidth, 0);
}

TEST(Image, CopyFromTakesSizeResolutionAndPixels)
{
  CDV_Image a;
  ASSERT_TRUE(a.Create(3, 2, 32, nullptr, false));
  a.Fill(0x00010203);
  a.m_nResolutionX = 300;
  a.m_nResolutionY = 150;
  CDV_Image b;
  ASSERT_TRUE(b.CopyFrom(a));
  EXPECT_EQ(b.m_nWidth, 3);
  EXPECT_EQ(b.m_nHeight, 2);
  EXPECT_EQ(b.m_nResolutionX, 300);
  EXPECT_EQ(b.m_nResolutionY, 150);
  EXPECT_NE(b.m_pPixels, a.m_pPixels);
  EXPECT_EQ(0, std::memcmp(a.m_pPixels, b.m_pPixels, a.m_nByteSize));
}

// ------------------------------------------------------------------------------ resampling

struct ResampleCase
{
  std::vector<uint8_t> row;
  int64_t newWidth;
  std::vector<uint8_t> expected;
};

TEST(ResampleBitmap, TentFilterRows)
{
  const ResampleCase cases[] = {
      {{0, 100}, 4, {0, 50, 100, 100}},
      {{0, 100, 200, 100}, 2, {33, 150}},
      {{77}, 5, {77, 77, 77, 77, 77}},
  };
  for (const auto& c : cases)
  {
    const CDV_PixelRect from{0, 0, static_cast<int64_t>(c.row.size()), 1};
    const CDV_PixelRect to{0, 0, c.newWidth, 1};
    uint8_t* out = ResampleBitmap(c.row.data(), from, to, 8);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(out, out + c.newWidth), c.expected);
    delete[] out;
  }
}

TEST(ResampleBitmap, SameSizeGivesNull)
{
  const uint8_t px[4] = {1, 2, 3, 4};
  const CDV_PixelRect r{0, 0, 1, 1};
  EXPECT_EQ(ResampleBitmap(px, r, r, 32), nullptr);
}

TEST(ResampleBitmap, ColumnsAndAlphaAreFilteredAlike)
{
  // Two rows of one 32-bit pixel: opaque red above transparent black, tripled in height.
  const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 0, 0};
  const CDV_PixelRect from{0, 0, 1, 2};
  const CDV_PixelRect to{0, 0, 1, 4};
  uint8_t* out = ResampleBitmap(px, from, to, 32);
  ASSERT_NE(out, nullptr);
  // Rows at source positions 0, 0.5, 1, 1.5.
  EXPECT_EQ(out[0], 255);
  EXPECT_EQ(out[3], 255);
  EXPECT_EQ(out[4], 128);
  EXPECT_EQ(out[7], 128);
  EXPECT_EQ(out[11], 0);
  EXPECT_EQ(out[15], 0);
  delete[] out;
}

// ------------------------------------------------------------------------------ sharpen

TEST(ImageFilterSharpen, FlatPictureAndNarrowPictureUnchanged)
{
  for (int64_t width : {4, 8})
  {
    CDV_Image image;
    ASSERT_TRUE(image.Create(width, 6, 24, nullptr, false));
    image.Fill(0x00406080);
    if (width == 4)
      image.m_pPixels[5] = 200;  // k = 4 is even: nothing happens even to a detail
    std::vector<uint8_t> before(image.m_pPixels, image.m_pPixels + image.m_nByteSize);
    CDV_ImageFilterSharpen sharpen;
    EXPECT_TRUE(sharpen.ApplyInPlace(image));
    EXPECT_EQ(std::vector<uint8_t>(image.m_pPixels, image.m_pPixels + image.m_nByteSize), before)
        << "width " << width;
  }
}

TEST(ImageFilterSharpen, WhiteDotClampsAndKeepsAlpha)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(7, 7, 32, nullptr, false));
  std::memset(image.m_pPixels, 0, image.m_nByteSize);
  for (int64_t i = 0; i < 49; ++i)
    image.m_pPixels[i * 4 + 3] = 77;
  uint8_t* centre = image.GetPixelPtr(3, 3);
  centre[0] = centre[1] = centre[2] = 255;
  CDV_ImageFilterSharpen sharpen;
  EXPECT_EQ(sharpen.GetName(), "Sharpen");
  ASSERT_TRUE(sharpen.ApplyInPlace(image));
  EXPECT_EQ(image.GetPixelPtr(3, 3)[0], 255);
  EXPECT_EQ(image.GetPixelPtr(2, 3)[1], 0);
  EXPECT_EQ(image.GetPixelPtr(3, 4)[2], 0);
  EXPECT_EQ(image.GetPixelPtr(3, 3)[3], 77);
  EXPECT_EQ(image.GetPixelPtr(0, 0)[3], 77);
}

TEST(ImageFilterSharpen, EdgeIsSteepened)
{
  // Left half grey 100, right half grey 160: sharpening pushes the two sides apart.
  CDV_Image image;
  ASSERT_TRUE(image.Create(10, 5, 24, nullptr, false));
  for (int64_t y = 0; y < 5; ++y)
    for (int64_t x = 0; x < 10; ++x)
      std::memset(image.GetPixelPtr(x, y), x < 5 ? 100 : 160, 3);
  CDV_ImageFilterSharpen sharpen;
  sharpen.ApplyInPlace(image);
  EXPECT_LT(image.GetPixelPtr(4, 2)[0], 100);
  EXPECT_GT(image.GetPixelPtr(5, 2)[0], 160);
  EXPECT_EQ(image.GetPixelPtr(0, 2)[0], 100);
  EXPECT_EQ(image.GetPixelPtr(9, 2)[0], 160);
}
