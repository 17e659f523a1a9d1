// Text and paint constructs of imported SVG files, and PostScript pages whose content runs past
// them, through the program's own ways in and out: File > Import of a file our generators write,
// Cut > Save to File (the plot file read back into outlines on the mat), held against the
// renderer's filled picture of the same file (rsvg-convert without strokes, or with every outline
// filled where the file's shapes are cut where their paint does not fill them; Ghostscript for
// PostScript, whose files fill what they paint): what is cut fills what the renderer fills, to an
// intersection over union of 0.98 at 100 pixels an inch, laid on each other by their drawn
// extents.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ArtworkCutFixture.h"
#include "support/PsPageFiles.h"
#include "support/SvgFidelityFiles.h"
#include "support/oracle/OracleRenderers.h"

namespace imported_fidelity_cut_test {

namespace {

using namespace vrimoracle;

constexpr double kPixelsPerInch = 100.0;

struct SDV_FidelityCutCase
{
  std::string name;
  const char* extension;  // "svg" or "ps"
  std::string content;
  std::string rendered;  // what the renderer draws in the file's place (empty: the file)
  bool outlinesCut = false;
};

std::vector<SDV_FidelityCutCase> Cases()
{
  std::vector<SDV_FidelityCutCase> cases;
  for (const vrimtest::SDV_SvgFidelityFile& file : vrimtest::SvgFidelityFiles())
    cases.push_back({file.name, "svg", file.text, file.rendered, file.outlinesCut});
  for (const vrimtest::SDV_PsPageFile& file : vrimtest::PsPageFiles())
    cases.push_back({file.name, "ps", file.Program(vrimtest::EDV_PsProgramVariant::kFile),
                     file.Program(vrimtest::EDV_PsProgramVariant::kFill)});
  return cases;
}

void PrintTo(const SDV_FidelityCutCase& c, std::ostream* out)
{
  *out << c.name;
}

// The renderer's picture of every shape's outline filled, for files whose shapes are cut where
// their paint does not fill them whole: what a cut along each outline leaves (no two shapes of
// the files overlap).
const char* const kOutlinesFilledCss =
    "* { fill: #000 !important; fill-opacity: 1 !important; stroke: none !important; }\n";

class ImportedFidelityCut : public apptest::ArtworkCutFixture, public ::testing::WithParamInterface<SDV_FidelityCutCase>
{
};

}  // namespace

TEST_P(ImportedFidelityCut, TheCutFillsWhatTheRendererFills)
{
  const SDV_FidelityCutCase& c = GetParam();
  // The pages of the PostScript programs: US Letter for the import and the renderer alike.
  const vrimtest::ScopedEnv paper("PAPERSIZE", "letter");
  vrimtest::TempDir dir;
  const std::string file = dir.File(c.name + "." + c.extension);
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.content));
  const std::string rendered = c.rendered.empty() ? file : dir.File(c.name + "_rendered." + c.extension);
  if (!c.rendered.empty())
    ASSERT_TRUE(vrimtest::WriteBytes(rendered, c.rendered));
  const std::string png = dir.File("theirs.png");
  if (std::string(c.extension) == "svg")
    VRIM_ORACLE_REQUIRE(
        RenderSvgToPng(rendered, png, kPixelsPerInch, c.outlinesCut ? kOutlinesFilledCss : kOracleFillCss),
        "rsvg-convert");
  else
    // At four times the resolution, scaled down: Ghostscript paints every subpixel a shape
    // touches, which at the comparison's resolution would fatten each edge.
    VRIM_ORACLE_REQUIRE(RenderPostScriptToPng(rendered, png, kPixelsPerInch * 4, false, {"-dDownScaleFactor=4"}), "gs");
  SDV_OracleRaster theirs;
  ASSERT_TRUE(LoadPngCoverage(png, EDV_OracleCoverage::kAlpha, theirs));

  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CDV_VrimObject* design = Import(file);
  ASSERT_NE(design, nullptr);
  const CDV_Box2d box = Inches(design);
  const std::string stream = CutToFile(dir.Str(), "cut.plt");
  ASSERT_FALSE(stream.empty());
  const std::vector<apptest::MatOutline> cut = apptest::MatOutlinesOfPlot(stream);
  ASSERT_FALSE(cut.empty()) << stream;

  SDV_OracleView view;
  view.pixelsPerInch = kPixelsPerInch;
  view.originX = box.minX - 0.1;
  view.originY = box.minY - 0.1;
  const SDV_OracleRaster ours = apptest::FilledOutlinesLaidOn(cut, view, theirs);
  const double iou = FilledIoU(ours, theirs);
  std::printf("%s: cut fill IoU %.4f\n", c.name.c_str(), iou);
  EXPECT_GE(iou, kOracleMinFillIoU);
  if (!OraclePictureFolder().empty())
    SaveComparisonPng(ours, theirs, OraclePictureFolder() + "/fidelity-" + c.name + "-cut.png");
}

INSTANTIATE_TEST_SUITE_P(Generated, ImportedFidelityCut, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SDV_FidelityCutCase>& info) { return info.param.name; });

}  // namespace imported_fidelity_cut_test
