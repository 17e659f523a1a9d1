// The exporter's files as outside programs read them: rsvg-convert renders them, xmllint finds
// them well-formed; a file read by the SVG importer is written again as SVG, PDF (pdftocairo
// renders that), PNG and EPS (Ghostscript renders that). A test skips itself when its program is
// not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SvgExportTestSupport.h"
#include "document/fills/CDV_VrimGradient.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportWrite.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "support/SvgMaskFiles.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"

extern char** environ;

namespace svg_oracle_test {

using namespace svgexporttest;

namespace {

// The program's full path found along PATH; empty when it is not installed.
std::string FindProgram(const std::string& name)
{
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos)
      end = folders.size();
    const std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (end > start && access(candidate.c_str(), X_OK) == 0)
      return candidate;
    start = end + 1;
  }
  return std::string();
}

// Runs the program with the arguments (no shell), its output to /dev/null; the exit status, or
// -1 when it could not be run.
int RunProgram(const std::vector<std::string>& arguments)
{
  std::vector<char*> argv;
  for (const std::string& a : arguments)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0)
    return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

// The fill IoU of a written page's picture against the picture of the file read, which lies at
// the page's top-left corner (the page, the program's, is larger); 0 when the picture read
// cannot be read. Both are left in the picture folder as `name`.
double PageFillIoU(const std::string& readPng, const vrimoracle::SDV_OracleRaster& written, const std::string& name)
{
  using namespace vrimoracle;
  SDV_OracleRaster read;
  if (!LoadPngCoverage(readPng, EDV_OracleCoverage::kAlpha, read))
    return 0.0;
  SDV_OracleRaster placed;
  placed.Resize(written.width, written.height);
  for (int64_t y = 0; y < read.height && y < placed.height; ++y)
    for (int64_t x = 0; x < read.width && x < placed.width; ++x)
      placed.At(x, y) = read.At(x, y);
  const std::string pictures = OraclePictureFolder();
  if (!pictures.empty())
    SaveComparisonPng(placed, written, pictures + "/" + name);
  return FilledIoU(placed, written);
}

double WrittenPageFillIoU(const std::string& readPng, const std::string& writtenPng, const std::string& name)
{
  using namespace vrimoracle;
  SDV_OracleRaster written;
  if (!LoadPngCoverage(writtenPng, EDV_OracleCoverage::kAlpha, written))
    return 0.0;
  return PageFillIoU(readPng, written, name);
}

// Ghostscript's picture of an EPS file (cropped to the file's bounding box) at its place on a
// page of the size in inches: the box's corners are in points from the page's lower-left corner.
vrimoracle::EDV_OracleRun RenderEpsPage(const std::string& eps, const std::string& png, double pixelsPerInch,
                                        double pageWidthInches, double pageHeightInches,
                                        vrimoracle::SDV_OracleRaster& page)
{
  using namespace vrimoracle;
  const EDV_OracleRun run = RenderPostScriptToPng(eps, png, pixelsPerInch, true);
  if (run != EDV_OracleRun::kDone)
    return run;
  const std::string text = vrimtest::ReadBytes(eps);
  const size_t at = text.find("%%BoundingBox: ");
  double left = 0, bottom = 0, right = 0, top = 0;
  SDV_OracleRaster crop;
  if (at == std::string::npos ||
      std::sscanf(text.c_str() + at, "%%%%BoundingBox: %lf %lf %lf %lf", &left, &bottom, &right, &top) != 4 ||
      !LoadPngCoverage(png, EDV_OracleCoverage::kAlpha, crop))
    return EDV_OracleRun::kFailed;
  const double pixelsPerPoint = pixelsPerInch / 72.0;
  page.Resize(std::llround(pageWidthInches * pixelsPerInch), std::llround(pageHeightInches * pixelsPerInch));
  const int64_t x0 = std::llround(left * pixelsPerPoint);
  const int64_t y0 = std::llround((pageHeightInches * 72.0 - top) * pixelsPerPoint);
  for (int64_t y = 0; y < crop.height; ++y)
    for (int64_t x = 0; x < crop.width; ++x)
      if (x0 + x >= 0 && x0 + x < page.width && y0 + y >= 0 && y0 + y < page.height)
        page.At(x0 + x, y0 + y) = crop.At(x, y);
  return EDV_OracleRun::kDone;
}

}  // namespace

TEST_F(SvgExportPage, RsvgConvertDrawsTheRedSquareWhereItLies)
{
  const std::string rsvg = FindProgram("rsvg-convert");
  if (rsvg.empty())
    GTEST_SKIP() << "rsvg-convert is not installed";
  CDV_VrimObject* square = AddRect(1, 1, 1, 1, "Square");
  square->SetFillColor(CDV_Color(1.0, 0.0, 0.0));
  square->SetStrokeType(0);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("square.svg")), &options));
  // At 72 pixels an inch: the page states its true size (12 inches).
  ASSERT_EQ(RunProgram({rsvg, "-f", "png", "-d", "72", "-p", "72", "-o", m_dir.File("square.png"),
                        m_dir.File("square.svg")}),
            0);

  CDV_ImagePng png;
  ASSERT_TRUE(png.LoadFile(CDV_Path(m_dir.File("square.png"))));
  EXPECT_EQ(png.GetWidth(), 864);
  EXPECT_EQ(png.GetHeight(), 864);
  ASSERT_GE(png.GetBitsPerPixel(), 24);
  // The square covers pixels 72 to 143 in both directions (72 dpi).
  for (auto [x, y] : {std::pair<int, int>{73, 73}, {108, 108}, {142, 142}}) {
    const uint8_t* p = png.GetPixelPtr(x, y);
    EXPECT_EQ(p[0], 255) << x << "," << y;
    EXPECT_EQ(p[1], 0) << x << "," << y;
    EXPECT_EQ(p[2], 0) << x << "," << y;
  }
  if (png.GetBitsPerPixel() == 32) {
    EXPECT_EQ(png.GetPixelPtr(70, 70)[3], 0);
    EXPECT_EQ(png.GetPixelPtr(146, 108)[3], 0);
    EXPECT_EQ(png.GetPixelPtr(108, 108)[3], 255);
  }
}

TEST_F(SvgExportPage, XmllintFindsEveryFormWellFormed)
{
  const std::string xmllint = FindProgram("xmllint");
  if (xmllint.empty())
    GTEST_SKIP() << "xmllint is not installed";
  CDV_VrimObject* named = AddRect(1, 1, 1, 1, "a<b & \"c\" \xC3\xA9");
  CDV_VrimGradient gradient;
  gradient.SetLinearPoints(0, 0, 96, 0);
  named->SetGradient(&gradient, nullptr);
  named->SetFillType(3);
  CDV_VrimObjectGroup* clip = NewGroup({NewRect(0, 0, 2, 2, "In"), NewRect(0, 0, 1, 1, "Clip")}, "");
  clip->SetClip(1);
  Page().AddObject(clip, 0, nullptr);
  WritePng(m_dir.File("p.png"), 3, 2);
  AddImage(m_dir.File("p.png"), 10, 10);

  for (int machine = 0; machine < 2; ++machine)
    for (int64_t units : {0, 3}) {
      CDV_VrimExportOptions options;
      options.m_bMachineSvg = static_cast<uint8_t>(machine);
      options.m_nUnits = units;
      CDV_VrimObjectExporterSvg exporter;
      const std::string file = m_dir.File("f" + std::to_string(machine) + std::to_string(units) + ".svg");
      ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(file), &options));
      EXPECT_EQ(RunProgram({xmllint, "--noout", "--nonet", file}), 0) << file;
    }
}

TEST_F(SvgExportPage, RsvgConvertShowsThePageAtItsTrueSizeWithTheDesignInPlace)
{
  using namespace vrimoracle;
  CDV_VrimObject* filled = AddRect(1, 1, 3, 2, "Filled");
  filled->SetFillColor(CDV_Color(0.8, 0.2, 0.2));
  CDV_VrimObject* outline = AddRect(5, 4, 2, 3, "Outline");
  outline->SetFillType(0);
  AddRect(8, 8, 2.5, 1.25, "Second");
  const struct
  {
    int64_t units;
    double dpi;
  } cases[] = {{0, 72}, {0, 90}, {1, 72}, {3, 72}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.units * 1000 + c.dpi);
    CDV_VrimExportOptions options;
    options.m_nUnits = c.units;
    options.m_dDpi = c.dpi;
    CDV_VrimObjectExporterSvg exporter;
    const std::string file = m_dir.File("page.svg");
    ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(file), &options));
    VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, m_dir.File("fill.png"), 100.0, kOracleFillCss), "rsvg-convert");
    VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, m_dir.File("cut.png"), 100.0, kOracleCutCss), "rsvg-convert");
    SDV_OracleRaster theirFill, theirCut;
    ASSERT_TRUE(LoadPngCoverage(m_dir.File("fill.png"), EDV_OracleCoverage::kAlpha, theirFill));
    ASSERT_TRUE(LoadPngCoverage(m_dir.File("cut.png"), EDV_OracleCoverage::kAlpha, theirCut));
    // The page of 12 by 12 inches at 100 pixels an inch.
    EXPECT_TRUE(WithinShare(double(theirFill.width), 1200.0)) << theirFill.width;
    EXPECT_TRUE(WithinShare(double(theirFill.height), 1200.0)) << theirFill.height;
    SDV_OracleView view;
    view.pixelsPerInch = 100.0;
    const SDV_OracleRaster ourFill =
        DrawObjectPicture(Page().GetRoot(), EDV_OraclePicture::kFill, view, theirFill.width, theirFill.height);
    const SDV_OracleRaster ourCut =
        DrawObjectPicture(Page().GetRoot(), EDV_OraclePicture::kCut, view, theirFill.width, theirFill.height);
    const SDV_OracleScores scores = CompareOraclePictures(ourFill, theirFill, ourCut, theirCut);
    EXPECT_TRUE(scores.Passes()) << scores.Describe();
  }
}

TEST_F(SvgExportPage, ImportedPatternFillsExportAsTheRendererDrawsThem)
{
  // Patterns read from an SVG file (1.3 mm tiles, a turned grid, a grid in the box's units) and
  // written again: the written file drawn by rsvg-convert fills what the file read did.
  using namespace vrimoracle;
  const CDV_VrimObjectHooks saved = GetObjectHooks();
  InstallPatternObjectHooks();
  const std::string source = m_dir.File("patterns.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(
      source,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"3in\" viewBox=\"0 0 101.6 76.2\">"
      "<defs><pattern id=\"mm\" patternUnits=\"userSpaceOnUse\" width=\"1.3\" height=\"1.3\">"
      "<rect width=\"0.65\" height=\"0.65\" fill=\"#33c\"/></pattern>"
      "<pattern id=\"turned\" patternUnits=\"userSpaceOnUse\" width=\"4\" height=\"3\" "
      "patternTransform=\"rotate(25)\"><circle cx=\"2\" cy=\"1.5\" r=\"1.2\" fill=\"#c33\"/></pattern>"
      "<pattern id=\"box\" width=\"0.2\" height=\"0.25\" patternContentUnits=\"objectBoundingBox\">"
      "<rect width=\"0.1\" height=\"0.125\" fill=\"#3c3\"/></pattern></defs>"
      "<rect x=\"5\" y=\"5\" width=\"40\" height=\"30\" fill=\"url(#mm)\"/>"
      "<circle cx=\"75\" cy=\"22\" r=\"18\" fill=\"url(#turned)\"/>"
      "<rect x=\"10\" y=\"42\" width=\"80\" height=\"30\" fill=\"url(#box)\"/></svg>"));
  CDV_VrimObjectImporterSvg importer;
  CDV_VrimObject* imported = importer.ImportFile(CDV_Path(source), kDV_SvgImportKeepPosition);
  GetObjectHooks() = saved;
  ASSERT_NE(imported, nullptr);
  Page().AddObject(imported, 0, nullptr);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  const std::string file = m_dir.File("written.svg");
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(file), &options));
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(source, m_dir.File("source.png"), 150.0, kOracleFillCss), "rsvg-convert");
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, m_dir.File("written.png"), 150.0, kOracleFillCss), "rsvg-convert");
  EXPECT_GE(WrittenPageFillIoU(m_dir.File("source.png"), m_dir.File("written.png"), "svg_export_patterns_fill.png"),
            kOracleMinFillIoU);
}

const char* ExportKindName(int64_t kind)
{
  switch (kind)
  {
    case kVrimExportTargetPdf: return "pdf";
    case kVrimExportTargetPng: return "png";
    case kVrimExportTargetEps: return "eps";
    default: return "svg";
  }
}

// An SVG file read and the page written as File > Export writes it, as SVG, PDF, PNG and EPS: the
// written file drawn by its renderer (the PNG as it is; the EPS by Ghostscript, at its place on
// the page) fills what rsvg-convert's picture of the file read does.
class ImportedFileExport : public SvgExportPage, public testing::WithParamInterface<int64_t>
{
protected:
  // The file read at the resolution the program starts with: the setting's default.
  void SetUp() override
  {
    m_dSavedUnitsPerInch = CDV_VrimObjectImporterSvg::GetUnitsPerInch();
    CDV_VrimObjectImporterSvg::SetUnitsPerInch(static_cast<double>(CDV_VrimApplicationSettings().GetSvgDpi()));
  }
  void TearDown() override { CDV_VrimObjectImporterSvg::SetUnitsPerInch(m_dSavedUnitsPerInch); }

  // Writes the SVG text to `source` and puts what the importer reads of it on the page, in place;
  // false when the file cannot be written or nothing is read.
  bool ReadOntoPage(const std::string& source, const std::string& text)
  {
    if (!vrimtest::WriteBytes(source, text))
      return false;
    CDV_VrimObjectImporterSvg importer;
    CDV_VrimObject* imported = importer.ImportFile(CDV_Path(source), kDV_SvgImportKeepPosition);
    if (!imported)
      return false;
    Page().AddObject(imported, 0, nullptr);
    return true;
  }

  // Writes the page to `file` as File > Export's job writes `kind`; a PNG at 150 dpi over a
  // clear background, the mat the document's own way up (a mat laid across is turned a quarter).
  bool WritePage(int64_t kind, const std::string& file)
  {
    CDV_VrimRenderExportOptions options;
    if (kind == kVrimExportTargetPng)
    {
      Document().m_nOrientation = kVrimOrientationVertical;
      options.m_dResolutionX = options.m_dResolutionY = 150.0;
      options.m_bTransparentBackground = 1;
      options.m_bFinalDrawing = 1;
    }
    CDV_VrimExportWrite write(&Document(), &Page(), kind, CDV_Path(file), options);
    return write.Prepare() && write.Write();
  }

  // `picture` names the comparison left in the picture folder.
  void ExpectWrittenFileFillsTheFileRead(const std::string& svg, const std::string& picture)
  {
    using namespace vrimoracle;
    const int64_t kind = GetParam();
    const std::string name = ExportKindName(kind);
    const std::string source = m_dir.File("source.svg");
    ASSERT_TRUE(ReadOntoPage(source, svg));
    const std::string file = m_dir.File("written." + name);
    ASSERT_TRUE(WritePage(kind, file));
    VRIM_ORACLE_REQUIRE(RenderSvgToPng(source, m_dir.File("source.png"), 150.0, kOracleFillCss), "rsvg-convert");
    const std::string comparison = name + "_export_" + picture + "_fill.png";
    if (kind == kVrimExportTargetEps)
    {
      double width = 0.0, height = 0.0;
      Document().GetOrientedMatSize(&width, &height);
      SDV_OracleRaster page;
      VRIM_ORACLE_REQUIRE(RenderEpsPage(file, m_dir.File("written.png"), 150.0, width, height, page), "gs");
      EXPECT_GE(PageFillIoU(m_dir.File("source.png"), page, comparison), kOracleMinFillIoU);
      return;
    }
    std::string rendered = file;
    if (kind != kVrimExportTargetPng)
    {
      rendered = m_dir.File("written.png");
      if (kind == kVrimExportTargetPdf)
        VRIM_ORACLE_REQUIRE(RenderPdfToPng(file, rendered, 150.0), "pdftocairo");
      else
        VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, rendered, 150.0, kOracleFillCss), "rsvg-convert");
    }
    EXPECT_GE(WrittenPageFillIoU(m_dir.File("source.png"), rendered, comparison), kOracleMinFillIoU);
  }

  double m_dSavedUnitsPerInch = 72.0;
};

// Masks by luminance: holes cut from what they show, one that shows nothing.
class ImportedMaskExport : public ImportedFileExport
{
};

TEST_P(ImportedMaskExport, FillsWhatTheRendererDrawsOfTheFileRead)
{
  ExpectWrittenFileFillsTheFileRead(vrimtest::MaskLuminanceSvg(), "mask_luminance");
}

// Clip paths in the user's space and in the clipped element's box, clipping by the non-zero and
// the even-odd rule (two overlapping squares of one direction, a square with a square inside
// it), and a clipped element inside a clipped group, which shows where both clips cover.
class ImportedClipPathExport : public ImportedFileExport
{
};

TEST_P(ImportedClipPathExport, FillsWhatTheRendererDrawsOfTheFileRead)
{
  ExpectWrittenFileFillsTheFileRead(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
      "<defs><clipPath id=\"twoSquares\" clipPathUnits=\"userSpaceOnUse\">"
      "<path d=\"M20 20h80v80h-80z M60 60h80v80h-80z\"/></clipPath>"
      "<clipPath id=\"twoSquaresOdd\" clipPathUnits=\"userSpaceOnUse\">"
      "<path clip-rule=\"evenodd\" d=\"M220 20h80v80h-80z M260 60h80v80h-80z\"/></clipPath>"
      "<clipPath id=\"frame\" clipPathUnits=\"objectBoundingBox\">"
      "<path clip-rule=\"evenodd\" d=\"M0 0h1v1h-1z M0.25 0.25h0.5v0.5h-0.5z\"/></clipPath>"
      "<clipPath id=\"solid\" clipPathUnits=\"objectBoundingBox\">"
      "<path d=\"M0 0h1v1h-1z M0.25 0.25h0.5v0.5h-0.5z\"/></clipPath>"
      "<clipPath id=\"left\" clipPathUnits=\"userSpaceOnUse\"><rect x=\"200\" y=\"160\" width=\"110\" "
      "height=\"120\"/></clipPath>"
      "<clipPath id=\"disc\" clipPathUnits=\"userSpaceOnUse\"><circle cx=\"300\" cy=\"220\" r=\"55\"/></clipPath>"
      "</defs>"
      "<rect x=\"10\" y=\"10\" width=\"150\" height=\"140\" fill=\"#33c\" clip-path=\"url(#twoSquares)\"/>"
      "<rect x=\"210\" y=\"10\" width=\"150\" height=\"140\" fill=\"#3c3\" clip-path=\"url(#twoSquaresOdd)\"/>"
      "<rect x=\"20\" y=\"160\" width=\"80\" height=\"120\" fill=\"#c33\" clip-path=\"url(#frame)\"/>"
      "<rect x=\"110\" y=\"160\" width=\"80\" height=\"120\" fill=\"#c3c\" clip-path=\"url(#solid)\"/>"
      "<g clip-path=\"url(#left)\"><rect x=\"220\" y=\"150\" width=\"170\" height=\"140\" fill=\"#cc3\" "
      "clip-path=\"url(#disc)\"/></g>"
      "</svg>\n",
      "clip_paths");
}

// A mask of two overlapping white shapes and a hole over half-transparent paint, written as
// PDF: pdftocairo's picture shows the colours rsvg-convert's picture of the file read shows,
// the overlap no darker than the rest (each shape's part of the paint drawn once).
TEST_F(ImportedMaskExport, PdfOfOverlappingMaskPartsShowsTheColoursOfTheFileRead)
{
  using namespace vrimoracle;
  const std::string source = m_dir.File("overlap.svg");
  ASSERT_TRUE(ReadOntoPage(source, vrimtest::MaskOverlapSvg()));
  const std::string file = m_dir.File("written.pdf");
  ASSERT_TRUE(WritePage(kVrimExportTargetPdf, file));
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(source, m_dir.File("source.png"), 150.0, ""), "rsvg-convert");
  VRIM_ORACLE_REQUIRE(RenderPdfToPng(file, m_dir.File("written.png"), 150.0), "pdftocairo");
  const std::string pictures = OraclePictureFolder();
  if (!pictures.empty())
    for (const char* picture : {"source", "written"})
      std::filesystem::copy_file(m_dir.File(std::string(picture) + ".png"),
                                 pictures + "/pdf_export_mask_overlap_" + picture + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
  SDV_OracleColours read, written;
  ASSERT_TRUE(LoadPngOverWhite(m_dir.File("source.png"), read));
  ASSERT_TRUE(LoadPngOverWhite(m_dir.File("written.png"), written));
  // Half-transparent blue over white is (127, 127, 255), drawn twice (64, 64, 255): the overlap
  // is a tenth of the picture. No more than a few edge pixels may differ by more than 24.
  EXPECT_LT(ColourMismatchShare(read, written, 24), 0.005);
}

// One mask used by a half-transparent blue fill and a red stroke, written as
// SVG, PDF and PNG: each written file's picture shows the colours of rsvg-convert's picture of
// the file read, both elements masked once by the whole mask.
class ImportedSharedMaskExport : public ImportedFileExport
{
};

TEST_P(ImportedSharedMaskExport, ShowsTheColoursOfTheFileRead)
{
  using namespace vrimoracle;
  const int64_t kind = GetParam();
  const std::string name = ExportKindName(kind);
  const std::string source = m_dir.File("shared.svg");
  ASSERT_TRUE(ReadOntoPage(source, vrimtest::MaskSharedSvg()));
  const std::string file = m_dir.File("written." + name);
  ASSERT_TRUE(WritePage(kind, file));
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(source, m_dir.File("source.png"), 150.0, ""), "rsvg-convert");
  std::string rendered = file;
  if (kind == kVrimExportTargetPdf)
    VRIM_ORACLE_REQUIRE(RenderPdfToPng(file, rendered = m_dir.File("written.png"), 150.0), "pdftocairo");
  else if (kind == kVrimExportTargetSvg)
    VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, rendered = m_dir.File("written.png"), 150.0, ""), "rsvg-convert");
  const std::string pictures = OraclePictureFolder();
  if (!pictures.empty())
  {
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(m_dir.File("source.png"), pictures + "/" + name + "_export_mask_shared_source.png",
                               overwrite);
    std::filesystem::copy_file(rendered, pictures + "/" + name + "_export_mask_shared_written.png", overwrite);
  }
  SDV_OracleColours read, written;
  ASSERT_TRUE(LoadPngOverWhite(m_dir.File("source.png"), read));
  ASSERT_TRUE(LoadPngOverWhite(rendered, written));
  // Half-transparent blue over white is (127, 127, 255); masked at half again (191, 191, 255),
  // which differs by 64: the masked area is over half the picture. The stroke is about half a
  // percent of it. No more than a few edge pixels may differ by more than 24.
  EXPECT_LT(ColourMismatchShare(read, written, 24), 0.001);
}

const auto kExportKinds =
    testing::Values(kVrimExportTargetSvg, kVrimExportTargetPdf, kVrimExportTargetPng, kVrimExportTargetEps);

std::string ExportKindParamName(const testing::TestParamInfo<int64_t>& info)
{
  return ExportKindName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImportedMaskExport, kExportKinds, ExportKindParamName);
INSTANTIATE_TEST_SUITE_P(Formats, ImportedClipPathExport, kExportKinds, ExportKindParamName);
INSTANTIATE_TEST_SUITE_P(Formats, ImportedSharedMaskExport,
                         testing::Values(kVrimExportTargetSvg, kVrimExportTargetPdf, kVrimExportTargetPng),
                         ExportKindParamName);

}  // namespace svg_oracle_test
