// The EPS file read back by Ghostscript's bounding-box device.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../ExportTestDocument.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/internal/CDV_VrimObjectExporterEps.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace eps_ghostscript_test {

namespace {

bool HaveGhostscript()
{
  return std::system("gs --version > /dev/null 2>&1") == 0;
}

// The "%%HiResBoundingBox" line Ghostscript's bbox device reports for a file.
std::string GhostscriptBox(const std::string& file, const vrimtest::TempDir& dir)
{
  const std::string report = dir.File("bbox.txt");
  const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" + file + "' 2> '" + report + "'";
  if (std::system(command.c_str()) != 0)
    return "gs failed";
  const std::string text = vrimtest::ReadBytes(report);
  const size_t at = text.find("%%HiResBoundingBox: ");
  if (at == std::string::npos)
    return text;
  return text.substr(at, text.find('\n', at) - at);
}

}  // namespace

TEST(EpsGhostscript, TheSquareIsWhereTheMatPutsIt)
{
  if (!HaveGhostscript())
    GTEST_SKIP() << "gs is not installed";
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  design.AddSquare(1, 1, 1);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("page.eps");
  ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  // PostScript's y axis points up: the 864-point page puts the square's top at 792.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const std::string box = GhostscriptBox(file, dir);
  ASSERT_EQ(std::sscanf(box.c_str(), "%%%%HiResBoundingBox: %lf %lf %lf %lf", &x0, &y0, &x1, &y1), 4) << box;
  EXPECT_NEAR(x0, 72.0, 0.5);
  EXPECT_NEAR(y0, 720.0, 0.5);
  EXPECT_NEAR(x1, 144.0, 0.5);
  EXPECT_NEAR(y1, 792.0, 0.5);
}

TEST(EpsGhostscript, TwoSquaresSpanTheirDistance)
{
  if (!HaveGhostscript())
    GTEST_SKIP() << "gs is not installed";
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  design.AddSquare(1, 1, 1);
  design.AddSquare(4, 3, 1);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("two.eps");
  ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const std::string box = GhostscriptBox(file, dir);
  ASSERT_EQ(std::sscanf(box.c_str(), "%%%%HiResBoundingBox: %lf %lf %lf %lf", &x0, &y0, &x1, &y1), 4) << box;
  // From the first square's left edge (1 in) to the second's right edge (5 in); from the first's
  // top (1 in) to the second's bottom (4 in).
  EXPECT_NEAR(x0, 72.0, 0.5);
  EXPECT_NEAR(y0, 864.0 - 4 * 72.0, 0.5);
  EXPECT_NEAR(x1, 5 * 72.0, 0.5);
  EXPECT_NEAR(y1, 792.0, 0.5);
}

}  // namespace eps_ghostscript_test
