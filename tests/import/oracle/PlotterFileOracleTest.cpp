// HP-GL plot files as other programs write them, made by the generator below (absolute and
// relative moves, several pairs a command, the pen state carried over to PA and PR, blank
// separated numbers, the program's own one-pair form; the cutters' one-letter form is no HP-GL
// that hp2xx reads and is left to the unit tests), imported and held against hp2xx's
// picture of each at the same scale: the cut lines within two pixels both ways and the size to
// half a percent. Plot files fill nothing: the cut pictures alone are compared.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporterPlt.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleImportCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace plotter_file_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kPixelsPerInch = 100.0;

struct SDV_PlotFile
{
  std::string name;
  std::string text;
};

std::string Pairs(const std::vector<std::pair<long, long>>& points, const char* separator = ",")
{
  std::string out;
  for (size_t i = 0; i < points.size(); ++i)
    out += (i ? separator : "") + std::to_string(points[i].first) + separator + std::to_string(points[i].second);
  return out;
}

// A star of `tips` points about (cx, cy), plotter units.
std::vector<std::pair<long, long>> Star(long cx, long cy, long outer, long inner, int tips)
{
  std::vector<std::pair<long, long>> points;
  for (int i = 0; i <= 2 * tips; ++i)
  {
    const double a = M_PI / 2 + i * M_PI / tips;
    const long r = i % 2 ? inner : outer;
    points.emplace_back(cx + std::lround(r * std::cos(a)), cy + std::lround(r * std::sin(a)));
  }
  return points;
}

// The generator: one file per way of writing moves.
std::vector<SDV_PlotFile> MakePlotFiles()
{
  std::vector<SDV_PlotFile> files;
  // Absolute pairs after the pen command, a polygon in one command.
  files.push_back({"pen-down-pairs", "IN;SP1;PU0,0;PD2032,0,2032,1016,1016,2032,0,1016,0,0;PU;"
                                     "PU3048,0;PD" + Pairs(Star(4064, 1016, 1016, 400, 5)) + ";PU;SP0;"});
  // The pen state set alone, the moves by PA.
  files.push_back({"pen-state-absolute", "IN;SP1;PU;PA508,508;PD;PA2540,508,2540,2540,508,2540,508,508;PU;"
                                         "PA3048,508;PD;PA3556,2540,4064,508;PU;PA0,0;SP0;"});
  // Relative moves, pen up and down, and a return to absolute moves.
  files.push_back({"relative", "IN;SP1;PA1016,1016;PR;PD1016,0,0,1016,-1016,0,0,-1016;PU1524,0;"
                        "PD" + Pairs({{508, 1016}, {508, -1016}, {-1016, 0}}) + ";PA;PU4064,0;PD5080,2032;PU;SP0;"});
  // Several pen-up pairs (the last one counts), then lines drawn pair by pair.
  files.push_back({"pen-up-pairs", "IN;SP1;PU0,0,4000,4000,100,100;PD2100,100;PD2100,2100;PD100,2100;PD100,100;"
                                   "PU300,300,3000,300;PD3000,1800,4400,1800;PU;SP0;"});
  // Numbers separated by blanks as well as commas.
  files.push_back({"blank-separated", "IN;SP1;PU 0 0;PD 2032 0 2032 2032 0 2032 0 0;PU 508 508;PD 1524 1524;PU;SP0;"});
  // The program's own form: one pair a command.
  files.push_back({"one-pair-commands", "IN;PU0,0;PD3048,0;PD3048,1524;PD0,1524;PD0,0;PU508,508;PD2540,1016;PU0,0;"});
  return files;
}

class PlotterFileOracle : public ::testing::TestWithParam<SDV_PlotFile>
{
};

TEST_P(PlotterFileOracle, CutLinesAndSizeMatchHp2xx)
{
  const SDV_PlotFile& file = GetParam();
  vrimtest::TempDir dir;
  const std::string plt = dir.File(file.name + ".plt");
  ASSERT_TRUE(vrimtest::WriteBytes(plt, file.text));
  VRIM_ORACLE_REQUIRE(RenderHpglToPng(plt, dir.File("hp2xx.png"), kPixelsPerInch), "hp2xx");
  SDV_OracleRaster theirCut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("hp2xx.png"), EDV_OracleCoverage::kInk, theirCut));
  // Room around the plot for our lines beside theirs.
  SDV_OracleRaster padded;
  padded.Resize(theirCut.width + 20, theirCut.height + 20);
  for (int64_t y = 0; y < theirCut.height; ++y)
    for (int64_t x = 0; x < theirCut.width; ++x)
      padded.At(x + 10, y + 10) = theirCut.At(x, y);

  CDV_VrimObjectImporterPlt importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportFile(CDV_Path(plt), 0));
  ASSERT_NE(design, nullptr);
  const SDV_OracleImportComparison c =
      CompareImportWithRenderer(design.get(), SDV_OracleRaster(), padded, kPixelsPerInch, "plt-" + file.name);
  EXPECT_TRUE(c.scores.Passes()) << c.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Generated, PlotterFileOracle, ::testing::ValuesIn(MakePlotFiles()),
                         [](const ::testing::TestParamInfo<SDV_PlotFile>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-')
                               c = '_';
                           return name;
                         });

}  // namespace

}  // namespace plotter_file_oracle_test
