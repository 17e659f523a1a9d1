// The EPS file read back by Ghostscript's bounding-box device.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// The grey level (0 black, 255 white) of every pixel of the file's 864-point page as Ghostscript
// draws it at 72 dpi, row by row from the top; empty when gs fails.
std::vector<unsigned char> GhostscriptGreys(const std::string& file, const vrimtest::TempDir& dir)
{
  const std::string picture = dir.File("page.pgm");
  const std::string command =
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pgmraw -r72 -dDEVICEWIDTHPOINTS=864 "
      "-dDEVICEHEIGHTPOINTS=864 -dFIXEDMEDIA -sOutputFile='" +
      picture + "' '" + file + "' > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0)
    return {};
  const std::string bytes = vrimtest::ReadBytes(picture);
  // "P5", a comment line Ghostscript writes, "864 864", "255" and the pixels.
  std::string header;
  size_t at = 0;
  for (int lines = 0; lines < 3;)
  {
    const size_t end = bytes.find('\n', at);
    if (end == std::string::npos)
      return {};
    if (bytes[at] != '#')
    {
      header += bytes.substr(at, end - at) + " ";
      ++lines;
    }
    at = end + 1;
  }
  if (header != "P5 864 864 255 " || bytes.size() != at + 864u * 864u)
    return {};
  const size_t pixels = at;
  return std::vector<unsigned char>(bytes.begin() + static_cast<std::ptrdiff_t>(pixels), bytes.end());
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

// A square with a square inside it, both drawn the same way round, fills by the shape's rule: the
// inner square is a hole by the even-odd rule (the rule a shape has unless it says otherwise) and
// filled by the non-zero rule.
TEST(EpsGhostscript, AShapeFillsByItsOwnRule)
{
  if (!HaveGhostscript())
    GTEST_SKIP() << "gs is not installed";
  struct Case
  {
    int rule;  // the object's: 0 even-odd, 1 non-zero
    int centre;
  };
  for (const Case& c : {Case{0, 255}, Case{1, 0}})
  {
    SCOPED_TRACE(c.rule);
    vrimtest::TempDir dir;
    exporttest::TestDocument design;
    CDV_VrimObject* shape = design.AddSquare(1, 1, 1);
    const double u = GetUnitsPerInch();
    shape->GetPathList(0)->AddRectangle(CDV_Box2d{1.25 * u, 1.25 * u, 1.75 * u, 1.75 * u});
    shape->RecomputeBoundsFromPaths();
    shape->SetFillRule(c.rule);
    CDV_VrimExportOptions options;
    CDV_VrimObjectExporterEps exporter;
    const std::string file = dir.File("rule.eps");
    ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
    const std::vector<unsigned char> greys = GhostscriptGreys(file, dir);
    ASSERT_EQ(greys.size(), 864u * 864u);
    // The outer square spans pixels 72-144 from the page's left and top, the inner one 90-126.
    EXPECT_EQ(static_cast<int>(greys[108 * 864 + 108]), c.centre);
    EXPECT_EQ(static_cast<int>(greys[108 * 864 + 80]), 0);
    EXPECT_EQ(static_cast<int>(greys[108 * 864 + 160]), 255);
  }
}

}  // namespace eps_ghostscript_test
