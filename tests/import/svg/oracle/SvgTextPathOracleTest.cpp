// Texts laid along a path, imported with the program's importer and measured against Inkscape's
// picture of the same file at 150 dpi (rsvg-convert draws no text on a path). The files are made
// here: a circle arc and a cubic, the start as a length and as a share of the path, the path in
// the definitions and drawn, referred to by xlink:href and by href. The import is drawn as the
// mat fills it; the filled areas must agree within an intersection over union of 0.75. Glyph
// outlines differ between the two layouts by a pixel or two along the path (the program places
// each glyph by the middle of its ink on a polyline of the path, Inkscape by the middle of its
// advance on the curve): the files score 0.83 to 0.92. The same text on a straight line from the
// path's start, or at the path's start where the file starts it further on, scores below 0.25;
// each case checks that its two wrong layouts stay below the bound. Inkscape 1.2 follows only
// xlink:href, so its picture is made of the file with that attribute; the import reads the
// file as the case writes it. Every test skips itself
// when Inkscape is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SvgTextOracleFixture.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace svg_text_path_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kDpi = 150.0;
constexpr double kMinTextPathIoU = 0.75;

// One file: its path (d and transform), where the path stands (in the definitions, or drawn
// filled black), how the text refers to it and where it starts, and the text.
struct TextPathFile
{
  const char* name;
  const char* d;
  const char* transform;  // "" for none
  bool drawn;
  const char* hrefAttribute;  // "xlink:href" or "href"
  const char* startOffset;    // "" for none
  const char* anchor;         // "" for none
  // The path's start in the drawing (after its transform), for the text on a straight line.
  double startX, startY;
  const char* text;
};

void PrintTo(const TextPathFile& f, std::ostream* out)
{
  *out << f.name;
}

std::string Document(const std::string& body)
{
  return SvgTextDocument(400, 300, body);
}

std::string PathElement(const TextPathFile& f)
{
  std::string element = std::string("<path id=\"guide\" d=\"") + f.d + "\"";
  if (*f.transform)
    element += std::string(" transform=\"") + f.transform + "\"";
  return element + (f.drawn ? " fill=\"none\" stroke=\"#000\" stroke-width=\"0.64\"/>" : "/>");
}

std::string TextStart(const TextPathFile& f, const std::string& place)
{
  std::string start = "<text font-family=\"DejaVu Sans\" font-size=\"36\" fill=\"#000\"" + place;
  if (*f.anchor)
    start += std::string(" text-anchor=\"") + f.anchor + "\"";
  return start + ">";
}

// The file as written: the text along the path (referred to by xlink:href with `xlink`, which
// is what Inkscape 1.2 follows, else by the file's attribute).
std::string OnPath(const TextPathFile& f, bool withOffset = true, bool xlink = false)
{
  const std::string path = PathElement(f);
  std::string offset;
  if (withOffset && *f.startOffset)
    offset = std::string(" startOffset=\"") + f.startOffset + "\"";
  const std::string text = TextStart(f, "") + "<textPath " + (xlink ? "xlink:href" : f.hrefAttribute) + "=\"#guide\"" +
                           offset + ">" + f.text + "</textPath></text>";
  return Document((f.drawn ? path : "<defs>" + path + "</defs>") + "\n" + text);
}

// The same text on a straight line from the path's start.
std::string OnStraightLine(const TextPathFile& f)
{
  const std::string place = " x=\"" + std::to_string(f.startX) + "\" y=\"" + std::to_string(f.startY) + "\"";
  return Document((f.drawn ? PathElement(f) : std::string()) + "\n" + TextStart(f, place) + f.text + "</text>");
}

std::vector<TextPathFile> Files()
{
  const char* arc = "M60 230 A140 140 0 0 1 340 230";
  const char* cubic = "M30 200 C120 60 280 60 370 200";
  return {
      {"arc_in_defs_xlink_length", arc, "", false, "xlink:href", "40", "", 60, 230, "Around the arc"},
      {"arc_drawn_href_share", arc, "", true, "href", "18%", "", 60, 230, "On the arc"},
      {"cubic_in_defs_href_share", cubic, "", false, "href", "12%", "", 30, 200, "Along a cubic"},
      {"cubic_drawn_xlink_length", cubic, "", true, "xlink:href", "35", "", 30, 200, "Curved line"},
      // The path's own transform places it in the text's space.
      {"cubic_moved_path", cubic, "translate(20 40) scale(0.85)", false, "href", "30", "", 45.5, 210, "Moved path"},
      // The anchor puts the middle of the text at the start.
      {"arc_middle_anchor", arc, "", false, "xlink:href", "50%", "middle", 60, 230, "Centred"},
      // A closed path (a circle of two arcs, as drawing programs write one) is followed round.
      {"circle_closed", "M200 50 A100 100 0 1 1 200 250 A100 100 0 1 1 200 50 Z", "", false, "xlink:href", "", "", 200,
       50, "Round and round the circle"},
      // Letter spacing and kerning shifts along the path, as a drawing program writes them.
      {"spaced_kerned", cubic, "", false, "xlink:href", "20", "", 30, 200,
       "<tspan style=\"letter-spacing:4\" dx=\"0 6 -3 0 8\">Spaced along</tspan>"},
  };
}

std::string FileName(const testing::TestParamInfo<TextPathFile>& info)
{
  return info.param.name;
}

using SvgTextPathOracle = SvgTextOracleFixture<TextPathFile>;

}  // namespace

TEST_P(SvgTextPathOracle, TheTextLiesAlongThePathAsInkscapeDrawsIt)
{
  const TextPathFile& f = GetParam();
  const std::string svg = m_dir.File(std::string(f.name) + "_inkscape.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(svg, OnPath(f, true, true)));
  VRIM_ORACLE_REQUIRE(RenderSvgWithInkscape(svg, m_dir.File("inkscape.png"), kDpi), "inkscape");
  SDV_OracleRaster theirs;
  ASSERT_TRUE(LoadPngCoverage(m_dir.File("inkscape.png"), EDV_OracleCoverage::kInk, theirs));

  const SDV_OracleRaster ours = ImportedPicture(OnPath(f), f.name, kDpi, theirs.width, theirs.height);
  const SDV_OracleRaster straight = ImportedPicture(OnStraightLine(f), "straight", kDpi, theirs.width, theirs.height);
  const SDV_OracleRaster atStart = ImportedPicture(OnPath(f, false), "at_start", kDpi, theirs.width, theirs.height);
  const double iou = FilledIoU(ours, theirs);
  const double straightIoU = FilledIoU(straight, theirs);
  const double atStartIoU = FilledIoU(atStart, theirs);
  const std::string pictures = OraclePictureFolder();
  if (!pictures.empty())
    SaveComparisonPng(ours, theirs, pictures + "/svg_text_path_" + f.name + ".png");
  std::printf("%s: fill IoU %.3f (on a straight line %.3f, at the path's start %.3f)\n", f.name, iou, straightIoU,
              atStartIoU);
  EXPECT_GE(iou, kMinTextPathIoU) << f.name;
  // The bound tells a wrong layout from the right one.
  EXPECT_LT(straightIoU, kMinTextPathIoU) << f.name;
  if (*f.startOffset)
    EXPECT_LT(atStartIoU, kMinTextPathIoU) << f.name;
}

INSTANTIATE_TEST_SUITE_P(Files, SvgTextPathOracle, testing::ValuesIn(Files()), FileName);

}  // namespace svg_text_path_oracle_test
