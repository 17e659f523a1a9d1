// Pages our generator writes with the constructs whose picture poppler builds in its own way,
// imported and held against pdftocairo's pictures at the same scale: fills of subpaths left
// open, inline images and bitmap glyphs, font dictionaries written inline, forms whose content
// leaves the state unbalanced, content outside the page, text shown outside a text object, the
// looks of fields and annotations without appearance streams, and the smaller cases viewers
// mend. Each case writes the file to import and the file of its filled picture (the same page
// with its strokes left out, its text as clips of a fill), which pdftocairo draws.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../PdfTestFiles.h"
#include "../PdfTestPages.h"
#include "../PdfTestPictures.h"
#include "PdfViewerOracle.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "support/TestSupport.h"

namespace pdf_painted_as_poppler_oracle_test {

using namespace pdfviewer;

namespace {

// Which of the two files a generator writes.
enum class EDV_Side
{
  kImport,  // the file to import
  kFill,    // the file of its filled picture
};

// What is compared.
enum class EDV_Measure
{
  kAll,    // the filled areas, the cut lines and the size
  kFills,  // the filled areas and the size (pictures have no cut lines)
  kLines,  // thin strokes: pdftocairo's picture of the file is the cut lines, nothing is filled
};

struct SDV_PaintedCase
{
  std::string name;
  // Writes the page for the side.
  std::function<std::string(EDV_Side side)> make;
  EDV_Measure measure = EDV_Measure::kAll;
};

// The content with "{B}" painted as B in the file and as f in its filled picture, "{S}" as S
// and as n.
std::string Marked(std::string content, EDV_Side side)
{
  const std::pair<const char*, const char*> marks[] = {{"{B}", side == EDV_Side::kImport ? "B" : "f"},
                                                       {"{B*}", side == EDV_Side::kImport ? "B*" : "f*"},
                                                       {"{S}", side == EDV_Side::kImport ? "S" : "n"}};
  for (const auto& [mark, op] : marks)
    for (size_t at = content.find(mark); at != std::string::npos; at = content.find(mark, at))
      content.replace(at, std::string(mark).size(), op);
  return content;
}

// Fills whose subpaths are not closed with h: f, f*, B and a path that ends in a curve, several
// open subpaths in one path, and an open clip path. The stroke of B is left out of the filled
// picture; the mark at the top left lays the pictures on each other.
std::string OpenFills(EDV_Side side)
{
  const std::string content =
      "0 g 2 390 8 8 re f\n"
      "0.8 0 0 rg 10 10 m 110 10 l 110 90 l 10 90 l f\n"
      "0 0 0.8 rg 130 10 m 250 10 l 250 120 l 130 120 l 150 30 m 150 100 l 230 100 l 230 30 l f*\n"
      "0 0.6 0 rg 0 G 270 10 m 380 10 l 380 90 l {B}\n"
      "0.6 0 0.6 rg 400 10 m 500 10 l 500 60 470 110 400 60 c f\n"
      "0.5 g 10 150 m 60 150 l 35 250 l 80 150 m 130 150 l 105 250 l 150 150 m 200 150 l 175 250 l f\n"
      "q 250 150 m 400 150 l 325 300 l W n 0.8 0.5 0 rg 220 140 220 200 re f Q\n"
      "0 0.5 0.5 rg 420 150 m 580 150 l 580 300 l 420 300 l 440 170 m 440 280 l 560 280 l 560 170 l {B*}\n";
  return pdftest::OnePage(Marked(content, side), "<< >>", "[0 0 600 400]").Build();
}

// Text in Helvetica (not embedded, the installed stand-in draws it): in the filled picture as
// a clip of a fill, so that outlines and not a rasteriser's hinted glyphs are compared.
std::string TextObject(const std::string& inside, EDV_Side side)
{
  return side == EDV_Side::kImport ? "BT " + inside + " ET" : "q BT 7 Tr " + inside + " ET 0 0 10000 10000 re f Q";
}

const char* const kHelvetica = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";

// Forms that leave the state unbalanced: one with a stray Q (which ends it: the fill after it is
// not drawn, its box still clips the fill before it), one leaving a q with a matrix and a clip
// open (the page draws on where it would have, its text too), one whose stream ends, short of
// an operand, in the middle of a path (the page's next path does not take it in). pdftocairo
// draws the file itself; its text as clips.
std::string FormsKeepTheirState(EDV_Side side)
{
  pdftest::Writer w = pdftest::OnePage(
      "0 g 2 390 8 8 re f\n"
      "q 1 0 0 1 20 20 cm /Stray Do Q\n"
      "/Open Do 0 0 0.8 rg 300 20 100 100 re f " +
          TextObject("/F1 60 Tf 300 140 Td (Kept) Tj", side) +
          "\n"
          "/Unfinished Do 0.8 0 0 rg 20 200 m 150 200 l 150 330 l h f\n",
      "<< /XObject << /Stray 5 0 R /Open 6 0 R /Unfinished 7 0 R >> /Font << /F1 8 0 R >> >>", "[0 0 600 400]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 200 150]",
           "0.2 0.6 0.2 rg 0 0 400 400 re f Q 0 0 1 rg 0 0 500 500 re f");
  w.Stream(6, "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400]",
           "q 1 0 0 1 250 0 cm 0.5 g 0 300 40 40 re f 0 0 60 20 re W n");
  w.Stream(7, "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400]",
           "0.5 0 0.5 rg 400 200 m 550 200 l 550 350 l 1 rg");
  w.Object(8, kHelvetica);
  return w.Build();
}

// Run-length coding in literal runs of up to 128 bytes, ended by 128.
std::string RunLength(const std::string& bytes)
{
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 128)
  {
    const size_t n = std::min<size_t>(128, bytes.size() - i);
    out += static_cast<char>(n - 1);
    out += bytes.substr(i, n);
  }
  return out + static_cast<char>(128);
}

std::string Hex(const std::string& bytes)
{
  static const char* const kDigits = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : bytes)
    out += std::string{kDigits[c >> 4], kDigits[c & 15]};
  return out + ">";
}

// Inline images, one in each cell: RGB samples with short keys whose bytes hold "EI" between
// white space (the data's size, not the first EI, ends them), gray samples in hex with the keys
// written out, a palette image, and stencils of a scan's shapes in colours behind Flate,
// ASCII85, run-length, CCITT group 4 and JBIG2. Pictures have no cut lines: the filled areas
// are compared.
std::string InlineImages(EDV_Side)
{
  constexpr int kW = 240, kH = 160;
  const std::string bits = pdftest::ScanBitmap(kW, kH);
  vrimtest::TempDir dir;
  const std::string g4 = pdftest::Group4(bits, kW, kH, dir.File("scan.tif"));
  const std::string jbig2 = pdftest::Jbig2Page(g4, kW, kH);
  std::string rgb;
  for (int i = 0; i < 40 * 30; ++i)
    rgb +=
        i == 600 ? std::string("\nEI") : std::string{static_cast<char>(i % 251), static_cast<char>(i % 7 * 30), '\x80'};
  std::string gray;
  for (int i = 0; i < 30 * 20; ++i)
    gray += static_cast<char>(i % 30 * 8);
  const std::string size = " /W " + std::to_string(kW) + " /H " + std::to_string(kH);
  const auto cell = [](int column, int row, const std::string& image) {
    return "q 130 0 0 90 " + std::to_string(20 + column * 150) + " " + std::to_string(290 - row * 140) + " cm " +
           image + " Q\n";
  };
  std::string content = "0 g 2 432 8 8 re f\n";
  content += cell(0, 0, "BI /W 40 /H 30 /CS /RGB /BPC 8 ID\n" + rgb + "\nEI");
  content += cell(1, 0,
                  "BI /Width 30 /Height 20 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /ASCIIHexDecode ID " +
                      Hex(gray) + " EI");
  content +=
      cell(2, 0, "BI /W 120 /H 80 /CS [/I /RGB 1 <FF0000 0000FF>] /BPC 1 ID\n" + std::string(15 * 80, '\x5A') + " EI");
  content +=
      "0.8 0 0.2 rg " + cell(3, 0, "BI /IM true" + size + " /D [1 0] /F /Fl ID\n" + pdftest::Deflate(bits) + "\nEI");
  content +=
      "0 0.5 0 rg " + cell(0, 1, "BI /IM true" + size + " /D [1 0] /F /A85 ID\n" + pdftest::Ascii85(bits) + "\nEI");
  content += "0 0 0.7 rg " + cell(1, 1, "BI /IM true" + size + " /D [1 0] /F /RL ID\n" + RunLength(bits) + "\nEI");
  content +=
      "0.6 0.3 0 rg " + cell(2, 1,
                             "BI /IM true" + size + " /D [1 0] /F /CCF /DP << /K -1 /Columns " + std::to_string(kW) +
                                 " /Rows " + std::to_string(kH) + " /BlackIs1 true >> ID\n" + g4 + "\nEI");
  content += "0.3 0.3 0.3 rg " + cell(3, 1, "BI /IM true" + size + " /F /JBIG2Decode ID\n" + jbig2 + "\nEI");
  return pdftest::OnePage(content, "<< >>", "[0 0 620 440]").Build();
}

// A 128 by 128 stencil glyph of bits, 1 where `inside(x, y)` (x and y from 0 to 1, y up).
template <typename Inside>
std::string GlyphBits(Inside inside)
{
  std::string bits(128 * 16, '\0');
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      if (inside((x + 0.5) / 128, 1 - (y + 0.5) / 128))
        bits[static_cast<size_t>(y * 16 + x / 8)] |= static_cast<char>(0x80 >> (x % 8));
  return bits;
}

// A bitmap font as scanned statements and drawings carry it: a Type 3 font whose glyph
// procedures paint inline stencils (d1, so the text's colour paints them), shown in three
// colours, with TJ spacing, other sizes and a turned text matrix. The glyphs come in as the
// outlines of their pixels: their cut lines are compared too.
std::string BitmapGlyphs(EDV_Side)
{
  const std::string ring = GlyphBits([](double x, double y) {
    const double r = std::hypot(x - 0.5, y - 0.5);
    return r > 0.25 && r < 0.45;
  });
  const std::string ell = GlyphBits([](double x, double y) { return (x > 0.1 && x < 0.3) || (y > 0.05 && y < 0.25); });
  const std::string wedge = GlyphBits([](double x, double y) { return y < 1 - std::abs(x - 0.5) * 2; });
  const auto glyph = [](const std::string& bits) {
    return "1000 0 0 0 800 800 d1 q 800 0 0 800 0 0 cm BI /IM true /W 128 /H 128 /BPC 1 /D [1 0] ID\n" + bits +
           "\nEI Q";
  };
  pdftest::Writer w = pdftest::OnePage(
      "0 g 2 692 8 8 re f\n"
      "0 0 0.8 rg BT /T3 160 Tf 20 500 Td (abcab) Tj ET\n"
      "0.7 0 0 rg BT /T3 120 Tf 20 330 Td [(ab) -500 (c) 250 (ba)] TJ ET\n"
      "0 0.5 0 rg BT /T3 140 Tf 0.94 0.34 -0.34 0.94 400 20 Tm (cab) Tj ET\n",
      "<< /Font << /T3 5 0 R >> >>", "[0 0 940 700]");
  w.Object(5,
           "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 800 800] /FontMatrix [0.001 0 0 0.001 0 0] "
           "/CharProcs << /ring 6 0 R /ell 7 0 R /wedge 8 0 R >> /Encoding << /Type /Encoding "
           "/Differences [97 /ring /ell /wedge] >> /FirstChar 97 /LastChar 99 /Widths [1000 1000 1000] "
           "/Resources << >> >>");
  w.Stream(6, "<<", glyph(ring));
  w.Stream(7, "<<", glyph(ell));
  w.Stream(8, "<<", glyph(wedge));
  return w.Build();
}

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// DejaVu Sans's glyph index and advance (thousandths of the size) of each character, by FreeType.
struct SDV_DejaVuGlyphs
{
  std::map<char, int> index;
  std::map<char, int> advance;
};

SDV_DejaVuGlyphs DejaVuGlyphs(const std::string& characters)
{
  SDV_DejaVuGlyphs glyphs;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kDejaVuSans, 0, &face) == 0)
  {
    for (const char c : characters)
    {
      const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
      glyphs.index[c] = static_cast<int>(index);
      if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0)
        glyphs.advance[c] = static_cast<int>(face->glyph->advance.x * 1000 / face->units_per_EM);
    }
    FT_Done_Face(face);
  }
  if (library)
    FT_Done_FreeType(library);
  return glyphs;
}

// Font dictionaries written into the Font resources themselves, not by reference, as some
// programs write them: Helvetica (not embedded), DejaVu Sans embedded as a TrueType font with
// its descriptor inline, and as a CID font (Type 0, Identity-H) whose descendant, descriptor and
// system info are inline too; and a text field without an appearance whose DA names a font of
// the form's default resources written inline. The field's look is compared as pdftocairo draws
// it (large letters: their shapes, not a rasteriser's hinting).
std::string InlineFontDictionaries(EDV_Side side)
{
  const std::string text = "Cut Me";
  const SDV_DejaVuGlyphs glyphs = DejaVuGlyphs(text);
  std::string widths = "[";
  for (int c = 32; c <= 126; ++c)
  {
    const auto found = glyphs.advance.find(static_cast<char>(c));
    widths += std::to_string(found == glyphs.advance.end() ? 600 : found->second) + " ";
  }
  widths += "]";
  std::string cids = "<";
  std::string cidWidths = "[";
  for (const char c : text)
  {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", glyphs.index.at(c));
    cids += hex;
    cidWidths += std::to_string(glyphs.index.at(c)) + " [" + std::to_string(glyphs.advance.at(c)) + "] ";
  }
  cids += ">";
  cidWidths += "]";
  const std::string descriptor =
      "<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] /ItalicAngle 0 "
      "/Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 6 0 R >>";
  const std::string fonts =
      "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
      " /F2 << /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans /FirstChar 32 /LastChar 126 /Encoding "
      "/WinAnsiEncoding /Widths " +
      widths + " /FontDescriptor " + descriptor +
      " >>"
      " /F3 << /Type /Font /Subtype /Type0 /BaseFont /DejaVuSans /Encoding /Identity-H /DescendantFonts [<< /Type "
      "/Font /Subtype /CIDFontType2 /BaseFont /DejaVuSans /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
      "/Supplement 0 >> /FontDescriptor " +
      descriptor + " /CIDToGIDMap /Identity /W " + cidWidths + " >>] >> >> >>";
  pdftest::Writer w = pdftest::OnePage("0 g 2 1090 8 8 re f\n" + TextObject("/F1 160 Tf 20 900 Td (Cut Me) Tj", side) +
                                           "\n" + TextObject("/F2 160 Tf 20 700 Td (Cut Me) Tj", side) + "\n" +
                                           TextObject("/F3 160 Tf 20 500 Td " + cids + " Tj", side) + "\n",
                                       fonts, "[0 0 1300 1100]", "/Annots [5 0 R]");
  w.Object(1,
           "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /NeedAppearances true "
           "/DR << /Font << /Helv << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >> "
           ">> >> >> >>");
  w.Object(5,
           "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Kept) /DA (/Helv 240 Tf 0 0 1 rg) "
           "/Rect [30 40 1270 360] /P 3 0 R >>");
  w.Stream(6, "<< /Length1 " + std::to_string(vrimtest::ReadBytes(kDejaVuSans).size()),
           vrimtest::ReadBytes(kDejaVuSans), true);
  return w.Build();
}

// Text shown with no BT as some writers leave it: a font set, Tm and TJ, a colour and a path in
// between, then text whose Td goes on from where the text before it stood. Viewers show it; the
// filled picture has the same text in text objects, as clips.
std::string TextOutsideATextObject(EDV_Side side)
{
  const std::string first = "/F1 120 Tf 1 0 0 1 30 600 Tm [(Cut) -200 (Me)] TJ";
  const std::string second = "1 0 0 1 30 300 Tm (Loose) Tj";
  const std::string content =
      side == EDV_Side::kImport ? "0 g 2 790 8 8 re f\n" + first + "\n0.5 g 700 600 100 100 re f\n" + second +
                                      "\n0 0 1 rg 0 -150 Td (Text) Tj\n"
                                : "0 g 2 790 8 8 re f\n" + TextObject(first, side) + "\n0.5 g 700 600 100 100 re f\n" +
                                      TextObject("/F1 120 Tf " + second + " 0 -150 Td (Text) Tj", side) + "\n";
  pdftest::Writer w = pdftest::OnePage(content, "<< /Font << /F1 5 0 R >> >>", "[0 0 900 800]");
  w.Object(5, kHelvetica);
  return w.Build();
}

// The page's content for the import; for the filled picture the same content clipped to the
// part of the page viewers show, on a page 20 points larger all round, so that no edge of what
// shows lies on the picture's border (where the pictures could not be laid on each other).
// `shown` is that part, `mediaBox` the page's box for the import.
pdftest::Writer PageOfShownPart(EDV_Side side, const std::string& content, const double shown[4],
                                const std::string& mediaBox, const std::string& resources = "<< >>",
                                const std::string& extra = "")
{
  if (side == EDV_Side::kImport)
    return pdftest::OnePage(content, resources, mediaBox, extra);
  char clip[128], box[128];
  std::snprintf(clip, sizeof clip, "q %g %g %g %g re W n\n", shown[0], shown[1], shown[2] - shown[0],
                shown[3] - shown[1]);
  std::snprintf(box, sizeof box, "[%g %g %g %g]", shown[0] - 20, shown[1] - 20, shown[2] + 20, shown[3] + 20);
  return pdftest::OnePage(clip + content + "Q\n", resources, box);
}

// Content outside the page as drawings exported with their whole sheet leave it: shapes at x
// 3,000 to 4,600 points on a 612-point page, a polygon, a curved fill, a picture and a line of
// text across its right and bottom edges (the mark at the top left lays the pictures on each
// other). Viewers show the page. (Cut lines of what a clip cuts are its shapes' own outlines,
// not the clip's edge: the filled areas are compared.)
std::string ContentOutsideThePage(EDV_Side side)
{
  std::string pixels;
  for (int i = 0; i < 200 * 100; ++i)
    pixels += std::string{static_cast<char>(i % 200), '\x40', static_cast<char>(i / 200 * 2)};
  const double page[4] = {0, 0, 612, 792};
  pdftest::Writer w = PageOfShownPart(side,
                                      "0 g 2 782 8 8 re f\n"
                                      "0.8 0 0 rg 3000 100 400 300 re f 3500 100 m 4600 100 l 4000 700 l h f\n"
                                      "0 0 0.8 rg 500 100 m 700 150 l 600 300 l 450 250 l h f\n"
                                      "0 0.6 0 rg 50 -100 m 50 100 250 100 250 -100 c h f\n"
                                      "q 200 0 0 100 300 -50 cm /Im Do Q\n" +
                                          TextObject("/F1 100 Tf 300 500 Td (Outside) Tj", side) + "\n",
                                      page, "[0 0 612 792]", "<< /XObject << /Im 5 0 R >> /Font << /F1 6 0 R >> >>");
  w.Stream(5, "<< /Type /XObject /Subtype /Image /Width 200 /Height 100 /ColorSpace /DeviceRGB /BitsPerComponent 8",
           pixels, true);
  w.Object(6, kHelvetica);
  return w.Build();
}

// A page whose CropBox, inherited from its pages node, shows a part of its MediaBox: what lies
// outside the CropBox goes.
std::string CropBox(EDV_Side side)
{
  const double crop[4] = {100, 100, 500, 400};
  pdftest::Writer w =
      PageOfShownPart(side,
                      "0 g 102 392 6 6 re f 0.8 0 0 rg 0 0 300 250 re f 0 0 0.8 rg 350 200 m 700 250 l "
                      "450 550 l h f 0 0.6 0 rg 150 350 m 150 500 300 500 300 350 c h f 0.5 g 600 50 150 "
                      "150 re f\n",
                      crop, "[0 0 800 600]");
  if (side == EDV_Side::kImport)
    w.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 /CropBox [100 100 500 400] >>");
  return w.Build();
}

// A page with the annotations and form fields of `annotations` (objects 5 on) and the form's
// default resources (Helvetica as /Helv, object 20).
std::string AnnotationPage(const std::vector<std::string>& annotations, const std::string& mediaBox)
{
  std::string references;
  for (size_t i = 0; i < annotations.size(); ++i)
    references += std::to_string(5 + i) + " 0 R ";
  pdftest::Writer w = pdftest::OnePage("0 g 2 2 8 8 re f\n", "<< >>", mediaBox, "/Annots [" + references + "]");
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + references +
                  "] /NeedAppearances true /DR << /Font << /Helv 20 0 R >> >> >> >>");
  for (size_t i = 0; i < annotations.size(); ++i)
    w.Object(static_cast<int>(5 + i), annotations[i]);
  w.Object(20, kHelvetica);
  return w.Build();
}

// Annotations and fields with no appearance stream, whose looks viewers build: a Highlight of
// two quadrilaterals, a Polygon filled in its interior colour, a FreeText box with its text, a
// Text note, and text fields centred, right-aligned, over an MK background and in a comb field.
// Large letters: their shapes, not a rasteriser's hinting, are compared; pdftocairo draws the
// file itself. Text on the box and on the background leaves no edge in the filled picture: the
// filled areas are compared, and the looks' thin strokes are held to pdftocairo's lines apart.
std::string AnnotationLooks(EDV_Side)
{
  return AnnotationPage(
      {
          std::string("<< /Type /Annot /Subtype /Highlight /Rect [20 900 520 1060] /C [1 1 0] ") +
              "/QuadPoints [40 1060 500 1060 40 990 500 990 40 970 300 970 40 900 300 900] >>",
          std::string(
              "<< /Type /Annot /Subtype /Polygon /Rect [600 700 1000 1060] /IC [0 0 1] /C [1 0 0] /BS << /W 0 >> ") +
              "/Vertices [620 720 980 800 800 1040] >>",
          std::string(
              "<< /Type /Annot /Subtype /FreeText /Rect [20 700 560 860] /DA (/Helv 60 Tf 0 0 1 rg) /BS << /W 0 >> ") +
              "/C [1 1 0.8] /Contents (Free text) >>",
          "<< /Type /Annot /Subtype /Text /Rect [1100 1000 1150 1060] /C [1 1 0] /Contents (A note) >>",
          std::string("<< /Type /Annot /Subtype /Widget /FT /Tx /T (centred) /V (8) /Q 1 /DA (/Helv 160 Tf 0 g) ") +
              "/Rect [20 440 420 640] /P 3 0 R >>",
          std::string("<< /Type /Annot /Subtype /Widget /FT /Tx /T (right) /V (Kept) /Q 2 /DA (/Helv 160 Tf 0 g) ") +
              "/Rect [460 440 1160 640] /P 3 0 R >>",
          std::string("<< /Type /Annot /Subtype /Widget /FT /Tx /T (comb) /V (8888) /Ff 16777216 /MaxLen 4 ") +
              "/DA (/Helv 160 Tf 0 g) /Rect [20 40 800 240] /P 3 0 R >>",
          std::string("<< /Type /Annot /Subtype /Widget /FT /Tx /T (box) /V (Box) /DA (/Helv 0 Tf 0 g) ") +
              "/MK << /BG [0.9 0.9 0.9] >> /Rect [840 40 1160 240] /P 3 0 R >>",
      },
      "[0 0 1200 1100]");
}

// The looks that are thin lines: Underline, StrikeOut and Squiggly of their quadrilaterals, a
// Polygon's border and a FreeText's frame, compared with pdftocairo's lines.
std::string AnnotationLines(EDV_Side)
{
  return AnnotationPage(
      {
          std::string("<< /Type /Annot /Subtype /Underline /Rect [40 500 540 560] /C [1 0 0] ") +
              "/QuadPoints [40 560 540 560 40 500 540 500] >>",
          std::string("<< /Type /Annot /Subtype /StrikeOut /Rect [40 380 540 440] /C [0 0 1] ") +
              "/QuadPoints [40 440 540 440 40 380 540 380] >>",
          std::string("<< /Type /Annot /Subtype /Squiggly /Rect [40 260 540 320] /C [0 0.6 0] ") +
              "/QuadPoints [40 320 540 320 40 260 540 260] >>",
          std::string("<< /Type /Annot /Subtype /Polygon /Rect [600 300 1000 560] /C [1 0 0] ") +
              "/Vertices [620 320 980 380 800 540] >>",
          "<< /Type /Annot /Subtype /FreeText /Rect [40 40 540 200] /DA (/Helv 20 Tf 0 0 1 rg) >>",
      },
      "[0 0 1100 600]");
}

// A form whose BBox is written with its corners the wrong way round ([542 521 827 384]): it
// clips as the box of those corners.
std::string InvertedFormBox(EDV_Side)
{
  pdftest::Writer w = pdftest::OnePage("0 g 2 590 8 8 re f 0 0 1 rg 10 10 100 50 re f /Fm Do",
                                       "<< /XObject << /Fm 5 0 R >> >>", "[0 0 900 600]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [542 521 827 384]", "1 0 0 rg 500 300 400 300 re f");
  return w.Build();
}

// A number of 400,000 digits in the page's Resources, which viewers read past.
std::string VastNumberInResources(EDV_Side)
{
  pdftest::Writer w =
      pdftest::OnePage("0 g 2 590 8 8 re f 0 0 1 rg 10 10 300 200 re f /Fm Do",
                       "<< /Vast 1" + std::string(400000, '2') + " /XObject << /Fm 5 0 R >> >>", "[0 0 900 600]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 900 600]", "1 0 0 rg 500 300 300 200 re f");
  return w.Build();
}

// A scanned page as some scanners write it: CCITT group 3 one-dimensional data (K 0) in a CalGray
// colour space, one bit a sample, beside a stencil of the same scan.
std::string CcittGroup3CalGray(EDV_Side)
{
  constexpr int kW = 240, kH = 160;
  const std::string bits = pdftest::ScanBitmap(kW, kH);
  vrimtest::TempDir dir;
  const std::string g3 = pdftest::CcittFax(bits, kW, kH, dir.File("scan.tif"), false);
  pdftest::Writer w = pdftest::OnePage(
      "0 g 2 390 8 8 re f q 240 0 0 160 36 200 cm /Gray Do Q q 0.8 0 0.2 rg 240 0 0 160 300 200 cm /Mask Do Q\n",
      "<< /XObject << /Gray 5 0 R /Mask 6 0 R >> >>", "[0 0 600 400]");
  const std::string fax = " /Filter /CCITTFaxDecode /DecodeParms << /K 0 /Columns " + std::to_string(kW) + " /Rows " +
                          std::to_string(kH) + " /BlackIs1 true >>";
  const std::string dims = " /Width " + std::to_string(kW) + " /Height " + std::to_string(kH);
  w.Stream(5,
           "<< /Type /XObject /Subtype /Image" + dims +
               " /ColorSpace [/CalGray << /WhitePoint [0.9505 1 1.089] /Gamma 1 >>] /BitsPerComponent 1 /Decode [1 0]" +
               fax,
           g3);
  w.Stream(6, "<< /Type /XObject /Subtype /Image" + dims + " /ImageMask true /BitsPerComponent 1 /Decode [1 0]" + fax,
           g3);
  return w.Build();
}

// Mesh shadings whose data holds no triangle (a free-form one of no vertices, one of two, a
// lattice of one row) paint nothing, in a clip and without one, as viewers show them.
std::string EmptyMeshShadings(EDV_Side)
{
  pdftest::Writer w = pdftest::OnePage(
      "0 g 2 390 8 8 re f 0 0 1 rg 40 40 100 100 re f /Empty sh\n"
      "q 200 40 300 300 re W n /Two sh /Row sh Q\n",
      "<< /Shading << /Empty 5 0 R /Two 6 0 R /Row 7 0 R >> >>", "[0 0 600 400]");
  const std::string mesh =
      "/ColorSpace /DeviceRGB /BitsPerCoordinate 8 /BitsPerComponent 8 /Decode [0 600 0 400 0 1 0 "
      "1 0 1]";
  w.Stream(5, "<< /ShadingType 4 /BitsPerFlag 8 " + mesh, "");
  w.Stream(6, "<< /ShadingType 4 /BitsPerFlag 8 " + mesh, std::string("\0\x40\x40\xFF\0\0\0\x80\x40\0\xFF\0", 12));
  w.Stream(7, "<< /ShadingType 5 /VerticesPerRow 2 " + mesh, std::string("\x40\x40\xFF\0\0\x80\x40\0\xFF\0", 10));
  return w.Build();
}

// Content under soft masks (PdfTestPages.h): pdftocairo draws the file itself.
std::string SoftMaskedContent(EDV_Side)
{
  return pdftest::SoftMaskedPage();
}

// Shadings written into resources and a mesh without a triangle (PdfTestPages.h): pdftocairo
// draws the file itself.
std::string InlineShadings(EDV_Side)
{
  return pdftest::InlineShadingsPage();
}

// FreeText looks whose contents their font cannot show (PdfTestPages.h): pdftocairo draws the
// file itself (large letters: their shapes, not a rasteriser's hinting, are compared).
std::string FreeTextBeyondItsFont(EDV_Side)
{
  return pdftest::FreeTextBeyondItsFontPage();
}

// Text in fonts that ExtGStates set, Square and Circle looks, forms in forms (PdfTestPages.h).
std::string GraphicsStateFonts(EDV_Side side)
{
  return pdftest::GraphicsStateFontPage(side == EDV_Side::kFill);
}

std::string VerticalText(EDV_Side side)
{
  return pdftest::VerticalTextPage(side == EDV_Side::kFill);
}

std::string InlineDataAfterLineEnds(EDV_Side)
{
  return pdftest::InlineDataAfterLineEndsPage();
}

std::string SquareAndCircleLooks(EDV_Side)
{
  return pdftest::SquareAndCircleLooksPage(false);
}

std::string SquareAndCircleLines(EDV_Side)
{
  return pdftest::SquareAndCircleLooksPage(true);
}

std::string FormsInForms(EDV_Side)
{
  return pdftest::FormsInFormsPage();
}

// Fills of uncoloured patterns (PdfTestPages.h): the filled picture without the stroke of B.
std::string UncolouredPatterns(EDV_Side side)
{
  return pdftest::UncolouredPatternPage(side == EDV_Side::kImport ? pdftest::EDV_PatternPage::kAsDrawn
                                                                  : pdftest::EDV_PatternPage::kWithoutStrokes);
}

// Pattern fills through the Pattern space named as it is (PdfTestPages.h): pdftocairo draws the
// file itself.
std::string PatternSpaceByName(EDV_Side)
{
  return pdftest::PatternSpaceByNamePage(false);
}

// Shading patterns as fills (PdfTestPages.h): pdftocairo draws the file itself.
std::string ShadingPatterns(EDV_Side)
{
  return pdftest::ShadingPatternPage(false);
}

std::vector<SDV_PaintedCase> MakePaintedCases()
{
  return {
      {"open_fills", &OpenFills},
      {"forms_keep_their_state", &FormsKeepTheirState},
      {"inline_images", &InlineImages, EDV_Measure::kFills},
      {"bitmap_glyphs", &BitmapGlyphs},
      {"inline_font_dictionaries", &InlineFontDictionaries},
      {"text_outside_a_text_object", &TextOutsideATextObject},
      {"content_outside_the_page", &ContentOutsideThePage, EDV_Measure::kFills},
      {"crop_box", &CropBox, EDV_Measure::kFills},
      {"annotation_looks", &AnnotationLooks, EDV_Measure::kFills},
      {"annotation_lines", &AnnotationLines, EDV_Measure::kLines},
      {"inverted_form_box", &InvertedFormBox},
      {"vast_number_in_resources", &VastNumberInResources},
      {"ccitt_group3_calgray", &CcittGroup3CalGray, EDV_Measure::kFills},
      {"empty_mesh_shadings", &EmptyMeshShadings},
      {"soft_masked_content", &SoftMaskedContent, EDV_Measure::kFills},
      {"uncoloured_patterns", &UncolouredPatterns, EDV_Measure::kFills},
      {"inline_shadings", &InlineShadings, EDV_Measure::kFills},
      {"free_text_beyond_its_font", &FreeTextBeyondItsFont, EDV_Measure::kFills},
      {"graphics_state_fonts", &GraphicsStateFonts},
      {"vertical_text", &VerticalText},
      {"inline_data_after_line_ends", &InlineDataAfterLineEnds},
      {"square_and_circle_looks", &SquareAndCircleLooks, EDV_Measure::kFills},
      {"square_and_circle_lines", &SquareAndCircleLines, EDV_Measure::kLines},
      {"forms_in_forms", &FormsInForms},
      {"pattern_space_by_name", &PatternSpaceByName, EDV_Measure::kFills},
      {"shading_patterns", &ShadingPatterns, EDV_Measure::kFills},
  };
}

class PdfPaintedAsPoppler : public ::testing::TestWithParam<SDV_PaintedCase>
{
};

TEST_P(PdfPaintedAsPoppler, ImportsAsPdftocairoDrawsIt)
{
  // Pattern fills as the program holds them.
  InstallPatternObjectHooks();
  const SDV_PaintedCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File(c.name + ".pdf");
  const std::string fill = dir.File(c.name + "-fill.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.make(EDV_Side::kImport)));
  ASSERT_TRUE(vrimtest::WriteBytes(fill, c.make(EDV_Side::kFill)));
  const SDV_ViewerResult result = c.measure == EDV_Measure::kLines
                                      ? CompareLinesWithPdftocairo(file, "pdf-painted-" + c.name)
                                      : CompareWithPdftocairo(file, fill, "pdf-painted-" + c.name);
  if (result.missing)
    GTEST_SKIP() << "pdftocairo is not installed";
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.Passes(c.measure == EDV_Measure::kFills)) << result.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Generated, PdfPaintedAsPoppler, ::testing::ValuesIn(MakePaintedCases()),
                         [](const ::testing::TestParamInfo<SDV_PaintedCase>& info) { return info.param.name; });

}  // namespace

}  // namespace pdf_painted_as_poppler_oracle_test
