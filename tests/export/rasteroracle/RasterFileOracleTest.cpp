// The render export's PNG, BMP, JPEG and TIFF files as ImageMagick's identify reads them: format,
// size, and the resolution the file carries.
#include <gtest/gtest.h>

#include <cstdlib>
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

namespace raster_file_oracle_test {

namespace {

constexpr const char* kIdentify = "/usr/bin/identify";

std::string ReadAll(const std::string& path)
{
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// identify's answer for the file in the format (its warnings left out: the BMP writer leaves the
// file-size fields 0, which identify reports and reads past).
std::string Identify(const vrimtest::TempDir& dir, const std::string& file, const std::string& format)
{
  const std::string report = dir.File("identify.txt");
  const std::string command = std::string(kIdentify) + " -units PixelsPerInch -format '" + format + "' '" + file +
                              "' > '" + report + "' 2> /dev/null";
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
  shape->RecomputeBoundsFromPaths();
  page->AddObject(shape, 0, nullptr);

  vrimtest::TempDir dir;
  CDV_VrimRenderExportOptions options;
  options.m_dResolutionX = options.m_dResolutionY = 150;
  options.m_bFinalDrawing = 1;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&document, page, options));
  struct Case
  {
    const char* name;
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
    const bool withResolution = std::string(c.name) != "a.bmp";
    std::string answer = Identify(dir, file, withResolution ? "%m %w %h %[fx:round(resolution.x)]" : "%m %w %h");
    EXPECT_EQ(answer, c.expected) << c.name;
  }
}

}  // namespace raster_file_oracle_test
