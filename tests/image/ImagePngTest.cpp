/*
 * Checks CDV_ImagePng and the raw pixel writer against PNG data that libpng encodes inside the
 * test, so no sample files are needed. The loading tests fill a PngRecipe, MakePng turns it into
 * bytes in memory, and those bytes go through LoadFromMemory before fields and pixels are compared
 * with expected values. The saving tests go the other way: they write to a temporary folder or a
 * memory block, look for the resolution chunk with ReadPhys and load files back. Loaded pixels are
 * expected in R, G, B, A order with no padding between rows.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_ImagePng.h"

namespace image_png_test {

namespace {

// A PNG made by the test with libpng: rows given as packed sample bytes.
struct PngRecipe
{
  // The defaults describe a 1 x 1 RGB picture of 8 bits, so a test sets just what differs. The
  // rows have no usable default: there must be one entry per line of height, each long enough for
  // the width, depth and colour type.
  int width = 1;
  int height = 1;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  std::vector<std::vector<uint8_t>> rows;
  std::vector<png_color> palette;
  // One alpha per palette index, counted from index 0. MakePng passes no transparent colour value,
  // so this field suits palette pictures.
  std::vector<uint8_t> trns;
  bool phys = false;
  png_uint_32 physX = 0, physY = 0;
  bool interlaced = false;
};

void Append(png_structp png, png_bytep data, png_size_t length)
{
  // The io pointer is the vector MakePng gave to png_set_write_fn. libpng delivers the file in
  // many small pieces, so each one is added at the end.
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

std::vector<uint8_t> MakePng(const PngRecipe& recipe)
{
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, where setjmp then returns non-zero. It
  // must be armed before the calls below, or an error would end the whole test process. The empty
  // vector returned here marks the failure.
  if (setjmp(png_jmpbuf(png)))
  {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, nullptr);
  // The header is set first because png_set_PLTE and png_set_tRNS look at the colour type it
  // stores.
  png_set_IHDR(png, info, recipe.width, recipe.height, recipe.bitDepth, recipe.colorType,
               recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!recipe.palette.empty())
    png_set_PLTE(png, info, recipe.palette.data(), static_cast<int>(recipe.palette.size()));
  if (!recipe.trns.empty())
    png_set_tRNS(png, info, recipe.trns.data(), static_cast<int>(recipe.trns.size()), nullptr);
  if (recipe.phys)
    png_set_pHYs(png, info, recipe.physX, recipe.physY, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  // This must follow png_write_info: libpng learns that the picture is interlaced when it writes
  // the header, and then answers 7 passes.
  const int passes = recipe.interlaced ? png_set_interlace_handling(png) : 1;
  // Every pass is handed the complete rows; libpng itself picks the pixels that belong to the
  // pass.
  for (int pass = 0; pass < passes; ++pass)
    for (const auto& row : recipe.rows)
      png_write_row(png, const_cast<png_bytep>(row.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The pHYs values of a PNG, or false without the chunk.
bool ReadPhys(const std::vector<uint8_t>& bytes, uint32_t& x, uint32_t& y)
{
  const char tag[] = "pHYs";
  // The scan starts after the 8-byte signature. The 17 bytes that must remain are the 4-byte tag,
  // 9 bytes of data and the 4-byte CRC, which keeps the reads below inside the buffer.
  for (size_t i = 8; i + 17 <= bytes.size(); ++i)
    if (std::memcmp(bytes.data() + i, tag, 4) == 0)
    {
      // PNG numbers are big-endian: the bytes 0, 0, 0x0B, 0x13 give 11 x 256 + 19 = 2835.
      auto be = [&](size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
               (uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
      };
      x = be(i + 4);
      y = be(i + 8);
      return true;
    }
  // x and y keep their former values here, so a caller has to look at the result first.
  return false;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
  const std::string s = vrimtest::ReadBytes(path);
  return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace

// One byte holds both pixels, the leftmost in the top bit: 0x40 is 01000000, so the samples are 0
// and 1 and must widen to 0 and 255. With no resolution in the file, 72 dpi is expected.
TEST(ImagePng, LoadsOneBitGreyAsRgb)
{
  PngRecipe recipe;
  recipe.width = 2;
  recipe.colorType = PNG_COLOR_TYPE_GRAY;
  recipe.bitDepth = 1;
  recipe.rows = {{0x40}};  // black, white
  const auto bytes = MakePng(recipe);
  CDV_ImagePng image;
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(image.m_nBitsPerPixel, 24);
  const uint8_t expected[6] = {0, 0, 0, 255, 255, 255};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 6));
  EXPECT_EQ(image.m_nResolutionX, 72);
}

// Index 0 has alpha 0, so its colour 200, 100, 50 must come out as 0, 0, 0, while index 1 keeps
// its colour. The last check asks for a column beyond the width and expects 0.
TEST(ImagePng, PaletteWithTransparencyLoadsAsRgbaAndClearsTransparentColour)
{
  PngRecipe recipe;
  recipe.width = 2;
  recipe.colorType = PNG_COLOR_TYPE_PALETTE;
  recipe.palette = {{200, 100, 50}, {10, 20, 30}};
  recipe.trns = {0, 255};
  recipe.rows = {{0, 1}};
  const auto bytes = MakePng(recipe);
  CDV_ImagePng image;
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(image.m_nBitsPerPixel, 32);
  const uint8_t expected[8] = {0, 0, 0, 0, 10, 20, 30, 255};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 8));
  EXPECT_EQ(image.GetAlphaAt(1, 0), 255);
  EXPECT_EQ(image.GetAlphaAt(0, 0), 0);
  EXPECT_EQ(image.GetAlphaAt(2, 0), 0);
}

TEST(ImagePng, SixteenBitRgbaStripsAndRgbCanBeAskedAs32)
{
  PngRecipe recipe;
  recipe.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  recipe.bitDepth = 16;
  // One pixel of four big-endian 16-bit samples; the first byte of each pair is what must remain,
  // so 0x1234 becomes 0x12.
  recipe.rows = {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF}};
  auto bytes = MakePng(recipe);
  CDV_ImagePng image;
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(image.m_nBitsPerPixel, 32);
  EXPECT_EQ(image.m_pPixels[0], 0x12);
  EXPECT_EQ(image.m_pPixels[1], 0x56);
  EXPECT_EQ(image.m_pPixels[2], 0x9A);
  EXPECT_EQ(image.m_pPixels[3], 0xFF);

  PngRecipe rgb;
  rgb.rows = {{1, 2, 3}};
  bytes = MakePng(rgb);
  // The same object is loaded again, so the new picture must replace the old one. The file has no
  // alpha, and the fourth byte is filled with 255.
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size(), 32));
  const uint8_t expected[4] = {1, 2, 3, 255};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 4));
  EXPECT_EQ(image.m_nRequestedBitsPerPixel, 32);
}

// Seeded pictures of every row layout, plain and interlaced, asked as the file gives, as 24 and
// as 32 bits: the pixels are the file's samples (16-bit samples by their high byte), a fully
// transparent pixel black, and the alpha is kept.
TEST(ImagePng, SeededPicturesDecodeToTheirExactSamples)
{
  struct Layout
  {
    int colorType;
    int bitDepth;
    int samples;  // per pixel in the file
  };
  const Layout layouts[] = {{PNG_COLOR_TYPE_RGB_ALPHA, 8, 4},
                            {PNG_COLOR_TYPE_RGB, 8, 3},
                            {PNG_COLOR_TYPE_GRAY_ALPHA, 16, 2},
                            {PNG_COLOR_TYPE_RGB_ALPHA, 16, 4},
                            {PNG_COLOR_TYPE_GRAY, 8, 1}};
  // The seed runs on through the 30 combinations, so each picture differs while every run of the
  // test sees the same data.
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<uint8_t>(seed >> 16);
  };
  for (const Layout& layout : layouts)
    for (const bool interlaced : {false, true})
      for (const int64_t requested : {0, 24, 32})
      {
        PngRecipe recipe;
        // Neither 13 nor 7 is a multiple of 8, so the 8 x 8 interlacing pattern is cut off at the
        // right and bottom edges.
        recipe.width = 13;
        recipe.height = 7;
        recipe.colorType = layout.colorType;
        recipe.bitDepth = layout.bitDepth;
        recipe.interlaced = interlaced;
        const int bytes = layout.bitDepth / 8;
        // Expected R, G, B, A of every pixel.
        std::vector<uint8_t> rgba;
        for (int y = 0; y < recipe.height; ++y)
        {
          std::vector<uint8_t> row;
          for (int x = 0; x < recipe.width; ++x)
          {
            // Alpha starts at 255, which stays in place for the layouts without an alpha sample.
            uint8_t high[4] = {0, 0, 0, 255};
            for (int s = 0; s < layout.samples; ++s)
            {
              // Every third pixel with alpha is fully transparent.
              const bool alphaSample = s == layout.samples - 1 && (layout.samples == 2 || layout.samples == 4);
              uint8_t h = next();
              if (alphaSample && (x + y) % 3 == 0)
                h = 0;
              // The high byte goes into the file first. The low byte is random and is left out of
              // the expected value.
              row.push_back(h);
              if (bytes == 2)
                row.push_back(next());
              high[s] = h;
            }
            if (layout.samples == 1)
              high[1] = high[2] = high[0];
            if (layout.samples == 2)
            {
              // Grey with alpha has its alpha in slot 1, so it must be moved to slot 3 before the
              // grey value overwrites slot 1.
              high[3] = high[1];
              high[1] = high[2] = high[0];
            }
            if (high[3] == 0)
              high[0] = high[1] = high[2] = 0;
            rgba.insert(rgba.end(), high, high + 4);
          }
          recipe.rows.push_back(row);
        }
        const std::vector<uint8_t> file = MakePng(recipe);
        ASSERT_FALSE(file.empty());
        CDV_ImagePng image;
        ASSERT_TRUE(image.LoadFromMemory(file.data(), file.size(), requested));
        // Layouts with 2 or 4 samples carry alpha. Channels and colour type follow this even when
        // 24 bits are requested.
        const bool alpha = layout.samples % 2 == 0;
        const int depth = requested ? static_cast<int>(requested) : (alpha ? 32 : 24);
        ASSERT_EQ(image.m_nBitsPerPixel, depth);
        ASSERT_EQ(image.m_nWidth, 13);
        ASSERT_EQ(image.m_nHeight, 7);
        EXPECT_EQ(image.m_nChannels, alpha ? 4 : 3);
        EXPECT_EQ(image.m_nInterlaceType, interlaced ? 1 : 0);
        EXPECT_EQ(image.m_nColorType, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
        const std::string label = std::to_string(layout.colorType) + "/" + std::to_string(layout.bitDepth) +
                                  (interlaced ? " interlaced " : " ") + std::to_string(requested);
        int mismatches = 0;
        for (int64_t i = 0; i < 13 * 7; ++i)
        {
          const uint8_t* p = image.m_pPixels + i * (depth / 8);
          const uint8_t* e = rgba.data() + i * 4;
          if (std::memcmp(p, e, 3) != 0 || (depth == 32 && p[3] != e[3]))
            ++mismatches;
          // The alpha must be readable at 24 bits too, where the pixels have no room for it. A
          // file without alpha answers 0, even where a 32-bit pixel holds 255.
          if (image.GetAlphaAt(i % 13, i / 13) != (alpha ? e[3] : 0))
            ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << label;
      }
}

TEST(ImagePng, ResolutionFromPhys)
{
  struct Case
  {
    png_uint_32 perMetre;
    int64_t dpi;
  };
  // 2835 x 0.0254 = 72.009 and 11811 x 0.0254 = 299.9994, so the second case needs rounding;
  // cutting off the fraction would give 299.
  for (const Case& c : {Case{2835, 72}, Case{11811, 300}})
  {
    PngRecipe recipe;
    recipe.rows = {{1, 2, 3}};
    recipe.phys = true;
    recipe.physX = recipe.physY = c.perMetre;
    const auto bytes = MakePng(recipe);
    CDV_ImagePng image;
    ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(image.m_nResolutionX, c.dpi);
    EXPECT_EQ(image.m_nResolutionY, c.dpi);
  }
}

TEST(ImagePng, BadDataFailsAndLeavesTheImage)
{
  CDV_ImagePng image;
  ASSERT_TRUE(image.Create(1, 1, 24, nullptr, false));
  const uint8_t junk[16] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(image.LoadFromMemory(junk, sizeof junk));
  EXPECT_FALSE(image.LoadFromMemory(nullptr, 100));
  PngRecipe recipe;
  recipe.rows = {{1, 2, 3}};
  auto bytes = MakePng(recipe);
  // The closing IEND chunk takes 12 bytes; the other 8 are the CRC of the image data and the last
  // 4 bytes of its compressed stream.
  bytes.resize(bytes.size() - 20);  // cut into the image data
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(image.m_nWidth, 1);
  EXPECT_NE(image.m_pPixels, nullptr);
}

TEST(ImagePng, SaveFileAndSaveToMemoryRoundTrip)
{
  vrimtest::TempDir dir;
  CDV_ImagePng image;
  ASSERT_TRUE(image.Create(3, 2, 32, nullptr, false));
  for (int i = 0; i < 6; ++i)
  {
    uint8_t* p = image.m_pPixels + i * 4;
    p[0] = static_cast<uint8_t>(i * 40);
    p[1] = 7;
    p[2] = static_cast<uint8_t>(255 - i);
    // No alpha is 0, because loading turns fully transparent pixels black and the byte comparison
    // after the round trip would fail.
    p[3] = static_cast<uint8_t>(i == 0 ? 255 : 100 + i);
  }
  const CDV_Path file(dir.File("a.png"));
  ASSERT_TRUE(image.SaveFile(file));
  uint32_t x = 0, y = 0;
  const auto written = FileBytes(dir.File("a.png"));
  EXPECT_FALSE(ReadPhys(written, x, y));

  CDV_ImagePng back;
  ASSERT_TRUE(back.LoadFile(file));
  ASSERT_EQ(back.m_nByteSize, image.m_nByteSize);
  EXPECT_EQ(0, std::memcmp(back.m_pPixels, image.m_pPixels, image.m_nByteSize));

  size_t size = 0;
  uint8_t* memory = image.SaveToMemory(&size);
  ASSERT_NE(memory, nullptr);
  const std::vector<uint8_t> encoded(memory, memory + size);
  // The block belongs to the caller and is released with delete[], so it is copied first.
  delete[] memory;
  ASSERT_TRUE(ReadPhys(encoded, x, y));
  // 72 dpi is 72 / 0.0254 = 2834.6, rounded to 2835 per metre. SaveToMemory writes it, whereas
  // SaveFile above left the chunk out for the same image.
  EXPECT_EQ(x, 2835u);
  EXPECT_EQ(y, 2835u);

  EXPECT_FALSE(image.SaveFile(CDV_Path(dir.File("missing/folder/a.png"))));
}

TEST(ImagePng, WritePngRawUnpremultipliesAndWritesResolution)
{
  vrimtest::TempDir dir;
  // B, G, R, A premultiplied: (b 64, g 32, r 16, a 128), opaque blue, transparent.
  const uint8_t pixels[12] = {64, 32, 16, 128, 255, 0, 0, 255, 0, 0, 0, 0};
  CDV_RawPixels raw;
  raw.Init();
  EXPECT_EQ(raw.m_nWidth, 1u);
  EXPECT_EQ(raw.m_nBitsPerPixel, 32);
  EXPECT_EQ(raw.m_nResolutionX, 72);
  raw.m_nWidth = 3;
  raw.m_pPixels = pixels;
  raw.m_bPremultiplied = 1;
  raw.m_nResolutionX = raw.m_nResolutionY = 96;
  const std::string path = dir.File("raw.png");
  ASSERT_TRUE(WriteRawPng(raw, CDV_Path(path)));

  uint32_t x = 0, y = 0;
  ASSERT_TRUE(ReadPhys(FileBytes(path), x, y));
  // Adding 127, half of 254, rounds to the nearest: 960127 / 254 gives 3780, where 960000 / 254
  // would be cut to 3779.
  EXPECT_EQ(x, (96u * 10000 + 127) / 254);

  CDV_ImagePng back;
  ASSERT_TRUE(back.LoadFile(CDV_Path(path)));
  ASSERT_EQ(back.m_nBitsPerPixel, 32);
  // 16 / 128 x 255 = 31.875, 32 -> 63.75, 64 -> 127.5.
  const uint8_t expected[12] = {31, 63, 127, 128, 0, 0, 255, 255, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(back.m_pPixels, expected, 12));

  // 24-bit B, G, R pixels become R, G, B; 72 dpi writes no resolution chunk.
  const uint8_t bgr[3] = {1, 2, 3};
  // Init is needed again to bring the width back from 3 to 1, since bgr holds a single pixel, and
  // the resolution back to 72.
  raw.Init();
  raw.m_nBitsPerPixel = 24;
  raw.m_pPixels = bgr;
  ASSERT_TRUE(WritePngRaw(raw, CDV_Path(path)));
  EXPECT_FALSE(ReadPhys(FileBytes(path), x, y));
  ASSERT_TRUE(back.LoadFile(CDV_Path(path)));
  EXPECT_EQ(back.m_pPixels[0], 3);
  EXPECT_EQ(back.m_pPixels[2], 1);
}

}  // namespace image_png_test
