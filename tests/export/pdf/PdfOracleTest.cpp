// Exported pages read by independent PDF readers: qpdf checks the structure, poppler gives the
// page size, the rendered pixels and the image list, and Ghostscript's separation device finds
// the "CutContour" plate. Each test skips itself when its reader is not installed.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "PdfTestSupport.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_ImageTiff.h"

namespace pdf_oracle_test {

using namespace pdftest;

namespace {

// Looks in /usr/bin alone, so a program that sits elsewhere on the PATH counts as absent and the
// test that asked for it is skipped.
bool Installed(const char* program)
{
  return std::filesystem::exists(std::string("/usr/bin/") + program);
}

// Runs the command with its output into `report`; the command's exit status.
int RunTool(const std::string& command, const std::string& report)
{
  // Callers compare the result only with 0, because std::system gives a wait status and not the
  // plain exit code: a tool that exits with 2 yields 512 on Linux. Error output joins the report,
  // and each run overwrites a report of the same name.
  return std::system((command + " > '" + report + "' 2>&1").c_str());
}

// The shell then takes the path as one word, even with spaces or parentheses in it. The path must
// hold no single quote of its own.
std::string Quote(const std::string& path)
{
  return "'" + path + "'";
}

class PdfOracleTest : public PdfExportPage
{
protected:
  // The fixtures every structural check covers.
  std::vector<std::string> WriteFixtures()
  {
    std::vector<std::string> files;
    // Saves the page as it stands, so each fixture contains everything added before it. m_path has
    // to be stored right after Export, since the next export replaces it. A failed export is
    // reported but its path is still listed.
    auto add = [&](const char* name) {
      EXPECT_FALSE(Export(name).empty()) << name;
      files.push_back(m_path);
    };
    add("empty.pdf");
    CDV_VrimObject* square = AddRect(1, 1, 1, 1);
    add("square.pdf");
    square->SetCutDrawType(3);
    // The spot option is on for this one file and off again for the later ones, while the square
    // keeps its cut type through all of them.
    m_options.m_bSpotColor = 1;
    add("spot.pdf");
    m_options.m_bSpotColor = 0;
    CDV_VrimObject* shaded = AddRect(3, 1, 1, 1);
    CDV_VrimGradient gradient;
    gradient.InitTwoStops(CDV_Color(1, 0, 0), CDV_Color(0, 0, 1), 1, 1);
    // The axis runs along the top edge of the rectangle, from its left side at 3 inches to its
    // right side at 4.
    gradient.SetPointsInches(3, 1, 4, 1);
    shaded->SetGradient(&gradient, nullptr);
    shaded->SetFillType(3);
    // Half opacity brings transparency into this file and the ones after it.
    shaded->SetFillAlpha(0.5);
    add("gradient.pdf");
    // Positions are in design units, 96 to the inch, so (96, 384) is 1 inch across and 4 inches
    // down.
    AddImage(WriteJpeg("photo.JPG"), 96, 48, 96, 384);
    AddImage(WritePng("pic.png"), 4, 2, 384, 384);
    add("images.pdf");
    auto* group = new CDV_VrimObjectGroup();
    // Two squares share the corner (6, 6), one of 1 inch and one of half an inch, so the clipped
    // group has children that overlap.
    group->AddChild(NewRect(6, 6, 1, 1));
    group->AddChild(NewRect(6, 6, 0.5, 0.5));
    group->SetClip(2);
    Page().AddObject(group, 0, nullptr);
    add("all.pdf");
    return files;
  }

  std::string WriteJpeg(const char* name)
  {
    CDV_Image picture;
    EXPECT_TRUE(picture.Create(96, 48, 24, nullptr, false));
    // Every byte gets the same value, giving a flat grey of 200 whatever the channel order. A flat
    // picture also survives the lossy compression nearly unchanged, which lets a test compare its
    // pixels closely.
    std::memset(picture.m_pPixels, 200, picture.m_nByteSize);
    CDV_JpegSaveOptions options;
    options.Init();
    EXPECT_TRUE(CDV_ImageJpg::SaveFile(options, picture, CDV_Path(m_dir.File(name))));
    return m_dir.File(name);
  }

  std::string WritePng(const char* name)
  {
    CDV_ImagePng png;
    EXPECT_TRUE(png.Create(4, 2, 32, nullptr, false));
    // White in all four channels, alpha included. The 32-bit format matters here: its alpha
    // channel is what shows up as a separate mask in the PDF's image list.
    std::memset(png.m_pPixels, 255, png.m_nByteSize);
    EXPECT_TRUE(png.SaveFile(CDV_Path(m_dir.File(name))));
    return m_dir.File(name);
  }

  // Renders the exported page at 72 dpi without smoothing; the picture as 24 or 32 bits.
  bool Render(const std::string& pdf, CDV_ImagePng& out)
  {
    const std::string base = m_dir.File("render");
    // At 72 dpi one pixel is one point, so inches times 72 give pixel positions. Without
    // smoothing, edge pixels are not blended with the background. The -singlefile switch keeps the
    // page number out of the output name, which the load below relies on.
    if (RunTool("pdftoppm -r 72 -aa no -aaVector no -png -singlefile " + Quote(pdf) + " " + Quote(base),
            m_dir.File("pdftoppm.txt")) != 0)
      return false;
    return out.LoadFile(CDV_Path(base + ".png"));
  }
};

// The red, green and blue of a pixel.
std::array<int, 3> Rgb(CDV_Image& image, int64_t x, int64_t y)
{
  const uint8_t* p = image.GetPixelPtr(x, y);
  // An 8-bit image has a single grey byte per pixel, which is repeated for the three channels;
  // other depths are read as red, green, blue from the first three bytes.
  if (image.m_nBitsPerPixel == 8)
    return {p[0], p[0], p[0]};
  return {p[0], p[1], p[2]};
}

TEST_F(PdfOracleTest, QpdfFindsNoErrorInAnyFixture)
{
  if (!Installed("qpdf"))
    GTEST_SKIP() << "qpdf is not installed";
  for (const std::string& file : WriteFixtures())
  {
    const std::string report = m_dir.File("qpdf.txt");
    // qpdf also exits with a non-zero status for mere warnings, so 0 demands a file without
    // either. EXPECT lets the loop go on to the remaining fixtures after a failure.
    EXPECT_EQ(RunTool("qpdf --check " + Quote(file), report), 0) << file << "\n" << vrimtest::ReadBytes(report);
    const std::string text = vrimtest::ReadBytes(report);
    EXPECT_NE(text.find("No syntax or stream encoding errors found"), std::string::npos) << file << "\n" << text;
    EXPECT_NE(text.find("PDF Version: 1.4"), std::string::npos) << text;
  }
}

TEST_F(PdfOracleTest, PdfinfoReadsThePageSizeAndVersion)
{
  if (!Installed("pdfinfo"))
    GTEST_SKIP() << "pdfinfo is not installed";
  struct Case
  {
    double w, h;
    int orientation;
    const char* size;
  };
  // The vertical orientation swaps the sides: a 12 by 24 mat becomes a page 24 inches wide and 12
  // high, that is 24 * 72 = 1728 by 864 points.
  const Case cases[] = {{12, 12, kVrimOrientationHorizontal, "864 x 864 pts"},
                        {12, 24, kVrimOrientationVertical, "1728 x 864 pts"}};
  for (const Case& c : cases)
  {
    ASSERT_TRUE(Document().SetMatSize(c.w, c.h));
    Document().m_nOrientation = c.orientation;
    ASSERT_FALSE(Export().empty());
    const std::string report = m_dir.File("info.txt");
    ASSERT_EQ(RunTool("pdfinfo " + Quote(m_path), report), 0);
    const std::string text = vrimtest::ReadBytes(report);
    EXPECT_NE(text.find(std::string("Page size:       ") + c.size), std::string::npos) << text;
    // The line break belongs to the search text, otherwise a count such as 10 would match too.
    EXPECT_NE(text.find("Pages:           1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PDF version:     1.4\n"), std::string::npos) << text;
  }
}

TEST_F(PdfOracleTest, PdftocairoShowsThePageAtItsTrueSizeWithTheDesignInPlace)
{
  using namespace vrimoracle;
  // Three separate rectangles of different shapes, all within 12 by 12 inches so they fit both
  // page sizes. Their uneven layout makes a mirrored or shifted page lower the overlap measured
  // below.
  for (auto [x, y, w, h] : {std::array<double, 4>{1, 1, 3, 2}, {5, 4, 2, 3}, {8, 8, 2.5, 1.25}})
  {
    CDV_VrimObject* o = AddRect(x, y, w, h);
    o->SetFillType(1);
    o->SetFillColor(CDV_Color(0.2, 0.3, 0.8));
    // With no stroke, only the filled areas are compared.
    o->SetStrokeType(0);
  }
  const struct
  {
    double w, h;
    int orientation;
  } cases[] = {{12, 12, kVrimOrientationHorizontal}, {12, 24, kVrimOrientationVertical}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.h);
    ASSERT_TRUE(Document().SetMatSize(c.w, c.h));
    Document().m_nOrientation = c.orientation;
    ASSERT_FALSE(Export().empty());
    VRIM_ORACLE_REQUIRE(RenderPdfToPng(m_path, m_dir.File("page.png"), 100.0), "pdftocairo");
    SDV_OracleRaster theirs;
    ASSERT_TRUE(LoadPngCoverage(m_dir.File("page.png"), EDV_OracleCoverage::kAlpha, theirs));
    double w = 0.0, h = 0.0;
    Document().GetOrientedMatSize(&w, &h);
    // At 100 pixels per inch the 12 by 24 vertical case should come out near 2400 by 1200 pixels.
    EXPECT_TRUE(WithinShare(double(theirs.width), 100.0 * w)) << theirs.width << " for " << w;
    EXPECT_TRUE(WithinShare(double(theirs.height), 100.0 * h)) << theirs.height << " for " << h;
    SDV_OracleView view;
    view.pixelsPerInch = 100.0;
    // Draws the same objects straight from the document, at the reader's own pixel size, so both
    // rasters can be compared pixel by pixel.
    const SDV_OracleRaster ours =
        DrawObjectPicture(Page().GetRoot(), EDV_OraclePicture::kFill, view, theirs.width, theirs.height);
    // Intersection over union: the shared filled area divided by the area filled in either
    // picture, so both missing and surplus fill lower it.
    EXPECT_GE(FilledIoU(ours, theirs), kOracleMinFillIoU);
  }
}

TEST_F(PdfOracleTest, RenderedBlackSquareHasItsStrokeOnTheOutlineOnly)
{
  if (!Installed("pdftoppm"))
    GTEST_SKIP() << "pdftoppm is not installed";
  AddRect(1, 1, 1, 1);
  ASSERT_FALSE(Export().empty());
  CDV_ImagePng page;
  ASSERT_TRUE(Render(m_path, page));
  ASSERT_EQ(page.m_nWidth, 864);
  ASSERT_EQ(page.m_nHeight, 864);
  // The outline runs along 72 and 144 in both directions; inside and outside stay white.
  for (int64_t t : {80, 108, 136})
  {
    EXPECT_EQ(Rgb(page, 72, t), (std::array<int, 3>{0, 0, 0})) << t;
    EXPECT_EQ(Rgb(page, t, 72), (std::array<int, 3>{0, 0, 0})) << t;
    // The far edge lies at 144, on the border between two pixels, and the stroke is only 0.75
    // points wide. Either pixel may receive it, so the darker of the two is tested.
    EXPECT_EQ(std::min(Rgb(page, 143, t)[0], Rgb(page, 144, t)[0]), 0) << t;
    EXPECT_EQ(std::min(Rgb(page, t, 143)[0], Rgb(page, t, 144)[0]), 0) << t;
    EXPECT_EQ(Rgb(page, t, 108), (std::array<int, 3>{255, 255, 255})) << t;
    EXPECT_EQ(Rgb(page, 60, t), (std::array<int, 3>{255, 255, 255})) << t;
  }
}

TEST_F(PdfOracleTest, RenderedGradientStaysInsideItsOutline)
{
  if (!Installed("pdftoppm"))
    GTEST_SKIP() << "pdftoppm is not installed";
  CDV_VrimObject* o = AddRect(1, 1, 1, 1);
  o->SetStrokeType(0);
  CDV_VrimGradient gradient;
  gradient.InitTwoStops(CDV_Color(1, 0, 0), CDV_Color(0, 0, 1), 1, 1);
  gradient.SetPointsInches(1, 1, 2, 1);
  o->SetGradient(&gradient, nullptr);
  o->SetFillType(3);
  ASSERT_FALSE(Export().empty());
  CDV_ImagePng page;
  ASSERT_TRUE(Render(m_path, page));
  // The axis spans pixels 72 to 144, so these samples lie about 3% and 98% along it, nearly pure
  // red and nearly pure blue. The limits of 200 and 60 leave room for the blend.
  const auto left = Rgb(page, 74, 108);
  const auto right = Rgb(page, 142, 108);
  EXPECT_GT(left[0], 200);
  EXPECT_LT(left[2], 60);
  EXPECT_LT(right[0], 60);
  EXPECT_GT(right[2], 200);
  // The shading extends beyond its axis, but the outline clips it.
  for (auto [x, y] : {std::pair<int, int>{60, 108}, {160, 108}, {108, 60}, {108, 160}})
    EXPECT_EQ(Rgb(page, x, y), (std::array<int, 3>{255, 255, 255})) << x << "," << y;
}

TEST_F(PdfOracleTest, RenderedJpegFillsItsFrame)
{
  if (!Installed("pdftoppm"))
    GTEST_SKIP() << "pdftoppm is not installed";
  AddImage(WriteJpeg("photo.JPG"), 96, 48, 96, 96);
  ASSERT_FALSE(Export().empty());
  CDV_ImagePng page;
  ASSERT_TRUE(Render(m_path, page));
  // 72 x 36 points from (72, 72) down the page.
  for (auto [x, y] : {std::pair<int, int>{73, 73}, {142, 73}, {73, 106}, {142, 106}, {108, 90}})
  {
    const auto rgb = Rgb(page, x, y);
    // The tolerance of 3 allows for JPEG rounding.
    EXPECT_NEAR(rgb[0], 200, 3) << x << "," << y;
    EXPECT_NEAR(rgb[2], 200, 3) << x << "," << y;
  }
  // The frame ends at 144 across and 108 down, so each point lies two pixels or more outside one
  // of its sides.
  for (auto [x, y] : {std::pair<int, int>{70, 90}, {146, 90}, {108, 70}, {108, 110}})
    EXPECT_EQ(Rgb(page, x, y), (std::array<int, 3>{255, 255, 255})) << x << "," << y;
}

TEST_F(PdfOracleTest, PdfimagesListsTheJpegAndThePngWithItsMask)
{
  if (!Installed("pdfimages"))
    GTEST_SKIP() << "pdfimages is not installed";
  AddImage(WriteJpeg("photo.JPG"), 96, 48, 96, 96);
  AddImage(WritePng("pic.png"), 4, 2, 300, 300);
  ASSERT_FALSE(Export().empty());
  const std::string report = m_dir.File("images.txt");
  ASSERT_EQ(RunTool("pdfimages -list " + Quote(m_path), report), 0);
  std::istringstream lines(vrimtest::ReadBytes(report));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);)
  {
    std::istringstream words(line);
    std::string page, num, type, width, height, color, comp, bpc, enc;
    words >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc;
    // The table's heading and its dashed line do not start with "1", so this keeps only the image
    // rows of the single page.
    if (page == "1")
      rows.push_back(type + " " + width + "x" + height + " " + color + " " + comp + " " + bpc + " " + enc);
  }
  // Order counts in this comparison. The "jpeg" encoding shows that the photo is stored as JPEG
  // data, while the PNG gives a colour image followed by its grey mask.
  EXPECT_EQ(rows, (std::vector<std::string>{"image 96x48 rgb 3 8 jpeg", "image 4x2 rgb 3 8 image",
                                            "smask 4x2 gray 1 8 image"}));
}

TEST_F(PdfOracleTest, GhostscriptSeparatesTheCutContourPlate)
{
  if (!Installed("gs"))
    GTEST_SKIP() << "Ghostscript is not installed";
  m_options.m_bSpotColor = 1;
  CDV_VrimObject* cut = AddRect(1, 1, 1, 1);
  cut->SetCutDrawType(3);
  // A width of 4 is 4/96 inch, or 3 pixels at 72 dpi, so the sample at x = 72 falls well inside
  // the stroke.
  cut->SetStrokeWidth(4);
  CDV_VrimObject* print = AddRect(3, 1, 1, 1);
  print->SetStrokeWidth(4);
  ASSERT_FALSE(Export().empty());
  const std::string base = m_dir.File("sep.tif");
  ASSERT_EQ(RunTool("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=tiffsep -r72 -sOutputFile=" + Quote(base) + " " +
                    Quote(m_path),
                m_dir.File("gs.txt")),
            0)
      << vrimtest::ReadBytes(m_dir.File("gs.txt"));
  // The tiffsep device writes one file per ink and puts the ink's name in parentheses before the
  // extension. This file exists only if the PDF names a separate CutContour colour.
  const std::string plate = m_dir.File("sep(CutContour).tif");
  ASSERT_TRUE(std::filesystem::exists(plate));
  CDV_ImageTiff tiff;
  ASSERT_TRUE(tiff.LoadFile(CDV_Path(plate)));
  ASSERT_EQ(tiff.m_nWidth, 864);
  // The plate holds the cut square's outline (x = 72) and nothing of the printed one (x = 216).
  const int onCut = Rgb(tiff, 72, 108)[0];
  const int onPrint = Rgb(tiff, 216, 108)[0];
  // The middle of the cut square has no ink and serves as the reference. Comparing with it, not
  // with a fixed value, keeps the test independent of whether ink is stored dark or light.
  const int blank = Rgb(tiff, 108, 108)[0];
  EXPECT_NE(onCut, blank);
  EXPECT_EQ(onPrint, blank);
  // The black plate holds the printed square only.
  CDV_ImageTiff black;
  ASSERT_TRUE(black.LoadFile(CDV_Path(m_dir.File("sep(Black).tif"))));
  EXPECT_NE(Rgb(black, 216, 108)[0], Rgb(black, 108, 108)[0]);
  EXPECT_EQ(Rgb(black, 72, 108)[0], Rgb(black, 108, 108)[0]);
}

}  // namespace

}  // namespace pdf_oracle_test
