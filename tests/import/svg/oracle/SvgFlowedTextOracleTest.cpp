// Flowed text (flowRoot) in files made here, imported with the program's importer and measured
// against Inkscape's picture of the same file (the program that writes flowed text and the only
// renderer that draws it): the words fill the lines that the region's shapes hold, out of what
// the text excludes, one region after the other, and what the regions do not hold is not shown.
// The measure is the filled areas' intersection over union, whose bound tells a text laid out
// in its region from one laid out otherwise (the letters are large, so that Inkscape's rounding
// of glyph positions weighs little). Every test skips itself when Inkscape is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "SvgTextOracleFixture.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace svg_flowed_text_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kDpi = 150.0;
constexpr double kMinFlowIoU = 0.85;

struct FlowFile
{
  const char* name;
  std::string body;  // the flowRoot's regions and paragraphs
};

void PrintTo(const FlowFile& f, std::ostream* out)
{
  *out << f.name;
}

std::string Document(const std::string& body)
{
  return SvgTextDocument(
      600, 500, "<flowRoot style=\"font-family:'DejaVu Sans';font-size:36px;fill:#000\">" + body + "</flowRoot>");
}

const char* const kWords = "Cut the vinyl and weed it and cut the card and fold it and cut again";

std::vector<FlowFile> Files()
{
  const std::string words = kWords;
  return {
      // A rectangle: lines of its width, the first one in the box's top.
      {"rectangle", "<flowRegion><rect x=\"40\" y=\"30\" width=\"420\" height=\"400\"/></flowRegion><flowPara>" +
                        words + "</flowPara><flowPara>Next paragraph</flowPara>"},
      // A triangle of a path: each line as wide as the shape is where the line stands.
      {"triangle", "<flowRegion><path d=\"M300 20 L580 480 L20 480 Z\"/></flowRegion><flowPara>" + words + " " + words +
                       "</flowPara>"},
      // Two regions, the second a use of a shape defined later; the text goes on in the second
      // when the first is full.
      {"two_regions",
       "<flowRegion><rect x=\"20\" y=\"20\" width=\"260\" height=\"130\"/></flowRegion>"
       "<flowRegion><use xlink:href=\"#second\"/></flowRegion><flowPara>" +
           words +
           "</flowPara></flowRoot><defs><rect id=\"second\" x=\"300\" y=\"200\" "
           "width=\"280\" height=\"280\"/></defs><flowRoot>"},
      // A rectangle with a hole cut by an excluded shape: the words go round it.
      {"excluded",
       "<flowRegion><rect x=\"20\" y=\"20\" width=\"560\" height=\"460\"/></flowRegion>"
       "<flowRegionExclude><rect x=\"200\" y=\"60\" width=\"160\" height=\"200\"/></flowRegionExclude>"
       "<flowPara>" +
           words + " " + words + "</flowPara>"},
      // A line break, and a span of another size and colour inside a paragraph (its line as
      // high as the text's own size asks where the span's is smaller).
      {"line_break_spans",
       "<flowRegion><rect x=\"40\" y=\"30\" width=\"520\" height=\"440\"/></flowRegion>"
       "<flowPara>Cut the vinyl<flowLine/>and weed it and <flowSpan style=\"font-size:24px;"
       "fill:#c33\">cut the card and fold it</flowSpan> and cut again</flowPara>"},
      // A box too small for the text: the lines past its bottom are not shown.
      {"overflowing", "<flowRegion><rect x=\"40\" y=\"30\" width=\"300\" height=\"130\"/></flowRegion><flowPara>" +
                          words + "</flowPara>"},
  };
}

std::string FileName(const testing::TestParamInfo<FlowFile>& info)
{
  return info.param.name;
}

using SvgFlowedTextOracle = SvgTextOracleFixture<FlowFile>;

}  // namespace

TEST_P(SvgFlowedTextOracle, TheWordsFillTheRegionAsInkscapeDrawsThem)
{
  const FlowFile& f = GetParam();
  const std::string svg = m_dir.File(std::string(f.name) + "_inkscape.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(svg, Document(f.body)));
  VRIM_ORACLE_REQUIRE(RenderSvgWithInkscape(svg, m_dir.File("inkscape.png"), kDpi), "inkscape");
  SDV_OracleRaster theirs;
  ASSERT_TRUE(LoadPngCoverage(m_dir.File("inkscape.png"), EDV_OracleCoverage::kInk, theirs));
  const SDV_OracleRaster ours = ImportedPicture(Document(f.body), f.name, kDpi, theirs.width, theirs.height);
  const double iou = FilledIoU(ours, theirs);
  const std::string pictures = OraclePictureFolder();
  if (!pictures.empty())
    SaveComparisonPng(ours, theirs, pictures + "/svg_flowed_" + f.name + ".png");
  std::printf("%s: fill IoU %.3f\n", f.name, iou);
  EXPECT_GE(iou, kMinFlowIoU) << f.name;
}

INSTANTIATE_TEST_SUITE_P(Files, SvgFlowedTextOracle, testing::ValuesIn(Files()), FileName);

}  // namespace svg_flowed_text_oracle_test
