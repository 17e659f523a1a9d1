// PDF pages made by the generator below, each a set of the constructs documents carry: paths of
// lines and curves under nested transforms, holes by both fill rules, clip paths, form XObjects
// with matrices and indirect resources, content streams behind filter chains, an image, a
// clipped shading, text in an embedded TrueType font, annotations drawn by their appearance
// streams, and the same pages rewritten by qpdf into
// object streams and encrypted with an empty user password. Each page is imported and held
// against pdftocairo's pictures of it at the same scale: the filled areas (a copy of the page
// whose strokes are dropped) to an intersection over union of 0.98, the cut lines (a copy whose
// every path and glyph is stroked as a hairline, pictures left out) within two pixels both ways,
// the size to half a percent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../PdfTestFiles.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleImportCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace pdf_page_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kPixelsPerInch = 100.0;

// How a page is written: as the file to import, as its filled areas, as its cut lines.
enum class EDV_PageVariant
{
  kFile,
  kFill,
  kCut,
};

// The page's content with the painting marked: {F} fill, {E} even-odd fill, {S} stroke, {B}
// fill and stroke, {W} a wide line, {I}...{/I} a picture, {T} the text rendering mode (the
// filled areas clip to the glyphs' outlines, and {TF} after the text object fills the clip:
// outlines, not a rasteriser's hinted glyphs, are compared), {C} a
// clip (the cut lines of clipped shapes are their outlines within it), {SH}...{/SH} a shading
// (its cut lines are those of its clip, which {CS} marks: stroked in the cut picture). The cut
// picture strokes with lines about a pixel wide (a width of 0 draws nothing under a turned
// matrix).
std::string Paint(const std::string& content, EDV_PageVariant variant)
{
  struct Mark
  {
    const char* mark;
    const char* file;
    const char* fill;
    const char* cut;
  };
  static const Mark kMarks[] = {
      {"{F}", "f", "f", "S"},          {"{E}", "f*", "f*", "S"},
      {"{S}", "S", "n", "S"},          {"{B}", "B", "f", "S"},
      {"{T}", "0 Tr", "7 Tr", "1 Tr"}, {"{CS}", "W n", "W n", "W S"},
      {"{C}", "W n", "W n", "W n"},    {"{TF}", "", "0 0 10000 10000 re f", ""},
      {"{W}", "4 w", "4 w", ""},       {"{I}", "", "", "%"},
      {"{/I}", "", "", "\n"},          {"{SH}", "", "", "%"},
      {"{/SH}", "", "", "\n"},
  };
  std::string out = variant == EDV_PageVariant::kCut ? "1.44 w 0 G\n" + content : content;
  for (const Mark& m : kMarks)
  {
    const std::string replacement = variant == EDV_PageVariant::kFile ? m.file
                                    : variant == EDV_PageVariant::kFill ? m.fill
                                                                        : m.cut;
    for (size_t at = out.find(m.mark); at != std::string::npos; at = out.find(m.mark, at + replacement.size()))
      out.replace(at, std::string(m.mark).size(), replacement);
  }
  return out;
}

struct SDV_PdfCase
{
  std::string name;
  // Writes the page for the variant.
  std::string (*make)(EDV_PageVariant variant);
  // qpdf arguments that rewrite the file to import (none: imported as written).
  std::vector<std::string> rewrite;
};

const char* const kMediaBox = "[0 0 432 288]";

std::string Shapes(EDV_PageVariant v)
{
  const std::string content =
      "q 1 0 0 rg 36 36 144 72 re {F} Q\n"
      "q 0 0 1 RG {W} 36 144 m 108 252 l 180 144 l h {S} Q\n"
      "q 1 0 0 1 252 72 cm 0.7071 0.7071 -0.7071 0.7071 0 0 cm\n"
      "  0 0.6 0 rg 0 0 m 72 0 l 72 72 72 72 0 72 c h {F}\n"
      "  q 0.5 0 0 0.5 36 -36 cm 0.8 0.8 0 rg 0 0 m 60 40 l 120 0 l 60 80 120 80 v h {B} Q\n"
      "Q\n"
      "q 0.2 g 300 180 m 340 260 380 140 420 220 c 420 180 l 380 200 340 160 300 240 y h {F} Q\n";
  return pdftest::OnePage(Paint(content, v), "<< >>", kMediaBox).Build();
}

std::string Holes(EDV_PageVariant v)
{
  // A ring by the even-odd rule, a square in a square of the same turn by the nonzero rule.
  const std::string content = "36 36 m 180 36 l 180 252 l 36 252 l h 72 72 m 144 72 l 144 216 l 72 216 l h {E}\n"
                              "216 36 m 396 36 l 396 252 l 216 252 l h 252 72 m 360 72 l 360 216 l 252 216 l h {F}\n";
  return pdftest::OnePage(Paint(content, v), "<< >>", kMediaBox).Build();
}

std::string Clip(EDV_PageVariant v)
{
  // Fills of straight lines come in cut to a convex clip, so the clip's edge is a cut line where
  // they cover it (the first fills the whole clip); a curved fill stays in a clipping group,
  // cut within the clip.
  const std::string content =
      "q 72 72 m 216 36 l 360 144 l 216 252 l h {CS}\n"
      "  0 0 1 rg 0 0 432 288 re {F} 1 0 0 rg 180 36 72 216 re {F} Q\n"
      "q 300 200 m 420 200 l 420 280 l 300 280 l h {C}\n"
      "  0 0.5 0 rg 330 180 m 330 260 400 260 400 180 c h {F} Q\n"
      "0 g 36 36 36 36 re {F}\n";
  return pdftest::OnePage(Paint(content, v), "<< >>", kMediaBox).Build();
}

std::string Forms(EDV_PageVariant v)
{
  // Resources by reference, a form with a matrix whose own resources hold a second form.
  pdftest::Writer w = pdftest::OnePage(Paint("q 1 0 0 1 36 36 cm /Outer Do Q /Outer Do\n", v), "6 0 R", kMediaBox);
  w.Object(6, "<< /XObject << /Outer 5 0 R >> >>");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [-20 -20 300 200] /Matrix [1 0 0 1 72 0] /Resources 7 0 R",
           Paint("0 0 1 rg 0 0 72 72 re {F} /Inner Do", v));
  w.Object(7, "<< /XObject << /Inner 8 0 R >> >>");
  w.Stream(8, "<< /Type /XObject /Subtype /Form /BBox [-20 -20 200 200] /Matrix [0.5 0 0 0.5 100 100]",
           Paint("1 0 0 rg 0 0 m 100 0 l 50 90 l h {F}", v), true);
  return w.Build();
}

std::string Filters(EDV_PageVariant v)
{
  // The page's content behind ASCII85 and Flate, a second stream of the content array in hex.
  pdftest::Writer w;
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  w.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  w.Object(3, std::string("<< /Type /Page /Parent 2 0 R /MediaBox ") + kMediaBox + " /Contents [4 0 R 5 0 R] >>");
  const std::string a85 = pdftest::Ascii85(pdftest::Deflate(Paint("0 0.5 0 rg 36 36 m 216 36 l 126 252 l h {F}\n", v)));
  w.Object(4, "<< /Filter [/ASCII85Decode /FlateDecode] /Length " + std::to_string(a85.size()) + " >>\nstream\n" +
                  a85 + "\nendstream");
  const std::string second = Paint("0.5 0 0.5 rg 252 72 144 144 re {F}\n", v);
  std::string hex;
  for (unsigned char c : second)
  {
    static const char* const kDigits = "0123456789ABCDEF";
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  hex += ">";
  w.Object(5, "<< /Filter /AHx /Length " + std::to_string(hex.size()) + " >>\nstream\n" + hex + "\nendstream");
  return w.Build();
}

std::string Picture(EDV_PageVariant v)
{
  // A picture stretched over a rectangle, beside a filled square.
  pdftest::Writer w = pdftest::OnePage(Paint("{I}q 216 0 0 108 36 72 cm /Im1 Do Q{/I}\n0 g 288 72 108 108 re {F}\n", v),
                                       "<< /XObject << /Im1 5 0 R >> >>", kMediaBox);
  // 300 x 150 samples: one a device pixel at the comparison's scale (the program draws a
  // picture smoothed half a sample past its edges).
  std::string pixels;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 300; ++x)
    {
      pixels += static_cast<char>(x * 255 / 299);
      pixels += static_cast<char>(y * 255 / 149);
      pixels += static_cast<char>((x + y) % 2 ? 200 : 40);
    }
  w.Stream(5, "<< /Type /XObject /Subtype /Image /Width 300 /Height 150 /ColorSpace /DeviceRGB /BitsPerComponent 8",
           pixels, true);
  return w.Build();
}

std::string Shading(EDV_PageVariant v)
{
  pdftest::Writer w = pdftest::OnePage(
      Paint("q 36 36 216 216 re {CS} {SH}/Sh1 sh{/SH} Q\n0 g 288 72 108 108 re {F}\n", v),
      "<< /Shading << /Sh1 5 0 R >> >>", kMediaBox);
  w.Object(5, "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [36 0 252 0] /Extend [true true] "
              "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>");
  return w.Build();
}

// A page of text in DejaVu Sans embedded as a TrueType program: `content` is its text object.
std::string TextPage(const std::string& content, EDV_PageVariant v, const std::string& mediaBox = "[0 0 612 288]")
{
  const std::string font = vrimtest::ReadBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // Large letters: their outlines, not their antialiased edges, are what is compared.
  pdftest::Writer w = pdftest::OnePage(Paint(content, v), "<< /Font << /F1 5 0 R >> >>", mediaBox);
  // The widths of the characters shown, in thousandths of the size: DejaVu Sans's own advances
  // (its units are 2048 an em).
  w.Object(5, "<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans /FirstChar 32 /LastChar 117 "
              "/Encoding /WinAnsiEncoding /FontDescriptor 6 0 R /Widths 7 0 R >>");
  w.Object(6, "<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] "
              "/ItalicAngle 0 /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 8 0 R >>");
  std::string widths = "[";
  for (int c = 32; c <= 117; ++c)
  {
    int units = 1229;
    switch (c)
    {
      case ' ': units = 651; break;
      case 'C': units = 1430; break;
      case 'M': units = 1767; break;
      case 'e': units = 1260; break;
      case 't': units = 803; break;
      case 'u': units = 1298; break;
      default: break;
    }
    char width[32];
    std::snprintf(width, sizeof width, "%.4f ", units * 1000.0 / 2048.0);
    widths += width;
  }
  w.Object(7, widths + "]");
  w.Stream(8, "<< /Length1 " + std::to_string(font.size()), font, true);
  return w.Build();
}

std::string Text(EDV_PageVariant v)
{
  return TextPage("q BT {T} /F1 144 Tf 36 72 Td (Cut Me) Tj ET {TF} Q\n", v);
}

std::string Spacing(EDV_PageVariant v)
{
  // The text state that places glyphs: character and word spacing, TJ numbers, leading with T*,
  // ' and ", rise, horizontal scale, and a text matrix with a turn.
  // Letters large enough that their outlines, not a rasteriser's edges, are what is compared.
  return TextPage(
      "q BT {T} /F1 144 Tf 156 TL 24 920 Td 9 Tc 60 Tw (Cut Me) Tj T* 0 Tc 0 Tw [(C) -300 (u) 200 (t)] TJ\n"
      "(Me) ' 30 12 (Cut Me) \" 0 0 (M) \" ( ) Tj 45 Ts (e) Tj 0 Ts\n"
      "0 Tc 0 Tw 70 Tz 1 0 0 1 630 750 Tm (Cut Me) Tj 100 Tz 0.94 0.34 -0.34 0.94 660 360 Tm (Me) Tj ET {TF} Q\n",
      v, "[0 0 1290 1080]");
}

std::string Annotations(EDV_PageVariant v)
{
  // Two annotations drawn by their appearance streams: one whose box and matrix are laid on a
  // Rect of another size, one with two states of which AS picks the second; a hidden one and one
  // without an appearance draw nothing.
  pdftest::Writer w = pdftest::OnePage(Paint("0 0 1 rg 36 36 72 72 re {F}\n", v), "<< >>", kMediaBox,
                                       "/Annots [5 0 R 6 0 R 7 0 R 8 0 R]");
  w.Object(5, "<< /Type /Annot /Subtype /Square /Rect [144 36 288 180] /AP << /N 9 0 R >> >>");
  w.Object(
      6,
      "<< /Type /Annot /Subtype /Widget /Rect [312 144 384 252] /AS /On /AP << /N << /Off 10 0 R /On 11 0 R >> >> >>");
  w.Object(7, "<< /Type /Annot /Subtype /Square /F 2 /Rect [36 180 108 252] /AP << /N 10 0 R >> >>");
  w.Object(8, "<< /Type /Annot /Subtype /Link /Rect [120 200 140 220] /Border [0 0 0] >>");
  w.Stream(9, "<< /Type /XObject /Subtype /Form /BBox [0 0 100 50] /Matrix [0 1 -1 0 50 0]",
           Paint("1 0 0 rg 0 0 m 100 0 l 50 50 l h {F} 0 0.5 0 rg 20 10 30 20 re {F}", v));
  w.Stream(10, "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10]", Paint("0 g 0 0 10 10 re {F}", v));
  w.Stream(11, "<< /Type /XObject /Subtype /Form /BBox [0 0 72 108]",
           Paint("0.6 0 0.6 rg 0 0 m 72 54 l 0 108 l h {F}", v));
  return w.Build();
}

std::string Layers(EDV_PageVariant v)
{
  // Layers as drawing programs export them: content marked with a hidden layer ("/OC /name
  // BDC"), text and a form of that layer, a membership dictionary that needs all its layers on
  // and one that needs any. Content of the visible layer, of marks that name no layer and
  // unmarked content draws.
  pdftest::Writer w = pdftest::OnePage(
      Paint("1 0 0 rg 36 36 72 72 re {F}\n"
            "/OC /Hidden BDC 0 0 1 rg 144 36 72 72 re {F} BT /F1 48 Tf 1 0 0 1 144 120 Tm (Hid) Tj ET EMC\n"
            "/OC /Shown BDC 0 0.6 0 rg 252 36 72 72 re {F} EMC\n"
            "/OC /AllOn BDC 0.8 0.8 0 rg 36 144 72 72 re {F} EMC\n"
            "/OC /AnyOn BDC 0.6 0 0.6 rg 144 144 72 72 re {F} EMC\n"
            "/Span <</ActualText (x)>> BDC /Artifact BMC 0 0.5 0.5 rg 252 144 36 36 re {F} EMC EMC\n"
            "/Template Do\n",
            v),
      "<< /Properties << /Hidden 5 0 R /Shown 6 0 R /AllOn 7 0 R /AnyOn 8 0 R >> /XObject << /Template 9 0 R >>"
      " /Font << /F1 10 0 R >> >>",
      kMediaBox);
  w.Object(1,
           "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] /D << /Order [5 0 R 6 0 R]"
           " /ON [6 0 R] /OFF [5 0 R] >> >> >>");
  w.Object(5, "<< /Type /OCG /Name (Template) >>");
  w.Object(6, "<< /Type /OCG /Name (Cut) >>");
  w.Object(7, "<< /Type /OCMD /OCGs [5 0 R 6 0 R] /P /AllOn >>");
  w.Object(8, "<< /Type /OCMD /OCGs [5 0 R 6 0 R] >>");
  w.Stream(9, "<< /Type /XObject /Subtype /Form /BBox [0 0 432 288] /OC 5 0 R", Paint("0 g 36 252 144 24 re {F}", v));
  w.Object(10, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  return w.Build();
}

std::vector<SDV_PdfCase> MakePdfCases()
{
  return {
      {"shapes", &Shapes, {}},
      {"holes", &Holes, {}},
      {"clip", &Clip, {}},
      {"forms", &Forms, {}},
      {"filters", &Filters, {}},
      {"picture", &Picture, {}},
      {"shading", &Shading, {}},
      {"text", &Text, {}},
      {"spacing", &Spacing, {}},
      {"annotations", &Annotations, {}},
      {"layers", &Layers, {}},
      {"object-streams", &Forms, {"--object-streams=generate"}},
      {"encrypted-rc4", &Shapes, {"--allow-weak-crypto", "--encrypt", "", "owner", "128", "--use-aes=n", "--"}},
      {"encrypted-aes", &Holes, {"--encrypt", "", "owner", "128", "--use-aes=y", "--"}},
  };
}

class PdfPageOracle : public ::testing::TestWithParam<SDV_PdfCase>
{
};

TEST_P(PdfPageOracle, FillsCutLinesAndSizeMatchPdftocairo)
{
  const SDV_PdfCase& c = GetParam();
  vrimtest::TempDir dir;
  std::string file = dir.File(c.name + ".pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.make(EDV_PageVariant::kFile)));
  if (!c.rewrite.empty())
  {
    std::vector<std::string> args = {"qpdf"};
    args.insert(args.end(), c.rewrite.begin(), c.rewrite.end());
    args.insert(args.end(), {file, dir.File("rewritten.pdf")});
    ASSERT_EQ(vrimtest::RunCommand(args), 0);
    file = dir.File("rewritten.pdf");
  }
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("fill.pdf"), c.make(EDV_PageVariant::kFill)));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("cut.pdf"), c.make(EDV_PageVariant::kCut)));
  VRIM_ORACLE_REQUIRE(RenderPdfToPng(dir.File("fill.pdf"), dir.File("fill.png"), kPixelsPerInch), "pdftocairo");
  VRIM_ORACLE_REQUIRE(RenderPdfToPng(dir.File("cut.pdf"), dir.File("cut.png"), kPixelsPerInch), "pdftocairo");
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));

  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportPage(CDV_Path(file.c_str()), 0, 0));
  ASSERT_NE(design, nullptr) << importer.m_nError;
  const SDV_OracleImportComparison result =
      CompareImportWithRenderer(design.get(), fill, cut, kPixelsPerInch, "pdf-" + c.name);
  EXPECT_TRUE(result.scores.Passes()) << result.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Generated, PdfPageOracle, ::testing::ValuesIn(MakePdfCases()),
                         [](const ::testing::TestParamInfo<SDV_PdfCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-')
                               ch = '_';
                           return name;
                         });

// Ghostscript's example PDF files: a measurement outside the suite, since no Debian package
// installs them (run it with VRIM_GS_EXAMPLES naming a folder that holds them and
// --gtest_also_run_disabled_tests). Each must import without an error, at its size, and match
// Ghostscript's picture by its fill or, where Ghostscript strokes what the fill picture leaves
// out, by its cut lines: the outlines of Ghostscript's picture.
TEST(PdfPageOracleExamples, DISABLED_GhostscriptExamplesImport)
{
  std::vector<std::string> folders;
  if (const char* named = std::getenv("VRIM_GS_EXAMPLES"))
    folders.push_back(named);
  std::error_code error;
  for (const char* root : {"/usr/share/ghostscript", "/usr/share/doc"})
    for (const auto& entry : std::filesystem::directory_iterator(root, error))
      if (entry.path().string().find("ghostscript") != std::string::npos)
        folders.push_back(entry.path().string() + "/examples");
  std::vector<std::string> files;
  for (const char* name : {"text_graphic_image.pdf", "text_graph_image_cmyk_rgb.pdf"})
    for (const std::string& folder : folders)
      if (std::filesystem::is_regular_file(folder + "/" + name, error))
      {
        files.push_back(folder + "/" + name);
        break;
      }
  ASSERT_FALSE(files.empty()) << "VRIM_GS_EXAMPLES names no folder of Ghostscript's example PDF files";
  for (const std::string& file : files)
  {
    vrimtest::TempDir dir;
    VRIM_ORACLE_REQUIRE(RenderPostScriptToPng(file, dir.File("gs.png"), kPixelsPerInch, false), "gs");
    SDV_OracleRaster theirs;
    ASSERT_TRUE(LoadPngCoverage(dir.File("gs.png"), EDV_OracleCoverage::kAlpha, theirs));
    CDV_VrimObjectImporterPdf importer;
    std::unique_ptr<CDV_VrimObject> design(importer.ImportPage(CDV_Path(file.c_str()), 0, 0));
    const std::string name = std::filesystem::path(file).filename().string();
    if (!design)
    {
      std::cout << name << ": refused, error " << importer.m_nError << "\n";
      ADD_FAILURE() << name << " is refused with error " << importer.m_nError;
      continue;
    }
    const SDV_OracleImportComparison result =
        CompareImportWithRenderer(design.get(), theirs, OutlineOfFill(theirs), kPixelsPerInch, "pdf-example-" + name);
    std::cout << name << ": imported (error " << importer.m_nError << "), " << result.scores.Describe() << "\n";
    RecordProperty(name, result.scores.Describe());
    EXPECT_EQ(importer.m_nError, 0) << name;
    EXPECT_TRUE(result.scores.sizeRight) << name << ": " << result.scores.Describe();
    EXPECT_GE(std::max(result.scores.fillIoU, std::min(result.scores.oursNearTheirs, result.scores.theirsNearOurs)),
              0.95)
        << name << ": " << result.scores.Describe();
  }
}

}  // namespace

}  // namespace pdf_page_oracle_test
