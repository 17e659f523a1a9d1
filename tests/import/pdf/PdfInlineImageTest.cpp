// Inline images (BI ... ID ... EI): short and long keys, every filter, the end of their data, and
// the glyphs of bitmap fonts that paint them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "PdfTestPictures.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Color.h"
#include "image/CDV_Image.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "import/pdf/internal/CDV_PDFParser_Image.h"
#include "import/pdf/internal/CDV_PdfStencilOutline.h"
#include "support/TestSupport.h"

namespace pdf_inline_image_test {

namespace {

using namespace std::string_literals;
using Bytes = std::vector<uint8_t>;

struct Seen
{
  std::vector<Bytes> pictures;  // each picture's pixels
  std::vector<int> bits;
  int moves = 0;  // the "1 1 m" after the image: the content goes on
};

Seen RunContent(const std::string& content, const std::string& resources = "<< >>", int64_t* unread = nullptr)
{
  pdftest::Writer w = pdftest::OnePage(content + "\n1 1 m", resources);
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [9 0 R] /D << /OFF [9 0 R] >> >> >>");
  w.Object(9, "<< /Type /OCG /Name (Hidden) >>");
  const std::string bytes = w.Build();
  PdfPageInterpreter in;
  Seen seen;
  in.m_sink.m_pUser = &seen;
  in.m_sink.OnImage = [](CDV_PDFParser_Image* record, void* u) {
    Seen& s = *static_cast<Seen*>(u);
    const CDV_Image& p = *record->m_pImage;
    s.bits.push_back(p.GetBitsPerPixel());
    s.pictures.emplace_back(p.GetPixels(), p.GetPixels() + p.GetWidth() * p.GetHeight() * p.GetBitsPerPixel() / 8);
  };
  in.m_sink.OnMoveTo = [](void* u, double, double) { ++static_cast<Seen*>(u)->moves; };
  EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0)) << content;
  if (unread)
    *unread = in.m_nUnreadPictures;
  return seen;
}

std::string Hex(const std::string& bytes)
{
  static const char* const kDigits = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : bytes)
    out += std::string{kDigits[c >> 4], kDigits[c & 15]};
  return out;
}

// Two RGB pixels, red then blue, behind each filter and with keys short and long; the data's
// end found by its size or, filtered, by where it decodes whole (an "EI" between white space
// inside the data of the first and of the ASCII85 case does not end it).
TEST(PdfInlineImage, KeysFiltersAndTheEndOfTheData)
{
  const std::string pixels = "\xFF\x00\x00\x00\x00\xFF"s;
  const Bytes red24{0xFF, 0, 0, 0, 0, 0xFF};
  // An 8 x 8 JPEG of one flat colour, written by the program's own writer.
  vrimtest::TempDir dir;
  const std::string jpeg = pdftest::FlatJpeg(dir.File("flat.jpg"));
  ASSERT_FALSE(jpeg.empty());
  const auto gray = [](std::initializer_list<int> values) {
    Bytes out;
    for (const int v : values)
      out.insert(out.end(), 3, static_cast<uint8_t>(v));
    return out;
  };
  struct Case
  {
    std::string name;
    std::string image;
    Bytes pixels;  // empty for the JPEG: its first pixel's colour is checked
  } cases[] = {
      {"short keys, EI inside the samples",
       "BI /W 3 /H 1 /CS /RGB /BPC 8 ID \xFF\x00\x00 EI \x00\x00 EI"s,
       {0xFF, 0, 0, 0x20, 0x45, 0x49, 0x20, 0, 0}},
      {"long keys", "BI /Width 2 /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8 ID " + pixels + " EI", red24},
      {"hex", "BI /W 2 /H 1 /CS /RGB /BPC 8 /F /AHx ID " + Hex(pixels) + "> EI", red24},
      {"hex by its full name", "BI /W 2 /H 1 /CS /RGB /BPC 8 /F /ASCIIHexDecode ID " + Hex(pixels) + "> EI", red24},
      {"ASCII85 with EI inside", "BI /W 8 /H 1 /CS /G /BPC 8 /F /A85 ID !!!!! EI EIE~> EI",
       gray({0, 0, 0, 0, 113, 125, 131, 92})},
      {"flate", "BI /W 2 /H 1 /CS /RGB /BPC 8 /F /Fl ID\n" + pdftest::Deflate(pixels) + "\nEI", red24},
      {"a chain", "BI /W 2 /H 1 /CS /RGB /BPC 8 /F [/AHx /Fl] ID " + Hex(pdftest::Deflate(pixels)) + "> EI", red24},
      {"run length", "BI /W 2 /H 1 /CS /RGB /BPC 8 /F /RL ID \x05" + pixels + "\x80 EI", red24},
      {"palette", "BI /W 2 /H 1 /CS [/I /RGB 1 <00FF00 FF00FF>] /BPC 1 /F /AHx ID 40> EI", {0, 0xFF, 0, 0xFF, 0, 0xFF}},
      {"palette by its full names",
       "BI /W 2 /H 1 /CS [/Indexed /DeviceRGB 1 (\xFF\x00\x00\x00\x00\xFF)] /BPC 8 ID \x00\x01 EI"s, red24},
      {"named colour space", "BI /W 2 /H 1 /CS /Cs0 /BPC 8 ID \x00\x01 EI"s, red24},
      {"gray by its short name", "BI /W 2 /H 1 /CS /G /BPC 8 ID \x00\xFF EI"s, gray({0, 0xFF})},
      {"stencil", "BI /IM true /W 2 /H 1 /D [1 0] ID \x80 EI", {0, 0, 0, 0xFF, 0, 0, 0, 0}},
      {"JPEG", "BI /W 8 /H 8 /CS /RGB /BPC 8 /F /DCT ID " + jpeg + " EI", {}},
      {"CCITT",
       "BI /W 8 /H 2 /CS /G /BPC 1 /F /CCF /DP << /K -1 /Columns 8 /BlackIs1 true >> ID " +
           pdftest::Group4("\xF0\x0F"s, 8, 2, dir.File("fax.tif")) + " EI",
       gray({255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255})},
  };
  for (const Case& c : cases)
  {
    const Seen seen = RunContent("q 10 0 0 10 0 0 cm " + c.image + " Q",
                                 "<< /ColorSpace << /Cs0 [/Indexed /DeviceRGB 1 <FF0000 0000FF>] >> >>");
    ASSERT_EQ(seen.pictures.size(), 1u) << c.name;
    EXPECT_EQ(seen.moves, 1) << c.name;
    if (!c.pixels.empty())
      EXPECT_EQ(seen.pictures[0], c.pixels) << c.name;
    else
    {
      ASSERT_GE(seen.pictures[0].size(), 3u) << c.name;
      EXPECT_NEAR(seen.pictures[0][0], 200, 3) << c.name;
      EXPECT_NEAR(seen.pictures[0][1], 40, 3) << c.name;
    }
  }
}

// An inline image of a hidden layer draws nothing; one that cannot be read (an unknown filter, no
// size) is counted as left out; the content goes on after both.
TEST(PdfInlineImage, HiddenAndUnreadImagesAndThePageGoesOn)
{
  int64_t unread = 0;
  Seen hidden =
      RunContent("/OC /H BDC BI /W 1 /H 1 /CS /G /BPC 8 ID \x80 EI EMC", "<< /Properties << /H 9 0 R >> >>", &unread);
  EXPECT_TRUE(hidden.pictures.empty());
  EXPECT_EQ(unread, 0);
  EXPECT_EQ(hidden.moves, 1);
  for (const char* damaged : {"BI /W 1 /H 1 /CS /G /BPC 8 /F /Foo ID \x80 EI", "BI /CS /G /BPC 8 ID \x80 EI"})
  {
    Seen seen = RunContent(damaged, "<< >>", &unread);
    EXPECT_TRUE(seen.pictures.empty()) << damaged;
    EXPECT_EQ(unread, 1) << damaged;
    EXPECT_EQ(seen.moves, 1) << damaged;
  }
}

// The outline of a stencil of rows of "#" (painted) and "." as a 32-bit picture.
std::vector<TDV_StencilPolygon> TraceRows(const std::vector<std::string>& rows)
{
  CDV_Image picture;
  const int64_t w = static_cast<int64_t>(rows[0].size()), h = static_cast<int64_t>(rows.size());
  picture.Create(w, h, 32, nullptr, false);
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
      picture.GetPixels()[(y * w + x) * 4 + 3] = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 255 : 0;
  return TracePdfStencil(picture);
}

// The outline of a stencil's painted pixels: its corners only, the painted side on the right on
// rows shown top down (outer borders clockwise there, holes the other way round), pixels that
// touch at a corner alone apart.
TEST(PdfStencilOutline, BordersOfThePaintedPixels)
{
  using Polygon = TDV_StencilPolygon;
  struct Case
  {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Polygon> polygons;
  } cases[] = {
      {"one pixel", {"#"}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
      {"a bar", {"..", "##"}, {{{0, 1}, {2, 1}, {2, 2}, {0, 2}}}},
      {"an L", {"#.", "##"}, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}}}},
      {"a ring", {"###", "#.#", "###"}, {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
      {"touching at a corner", {"#.", ".#"}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
      {"nothing", {"..", ".."}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TraceRows(c.rows), c.polygons) << c.name;
}

// A Type 3 font's glyph procedure that paints an inline stencil (d1: in the text's colour).
pdftest::Writer BitmapFontPage(const std::string& content, const std::string& mediaBox = "[0 0 200 100]")
{
  pdftest::Writer w = pdftest::OnePage(content, "<< /Font << /T3 5 0 R >> >>", mediaBox);
  w.Object(5,
           "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
           "/CharProcs << /ring 6 0 R >> /Encoding << /Type /Encoding /Differences [97 /ring] >> /FirstChar 97 "
           "/LastChar 97 /Widths [1000] /Resources << >> >>");
  // A ring of 4 by 4 samples with a hole of 2 by 2, 800 thousandths of the size square.
  w.Stream(6, "<<",
           "1000 0 0 0 800 800 d1 q 800 0 0 800 0 0 cm BI /IM true /W 4 /H 4 /BPC 1 ID\n\x0F\x6F\x6F\x0F\nEI Q"s);
  return w;
}

std::unique_ptr<CDV_VrimObject> ImportPage(const pdftest::Writer& w, uint64_t flags = 0)
{
  CDV_VrimObjectImporterPdf importer;
  return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(w.Build(), 0, flags));
}

// The glyphs of a bitmap font come in as the filled outlines of the pixels their stencils paint,
// in the text's colour, each where it stands (text to cut, also when pictures are left out).
TEST(PdfInlineImage, BitmapGlyphsComeInAsOutlinesInTheTextsColour)
{
  for (const uint64_t flags : {uint64_t{0}, kDV_PdfImportSkipImages})
  {
    auto group = ImportPage(BitmapFontPage("0 0 1 rg BT /T3 100 Tf 10 10 Td (aa) Tj ET"), flags);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->GetChildCount(), 2) << flags;
    for (int64_t i = 0; i < 2; ++i)
    {
      CDV_VrimObject* glyph = group->GetChild(i);
      ASSERT_EQ(glyph->m_nKind, kVrimKindShape);
      EXPECT_EQ(glyph->GetOwnPathList().GetSubpathCount(), 2);  // the ring and its hole
      int fill = 0;
      glyph->GetFillType(fill);
      EXPECT_EQ(fill, 1);
      CDV_Color colour;
      glyph->GetFillColor(colour);
      EXPECT_EQ(colour.ToARGB() & 0xFFFFFF, 0xFF0000u);  // blue
      const CDV_Box2d b = glyph->GetBounds();
      EXPECT_NEAR((b.maxX - b.minX) * 0.75, 80, 1e-6);
      EXPECT_NEAR((b.maxY - b.minY) * 0.75, 80, 1e-6);
      EXPECT_NEAR((b.minX - group->GetBounds().minX) * 0.75, 100.0 * i, 1e-6);
    }
  }
}

// At the size of a large drawing: 100,000 bitmap glyphs, 250 lines of 400. Every one comes in as
// its outline, each in its place.
TEST(PdfInlineImage, AHundredThousandBitmapGlyphsEachInItsPlace)
{
  constexpr int kColumns = 400, kCount = 100000;
  std::string content = "0 g BT /T3 2 Tf\n";
  for (int row = 0; row < kCount / kColumns; ++row)
    content += "1 0 0 1 0 " + std::to_string(2 * row) + " Tm (" + std::string(kColumns, 'a') + ") Tj\n";
  content += "ET";
  auto group = ImportPage(BitmapFontPage(content, "[0 0 800 500]"));
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), kCount);
  const CDV_Box2d all = group->GetBounds();
  std::vector<bool> seen(kCount, false);
  for (int64_t i = 0; i < kCount; ++i)
  {
    CDV_VrimObject* glyph = group->GetChild(i);
    ASSERT_EQ(glyph->m_nKind, kVrimKindShape) << i;
    ASSERT_EQ(glyph->GetOwnPathList().GetSubpathCount(), 2) << i;
    const CDV_Box2d b = glyph->GetBounds();
    ASSERT_NEAR((b.maxX - b.minX) * 0.75, 1.6, 1e-6) << i;
    const int index = pdftest::GridCell(b.minX, b.maxY, all.minX, all.maxY, kColumns, 2.0);
    ASSERT_TRUE(index >= 0 && index < kCount && !seen[index]) << i << ": " << index;
    seen[index] = true;
  }
}

}  // namespace

}  // namespace pdf_inline_image_test
