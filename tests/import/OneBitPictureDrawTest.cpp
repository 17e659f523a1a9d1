// A picture from a black-and-white file of one bit a pixel draws on the mat exactly as the same
// picture from an 8-bit file: keeping its bits changes nothing the user sees; and the picture
// importers hand its bits on with the whole picture.
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_ImagePng.h"
#include "import/CDV_MediaImporterFormats.h"
#include "import/CDV_VrimImporters.h"
#include "support/TestSupport.h"
#include "ui/CDV_DrawContext.h"

namespace one_bit_picture_draw_test {

namespace {

constexpr int kWidth = 37, kHeight = 23;

// A ring and a bar, black on white.
bool Black(int x, int y)
{
  const int dx = x - 18, dy = y - 11;
  const int d = dx * dx + dy * dy;
  return (d <= 100 && d >= 25) || (y == 20 && x >= 2 && x < 35);
}

void WriteOneBit(const std::string& path)
{
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, kWidth, kHeight, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y)
  {
    uint8_t row[(kWidth + 7) / 8] = {};
    for (int x = 0; x < kWidth; ++x)
      if (!Black(x, y))
        row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));  // grey 1 is white
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

void WriteEightBit(const std::string& path)
{
  std::vector<uint8_t> grey(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      grey[y * kWidth + x] = Black(x, y) ? 0 : 255;
  ASSERT_TRUE(WritePngFile(kWidth, kHeight, 8, grey.data(), CDV_Path(path)));
}

// The picture object of the file drawn on a white 60 x 40 mat.
std::vector<uint32_t> DrawnMat(const std::string& path)
{
  CDV_VrimObjectImage image;
  EXPECT_TRUE(image.LoadFromFile(CDV_Path(path), nullptr));
  CDV_DrawContext ctx;
  EXPECT_TRUE(ctx.Create(60, 40, 1));
  ctx.Clear();
  EXPECT_EQ(image.Draw(&ctx, 0, nullptr, nullptr), 1);
  ctx.Flush();
  DV_SURFACEPIXELS pixels;
  EXPECT_TRUE(ctx.GetSurfacePixels(pixels));
  std::vector<uint32_t> out;
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
    {
      const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
      out.push_back((uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]);
    }
  return out;
}

}  // namespace

TEST(OneBitPictureDraw, TheMatShowsAOneBitPictureAsTheSamePictureAtEightBits)
{
  InstallVrimImporters();
  vrimtest::TempDir dir;
  vrimtest::ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  WriteOneBit(dir.File("bits.png"));
  WriteEightBit(dir.File("grey.png"));
  {
    CDV_ImagePng loaded;
    ASSERT_TRUE(loaded.LoadFile(CDV_Path(dir.File("bits.png"))));
    ASSERT_NE(loaded.GetBitPlane(), nullptr);
  }
  const std::vector<uint32_t> bits = DrawnMat(dir.File("bits.png"));
  const std::vector<uint32_t> grey = DrawnMat(dir.File("grey.png"));
  ASSERT_EQ(bits.size(), grey.size());
  int differ = 0, dark = 0;
  for (size_t i = 0; i < bits.size(); ++i)
  {
    differ += bits[i] != grey[i];
    dark += (bits[i] & 0xFF) < 0x80 && (bits[i] >> 24) > 0x80;
  }
  EXPECT_EQ(differ, 0);
  // The ring and the bar are on the mat: dark pixels, not a blank.
  EXPECT_GT(dark, 100);
}

TEST(OneBitPictureDraw, TheTiffImporterHandsOnTheBitsOfTheWholePicture)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("bits.tif");
  {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(kWidth));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(kHeight));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    for (int y = 0; y < kHeight; ++y)
    {
      uint8_t row[(kWidth + 7) / 8] = {};
      for (int x = 0; x < kWidth; ++x)
        if (Black(x, y))
          row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      ASSERT_EQ(TIFFWriteScanline(tif, row, uint32_t(y), 0), 1);
    }
    TIFFClose(tif);
  }
  CDV_MediaImporterTiff loader;
  ASSERT_TRUE(loader.LoadFile(CDV_Path(path)));
  for (const int depth : {24, 32})
  {
    CDV_Image whole;
    ASSERT_TRUE(loader.CopyToImage(&whole, nullptr, depth));
    ASSERT_NE(whole.GetBitPlane(), nullptr) << depth;
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        wrong += whole.GetBitPlane()->Get(x, y) != Black(x, y) || (whole.GetPixelPtr(x, y)[0] == 0) != Black(x, y);
    EXPECT_EQ(wrong, 0) << depth;
  }
  // A part of the picture is not the file's bits.
  const CDV_PixelRect part{1, 0, kWidth, kHeight};
  CDV_Image cut;
  ASSERT_TRUE(loader.CopyToImage(&cut, &part, 32));
  EXPECT_EQ(cut.GetBitPlane(), nullptr);
}

}  // namespace one_bit_picture_draw_test
