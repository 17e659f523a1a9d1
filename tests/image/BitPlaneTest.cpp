// Black-and-white pictures of one bit a pixel read as their bits: PBM, 1-bit PNG and bilevel TIFF
// files the test writes give the exact pixels (odd widths, both palette orders, both TIFF
// readings of zero), and the picture loaders keep those bits beside their pixels.
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_ImageTiff.h"
#include "support/TestSupport.h"

namespace bit_plane_test {

namespace {

using Rows = std::vector<std::string>;  // '#' black, '.' white

// 13 pixels a row: not a whole number of bytes.
const Rows kNarrow = {
    "#..#.##...#.#",
    ".#.....####..",
    "##.#.#.#.#.##",
};

// 70 pixels a row: past one word, not two; the last row all black.
const Rows kWide = {
    "#........."
    ".........."
    ".........."
    ".........."
    ".........."
    ".........."
    "...#.....#",
    ".........."
    ".##......."
    ".........."
    ".........."
    ".........."
    ".........."
    "....#.....",
    "##########"
    "##########"
    "##########"
    "##########"
    "##########"
    "##########"
    "##########",
};

// The rows as packed file bytes, first pixel in the top bit; a black pixel is a set bit when
// `setIsBlack`, a clear one otherwise. Filler bits past the width are set, as a careless writer
// might leave them.
std::vector<std::vector<uint8_t>> Pack(const Rows& rows, bool setIsBlack)
{
  std::vector<std::vector<uint8_t>> out;
  for (const std::string& row : rows)
  {
    std::vector<uint8_t> bytes((row.size() + 7) / 8, 0);
    for (size_t x = 0; x < bytes.size() * 8; ++x)
    {
      const bool black = x < row.size() && row[x] == '#';
      const bool set = x < row.size() ? black == setIsBlack : true;
      if (set)
        bytes[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.push_back(bytes);
  }
  return out;
}

std::string PbmP4(const Rows& rows)
{
  std::string out =
      "P4\n# made by the test\n" + std::to_string(rows[0].size()) + " " + std::to_string(rows.size()) + "\n";
  for (const auto& bytes : Pack(rows, true))
    out.append(bytes.begin(), bytes.end());
  return out;
}

std::string PbmP1(const Rows& rows)
{
  std::string out = "P1\n" + std::to_string(rows[0].size()) + " " + std::to_string(rows.size()) + "\n";
  for (const std::string& row : rows)
  {
    for (char c : row)
      out += c == '#' ? "1 " : "0";
    out += "\n";
  }
  return out;
}

// A 1-bit PNG: grey (palette empty) or with the palette given; `setIsBlack` as Pack. Written
// through a file of the folder, its bytes returned.
std::string Png1(const Rows& rows, std::vector<png_color> palette, bool setIsBlack, bool transparency = false)
{
  static vrimtest::TempDir folder;
  const std::string path = folder.File("written.png");
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file)
    return {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rows[0].size()), static_cast<png_uint_32>(rows.size()), 1,
               palette.empty() ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty())
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_color_16 key{};
  uint8_t alpha[1] = {0};
  if (transparency && palette.empty())
    png_set_tRNS(png, info, nullptr, 0, &key);
  else if (transparency)
    png_set_tRNS(png, info, alpha, 1, nullptr);
  png_write_info(png, info);
  for (auto& bytes : Pack(rows, setIsBlack))
    png_write_row(png, bytes.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return vrimtest::ReadBytes(path);
}

// A bilevel TIFF file: photometric white-is-zero or black-is-zero.
void Tiff1(const std::string& path, const Rows& rows, uint16_t photometric, uint16_t compression = COMPRESSION_NONE)
{
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(tif, nullptr);
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rows[0].size()));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows.size()));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 2u);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  uint32_t y = 0;
  for (auto& bytes : Pack(rows, photometric == PHOTOMETRIC_MINISWHITE))
    ASSERT_EQ(TIFFWriteScanline(tif, bytes.data(), y++, 0), 1);
  TIFFClose(tif);
}

Rows RowsOf(const CDV_BitPlane& plane)
{
  Rows rows;
  for (int64_t y = 0; y < plane.GetHeight(); ++y)
  {
    std::string row;
    for (int64_t x = 0; x < plane.GetWidth(); ++x)
      row += plane.Get(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

const png_color kBlack{0, 0, 0};
const png_color kWhite{255, 255, 255};

struct FormatCase
{
  const char* name;
  // Writes the rows as a file at the path.
  void (*write)(const std::string& path, const Rows& rows);
};

void Save(const std::string& path, const std::string& bytes)
{
  ASSERT_FALSE(bytes.empty());
  vrimtest::WriteBytes(path, bytes);
}

const FormatCase kFormats[] = {
    {"PBM bits", [](const std::string& p, const Rows& r) { Save(p, PbmP4(r)); }},
    {"PBM text", [](const std::string& p, const Rows& r) { Save(p, PbmP1(r)); }},
    {"PNG grey", [](const std::string& p, const Rows& r) { Save(p, Png1(r, {}, false)); }},
    {"PNG palette black first",
     [](const std::string& p, const Rows& r) {
       Save(p, Png1(r, {kBlack, kWhite}, false));
     }},
    {"PNG palette white first",
     [](const std::string& p, const Rows& r) {
       Save(p, Png1(r, {kWhite, kBlack}, true));
     }},
    {"TIFF white is zero", [](const std::string& p, const Rows& r) { Tiff1(p, r, PHOTOMETRIC_MINISWHITE); }},
    {"TIFF black is zero", [](const std::string& p, const Rows& r) { Tiff1(p, r, PHOTOMETRIC_MINISBLACK); }},
    {"TIFF fax coded",
     [](const std::string& p, const Rows& r) { Tiff1(p, r, PHOTOMETRIC_MINISWHITE, COMPRESSION_CCITTFAX4); }},
};

}  // namespace

TEST(BitPlane, EveryOneBitFormatReadsTheExactPixels)
{
  vrimtest::TempDir dir;
  for (const FormatCase& format : kFormats)
    for (const Rows* rows : {&kNarrow, &kWide})
    {
      SCOPED_TRACE(std::string(format.name) + ", width " + std::to_string((*rows)[0].size()));
      const std::string path = dir.File("picture");
      format.write(path, *rows);
      CDV_BitPlane plane;
      ASSERT_EQ(ReadBitPlaneFile(CDV_Path(path), plane), EDV_BitPlaneRead::Read);
      EXPECT_EQ(RowsOf(plane), *rows);
    }
}

TEST(BitPlane, WordsHoldTheFirstPixelInTheTopBitAndNothingPastTheWidth)
{
  vrimtest::TempDir dir;
  for (const FormatCase& format : kFormats)
  {
    SCOPED_TRACE(format.name);
    const std::string path = dir.File("picture");
    format.write(path, kWide);
    CDV_BitPlane plane;
    ASSERT_EQ(ReadBitPlaneFile(CDV_Path(path), plane), EDV_BitPlaneRead::Read);
    ASSERT_EQ(plane.GetWordsPerRow(), 2);
    EXPECT_EQ(plane.GetRow(0)[0], 0x8000000000000001u);
    EXPECT_EQ(plane.GetRow(0)[1], 0x0400000000000000u);
    EXPECT_EQ(plane.GetRow(1)[0], 0x0018000000000000u);
    EXPECT_EQ(plane.GetRow(1)[1], 0x8000000000000000u);
    EXPECT_EQ(plane.GetRow(2)[0], 0xFFFFFFFFFFFFFFFFu);
    EXPECT_EQ(plane.GetRow(2)[1], 0xFC00000000000000u);
  }
}

TEST(BitPlane, FilesThatAreNotBlackAndWhiteBitsAreLeftToThePictureReaders)
{
  vrimtest::TempDir dir;
  const png_color red{200, 0, 0};
  const png_color grey{128, 128, 128};
  const struct
  {
    const char* name;
    std::string bytes;
    EDV_BitPlaneRead expected;
  } cases[] = {
      {"palette of red and white", Png1(kNarrow, {red, kWhite}, false), EDV_BitPlaneRead::NotBilevel},
      {"palette of grey and black", Png1(kNarrow, {grey, kBlack}, true), EDV_BitPlaneRead::NotBilevel},
      {"palette with a transparent entry", Png1(kNarrow, {kBlack, kWhite}, false, true), EDV_BitPlaneRead::NotBilevel},
      {"grey with a transparent level", Png1(kNarrow, {}, false, true), EDV_BitPlaneRead::NotBilevel},
      {"grey map", "P2\n2 1\n255\n0 255\n", EDV_BitPlaneRead::NotBilevel},
      {"bits cut short", PbmP4(kWide).substr(0, PbmP4(kWide).size() - 1), EDV_BitPlaneRead::Broken},
      {"text with a 2", "P1\n3 1\n0 2 1\n", EDV_BitPlaneRead::Broken},
      {"text cut short", "P1\n3 2\n0 1 1\n0 1\n", EDV_BitPlaneRead::Broken},
      {"no height", "P4\n3\n", EDV_BitPlaneRead::Broken},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("picture");
    vrimtest::WriteBytes(path, c.bytes);
    CDV_BitPlane plane;
    EXPECT_EQ(ReadBitPlaneFile(CDV_Path(path), plane), c.expected);
    EXPECT_TRUE(plane.IsEmpty());
  }
  CDV_BitPlane plane;
  EXPECT_EQ(ReadBitPlaneFile(CDV_Path(dir.File("missing.pbm")), plane), EDV_BitPlaneRead::CannotOpen);
}

TEST(BitPlane, TheLoadersKeepTheBitsBesideTheSamePixels)
{
  vrimtest::TempDir dir;
  // PNG: 24-bit pixels, black or white, as always; the bits beside them.
  {
    const std::string path = dir.File("wide.png");
    Save(path, Png1(kWide, {kWhite, kBlack}, true));
    CDV_ImagePng png;
    ASSERT_TRUE(png.LoadFile(CDV_Path(path)));
    ASSERT_EQ(png.GetBitsPerPixel(), 24);
    ASSERT_NE(png.GetBitPlane(), nullptr);
    EXPECT_EQ(RowsOf(*png.GetBitPlane()), kWide);
    for (int64_t y = 0; y < 3; ++y)
      for (int64_t x = 0; x < 70; ++x)
      {
        const uint8_t v = kWide[y][x] == '#' ? 0 : 255;
        const uint8_t* p = png.GetPixelPtr(x, y);
        ASSERT_TRUE(p[0] == v && p[1] == v && p[2] == v) << x << "," << y;
      }
  }
  // TIFF: 32-bit pixels with alpha 255.
  {
    const std::string path = dir.File("narrow.tif");
    Tiff1(path, kNarrow, PHOTOMETRIC_MINISBLACK);
    CDV_ImageTiff tiff;
    ASSERT_TRUE(tiff.LoadFile(CDV_Path(path)));
    ASSERT_EQ(tiff.GetBitsPerPixel(), 32);
    ASSERT_NE(tiff.GetBitPlane(), nullptr);
    EXPECT_EQ(RowsOf(*tiff.GetBitPlane()), kNarrow);
    const uint8_t* p = tiff.GetPixelPtr(1, 0);
    EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{255, 255, 255, 255}));
    p = tiff.GetPixelPtr(0, 0);
    EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{0, 0, 0, 255}));
  }
  // A picture of colour keeps none.
  {
    const std::string path = dir.File("red.png");
    Save(path, Png1(kNarrow, {{200, 0, 0}, kWhite}, false));
    CDV_ImagePng png;
    ASSERT_TRUE(png.LoadFile(CDV_Path(path)));
    EXPECT_EQ(png.GetBitPlane(), nullptr);
  }
}

TEST(BitPlane, ACopySharesTheBitsAndAChangeOfPixelsLetsThemGo)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("narrow.png");
  Save(path, Png1(kNarrow, {}, false));
  const struct
  {
    const char* name;
    void (*change)(CDV_Image&);
  } changes[] = {
      {"flip", [](CDV_Image& i) { i.FlipVertical(); }},
      {"mirror", [](CDV_Image& i) { i.FlipHorizontal(); }},
      {"quarter turn", [](CDV_Image& i) { i.Rotate(90); }},
      {"resize", [](CDV_Image& i) { i.Resize(26, 6, false); }},
      {"fill", [](CDV_Image& i) { i.Fill(0x00FF0000u); }},
      {"new size", [](CDV_Image& i) { i.SetSize(5, 5); }},
      {"free", [](CDV_Image& i) { i.Free(); }},
      {"detach", [](CDV_Image& i) { delete[] i.DetachPixels(); }},
      {"painted", [](CDV_Image& i) { i.DropBitPlane(); }},
  };
  for (const auto& c : changes)
  {
    SCOPED_TRACE(c.name);
    CDV_ImagePng png;
    ASSERT_TRUE(png.LoadFile(CDV_Path(path)));
    CDV_Image copy;
    ASSERT_TRUE(copy.CopyFrom(png));
    ASSERT_EQ(copy.GetBitPlane(), png.GetBitPlane());
    ASSERT_NE(copy.GetBitPlane(), nullptr);
    c.change(copy);
    EXPECT_EQ(copy.GetBitPlane(), nullptr);
    EXPECT_NE(png.GetBitPlane(), nullptr);
  }
}

TEST(BitPlane, ExpandsToBlackAndWhitePixels)
{
  CDV_BitPlane plane;
  ASSERT_TRUE(plane.Allocate(3, 2));
  plane.Put(0, 0, true);
  plane.Put(2, 1, true);
  CDV_Image grey;
  ASSERT_TRUE(ExpandBitPlane(plane, grey, 8));
  EXPECT_EQ(std::vector<int>(grey.GetPixels(), grey.GetPixels() + 6), (std::vector<int>{0, 255, 255, 255, 255, 0}));
  CDV_Image rgba;
  ASSERT_TRUE(ExpandBitPlane(plane, rgba, 32));
  EXPECT_EQ(std::vector<int>(rgba.GetPixels(), rgba.GetPixels() + 8),
            (std::vector<int>{0, 0, 0, 255, 255, 255, 255, 255}));
  EXPECT_FALSE(ExpandBitPlane(plane, rgba, 16));
}

}  // namespace bit_plane_test
