#include <gtest/gtest.h>

#include <tiffio.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_ImageTiff.h"

namespace image_tiff_test {

namespace {

struct WrittenTags
{
  uint16_t samples = 0;
  uint16_t fillOrder = 0;
  uint16_t extraCount = 0;
  uint16_t extraValue = 0;
  float xResolution = 0;
  float yResolution = 0;
};

WrittenTags ReadTags(const std::string& path)
{
  WrittenTags tags;
  TIFF* tif = TIFFOpen(path.c_str(), "r");
  if (!tif)
    return tags;
  TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &tags.samples);
  TIFFGetField(tif, TIFFTAG_FILLORDER, &tags.fillOrder);
  uint16_t* extra = nullptr;
  if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &tags.extraCount, &extra) && extra &&
      tags.extraCount > 0)
    tags.extraValue = extra[0];
  TIFFGetField(tif, TIFFTAG_XRESOLUTION, &tags.xResolution);
  TIFFGetField(tif, TIFFTAG_YRESOLUTION, &tags.yResolution);
  TIFFClose(tif);
  return tags;
}

}  // namespace

TEST(ImageTiff, WritesTagsByDepth)
{
  vrimtest::TempDir dir;
  const struct
  {
    int depth;
    uint16_t samples, extraCount, extraValue;
  } cases[] = {{32, 4, 1, 2}, {24, 3, 0, 0}};
  for (const auto& c : cases)
  {
    CDV_ImageTiff image;
    ASSERT_TRUE(image.Create(3, 2, static_cast<uint16_t>(c.depth), nullptr, false));
    std::memset(image.m_pPixels, 200, image.m_nByteSize);
    image.m_nResolutionX = 72;
    image.m_nResolutionY = 300;  // the horizontal value goes into both tags
    const std::string path = dir.File("t" + std::to_string(c.depth) + ".tif");
    ASSERT_TRUE(image.SaveFile(CDV_Path(path)));
    const WrittenTags tags = ReadTags(path);
    EXPECT_EQ(tags.samples, c.samples);
    EXPECT_EQ(tags.fillOrder, 1);
    EXPECT_EQ(tags.extraCount, c.extraCount);
    EXPECT_EQ(tags.extraValue, c.extraValue);
    EXPECT_EQ(tags.xResolution, 72.0f);
    EXPECT_EQ(tags.yResolution, 72.0f);
  }
  EXPECT_FALSE(WriteTiffFile(2, 2, 8, 72, std::vector<uint8_t>(4).data(),
                             CDV_Path(dir.File("grey.tif"))));
}

TEST(ImageTiff, ReadsBackTopRowFirstWithStraightAlpha)
{
  vrimtest::TempDir dir;
  const uint8_t pixels[] = {
      255, 0, 0, 255, 0, 255, 0, 255,    // top row: red, green
      0, 0, 255, 255, 200, 100, 50, 128  // bottom row: blue, half-transparent orange
  };
  const std::string path = dir.File("rgba.tif");
  ASSERT_TRUE(WriteTiffFile(2, 2, 32, 72, pixels, CDV_Path(path)));
  CDV_ImageTiff image;
  ASSERT_TRUE(image.LoadFile(CDV_Path(path)));
  ASSERT_EQ(image.m_nWidth, 2);
  ASSERT_EQ(image.m_nHeight, 2);
  EXPECT_EQ(image.m_nBitsPerPixel, 32);
  EXPECT_EQ(image.m_nByteSize, 16u);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(image.m_pPixels[i], pixels[i]) << i;
  for (int i = 12; i < 16; ++i)
    EXPECT_NEAR(image.m_pPixels[i], pixels[i], 1) << i;
}

// A little-endian strip TIFF of the tags (tag, type, count, value), over no pixel data.
std::vector<uint8_t> StripTiff(const std::vector<std::vector<uint32_t>>& entries)
{
  std::vector<uint8_t> file = {'I', 'I', 42, 0, 8, 0, 0, 0};
  auto put16 = [&](uint32_t v) {
    file.push_back(v & 0xFF);
    file.push_back((v >> 8) & 0xFF);
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  put16(static_cast<uint32_t>(entries.size()));
  for (const auto& e : entries)
  {
    put16(e[0]);
    put16(e[1]);
    put32(e[2]);
    // A short value sits in the first two bytes of the field.
    put32(e[3]);
  }
  put32(0);
  return file;
}

TEST(ImageTiff, RefusesJunkAndHugeSizesBeforeAllocating)
{
  CDV_ImageTiff image;
  const uint8_t junk[] = {'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_FALSE(image.LoadFromMemory(junk, sizeof junk));
  EXPECT_FALSE(image.IsTooLarge());
  // A grey strip image claiming 100,000 x 100,000 pixels over one byte of data.
  const std::vector<uint8_t> file =
      StripTiff({{256, 4, 1, 100000}, {257, 4, 1, 100000}, {258, 3, 1, 8}, {262, 3, 1, 1}, {273, 4, 1, 8},
                 {278, 4, 1, 100000}, {279, 4, 1, 1}});
  EXPECT_FALSE(image.LoadFromMemory(file.data(), file.size()));
  EXPECT_EQ(image.m_pPixels, nullptr);
  EXPECT_TRUE(image.IsTooLarge());
}

// 8196 x 65303 pixels of four samples in one LZW strip: the pixels alone (2,140,893,552 bytes)
// fit the budget, but libtiff's strip buffer of as many bytes beside them does not. Refused
// before either is allocated; the same picture in strips of one row would fit.
TEST(ImageTiff, ThePixelsAndLibtiffsBufferShareOneBudget)
{
  const uint64_t pixels = uint64_t(8196) * 65303 * 4;
  ASSERT_LT(pixels, kDV_MaxTiffPictureBytes);
  const std::vector<uint8_t> file =
      StripTiff({{256, 4, 1, 8196}, {257, 4, 1, 65303}, {258, 3, 1, 8}, {259, 3, 1, 5}, {262, 3, 1, 2},
                 {273, 4, 1, 8}, {277, 3, 1, 4}, {278, 4, 1, 65303}, {279, 4, 1, 64}, {284, 3, 1, 1},
                 {338, 3, 1, 2}});
  CDV_ImageTiff image;
  EXPECT_FALSE(image.LoadFromMemory(file.data(), file.size()));
  EXPECT_TRUE(image.IsTooLarge());
  EXPECT_EQ(image.m_pPixels, nullptr);

  struct Case
  {
    uint64_t pixelBytes, readerBytes, cost;
  };
  const Case cases[] = {
      {pixels, pixels, UINT64_MAX},                                  // one strip of all rows
      {pixels, uint64_t(8196) * 4, pixels + 8196 * 4 + kDV_TiffTablesAllowance},  // rows one by one
      {16, 16, 32 + kDV_TiffTablesAllowance},
      {16, 0, UINT64_MAX},                                           // a buffer libtiff cannot size
      {kDV_MaxTiffPictureBytes, 1, UINT64_MAX},
      {kDV_MaxTiffPictureBytes - kDV_TiffTablesAllowance - 1, 1, kDV_MaxTiffPictureBytes},
      {1, UINT64_MAX, UINT64_MAX},                                   // no sum wraps
      {UINT64_MAX, 1, UINT64_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TiffPictureCost(c.pixelBytes, c.readerBytes), c.cost) << c.pixelBytes << " " << c.readerBytes;
}

}  // namespace image_tiff_test
