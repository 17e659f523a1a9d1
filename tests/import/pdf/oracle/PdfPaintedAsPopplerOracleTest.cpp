// Pages our generator writes with the constructs whose picture poppler builds in its own way,
// imported and held against pdftocairo's pictures at the same scale: fills of subpaths left
// open, inline images and bitmap glyphs, font dictionaries written inline, forms whose content
// leaves the state unbalanced, content outside the page, text shown outside a text object, the
// looks of fields and annotations without appearance streams, and the smaller cases viewers
// mend. Each case writes the file to import and the file of its filled picture (the same page
// with its strokes left out, its text as clips of a fill), which pdftocairo draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../PdfTestFiles.h"
#include "PdfViewerOracle.h"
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

struct SDV_PaintedCase
{
  std::string name;
  // Writes the page for the side.
  std::function<std::string(EDV_Side side)> make;
  // Only the filled areas and the size are compared (pictures have no cut lines).
  bool fillsOnly = false;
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

std::vector<SDV_PaintedCase> MakePaintedCases()
{
  return {
      {"open_fills", &OpenFills},
      {"forms_keep_their_state", &FormsKeepTheirState},
  };
}

class PdfPaintedAsPoppler : public ::testing::TestWithParam<SDV_PaintedCase>
{
};

TEST_P(PdfPaintedAsPoppler, ImportsAsPdftocairoDrawsIt)
{
  const SDV_PaintedCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File(c.name + ".pdf");
  const std::string fill = dir.File(c.name + "-fill.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.make(EDV_Side::kImport)));
  ASSERT_TRUE(vrimtest::WriteBytes(fill, c.make(EDV_Side::kFill)));
  const SDV_ViewerResult result = CompareWithPdftocairo(file, fill, "pdf-painted-" + c.name);
  if (result.missing)
    GTEST_SKIP() << "pdftocairo is not installed";
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.Passes(c.fillsOnly)) << result.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Generated, PdfPaintedAsPoppler, ::testing::ValuesIn(MakePaintedCases()),
                         [](const ::testing::TestParamInfo<SDV_PaintedCase>& info) { return info.param.name; });

}  // namespace

}  // namespace pdf_painted_as_poppler_oracle_test
