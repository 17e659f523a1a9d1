// The render export's PNG, BMP, JPEG and TIFF files as ImageMagick's identify reads them: format,
// size, and the resolution the file carries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimRenderExport.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace raster_file_oracle_test {

namespace {

constexpr const char* kIdentify = "/usr/bin/identify";

// A file that cannot be opened gives an empty string, not an exception.
std::string ReadAll(const std::string& path)
{
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// identify's answer for the file in the format (its warnings left out). identify refuses a BMP file
// whose size field disagrees with its length.
std::string Identify(const vrimtest::TempDir& dir, const std::string& file, const std::string& format)
{
  const std::string report = dir.File("identify.txt");
  // The single quotes keep the shell away from the percent signs and brackets of the format, so
  // neither the format nor the paths may contain one. Each call overwrites the same report in
  // `dir`.
  const std::string command = std::string(kIdentify) + " -units PixelsPerInch -format '" + format + "' '" + file +
                              "' > '" + report + "' 2> /dev/null";
  // The exit status is not looked at: when identify refuses a file, its answer lacks the expected
  // text and the caller's comparison fails.
  std::system(command.c_str());
  return ReadAll(report);
}

}  // namespace

TEST(RasterFileOracle, IdentifyReadsEveryFormat)
{
  if (!std::filesystem::exists(kIdentify))
    GTEST_SKIP() << "identify is not installed";
  CDV_VrimDocument document(nullptr);
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 192, 192});
  // The rectangle went straight into the path list, so the bounds are brought up to date before
  // the shape joins the page.
  shape->RecomputeBoundsFromPaths();
  page->AddObject(shape, 0, nullptr);

  vrimtest::TempDir dir;
  CDV_VrimRenderExportOptions options;
  // The expected 1800 pixels come from here: the page is 12 inches each way, and 12 x 150 = 1800.
  // The size of the shape does not enter into it.
  options.m_dResolutionX = options.m_dResolutionY = 150;
  options.m_bFinalDrawing = 1;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&document, page, options));
  struct Case
  {
    const char* name;
    // A pointer to the writing method lets one loop put all four formats through the same checks,
    // on a single Setup.
    bool (CDV_VrimRenderExport::*write)(const CDV_Path&);
    const char* expected;
  };
  for (const Case& c : {Case{"a.png", &CDV_VrimRenderExport::WritePng, "PNG 1800 1800 150"},
                        Case{"a.bmp", &CDV_VrimRenderExport::WriteBmp, "BMP3 1800 1800"},
                        Case{"a.jpg", &CDV_VrimRenderExport::WriteJpeg, "JPEG 1800 1800 150"},
                        Case{"a.tif", &CDV_VrimRenderExport::WriteTiff, "TIFF 1800 1800 150"}})
  {
    const std::string file = dir.File(c.name);
    ASSERT_TRUE((render.*c.write)(CDV_Path(file.c_str()))) << c.name;
    // The BMP row expects format and size only, so its resolution is not asked for.
    const bool withResolution = std::string(c.name) != "a.bmp";
    // PNG stores whole pixels per metre: 150 an inch is 5905.5 a metre, which cannot be kept
    // exactly, so the value read back is rounded before it is compared.
    std::string answer = Identify(dir, file, withResolution ? "%m %w %h %[fx:round(resolution.x)]" : "%m %w %h");
    EXPECT_EQ(answer, c.expected) << c.name;
  }
}

TEST(RasterFileOracle, PatternFillsRenderAsTheRendererDrawsThem)
{
  // Patterns read from an SVG file (1.3 mm tiles, a turned and skewed grid, a grid in the box's
  // units), rendered to PNG as the image export and printing render a page: the same filled
  // area as rsvg-convert's picture of the file at the same resolution.
  using namespace vrimoracle;
  vrimtest::TempDir dir;
  const std::string source = dir.File("patterns.svg");
  // The view box makes one user unit 1 mm (101.6 / 4 = 25.4 an inch). At 150 pixels an inch a 1.3
  // mm tile is about 7.68 pixels wide, so tile edges fall between pixels. The box pattern's tile
  // on the 80 by 30 rectangle is 16 by 7.5 units, with a mark of 8 by 3.75.
  ASSERT_TRUE(vrimtest::WriteBytes(
      source,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"3in\" viewBox=\"0 0 101.6 76.2\">"
      "<defs><pattern id=\"mm\" patternUnits=\"userSpaceOnUse\" width=\"1.3\" height=\"1.3\">"
      "<rect width=\"0.65\" height=\"0.65\"/></pattern>"
      "<pattern id=\"turned\" patternUnits=\"userSpaceOnUse\" width=\"4\" height=\"3\" "
      "patternTransform=\"rotate(25) skewX(10)\"><circle cx=\"2\" cy=\"1.5\" r=\"1.2\"/></pattern>"
      "<pattern id=\"box\" width=\"0.2\" height=\"0.25\" patternContentUnits=\"objectBoundingBox\">"
      "<rect width=\"0.1\" height=\"0.125\"/></pattern></defs>"
      "<rect x=\"5\" y=\"5\" width=\"40\" height=\"30\" fill=\"url(#mm)\"/>"
      "<circle cx=\"75\" cy=\"22\" r=\"18\" fill=\"url(#turned)\"/>"
      "<rect x=\"10\" y=\"42\" width=\"80\" height=\"30\" fill=\"url(#box)\"/></svg>"));
  // The hooks are shared state outside this test. This copy is put back only after the PNG is
  // written, so the pattern hooks are in place for both the import and the rendering.
  const CDV_VrimObjectHooks saved = GetObjectHooks();
  InstallPatternObjectHooks();
  CDV_VrimDocument document(nullptr);
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  {
    CDV_VrimObjectImporterSvg importer;
    // The drawing has to stay where the file puts it, because the two pictures are compared pixel
    // by pixel.
    CDV_VrimObject* imported = importer.ImportFile(CDV_Path(source), kDV_SvgImportKeepPosition);
    ASSERT_NE(imported, nullptr);
    page->AddObject(imported, 0, nullptr);
  }
  CDV_VrimRenderExportOptions options;
  options.m_dResolutionX = options.m_dResolutionY = 150;
  options.m_bFinalDrawing = 1;
  // The comparison takes coverage from the alpha channel; an opaque background would count as
  // filled everywhere.
  options.m_bTransparentBackground = 1;
  // Limits the picture to the 4 by 3 inches of the SVG file instead of the whole page: 600 by 450
  // pixels at 150 an inch.
  options.m_bUseArea = 1;
  options.m_dAreaRight = 4;
  options.m_dAreaBottom = 3;
  const std::string ours = dir.File("ours.png");
  {
    CDV_VrimRenderExport render;
    ASSERT_TRUE(render.Setup(&document, page, options));
    ASSERT_TRUE(render.WritePng(CDV_Path(ours.c_str())));
  }
  GetObjectHooks() = saved;
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(source, dir.File("theirs.png"), 150.0, kOracleFillCss), "rsvg-convert");
  SDV_OracleRaster mine, theirs;
  ASSERT_TRUE(LoadPngCoverage(ours, EDV_OracleCoverage::kAlpha, mine));
  ASSERT_TRUE(LoadPngCoverage(dir.File("theirs.png"), EDV_OracleCoverage::kAlpha, theirs));
  // Both pictures need the same size before their pixels can be matched.
  ASSERT_EQ(mine.width, theirs.width);
  ASSERT_EQ(mine.height, theirs.height);
  const std::string pictures = OraclePictureFolder();
  // Saved ahead of the check, so the picture is also there when the check fails.
  if (!pictures.empty())
    SaveComparisonPng(mine, theirs, pictures + "/raster_patterns_fill.png");
  // Intersection over union: two areas of 100 pixels that share 90 score 90 / 110, about 0.82. A
  // minimum is asked for, not equality, since two renderers may shade edge pixels differently.
  EXPECT_GE(FilledIoU(mine, theirs), kOracleMinFillIoU);
}

}  // namespace raster_file_oracle_test
