// What a picture file's header claims is held to what its data can give before a reader allocates
// anything for it: a few bytes that claim a picture of gigabytes are refused, with the size they
// claimed and why (larger than the program opens, or more than the data holds); a sound file of
// the densest coding each format has (a white picture) still reads. One row per picture format.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_ImageTiff.h"
#include "image/CDV_PictureClaim.h"
#include "support/TestSupport.h"

namespace picture_claims_test {

namespace {

using Bytes = std::vector<uint8_t>;

void Be32(Bytes& out, uint32_t v)
{
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<uint8_t>(v >> shift));
}
void Le16(Bytes& out, uint32_t v)
{
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Le32(Bytes& out, uint32_t v)
{
  Le16(out, v & 0xFFFF);
  Le16(out, v >> 16);
}

// A PNG of the size whose one IDAT chunk deflates `rows` (a few rows of the picture's); with
// `extra`, an ancillary chunk of that type after the header whose length field claims `claimed`
// bytes while the file holds `data`.
struct SDV_PngExtraChunk
{
  const char* type = nullptr;
  Bytes data;
  uint32_t claimed = 0;
};
Bytes Png(uint32_t width, uint32_t height, const Bytes& rows, const SDV_PngExtraChunk& extra = {})
{
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto chunk = [&out](const char* type, const Bytes& data, uint32_t claimed = UINT32_MAX) {
    Be32(out, claimed != UINT32_MAX ? claimed : static_cast<uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Be32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
  };
  Bytes header;
  Be32(header, width);
  Be32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filter 0, no interlace
  chunk("IHDR", header);
  if (extra.type)
    chunk(extra.type, extra.data, extra.claimed);
  uLongf packed = compressBound(static_cast<uLong>(rows.size()));
  Bytes deflated(packed);
  compress2(deflated.data(), &packed, rows.data(), static_cast<uLong>(rows.size()), 9);
  deflated.resize(packed);
  chunk("IDAT", deflated);
  chunk("IEND", {});
  return out;
}

// An uncompressed 8-bit grey TIFF of the size in one strip of `stripBytes`, whose data the file
// holds only as far as it goes.
Bytes Tiff(uint32_t width, uint32_t height, uint32_t stripBytes)
{
  Bytes out = {'I', 'I', 42, 0};
  Le32(out, 8);
  const uint32_t entries = 9;
  const uint32_t data = 8 + 2 + entries * 12 + 4;
  Le16(out, entries);
  auto entry = [&out](uint16_t tag, uint16_t type, uint32_t value) {
    Le16(out, tag);
    Le16(out, type);
    Le32(out, 1);
    Le32(out, value);
  };
  entry(256, 4, width);       // ImageWidth, LONG
  entry(257, 4, height);      // ImageLength
  entry(258, 3, 8);           // BitsPerSample
  entry(259, 3, 1);           // Compression: none
  entry(262, 3, 1);           // Photometric: black is zero
  entry(273, 4, data);        // StripOffsets
  entry(277, 3, 1);           // SamplesPerPixel
  entry(278, 4, height);      // RowsPerStrip: one strip
  entry(279, 4, stripBytes);  // StripByteCounts
  Le32(out, 0);
  out.resize(data + 24, 0x80);  // what the strip's data the file holds
  return out;
}

// A 24-bit bottom-up BMP header of the size, with `pixels` bytes of rows after it.
Bytes Bmp(uint32_t width, uint32_t height, size_t pixels)
{
  Bytes out = {'B', 'M'};
  Le32(out, static_cast<uint32_t>(54 + pixels));
  Le32(out, 0);
  Le32(out, 54);
  Le32(out, 40);
  Le32(out, width);
  Le32(out, height);
  Le16(out, 1);
  Le16(out, 24);
  Le32(out, 0);  // no compression
  Le32(out, 0);
  Le32(out, 2835);
  Le32(out, 2835);
  Le32(out, 0);
  Le32(out, 0);
  out.resize(out.size() + pixels, 0xFF);
  return out;
}

// A baseline JPEG of a small white picture whose frame header is made to claim the size.
Bytes Jpeg(uint16_t width, uint16_t height)
{
  CDV_Image white;
  EXPECT_TRUE(white.Create(16, 16, 24, nullptr, false));
  std::memset(white.m_pPixels, 0xFF, white.m_nByteSize);
  size_t size = 0;
  std::unique_ptr<uint8_t[]> encoded(EncodeJpegToMemory(white, 80, &size));
  Bytes out(encoded.get(), encoded.get() + size);
  for (size_t i = 0; i + 8 < out.size(); ++i)
    if (out[i] == 0xFF && out[i + 1] == 0xC0)  // the baseline frame: length, precision, height, width
    {
      out[i + 5] = static_cast<uint8_t>(height >> 8);
      out[i + 6] = static_cast<uint8_t>(height);
      out[i + 7] = static_cast<uint8_t>(width >> 8);
      out[i + 8] = static_cast<uint8_t>(width);
      break;
    }
  return out;
}

// Reads the bytes as the format's reader does; the picture's pixels and the refusal.
struct Read
{
  bool ok = false;
  SDV_PictureRefusal refusal;
  int64_t width = 0, height = 0;
};
template <typename Image, typename Load>
Read ReadWith(Load load)
{
  Image image;
  Read read;
  read.ok = load(image);
  read.refusal = image.m_Refusal;
  read.width = image.m_nWidth;
  read.height = image.m_nHeight;
  return read;
}
Read ReadPng(const Bytes& b)
{
  return ReadWith<CDV_ImagePng>([&](CDV_ImagePng& i) { return i.LoadFromMemory(b.data(), b.size(), 0); });
}
Read ReadTiff(const Bytes& b)
{
  return ReadWith<CDV_ImageTiff>([&](CDV_ImageTiff& i) { return i.LoadFromMemory(b.data(), b.size()); });
}
Read ReadJpeg(const Bytes& b)
{
  return ReadWith<CDV_ImageJpg>([&](CDV_ImageJpg& i) { return i.LoadFromMemory(b.data(), b.size()); });
}
Read ReadBmp(const Bytes& b)
{
  return ReadWith<CDV_ImageBmp>([&](CDV_ImageBmp& i) { return i.LoadFromMemory(b.data(), b.size()); });
}

// A white picture of the size written by the format's own writer, as a file's bytes.
Bytes WrittenWhite(const std::function<bool(int64_t, int64_t, const uint8_t*, const CDV_Path&)>& write, int64_t width,
                   int64_t height)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("white");
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 3), 0xFF);
  EXPECT_TRUE(write(width, height, pixels.data(), CDV_Path(file)));
  const std::string bytes = vrimtest::ReadBytes(file);
  return Bytes(bytes.begin(), bytes.end());
}

}  // namespace

TEST(PictureClaims, AHeaderThatClaimsMoreThanItsFileCanHoldIsRefusedBeforeAnythingIsAllocated)
{
  using W = EDV_PictureRefusal;
  const struct
  {
    const char* what;
    Bytes bytes;
    std::function<Read(const Bytes&)> read;
    W why;
    int64_t width, height;
  } cases[] = {
      // 74 bytes claiming 60,000 x 60,000 pixels: more than the program opens.
      {"PNG of 60,000 x 60,000", Png(60000, 60000, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ReadPng, W::LargerThanOpened, 60000,
       60000},
      // Within the budget (8,000 x 8,000, 256 MB), but a few deflated bytes give some kilobytes.
      {"PNG of 8,000 x 8,000", Png(8000, 8000, Bytes(100, 0)), ReadPng, W::MoreThanItsDataHolds, 8000, 8000},
      // 146 bytes claiming 8,196 x 65,303 grey pixels (2,140,893,552 bytes as 32-bit pixels, just
      // under the budget) in one strip the file does not hold.
      {"TIFF of 8,196 x 65,303", Tiff(8196, 65303, 8196u * 65303u), ReadTiff, W::MoreThanItsDataHolds, 8196, 65303},
      // A strip that says it is short: what it gives uncompressed is still not the picture.
      {"TIFF with a short strip", Tiff(8196, 65303, 24), ReadTiff, W::MoreThanItsDataHolds, 8196, 65303},
      {"JPEG of 20,000 x 20,000", Jpeg(20000, 20000), ReadJpeg, W::MoreThanItsDataHolds, 20000, 20000},
      {"JPEG of 65,000 x 65,000", Jpeg(65000, 65000), ReadJpeg, W::LargerThanOpened, 65000, 65000},
      // BMP rows are kept as they come: a file that ends early gives what it holds, no more.
      {"BMP of 20,000 x 20,000", Bmp(20000, 20000, 60), ReadBmp, W::MoreThanItsDataHolds, 20000, 20000},
      {"BMP of 60,000 x 60,000", Bmp(60000, 60000, 60), ReadBmp, W::LargerThanOpened, 60000, 60000},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const Read read = c.read(c.bytes);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.refusal.m_eWhy, c.why);
    EXPECT_EQ(read.refusal.m_nWidth, c.width);
    EXPECT_EQ(read.refusal.m_nHeight, c.height);
    EXPECT_EQ(read.width, 0);
  }
  // The sizes of the fixtures: as small as the files a fuzzer finds.
  EXPECT_EQ(cases[0].bytes.size(), 74u);
  EXPECT_EQ(cases[2].bytes.size(), 146u);
}

// A PNG of 2 x 2 pixels in under 100 bytes whose ancillary chunk claims 1.9 GB is
// refused as a picture that needs more data than the file holds, before libpng allocates for the
// chunk (it would take the 1.9 GB at once, in reading the header); the same chunks of their true
// length read.
TEST(PictureClaims, AChunkThatClaimsMoreThanTheFileHoldsIsRefusedBeforeItIsRead)
{
  // Two rows, each a filter byte (none) and two white pixels.
  const Bytes white = {0, 255, 255, 255, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255};
  const std::pair<const char*, Bytes> chunks[] = {
      {"tEXt", {'T', 'i', 't', 'l', 'e', 0, 'x'}},
      {"zTXt", {'T', 'i', 't', 'l', 'e', 0, 0, 0x78, 0x9C, 0x03, 0, 0, 0, 0, 1}},
      {"iTXt", {'T', 0, 0, 0, 0, 0, 'x'}},
      {"sPLT", {'p', 0, 8, 0, 0, 0, 0, 0, 0}},
      {"pCAL", {'c', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 'm', 0, '1'}},
      {"sCAL", {1, '1', 0, '1'}},
  };
  for (const auto& [type, data] : chunks)
  {
    SCOPED_TRACE(type);
    const Bytes claiming = Png(2, 2, white, {type, data, 1900000000u});
    EXPECT_LT(claiming.size(), 100u);
    const Read refused = ReadPng(claiming);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.refusal.m_eWhy, EDV_PictureRefusal::MoreThanItsDataHolds);
    EXPECT_EQ(refused.refusal.m_nWidth, 2);
    EXPECT_EQ(refused.refusal.m_nHeight, 2);
    const Read sound = ReadPng(Png(2, 2, white, {type, data, static_cast<uint32_t>(data.size())}));
    EXPECT_TRUE(sound.ok);
    EXPECT_EQ(sound.refusal.m_eWhy, EDV_PictureRefusal::None);
    EXPECT_EQ(sound.width, 2);
  }
}

TEST(PictureClaims, ASoundFileOfTheDensestCodingReads)
{
  // White pictures: every row one colour, which deflate and JPEG code in the fewest bytes.
  const struct
  {
    const char* what;
    Bytes bytes;
    std::function<Read(const Bytes&)> read;
    int64_t width, height;
  } cases[] = {
      {"PNG",
       WrittenWhite(
           [](int64_t w, int64_t h, const uint8_t* p, const CDV_Path& f) { return WritePngFile(w, h, 24, p, f); }, 4000,
           3000),
       ReadPng, 4000, 3000},
      {"TIFF",
       WrittenWhite([](int64_t w, int64_t h, const uint8_t* p,
                       const CDV_Path& f) { return WriteTiffFile(w, h, 24, 72.0, p, f); },
                    600, 400),
       ReadTiff, 600, 400},
      {"JPEG",
       WrittenWhite(
           [](int64_t w, int64_t h, const uint8_t* p, const CDV_Path& f) {
             CDV_JpegSaveOptions options;
             options.m_nQuality = 50;
             return WriteJpegFile(options, w, h, 24, p, f);
           },
           4000, 3000),
       ReadJpeg, 4000, 3000},
      {"BMP",
       WrittenWhite(
           [](int64_t w, int64_t h, const uint8_t* p, const CDV_Path& f) { return WriteBmpFile(w, h, 24, p, f); }, 600,
           400),
       ReadBmp, 600, 400},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const Read read = c.read(c.bytes);
    EXPECT_TRUE(read.ok) << c.bytes.size() << " bytes";
    EXPECT_EQ(read.refusal.m_eWhy, EDV_PictureRefusal::None);
    EXPECT_EQ(read.width, c.width);
    EXPECT_EQ(read.height, c.height);
  }
}

TEST(PictureClaims, TheJudgementHoldsTheCodedBytesToWhatTheDataGives)
{
  EXPECT_EQ(JudgePictureClaim(false, 1, 1, 1), EDV_PictureRefusal::LargerThanOpened);
  EXPECT_EQ(JudgePictureClaim(true, 1040, 1, kDV_DeflateExpansion), EDV_PictureRefusal::None);
  EXPECT_EQ(JudgePictureClaim(true, 1041, 1, kDV_DeflateExpansion), EDV_PictureRefusal::MoreThanItsDataHolds);
  // No product wraps: the largest counts compare as they are.
  EXPECT_EQ(JudgePictureClaim(true, UINT64_MAX, UINT64_MAX / 2, 2), EDV_PictureRefusal::MoreThanItsDataHolds);
  EXPECT_EQ(JudgePictureClaim(true, UINT64_MAX, UINT64_MAX / 2 + 1, 2), EDV_PictureRefusal::None);
}

}  // namespace picture_claims_test
