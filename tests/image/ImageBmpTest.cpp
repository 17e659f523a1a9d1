#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_ImageBmp.h"

namespace image_bmp_test {

namespace {

void Put16(std::string& s, uint32_t v)
{
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& s, uint32_t v)
{
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

struct BmpRecipe
{
  uint32_t headerSize = 40;
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t used = 0;
  uint32_t ppm = 2835;
  std::string extra;    // after the information header (masks, palette)
  std::string pixels;   // the rows as stored
  int64_t offset = -1;  // -1: right after the extra bytes
  std::string magic = "BM";
};

std::string MakeBmp(const BmpRecipe& b)
{
  std::string info;
  Put32(info, b.headerSize);
  Put32(info, static_cast<uint32_t>(b.width));
  Put32(info, static_cast<uint32_t>(b.height));
  Put16(info, 1);
  Put16(info, b.bits);
  Put32(info, b.compression);
  Put32(info, 0);
  Put32(info, b.ppm);
  Put32(info, b.ppm);
  Put32(info, b.used);
  Put32(info, 0);
  info.resize(b.headerSize, '\0');
  const uint32_t dataAt = static_cast<uint32_t>(b.offset >= 0 ? b.offset
                                                              : 14 + info.size() + b.extra.size());
  std::string file = b.magic;
  Put32(file, 0);
  Put32(file, 0);
  Put32(file, dataAt);
  file += info + b.extra;
  if (file.size() < dataAt && dataAt < (1u << 20))  // a far offset stays past the end
    file.resize(dataAt, '\x77');
  return file + b.pixels;
}

// Decodes the bytes, capturing what the reader prints.
bool Load(const std::string& bytes, CDV_ImageBmp& image, std::string* printed = nullptr)
{
  testing::internal::CaptureStdout();
  const bool ok =
      image.LoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const std::string text = testing::internal::GetCapturedStdout();
  if (printed)
    *printed = text;
  return ok;
}

std::string Rgb(const CDV_Image& image, int64_t x, int64_t y)
{
  const uint8_t* p = image.GetPixelPtr(x, y);
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

}  // namespace

TEST(ImageBmp, ReadsRowsWithFillerBottomFirst)
{
  BmpRecipe recipe;
  recipe.width = 3;
  recipe.height = 2;
  // Stored bottom row first, B, G, R, and 3 filler bytes after the 9 bytes of each row.
  recipe.pixels = std::string("\x03\x02\x01\x06\x05\x04\x09\x08\x07", 9) + "xyz" +
                std::string("\x13\x12\x11\x16\x15\x14\x19\x18\x17", 9) + "xyz";
  CDV_ImageBmp image;
  ASSERT_TRUE(Load(MakeBmp(recipe), image));
  EXPECT_EQ(image.m_nWidth, 3);
  EXPECT_EQ(image.m_nHeight, 2);
  EXPECT_EQ(image.m_nBitsPerPixel, 24);
  EXPECT_EQ(image.m_nResolutionX, 72);
  EXPECT_EQ(Rgb(image, 0, 0), "17,18,19");
  EXPECT_EQ(Rgb(image, 2, 1), "7,8,9");
}

TEST(ImageBmp, LongHeadersOffsetsTopDownAndMasks)
{
  // A 124-byte header, 32-bit BI_BITFIELDS with the usual masks, rows stored top first, and the
  // pixel data further on than the headers end.
  BmpRecipe recipe;
  recipe.headerSize = 124;
  recipe.width = 2;
  recipe.height = -2;
  recipe.bits = 32;
  recipe.compression = 3;
  recipe.offset = 14 + 124 + 20;
  recipe.pixels = std::string("\x03\x02\x01\xFF\x06\x05\x04\xFF\x09\x08\x07\xFF\x0C\x0B\x0A\xFF", 16);
  std::string file = MakeBmp(recipe);
  // The masks lie inside the long header, right after its first 40 bytes.
  const uint32_t masks[] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k)
      file[54 + i * 4 + k] = static_cast<char>((masks[i] >> (8 * k)) & 0xFF);
  CDV_ImageBmp image;
  ASSERT_TRUE(Load(file, image));
  EXPECT_EQ(image.m_nHeight, 2);
  EXPECT_EQ(Rgb(image, 0, 0), "1,2,3");  // upright: the first stored row is the top
  EXPECT_EQ(Rgb(image, 1, 1), "10,11,12");

  file[54] = 0x1F;  // other masks are refused
  EXPECT_FALSE(Load(file, image));
}

TEST(ImageBmp, PaletteGreyAndClampedIndices)
{
  BmpRecipe recipe;
  recipe.width = 2;
  recipe.bits = 8;
  recipe.used = 2;
  recipe.extra = std::string("\x30\x20\x10\x00\x60\x50\x40\x00", 8);
  recipe.pixels = std::string("\x01\x07\x00\x00", 4);
  CDV_ImageBmp image;
  ASSERT_TRUE(Load(MakeBmp(recipe), image));
  EXPECT_EQ(Rgb(image, 0, 0), "64,80,96");
  EXPECT_EQ(Rgb(image, 1, 0), "64,80,96");  // index 7 past the palette takes the last entry

  recipe.used = 0;
  recipe.extra.clear();
  ASSERT_TRUE(Load(MakeBmp(recipe), image));
  EXPECT_EQ(Rgb(image, 1, 0), "7,7,7");
}

TEST(ImageBmp, RefusalsPrintTheirReports)
{
  BmpRecipe recipe;
  recipe.pixels = "abc";
  recipe.pixels += '\0';
  CDV_ImageBmp image;
  std::string printed;

  recipe.magic = "MB";
  EXPECT_FALSE(Load(MakeBmp(recipe), image, &printed));
  EXPECT_EQ(printed,
            "\nBMP_READ: Fatal error!\n"
            "  The file's internal magic number is not \"BM\".\n"
            "  with the numeric value 16973\n"
            "  Instead, it is \"MB\".\n"
            "  with the numeric value 19778\n"
            "  (Perhaps you need to reverse the byte swapping option!)\n");

  recipe.magic = "BM";
  recipe.bits = 1;
  EXPECT_FALSE(Load(MakeBmp(recipe), image, &printed));
  EXPECT_EQ(printed, "\nBMP_READ: Fatal error!\n  Unrecognized value of BITSPERPIXEL = 1\n");

  recipe.bits = 24;
  recipe.compression = 1;  // run-length coded
  EXPECT_FALSE(Load(MakeBmp(recipe), image, &printed));
  EXPECT_NE(printed.find("COMPRESSION"), std::string::npos);
  EXPECT_EQ(image.m_pPixels, nullptr);
}

TEST(ImageBmp, MissingPixelBytesNameThePixelAndMissingFillerIsMinor)
{
  const std::string row0("\x03\x02\x01\x06\x05\x04\x09\x08\x07", 9);
  const std::string row1("\x13\x12\x11\x16\x15\x14\x19\x18\x17", 9);
  const struct
  {
    int bits;
    int height;
    std::string pixels;
    bool ok;
    int64_t rows;
    const char* printed;
    uint32_t used = 0;
  } cases[] = {
      // The last row lacks its 3 filler bytes: a warning, and the picture stands.
      {24, 2, row0 + "xyz" + row1, true, 2,
       "\nBMP_24_DATA_READ - Warning!\n  Failed while reading padding character 0\n"
       "  of total 3 characters\n  at the end of line 1\n\n  This is a minor error.\n"},
      // The file ends inside the second row's second pixel, after its blue byte.
      {24, 2, row0 + "xyz" + row1.substr(0, 4), false, 0,
       "\nBMP_24_DATA_READ: Fatal error!\n  Failed reading G for pixel (1,1).\n"
       "\nBMP_READ: Fatal error!\n  BMP_24_DATA_READ failed.\n"},
      // Three rows claimed, the file ends in the second row's filler: the rows read stay.
      {24, 3, row0 + "xyz" + row1 + "x", true, 2,
       "\nBMP_24_DATA_READ - Warning!\n  Failed while reading padding character 1\n"
       "  of total 3 characters\n  at the end of line 1\n\n  This is a minor error.\n"},
      {8, 2, std::string("\x01\x02\x03\x00\x04", 5), false, 0,
       "\nBMP_08_DATA_READ: Fatal error!\n  Failed reading R for pixel (1,1).\n"
       "\nBMP_READ: Fatal error!\n  BMP_08_DATA_READ failed.\n"},
      // With a palette only the pixel is reported.
      {8, 2, std::string("\x01\x00\x01\x00\x00", 5), false, 0,
       "\nBMP_08_DATA_READ: Fatal error!\n  Failed reading R for pixel (1,1).\n", 2},
  };
  for (const auto& c : cases)
  {
    BmpRecipe recipe;
    recipe.width = 3;
    recipe.height = c.height;
    recipe.bits = static_cast<uint16_t>(c.bits);
    recipe.pixels = c.pixels;
    recipe.used = c.used;
    recipe.extra = std::string(4 * c.used, '\x40');
    CDV_ImageBmp image;
    std::string printed;
    EXPECT_EQ(Load(MakeBmp(recipe), image, &printed), c.ok) << c.printed;
    EXPECT_EQ(printed, c.printed);
    if (c.ok)
    {
      EXPECT_EQ(image.m_nHeight, c.rows);
      EXPECT_EQ(Rgb(image, 0, 0), "17,18,19");  // the last row read is the top
      EXPECT_EQ(Rgb(image, 2, 1), "7,8,9");
    }
  }
}

TEST(ImageBmp, HugeSizesAndOffsetsFailBeforeAllocating)
{
  const struct
  {
    int32_t width, height;
    int64_t offset;
  } cases[] = {
      {0x7FFFFFFF, 0x7FFFFFFF, -1},  // past the pixel budget
      {1000, 1000, -1},              // far more rows than bytes present
      {1, 1, 0x7FFFFFF0},            // data offset past the end
      {1, INT32_MIN, -1},
  };
  for (const auto& c : cases)
  {
    BmpRecipe recipe;
    recipe.width = c.width;
    recipe.height = c.height;
    recipe.offset = c.offset;
    recipe.pixels = std::string(4, '\0');
    CDV_ImageBmp image;
    EXPECT_FALSE(Load(MakeBmp(recipe), image)) << c.width << " " << c.height;
  }
}

uint32_t Le32(const std::string& bytes, size_t at)
{
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

TEST(ImageBmp, WritersProduceStandardFiles)
{
  vrimtest::TempDir dir;
  CDV_Image image;
  ASSERT_TRUE(image.Create(3, 2, 32, nullptr, false));
  for (uint64_t i = 0; i < image.m_nByteSize; ++i)
    image.m_pPixels[i] = static_cast<uint8_t>(i * 10);
  const std::string path = dir.File("a.bmp");
  ASSERT_TRUE(WriteBmpFile(3, 2, 32, image.m_pPixels, CDV_Path(path)));
  const std::string bytes = vrimtest::ReadBytes(path);
  ASSERT_EQ(bytes.size(), 54u + 2 * (9 + 3));
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<uint8_t>(bytes[10]), 54);
  // The file's size (offset 2) and the pixel data's (offset 34), which strict readers compare with
  // the file's length.
  EXPECT_EQ(Le32(bytes, 2), 54u + 24u);
  EXPECT_EQ(Le32(bytes, 34), 24u);
  CDV_ImageBmp back;
  ASSERT_TRUE(back.LoadFile(CDV_Path(path)));
  for (int64_t y = 0; y < 2; ++y)
    for (int64_t x = 0; x < 3; ++x)
      EXPECT_EQ(0, std::memcmp(back.GetPixelPtr(x, y), image.GetPixelPtr(x, y), 3));

  // 92 x 100 monochrome: 62 header bytes and 12-byte rows.
  CDV_Image mono;
  ASSERT_TRUE(mono.Create(92, 100, 24, nullptr, false));
  std::memset(mono.m_pPixels, 0, mono.m_nByteSize);
  mono.GetPixelPtr(0, 99)[1] = 180;  // white: over 179
  mono.GetPixelPtr(1, 99)[2] = 179;  // black
  const std::string monoPath = dir.File("m.bmp");
  ASSERT_TRUE(mono.SaveMonochromeBmp(CDV_Path(monoPath)));
  const std::string m = vrimtest::ReadBytes(monoPath);
  ASSERT_EQ(m.size(), 1262u);
  EXPECT_EQ(static_cast<uint8_t>(m[28]), 1);
  EXPECT_EQ(Le32(m, 2), 1262u);
  EXPECT_EQ(Le32(m, 34), 1200u);
  EXPECT_EQ(static_cast<uint8_t>(m[62]), 0x80);  // the bottom row comes first

  // Rows of 10 pixels take 2 bytes and are padded to 4.
  CDV_Image narrow;
  ASSERT_TRUE(narrow.Create(10, 3, 8, nullptr, false));
  std::memset(narrow.m_pPixels, 255, narrow.m_nByteSize);
  ASSERT_TRUE(CDV_ImageBmp::SaveMonochrome(narrow, CDV_Path(monoPath)));
  const std::string n = vrimtest::ReadBytes(monoPath);
  ASSERT_EQ(n.size(), 62u + 3 * 4);
  EXPECT_EQ(static_cast<uint8_t>(n[62]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(n[63]), 0xC0);
  EXPECT_EQ(static_cast<uint8_t>(n[64]), 0);
}

}  // namespace image_bmp_test
