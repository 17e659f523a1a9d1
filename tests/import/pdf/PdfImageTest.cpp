// Image XObjects: sample conversion, soft masks, palettes, separations and the size checks.
#include <gtest/gtest.h>

#include "PdfTestFiles.h"
#include "PdfTestJbig2.h"
#include "PdfTestPictures.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/internal/CDV_PDFParser_Image.h"
#include "image/CDV_Image.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_ImageJpg.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "document/objects/CDV_VrimObject.h"
#include "support/RunCommand.h"

namespace pdf_image_test {

namespace {

struct Seen
{
  int calls = 0;
  int bits = 0;
  std::vector<uint8_t> pixels;
};

// Runs "/Im0 Do" on a page whose XObject 5 is the image written by `image`.
Seen RunImage(const std::function<void(pdftest::Writer&)>& image, PdfImportLimits limits = {})
{
  pdftest::Writer w = pdftest::OnePage("q 10 0 0 10 0 0 cm /Im0 Do Q 1 1 m", "<< /XObject << /Im0 5 0 R >> >>");
  image(w);
  const std::string bytes = w.Build();
  PdfPageInterpreter in;
  in.m_limits = limits;
  Seen seen;
  in.m_sink.m_pUser = &seen;
  in.m_sink.OnImage = [](CDV_PDFParser_Image* record, void* u) {
    Seen& s = *static_cast<Seen*>(u);
    ++s.calls;
    const CDV_Image& p = *record->m_pImage;
    s.bits = p.GetBitsPerPixel();
    s.pixels.assign(p.GetPixels(), p.GetPixels() + p.GetWidth() * p.GetHeight() * p.GetBitsPerPixel() / 8);
  };
  int moves = 0;
  (void)moves;
  EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
  return seen;
}

using Bytes = std::vector<uint8_t>;

TEST(PdfImage, RgbWithGraySoftMaskHasAlpha)
{
  Seen s = RunImage([](pdftest::Writer& w) {
    w.Stream(5, "<< /Type /XObject /Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8 /SMask 6 0 R",
             std::string("\x10\x20\x30\x40\x50\x60", 6), true);
    w.Stream(6, "<< /Type /XObject /Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8",
             std::string("\x80\xFF", 2), true);
  });
  EXPECT_EQ(s.calls, 1);
  EXPECT_EQ(s.bits, 32);
  EXPECT_EQ(s.pixels, (Bytes{0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0xFF}));
}

TEST(PdfImage, ConversionTable)
{
  const struct
  {
    const char* space;
    std::string samples;
    int bits;
    Bytes pixels;
  } cases[] = {
      {"/DeviceGray", std::string("\x00\x7F", 2), 24, {0, 0, 0, 0x7F, 0x7F, 0x7F}},
      {"/DeviceRGB", std::string("\x01\x02\x03\x04\x05\x06", 6), 24, {1, 2, 3, 4, 5, 6}},
      {"/DeviceCMYK", std::string("\x00\x00\x00\x00\x00\x00\x00\xFF", 8), 24, {255, 255, 255, 0, 0, 0}},
      {"[/Indexed /DeviceRGB 1 <FF000000FF00>]", std::string("\x01\x00", 2), 24, {0, 255, 0, 255, 0, 0}},
      // Palette indexes beyond the palette take its last entry.
      {"[/Indexed /DeviceRGB 1 <FF000000FF00>]", std::string("\x09\x00", 2), 24, {0, 255, 0, 255, 0, 0}},
      {"[/Separation /Spot /DeviceCMYK << /FunctionType 2 /C1 [0 1 0 0] >>]", std::string("\x20\xF0", 2), 32,
       {0x20, 0x20, 0x20, 0x20, 0xF0, 0xF0, 0xF0, 0xF0}},
  };
  for (const auto& c : cases)
  {
    Seen s = RunImage([&](pdftest::Writer& w) {
      w.Stream(5, std::string("<< /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace ") + c.space,
               c.samples);
    });
    EXPECT_EQ(s.calls, 1) << c.space;
    EXPECT_EQ(s.bits, c.bits) << c.space;
    EXPECT_EQ(s.pixels, c.pixels) << c.space;
  }
}

TEST(PdfImage, DecodeArraysAndColourKeys)
{
  const struct
  {
    const char* what;
    const char* head;  // after Width 2 Height 1
    std::string samples;
    int bits;
    Bytes pixels;
  } cases[] = {
      {"gray inverted", "/BitsPerComponent 8 /ColorSpace /DeviceGray /Decode [1 0]", std::string("\x00\x7F", 2), 24,
       {255, 255, 255, 128, 128, 128}},
      {"RGB per component", "/BitsPerComponent 8 /ColorSpace /DeviceRGB /Decode [0 1 1 0 0 0.5]",
       std::string("\x10\x20\x30\x40\x50\x60", 6), 24, {0x10, 0xDF, 0x18, 0x40, 0xAF, 0x30}},
      {"palette indexes", "/BitsPerComponent 1 /ColorSpace [/Indexed /DeviceRGB 1 <FF000000FF00>] /Decode [1 0]",
       std::string("\x80", 1), 24, {255, 0, 0, 0, 255, 0}},
      {"Decode with a name is not read", "/BitsPerComponent 8 /ColorSpace /DeviceGray /Decode [1 /Foo]",
       std::string("\x00\x7F", 2), 24, {0, 0, 0, 0x7F, 0x7F, 0x7F}},
      {"Decode too short is not applied", "/BitsPerComponent 8 /ColorSpace /DeviceRGB /Decode [1 0]",
       std::string("\x01\x02\x03\x04\x05\x06", 6), 24, {1, 2, 3, 4, 5, 6}},
      {"RGB key", "/BitsPerComponent 8 /ColorSpace /DeviceRGB /Mask [0 16 0 255 0 255]",
       std::string("\x10\x20\x30\x40\x50\x60", 6), 32, {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 255}},
      {"palette key", "/BitsPerComponent 8 /ColorSpace [/Indexed /DeviceRGB 1 <FF000000FF00>] /Mask [1 1]",
       std::string("\x01\x00", 2), 32, {0, 255, 0, 0, 255, 0, 0, 255}},
      {"1-bit gray key", "/BitsPerComponent 1 /ColorSpace /DeviceGray /Mask [0 0]", std::string("\x80", 1), 32,
       {255, 255, 255, 255, 0, 0, 0, 0}},
      {"key on the stored samples, then Decode", "/BitsPerComponent 8 /ColorSpace /DeviceGray /Decode [1 0] /Mask [0 0]",
       std::string("\x00\xFF", 2), 32, {255, 255, 255, 0, 0, 0, 0, 255}},
      {"key too short", "/BitsPerComponent 8 /ColorSpace /DeviceRGB /Mask [0 16]",
       std::string("\x10\x20\x30\x40\x50\x60", 6), 24, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60}},
      {"CMYK is not keyed", "/BitsPerComponent 8 /ColorSpace /DeviceCMYK /Mask [0 0 0 0 0 0 0 0]",
       std::string("\x00\x00\x00\x00\x00\x00\x00\xFF", 8), 24, {255, 255, 255, 0, 0, 0}},
  };
  for (const auto& c : cases)
  {
    Seen s = RunImage([&](pdftest::Writer& w) {
      w.Stream(5, std::string("<< /Subtype /Image /Width 2 /Height 1 ") + c.head, c.samples);
    });
    EXPECT_EQ(s.calls, 1) << c.what;
    EXPECT_EQ(s.bits, c.bits) << c.what;
    EXPECT_EQ(s.pixels, c.pixels) << c.what;
  }
}

TEST(PdfImage, SoftMaskDecodeAndStencilMasks)
{
  // The soft mask's own Decode inverts its alpha; a soft mask wins over a colour key.
  Seen s = RunImage([](pdftest::Writer& w) {
    w.Stream(5, "<< /Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8 /SMask 6 0 R /Mask [0 255]",
             std::string("\x10\x20", 2));
    w.Stream(6, "<< /Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8 /Decode [1 0]",
             std::string("\x00\x40", 2));
  });
  EXPECT_EQ(s.calls, 1);
  EXPECT_EQ(s.pixels, (Bytes{0x10, 0x10, 0x10, 0xFF, 0x20, 0x20, 0x20, 0xBF}));
  // A stencil mask (no colour space) is a black picture, opaque where it paints: where its bits
  // are 0, or 1 under a [1 0] Decode.
  const struct
  {
    const char* decode;
    uint8_t firstAlpha, lastAlpha;
  } stencils[] = {{"", 0x00, 0xFF}, {" /Decode [1 0]", 0xFF, 0x00}};
  for (const auto& c : stencils)
  {
    Seen stencil = RunImage([&](pdftest::Writer& w) {
      w.Stream(5, std::string("<< /Subtype /Image /Width 8 /Height 1 /ImageMask true /BitsPerComponent 1") + c.decode,
               std::string("\xF0", 1));
    });
    ASSERT_EQ(stencil.calls, 1) << c.decode;
    ASSERT_EQ(stencil.bits, 32);
    ASSERT_EQ(stencil.pixels.size(), 32u);
    EXPECT_EQ(stencil.pixels[3], c.firstAlpha) << c.decode;
    EXPECT_EQ(stencil.pixels[31], c.lastAlpha) << c.decode;
    EXPECT_EQ(stencil.pixels[0] + stencil.pixels[29], 0);
  }
}

TEST(PdfImage, OneBitSamplesWiden)
{
  Seen s = RunImage([](pdftest::Writer& w) {
    w.Stream(5, "<< /Subtype /Image /Width 3 /Height 2 /BitsPerComponent 1 /ColorSpace /DeviceGray",
             std::string("\xA0\x40", 2));
  });
  EXPECT_EQ(s.calls, 1);
  EXPECT_EQ(s.pixels, (Bytes{255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0}));
}

TEST(PdfImage, CompressedImagesOfFewerThanEightBits)
{
  const Bytes checker = {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0};
  const struct
  {
    const char* what;
    const char* head;
    std::string samples;
    Bytes pixels;
  } cases[] = {
      {"1-bit gray", "/Width 3 /Height 2 /BitsPerComponent 1 /ColorSpace /DeviceGray", std::string("\xA0\x40", 2),
       checker},
      {"4-bit palette", "/Width 2 /Height 1 /BitsPerComponent 4 /ColorSpace [/Indexed /DeviceRGB 1 <FF000000FF00>]",
       std::string("\x10", 1), {0, 255, 0, 255, 0, 0}},
      // Rows with PNG filters: none, then up.
      {"1-bit with a PNG predictor",
       "/Width 3 /Height 2 /BitsPerComponent 1 /ColorSpace /DeviceGray"
       " /DecodeParms << /Predictor 15 /Columns 3 /Colors 1 /BitsPerComponent 1 >>",
       std::string("\x00\xA0\x02\xA0", 4), checker},
      {"8-bit with a PNG predictor",
       "/Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceGray /DecodeParms << /Predictor 15 /Columns 2 >>",
       std::string("\x01\x10\x05", 3), {0x10, 0x10, 0x10, 0x15, 0x15, 0x15}},
      // Each sample adds the one before it in its row.
      {"8-bit with the TIFF predictor",
       "/Width 2 /Height 2 /BitsPerComponent 8 /ColorSpace /DeviceGray /DecodeParms << /Predictor 2 /Columns 2 >>",
       std::string("\x10\x05\x20\x01", 4), {0x10, 0x10, 0x10, 0x15, 0x15, 0x15, 0x20, 0x20, 0x20, 0x21, 0x21, 0x21}},
  };
  for (const auto& c : cases)
  {
    Seen s = RunImage([&](pdftest::Writer& w) {
      w.Stream(5, std::string("<< /Subtype /Image ") + c.head, c.samples, true);
    });
    EXPECT_EQ(s.calls, 1) << c.what;
    EXPECT_EQ(s.pixels, c.pixels) << c.what;
  }
}

TEST(PdfImage, FiltersDecodeInTheOrderTheyAreGiven)
{
  // Deflated, then written as hexadecimal text: ASCIIHexDecode first, FlateDecode second.
  std::string hex;
  for (const unsigned char c : pdftest::Deflate(std::string("\x10\x20", 2)))
  {
    static const char kDigits[] = "0123456789ABCDEF";
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  Seen s = RunImage([&](pdftest::Writer& w) {
    w.Stream(5,
             "<< /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceGray"
             " /Filter [/ASCIIHexDecode /FlateDecode]",
             hex + ">");
  });
  EXPECT_EQ(s.calls, 1);
  EXPECT_EQ(s.pixels, (Bytes{0x10, 0x10, 0x10, 0x20, 0x20, 0x20}));
}

TEST(PdfImage, RefusedImagesMakeNoCallbackAndThePageGoesOn)
{
  const std::function<void(pdftest::Writer&)> bad[] = {
      // No colour space, and not a stencil mask.
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 1", std::string("\x80", 1));
      },
      // Data shorter than the picture.
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 4 /Height 4 /ColorSpace /DeviceRGB /BitsPerComponent 8", "abc");
      },
      // No Width.
      [](pdftest::Writer& w) { w.Stream(5, "<< /Subtype /Image /Height 1 /ColorSpace /DeviceGray", "a"); },
      // Huge sizes.
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 4000000000 /Height 4000000000 /ColorSpace /DeviceGray", "a");
      },
      // Damaged JBIG2 and JPEG 2000 data.
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /Filter /JBIG2Decode", "a");
      },
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /Filter /JPXDecode", "a");
      },
  };
  for (const auto& image : bad)
  {
    pdftest::Writer w = pdftest::OnePage("/Im0 Do 1 1 m", "<< /XObject << /Im0 5 0 R >> >>");
    image(w);
    const std::string bytes = w.Build();
    PdfPageInterpreter in;
    int calls = 0, moves = 0;
    struct Counts
    {
      int* calls;
      int* moves;
    } counts{&calls, &moves};
    in.m_sink.m_pUser = &counts;
    in.m_sink.OnImage = [](CDV_PDFParser_Image*, void* u) { ++*static_cast<Counts*>(u)->calls; };
    in.m_sink.OnMoveTo = [](void* u, double, double) { ++*static_cast<Counts*>(u)->moves; };
    EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(moves, 1);
  }
}

TEST(PdfImage, PixelCap)
{
  PdfImportLimits limits;
  limits.m_nMaxImagePixels = 3;
  Seen s = RunImage(
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 2 /Height 2 /BitsPerComponent 8 /ColorSpace /DeviceGray", "abcd");
      },
      limits);
  EXPECT_EQ(s.calls, 0);
}

TEST(PdfImage, FlateBombStopsAtTheCap)
{
  PdfImportLimits limits;
  limits.m_nMaxStreamBytes = 1 << 20;
  Seen s = RunImage(
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 4096 /Height 4096 /BitsPerComponent 8 /ColorSpace /DeviceGray",
                 std::string(16u << 20, '\0'), true);
      },
      limits);
  EXPECT_EQ(s.calls, 0);
  // The same through the program's own inflation of 1-bit images: 4 MiB of samples, cap 1 MiB.
  Seen oneBit = RunImage(
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 8192 /Height 4096 /BitsPerComponent 1 /ColorSpace /DeviceGray",
                 std::string(4u << 20, '\0'), true);
      },
      limits);
  EXPECT_EQ(oneBit.calls, 0);
  limits.m_nMaxStreamBytes = 8u << 20;
  Seen allowed = RunImage(
      [](pdftest::Writer& w) {
        w.Stream(5, "<< /Subtype /Image /Width 8192 /Height 4096 /BitsPerComponent 1 /ColorSpace /DeviceGray",
                 std::string(4u << 20, '\0'), true);
      },
      limits);
  EXPECT_EQ(allowed.calls, 1);
}

}  // namespace

namespace {

TEST(PdfImage, JpegImagesGoThroughTheProgramsDecoder)
{
  // An 8 x 8 JPEG of one flat colour, written by the program's own writer.
  vrimtest::TempDir dir;
  const std::string jpeg = pdftest::FlatJpeg(dir.File("flat.jpg"));
  ASSERT_FALSE(jpeg.empty());
  Seen s = RunImage([&](pdftest::Writer& w) {
    w.Stream(5, "<< /Subtype /Image /Width 8 /Height 8 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode",
             jpeg);
  });
  EXPECT_EQ(s.calls, 1);
  EXPECT_EQ(s.bits, 24);
  ASSERT_EQ(s.pixels.size(), 8u * 8u * 3u);
  EXPECT_NEAR(s.pixels[0], 200, 3);
  EXPECT_NEAR(s.pixels[1], 40, 3);
  EXPECT_NEAR(s.pixels[2], 90, 3);
  // A JPEG whose size differs from the dictionary's is refused.
  Seen wrong = RunImage([&](pdftest::Writer& w) {
    w.Stream(5, "<< /Subtype /Image /Width 9 /Height 8 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode",
             jpeg);
  });
  EXPECT_EQ(wrong.calls, 0);
}

}  // namespace

namespace {

// A scan of shapes decodes to its bits from JBIG2 (an MMR generic region) and from CCITT group 4,
// as the stencil or gray picture the dictionary makes of it.
TEST(PdfImage, ScansInJbig2AndFaxDecodeToTheirBits)
{
  constexpr int kW = 37, kH = 23;  // rows that do not end on a byte
  vrimtest::TempDir dir;
  const std::string bits = pdftest::ScanBitmap(kW, kH);
  const std::string g4 = pdftest::Group4(bits, kW, kH, dir.File("scan.tif"));
  ASSERT_FALSE(g4.empty());
  const std::string dims = " /Width " + std::to_string(kW) + " /Height " + std::to_string(kH);
  const std::string fax = " /Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns " + std::to_string(kW) + " >>";
  const struct
  {
    const char* name;
    std::string head, data;
  } cases[] = {
      {"jbig2", dims + " /ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /JBIG2Decode",
       pdftest::Jbig2Page(g4, kW, kH)},
      {"fax", dims + " /ColorSpace /DeviceGray /BitsPerComponent 1" + fax, g4},
  };
  for (const auto& c : cases)
  {
    Seen s = RunImage([&](pdftest::Writer& w) { w.Stream(5, "<< /Subtype /Image" + c.head, c.data); });
    ASSERT_EQ(s.calls, 1) << c.name;
    ASSERT_EQ(s.bits, 24) << c.name;
    ASSERT_EQ(s.pixels.size(), static_cast<size_t>(kW * kH * 3)) << c.name;
    int wrong = 0, black = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
      {
        const bool on = (bits[static_cast<size_t>(y * ((kW + 7) / 8) + x / 8)] >> (7 - x % 8)) & 1;
        black += on;
        wrong += (s.pixels[static_cast<size_t>((y * kW + x) * 3)] == (on ? 0x00 : 0xFF)) ? 0 : 1;
      }
    EXPECT_GT(black, 50) << c.name;
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

// JPEG 2000 brings its own colour space: RGB samples come back as coded (opj_compress codes
// losslessly), and the alpha channel is the soft mask only with SMaskInData 1.
TEST(PdfImage, Jpeg2000SamplesAndItsAlphaChannel)
{
  constexpr int kW = 19, kH = 11;
  vrimtest::TempDir dir;
  const std::string rgba = pdftest::ScanRgba(kW, kH);
  const std::string jp2 = pdftest::Jpeg2000(rgba, kW, kH, dir.File("picture"));
  ASSERT_FALSE(jp2.empty());
  const std::string head =
      "<< /Subtype /Image /Width " + std::to_string(kW) + " /Height " + std::to_string(kH) + " /Filter /JPXDecode";
  for (const char* inData : {"", " /SMaskInData 0", " /SMaskInData 1"})
  {
    const bool alpha = std::string(inData) == " /SMaskInData 1";
    Seen s = RunImage([&](pdftest::Writer& w) { w.Stream(5, head + inData, jp2); });
    ASSERT_EQ(s.calls, 1) << inData;
    ASSERT_EQ(s.bits, alpha ? 32 : 24) << inData;
    const int per = alpha ? 4 : 3;
    ASSERT_EQ(s.pixels.size(), static_cast<size_t>(kW * kH * per));
    int wrong = 0;
    for (int i = 0; i < kW * kH; ++i)
      for (int k = 0; k < per; ++k)
        wrong +=
            s.pixels[static_cast<size_t>(i * per + k)] != static_cast<uint8_t>(rgba[static_cast<size_t>(i * 4 + k)]);
    EXPECT_EQ(wrong, 0) << inData;
  }
  // A gray colour space in the dictionary takes one component, a JPEG 2000 file of three does
  // not fit it: the file's own RGB is drawn.
  Seen s = RunImage([&](pdftest::Writer& w) { w.Stream(5, head + " /ColorSpace /DeviceGray", jp2); });
  EXPECT_EQ(s.bits, 24);
}

}  // namespace

namespace {

// A page of scanned text as encoders write it: the symbols in a shared dictionary (the globals
// stream) and a text region placing them, some more than once, on a page of 40 by 20 whose
// region starts at (3, 2); both coded with the standard Huffman tables.
constexpr int kTextW = 40, kTextH = 20;

pdftest::Jbig2TextStreams TextPage(bool end)
{
  const std::vector<pdftest::Jbig2Symbol> symbols = {
      {"###", "#..", "##.", "#..", "#..", "#..", "#.."},
      {"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#", "#...#"},
      {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},
      {"#####.", "..#...", "..#...", "..#...", "..#...", "..#...", "..#..#"},
  };
  // Two rows of symbols, in the region's own coordinates.
  const std::vector<std::vector<pdftest::Jbig2Placement>> strips = {
      {{0, 1, 0}, {1, 5, 0}, {2, 12, 0}, {0, 18, 0}},
      {{3, 0, 9}, {1, 7, 9}, {3, 14, 9}, {2, 21, 9}},
  };
  // Symbol codes of 3, 3, 2 and 1 bits, their lengths sent as run-length codes 3, 3, 2, 1 of
  // 1, 2 and 2 bits.
  std::vector<int> runs(35, 0);
  runs[1] = 2;
  runs[2] = 2;
  runs[3] = 1;
  return pdftest::Jbig2TextPage(kTextW, kTextH, pdftest::Jbig2SymbolDictionary(symbols),
                                pdftest::Jbig2TextRegion(34, 17, 3, 2, symbols, strips, {3, 3, 2, 1}, runs), end);
}

const std::vector<std::string> kTextRows = {
    "........................................",  //
    "........................................",  //
    "....###.#...#...###..###................",  //
    "....#...##.##..#...#.#..................",  //
    "....##..#.#.#..#.....##.................",  //
    "....#...#...#..#.....#..................",  //
    "....#...#...#..#.....#..................",  //
    "....#...#...#..#...#.#..................",  //
    "....#...#...#...###..#..................",  //
    "........................................",  //
    "........................................",  //
    "...#####..#...#..#####...###............",  //
    ".....#....##.##....#....#...#...........",  //
    ".....#....#.#.#....#....#...............",  //
    ".....#....#...#....#....#...............",  //
    ".....#....#...#....#....#...............",  //
    ".....#....#...#....#....#...#...........",  //
    ".....#..#.#...#....#..#..###............",  //
    "........................................",  //
    "........................................",  //
};

const std::string kTextImage =
    "<< /Subtype /Image /Width 40 /Height 20 /ColorSpace /DeviceGray /BitsPerComponent 1 "
    "/Filter /JBIG2Decode /DecodeParms << /JBIG2Globals 6 0 R >>";

// Rows of '#' (black) and '.' (white) of 24-bit pixels; '?' for a pixel neither black nor white.
std::vector<std::string> RowsOf(const std::vector<uint8_t>& pixels, int width, int height)
{
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y)
  {
    std::string row;
    for (int x = 0; x < width; ++x)
    {
      const size_t at = static_cast<size_t>((y * width + x) * 3);
      const bool gray = pixels[at] == pixels[at + 1] && pixels[at] == pixels[at + 2];
      row += !gray ? '?' : pixels[at] == 0x00 ? '#' : pixels[at] == 0xFF ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The symbols of a scanned page's text live in the globals stream: the picture is the page the
// text region draws with them, with or without the end of the page, the globals plain or deflated.
TEST(PdfImage, Jbig2TextOnSharedSymbolsDecodesToItsBits)
{
  const struct
  {
    bool end, deflated;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "end " << c.end << ", deflated " << c.deflated);
    const pdftest::Jbig2TextStreams page = TextPage(c.end);
    ASSERT_FALSE(page.m_strGlobals.empty());
    Seen s = RunImage([&](pdftest::Writer& w) {
      w.Stream(5, kTextImage, page.m_strPage);
      w.Stream(6, "<<", page.m_strGlobals, c.deflated);
    });
    ASSERT_EQ(s.calls, 1);
    ASSERT_EQ(s.bits, 24);
    ASSERT_EQ(s.pixels.size(), static_cast<size_t>(kTextW * kTextH * 3));
    EXPECT_EQ(RowsOf(s.pixels, kTextW, kTextH), kTextRows);
  }
}

// jbig2dec's own program decodes the same two streams to the same page.
TEST(PdfImage, Jbig2TextMatchesTheJbig2decProgram)
{
  if (vrimtest::RunCommand({"jbig2dec", "--version"}) != 0)
    GTEST_SKIP() << "jbig2dec is not installed";
  vrimtest::TempDir dir;
  const pdftest::Jbig2TextStreams page = TextPage(true);
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("globals.jb2"), page.m_strGlobals));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("page.jb2"), page.m_strPage));
  ASSERT_EQ(vrimtest::RunCommand({"jbig2dec", "-q", "-e", "-t", "pbm", "-o", dir.File("page.pbm"),
                                  dir.File("globals.jb2"), dir.File("page.jb2")}),
            0);
  // A binary PBM: "P4", the size, one white space, rows of (width + 7) / 8 bytes, 1 for black.
  const std::string pbm = vrimtest::ReadBytes(dir.File("page.pbm"));
  const std::string head = "P4\n40 20\n";
  ASSERT_EQ(pbm.substr(0, head.size()), head);
  ASSERT_EQ(pbm.size(), head.size() + 5u * kTextH);
  std::vector<std::string> rows;
  for (int y = 0; y < kTextH; ++y)
  {
    std::string row;
    for (int x = 0; x < kTextW; ++x)
      row +=
          (static_cast<uint8_t>(pbm[head.size() + static_cast<size_t>(y * 5 + x / 8)]) >> (7 - x % 8)) & 1 ? '#' : '.';
    rows.push_back(row);
  }
  EXPECT_EQ(rows, kTextRows);
}

// The imported picture lies where the page's matrix puts it: 40 by 20 points at (30, 50) below
// a frame whose top is at 100, in units of 1/96 inch from the frame's corner.
TEST(PdfImage, Jbig2TextPictureIsPlacedByItsMatrix)
{
  const pdftest::Jbig2TextStreams page = TextPage(true);
  pdftest::Writer w =
      pdftest::OnePage("0 0 100 100 re S q 40 0 0 20 30 50 cm /Im0 Do Q", "<< /XObject << /Im0 5 0 R >> >>");
  w.Stream(5, kTextImage, page.m_strPage);
  w.Stream(6, "<<", page.m_strGlobals);
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFromMemory(w.Build(), 0, 0));
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), 2);
  ASSERT_EQ(group->GetChild(1)->m_nKind, kVrimKindImage);
  const CDV_Box2d frame = group->GetChild(0)->GetBounds();
  const CDV_Box2d b = group->GetChild(1)->GetBounds();
  EXPECT_NEAR(b.minX - frame.minX, 30 * 4.0 / 3, 1e-6);
  EXPECT_NEAR(b.maxX - frame.minX, 70 * 4.0 / 3, 1e-6);
  EXPECT_NEAR(b.minY - frame.minY, 30 * 4.0 / 3, 1e-6);
  EXPECT_NEAR(b.maxY - frame.minY, 50 * 4.0 / 3, 1e-6);
}

}  // namespace

}  // namespace pdf_image_test
