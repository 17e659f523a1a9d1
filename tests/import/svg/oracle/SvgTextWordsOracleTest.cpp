// One word in each font the system has and each generic family and alias name, at sizes from 12
// to 72 px, imported with the program's importer and held against rsvg-convert's picture at one
// pixel a unit (as the test suites draw their files), the word standing on whole pixels: the
// filled areas agree to a coverage-weighted intersection over union of 0.98, and the word's drawn
// extent to a tenth of a pixel on every side. The glyph outlines are the font's own (drawn from
// the unscaled outline); rsvg-convert's come from FreeType at the drawn size, rounded to 1/64 of
// a pixel, which moves an edge by up to some 0.04 px: at these sizes that flips pixels near half
// coverage, which is why the measure weighs each pixel by its coverage (the thresholded measure of
// the other tables gives 0.96 to 1.00 for the same pictures). A size, an advance, a baseline or a
// font differing by what any renderer would show (1 % of the size, a quarter pixel, another face)
// takes the word below the bound. Every test skips itself when rsvg-convert is not installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "SvgTextOracleFixture.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace svg_text_words_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kPixelsPerInch = 96.0;
constexpr double kMinWordIoU = 0.98;
constexpr double kMaxExtentShift = 0.1;  // pixels

struct SDV_WordCase
{
  std::string name;
  std::string family;
  int size;
};

void PrintTo(const SDV_WordCase& c, std::ostream* out)
{
  *out << c.name;
}

std::vector<SDV_WordCase> Cases()
{
  std::vector<SDV_WordCase> cases;
  for (const char* family : {"DejaVu Sans",
                             "DejaVu Serif",
                             "DejaVu Sans Mono",
                             "Liberation Sans",
                             "Liberation Serif",
                             "Liberation Mono",
                             "Nimbus Sans",
                             "Nimbus Roman",
                             "Nimbus Mono PS",
                             "URW Bookman",
                             "URW Gothic",
                             "C059",
                             "P052",
                             "Z003",
                             "serif",
                             "sans-serif",
                             "monospace",
                             "cursive",
                             "fantasy",
                             "Arial",
                             "Times New Roman",
                             "Helvetica",
                             "Courier New"})
    for (int size : {12, 16, 24, 36, 48, 72})
    {
      std::string name = std::string(family) + "_" + std::to_string(size);
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      cases.push_back({name, family, size});
    }
  return cases;
}

class SvgTextWords : public SvgTextOracleFixture<SDV_WordCase>
{
};

}  // namespace

TEST_P(SvgTextWords, EachWordIsDrawnAsTheRendererDrawsIt)
{
  const SDV_WordCase& c = GetParam();
  // The baseline on a whole pixel a size and a half down, the word from x = 16.
  const int baseline = 16 * ((c.size * 3 / 2 + 15) / 16);
  const std::string svg =
      SvgTextDocument(c.size * 10 + 32, baseline + c.size,
                      "<text x=\"16\" y=\"" + std::to_string(baseline) + "\" font-family=\"" + c.family +
                          "\" font-size=\"" + std::to_string(c.size) + "\">Hamburgefonts</text>");
  const std::string file = m_dir.File(c.name + "_theirs.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, svg));
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, m_dir.File("theirs.png"), kPixelsPerInch, kOracleFillCss), "rsvg-convert");
  SDV_OracleRaster theirs;
  ASSERT_TRUE(LoadPngCoverage(m_dir.File("theirs.png"), EDV_OracleCoverage::kAlpha, theirs));
  const SDV_OracleRaster ours = ImportedPicture(svg, c.name, kPixelsPerInch, theirs.width, theirs.height);
  SDV_OracleExtent a, b;
  ASSERT_TRUE(DrawnExtent(ours, a));
  ASSERT_TRUE(DrawnExtent(theirs, b));
  const double iou = CoverageIoU(ours, theirs);
  std::printf(
      "%s: coverage IoU %.4f (thresholded %.4f), extent %.2f..%.2f x %.2f..%.2f, theirs %.2f..%.2f x "
      "%.2f..%.2f\n",
      c.name.c_str(), iou, FilledIoU(ours, theirs), a.left, a.right, a.top, a.bottom, b.left, b.right, b.top, b.bottom);
  EXPECT_GE(iou, kMinWordIoU);
  EXPECT_NEAR(a.left, b.left, kMaxExtentShift);
  EXPECT_NEAR(a.right, b.right, kMaxExtentShift);
  EXPECT_NEAR(a.top, b.top, kMaxExtentShift);
  EXPECT_NEAR(a.bottom, b.bottom, kMaxExtentShift);
  if (!OraclePictureFolder().empty())
    SaveComparisonPng(ours, theirs, OraclePictureFolder() + "/word_" + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Fonts, SvgTextWords, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<SDV_WordCase>& info) { return info.param.name; });

}  // namespace svg_text_words_oracle_test
