// The comparison the differential tests share: its measures on pictures with known answers, the
// program's side drawn at a fixed scale, and each outside renderer's picture of a one-inch
// square landing on the same pixels as the program's drawing of that square.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace oracle_compare_test {

using namespace vrimoracle;

namespace {

// Edges are half open: right and bottom are the first column and row left empty, so Box(30, 30, 0,
// 0, 10, 10) covers 100 pixels. Equal edges give a blank picture of the full size. At() checks no
// bounds, so the rectangle must lie inside the picture.
SDV_OracleRaster Box(int64_t w, int64_t h, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
  SDV_OracleRaster r;
  r.Resize(w, h);
  for (int64_t y = top; y < bottom; ++y)
    for (int64_t x = left; x < right; ++x)
      r.At(x, y) = 255;
  return r;
}

// Takes in every pixel with any coverage at all, however faint, unlike the measures that apply a
// threshold.
int64_t Count(const SDV_OracleRaster& r)
{
  int64_t n = 0;
  for (uint8_t v : r.cover)
    n += v != 0;
  return n;
}

// A filled square from (1, 1) to (2, 2) inches, as the importers make shapes: document units.
std::unique_ptr<CDV_VrimObject> InchSquare()
{
  // The square spans 96 to 192 document units, which at 96 units an inch is one inch to two.
  std::unique_ptr<CDV_VrimObject> o(CDV_VrimObjectShape::Create());
  o->GetOwnPathList().AddRectangle(CDV_Box2d{96.0, 96.0, 192.0, 192.0});
  o->RecomputeBoundsFromPaths();
  o->SetFillType(1);
  o->SetStrokeType(1);
  return o;
}

// The program's pictures of the square beside a renderer's, every measure within the bounds.
void ExpectSquareMatches(const SDV_OracleRaster& theirFill, const SDV_OracleRaster& theirCut, double dpi)
{
  // A failed ASSERT leaves only this helper, and the calling test carries on after it. The
  // renderer's picture has to be known good first because its size decides that of the program's
  // pictures.
  ASSERT_FALSE(theirFill.IsEmpty());
  ASSERT_EQ(theirFill.width, theirCut.width);
  std::unique_ptr<CDV_VrimObject> square = InchSquare();
  SDV_OracleView view;
  // The origin stays at (0, 0), so the renderer must have drawn the whole page from its top-left
  // corner. At 100 dpi the square then covers pixels 100 to 200 both ways.
  view.pixelsPerInch = dpi;
  const SDV_OracleRaster ourFill =
      DrawObjectPicture(square.get(), EDV_OraclePicture::kFill, view, theirFill.width, theirFill.height);
  const SDV_OracleRaster ourCut =
      DrawObjectPicture(square.get(), EDV_OraclePicture::kCut, view, theirFill.width, theirFill.height);
  const SDV_OracleScores scores = CompareOraclePictures(ourFill, theirFill, ourCut, theirCut);
  EXPECT_TRUE(scores.Passes()) << scores.Describe();
  // The scores only hold the two sides against each other; these two lines tie the renderer to
  // true inches. At 100 dpi the left edge may be off by one pixel and the width by half a pixel.
  EXPECT_NEAR(scores.theirExtent.left, dpi, 1.0) << scores.Describe();
  EXPECT_NEAR(scores.theirExtent.Width(), dpi, 0.005 * dpi) << scores.Describe();
}

}  // namespace

TEST(OracleMeasures, IntersectionOverUnionCountsCoveredPixels)
{
  // Two 10 x 10 squares five pixels apart: 50 shared of 150.
  EXPECT_DOUBLE_EQ(FilledIoU(Box(30, 30, 0, 0, 10, 10), Box(30, 30, 5, 0, 15, 10)), 50.0 / 150.0);
  EXPECT_DOUBLE_EQ(FilledIoU(Box(30, 30, 0, 0, 10, 10), Box(30, 30, 0, 0, 10, 10)), 1.0);
  // Two blank pictures agree fully, which also keeps an empty union from being divided by.
  EXPECT_DOUBLE_EQ(FilledIoU(Box(30, 30, 0, 0, 0, 0), Box(30, 30, 0, 0, 0, 0)), 1.0);
  // Half-covered pixels count from 128 up.
  SDV_OracleRaster faint = Box(30, 30, 0, 0, 10, 10);
  // 127 is one below the default threshold, so none of the faint square counts: 0 shared of 100.
  for (uint8_t& v : faint.cover)
    v = v ? 127 : 0;
  EXPECT_DOUBLE_EQ(FilledIoU(faint, Box(30, 30, 0, 0, 10, 10)), 0.0);
  // The squares are the same, but the pictures differ in width, and that alone gives 0.
  EXPECT_DOUBLE_EQ(FilledIoU(Box(30, 30, 0, 0, 10, 10), Box(20, 30, 0, 0, 10, 10)), 0.0);
}

TEST(OracleMeasures, WideLinesThinToTheirCentre)
{
  // A bar three pixels high thins to one pixel in every inner column, on its middle row.
  const SDV_OracleRaster thin = LinePixels(Box(40, 20, 5, 9, 35, 12));
  // The bar covers x 5 to 34 on rows 9 to 11. Three columns at each end are passed over, since
  // thinning may eat into the ends of a line.
  for (int64_t x = 8; x < 32; ++x)
  {
    int64_t inColumn = 0;
    for (int64_t y = 0; y < 20; ++y)
      inColumn += thin.At(x, y) != 0;
    EXPECT_EQ(inColumn, 1) << x;
    EXPECT_NE(thin.At(x, 10), 0) << x;
  }
  // A one-pixel line stays as it is.
  const SDV_OracleRaster line = LinePixels(Box(40, 20, 5, 4, 35, 5));
  EXPECT_EQ(Count(line), 30);
  // A diagonal two pixels wide stays whole.
  SDV_OracleRaster diagonal;
  diagonal.Resize(40, 40);
  // Row i holds pixels i and i + 1, so column x is covered on rows x and x - 1.
  for (int64_t i = 5; i < 35; ++i)
  {
    diagonal.At(i, i) = 255;
    diagonal.At(i + 1, i) = 255;
  }
  const SDV_OracleRaster thinDiagonal = LinePixels(diagonal);
  // One surviving pixel near each step of the diagonal is enough: this looks for gaps in the line,
  // not for every pixel being kept. The ends are passed over here too.
  for (int64_t x = 7; x < 34; ++x)
    EXPECT_NE(thinDiagonal.At(x, x) + thinDiagonal.At(x, x - 1) + thinDiagonal.At(x - 1, x), 0) << x;
}

// Distance is measured straight, not along each axis. In the case with the short partner, x 20 is
// 1.41 pixels from its last pixel (19, 11) and counts, while x 21 is 2.24 away and does not, which
// makes 16 of 30.
TEST(OracleMeasures, LinePixelsCountNearWithinTheRadius)
{
  const SDV_OracleRaster a = LinePixels(Box(40, 40, 5, 10, 35, 11));
  // Rows 10 and 12 are exactly two pixels apart, so the radius itself still counts; three rows
  // apart, nothing does.
  EXPECT_DOUBLE_EQ(LineShareWithin(a, LinePixels(Box(40, 40, 5, 12, 35, 13))), 1.0);
  EXPECT_DOUBLE_EQ(LineShareWithin(a, LinePixels(Box(40, 40, 5, 13, 35, 14))), 0.0);
  // The partner covers x 5 to 19 one row down: x 5 to 20 lie within two pixels of it.
  EXPECT_DOUBLE_EQ(LineShareWithin(a, LinePixels(Box(40, 40, 5, 11, 20, 12))), 16.0 / 30.0);
  const SDV_OracleRaster none = Box(40, 40, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(LineShareWithin(none, none), 1.0);
  // A side that drew no lines scores 0 against one that did, so a blank picture cannot pass as a
  // match.
  EXPECT_DOUBLE_EQ(LineShareWithin(none, a), 0.0);
}

TEST(OracleMeasures, ExtentCountsPartlyCoveredEdges)
{
  SDV_OracleRaster r = Box(50, 50, 10, 20, 30, 40);
  for (int64_t y = 20; y < 40; ++y)
  {
    r.At(9, y) = 51;    // a fifth of the pixel left of the box
    r.At(30, y) = 204;  // four fifths of the one right of it
  }
  SDV_OracleExtent e;
  ASSERT_TRUE(DrawnExtent(r, e));
  // The value 51 is below the default threshold, so column 10 is the first to count and its faint
  // neighbour adds 51 / 255 = 0.2 outside it: 10 - 0.2. On the right, 204 reaches the threshold,
  // so column 30 is itself the edge and adds 0.8.
  EXPECT_NEAR(e.left, 9.8, 1e-9);
  EXPECT_NEAR(e.right, 30.8, 1e-9);
  EXPECT_NEAR(e.top, 20.0, 1e-9);
  EXPECT_NEAR(e.bottom, 40.0, 1e-9);
  // Lines count from a lower threshold.
  ASSERT_TRUE(DrawnExtent(r, e, 40));
  // With threshold 40, column 9 becomes the edge pixel, yet it still counts by its coverage, so
  // the result does not move.
  EXPECT_NEAR(e.left, 9.8, 1e-9);
  EXPECT_FALSE(DrawnExtent(Box(5, 5, 0, 0, 0, 0), e));
  // The default tolerance of 0.005 allows 0.5 either side of 100.
  EXPECT_TRUE(WithinShare(100.4, 100.0));
  EXPECT_FALSE(WithinShare(100.6, 100.0));
}

TEST(OracleMeasures, TheProgramDrawsAtTheScaleAndOriginAsked)
{
  std::unique_ptr<CDV_VrimObject> square = InchSquare();
  SDV_OracleView view;
  view.pixelsPerInch = 100.0;
  const SDV_OracleRaster fill = DrawObjectPicture(square.get(), EDV_OraclePicture::kFill, view, 300, 300);
  // At 100 pixels an inch the edges fall exactly between pixels, so no partly covered pixel blurs
  // the result and the match can be exact.
  EXPECT_DOUBLE_EQ(FilledIoU(fill, Box(300, 300, 100, 100, 200, 200)), 1.0);
  // The cut picture is the outline, one pixel wide, on the square's edges.
  const SDV_OracleRaster cut = DrawObjectPicture(square.get(), EDV_OraclePicture::kCut, view, 300, 300);
  SDV_OracleExtent e;
  ASSERT_TRUE(DrawnExtent(cut, e));
  // The line is centred on the edge at 100 and so reaches from 99.5 to 100.5; the far edge at 200
  // ends at 200.5 in the same way.
  EXPECT_NEAR(e.left, 99.5, 0.01);
  EXPECT_NEAR(e.right, 200.5, 0.01);
  EXPECT_EQ(cut.At(150, 150), 0);
  // The top line lies half on row 99 and half on row 100. Their sum is tested because 255 does not
  // halve evenly.
  EXPECT_EQ(cut.At(150, 100) + cut.At(150, 99), 255);
  // Shifting the origin by half an inch moves the picture by 50 pixels.
  view.originX = 0.5;
  view.originY = 0.5;
  // The origin is the design point at the picture's corner, so raising it moves the square left
  // and up, from 100 to 50.
  const SDV_OracleRaster moved = DrawObjectPicture(square.get(), EDV_OraclePicture::kFill, view, 300, 300);
  EXPECT_DOUBLE_EQ(FilledIoU(moved, Box(300, 300, 50, 50, 150, 150)), 1.0);
}

TEST(OracleMeasures, PicturesRoundTripThroughPng)
{
  vrimtest::TempDir dir;
  const SDV_OracleRaster box = Box(20, 10, 2, 3, 12, 8);
  ASSERT_TRUE(SavePngCoverage(box, dir.File("box.png")));
  SDV_OracleRaster back;
  // The saved picture shows coverage as darkness, so it has to be read back as ink. The box sits
  // off centre in a picture wider than it is high, so swapped axes or a flip would show.
  ASSERT_TRUE(LoadPngCoverage(dir.File("box.png"), EDV_OracleCoverage::kInk, back));
  EXPECT_EQ(back.width, 20);
  EXPECT_DOUBLE_EQ(FilledIoU(back, box), 1.0);
  std::string error;
  EXPECT_FALSE(LoadPngCoverage(dir.File("none.png"), EDV_OracleCoverage::kAlpha, back, &error));
  EXPECT_NE(error.find("none.png"), std::string::npos);
}

TEST(OracleRenderers, RsvgConvertDrawsAPixelAsANinetySixthOfAnInch)
{
  vrimtest::TempDir dir;
  // The stroke is left out of the fill picture and thinned to its centre in the cut picture.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("square.svg"),
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"288\" height=\"3in\">"
                                   "<rect x=\"96\" y=\"1in\" width=\"96\" height=\"96\" fill=\"#f80\" stroke=\"blue\" "
                                   "stroke-width=\"9\"/></svg>"));
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(dir.File("square.svg"), dir.File("fill.png"), 100.0, kOracleFillCss), "rsvg");
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(dir.File("square.svg"), dir.File("cut.png"), 100.0, kOracleCutCss), "rsvg");
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));
  // 288 pixels at 96 an inch are three inches, hence 300. Read as 72 an inch, the same width would
  // come out as 400.
  EXPECT_EQ(fill.width, 300);
  EXPECT_EQ(fill.height, 300);
  ExpectSquareMatches(fill, cut, 100.0);
}

TEST(OracleMeasures, ColourMismatchCountsPixelsBeyondTheTolerance)
{
  // A 4 x 2 reference, white but for a grey first row; the other picture 5 x 3.
  SDV_OracleColours reference{4, 2, std::vector<uint8_t>(24, 255)};
  // The first 12 bytes are the first row: four pixels of three channels.
  for (int i = 0; i < 12; ++i)
    reference.rgb[i] = 128;
  // Grey is 128 and the tolerance 24, so 152 still passes while 153 and 103, both 25 away, do not.
  // One channel out of bounds marks its whole pixel, 1 of 8 or 0.125. Pixel 4 lies right of the
  // four-pixel reference and is ignored.
  const struct
  {
    int pixel;  // the pixel of the other picture's first row changed, -1 none
    int channel;
    int value;
    double share;
  } cases[] = {{-1, 0, 0, 0.0}, {0, 2, 152, 0.0}, {0, 2, 153, 0.125}, {3, 1, 103, 0.125}, {4, 0, 0, 0.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.pixel);
    SDV_OracleColours other{5, 3, std::vector<uint8_t>(45, 255)};
    for (int x = 0; x < 4; ++x)
      for (int k = 0; k < 3; ++k)
        other.rgb[x * 3 + k] = 128;
    if (c.pixel >= 0)
      other.rgb[c.pixel * 3 + c.channel] = static_cast<uint8_t>(c.value);
    EXPECT_DOUBLE_EQ(ColourMismatchShare(reference, other, 24), c.share);
  }
  // Three pixels wide against the reference's four: too small to compare, so everything counts as
  // a mismatch.
  EXPECT_DOUBLE_EQ(ColourMismatchShare(reference, SDV_OracleColours{3, 2, std::vector<uint8_t>(18, 255)}, 24), 1.0);
}

TEST(OracleRenderers, RsvgConvertsHalfTransparentBlueShowsLightOverWhite)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("blue.svg"),
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                                   "<rect width=\"10\" height=\"10\" fill=\"#00f\" fill-opacity=\"0.5\"/></svg>"));
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(dir.File("blue.svg"), dir.File("blue.png"), 96.0, ""), "rsvg");
  SDV_OracleColours colours;
  ASSERT_TRUE(LoadPngOverWhite(dir.File("blue.png"), colours));
  ASSERT_EQ(colours.width, 20);
  ASSERT_EQ(colours.height, 10);
  // Three bytes a pixel and 20 pixels a row: this picks pixel (4, 5) inside the blue rectangle,
  // and the next line (15, 5) beside it.
  const std::vector<uint8_t> inside(colours.rgb.begin() + (5 * 20 + 4) * 3, colours.rgb.begin() + (5 * 20 + 5) * 3);
  const std::vector<uint8_t> outside(colours.rgb.begin() + (5 * 20 + 15) * 3, colours.rgb.begin() + (5 * 20 + 16) * 3);
  // Half opacity is 128 of 255, which lets 127 of the white through in red and green; blue is full
  // in both layers.
  EXPECT_EQ(inside, (std::vector<uint8_t>{127, 127, 255}));
  EXPECT_EQ(outside, (std::vector<uint8_t>{255, 255, 255}));
  std::string error;
  EXPECT_FALSE(LoadPngOverWhite(dir.File("none.png"), colours, &error));
  EXPECT_NE(error.find("none.png"), std::string::npos);
}

TEST(OracleRenderers, PdftocairoDrawsThePageAtItsSize)
{
  vrimtest::TempDir dir;
  // A page three inches square; the square one inch from the top left (PDF counts from below).
  const std::string content = "72 72 72 72 re f\n";
  const std::string outline = "72 72 72 72 re S\n";
  for (const auto& [name, stream] : {std::pair<std::string, std::string>{"fill", content}, {"cut", outline}})
  {
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    // An object's number is its place in the order of calls, and its offset is taken before its
    // text is added. The references such as "4 0 R" are written by hand, so the calls must keep
    // this order.
    auto object = [&](const std::string& body) {
      offsets.push_back(pdf.size());
      pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 216 216] /Contents 4 0 R >>");
    object("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream");
    // Taken before the table is appended, since startxref must give the byte where the word xref
    // begins.
    const size_t xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (size_t offset : offsets)
    {
      char line[32];
      // Each entry of the table must be exactly 20 bytes long, which is why a space stands before
      // the line break.
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      pdf += line;
    }
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File(name + ".pdf"), pdf));
    VRIM_ORACLE_REQUIRE(RenderPdfToPng(dir.File(name + ".pdf"), dir.File(name + ".png"), 100.0), "pdftocairo");
  }
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));
  EXPECT_EQ(fill.width, 300);
  ExpectSquareMatches(fill, cut, 100.0);
}

TEST(OracleRenderers, GhostscriptDrawsThePageAtItsSize)
{
  vrimtest::TempDir dir;
  // Both files share one path and differ only in how it is painted. In PostScript a line width of
  // 0 means the thinnest line the device can draw.
  for (const auto& [name, paint] : {std::pair<std::string, std::string>{"fill", "fill"}, {"cut", "0 setlinewidth stroke"}})
  {
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File(name + ".ps"),
                                     "%!PS\n<< /PageSize [216 216] >> setpagedevice\n"
                                     "newpath 72 72 moveto 144 72 lineto 144 144 lineto 72 144 lineto closepath " +
                                         paint + "\nshowpage\n"));
    VRIM_ORACLE_REQUIRE(RenderPostScriptToPng(dir.File(name + ".ps"), dir.File(name + ".png"), 100.0, false),
                        "Ghostscript");
  }
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));
  EXPECT_EQ(fill.width, 300);
  ExpectSquareMatches(fill, cut, 100.0);
}

TEST(OracleRenderers, Hp2xxDrawsPlotsAtTheirTrueSize)
{
  vrimtest::TempDir dir;
  // 1016 plotter units (40 a millimetre) are one inch.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("square.plt"), "IN;SP1;PU0,0;PD1016,0,1016,1016,0,1016,0,0;PU;SP0;\n"));
  VRIM_ORACLE_REQUIRE(RenderHpglToPng(dir.File("square.plt"), dir.File("square.png"), 100.0), "hp2xx");
  SDV_OracleRaster cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("square.png"), EDV_OracleCoverage::kInk, cut));
  SDV_OracleExtent e;
  ASSERT_TRUE(DrawnExtent(cut, e));
  // A plot has only pen lines, so there is no fill picture to compare and just the size is
  // checked. The extent includes the pen's own width, and two pixels leave room for it.
  EXPECT_NEAR(e.Width(), 100.0, 2.0);
  EXPECT_NEAR(e.Height(), 100.0, 2.0);
}

TEST(OracleRenderers, EzdxfDrawsTheDrawingsExtents)
{
  const std::string python = FindPythonWithEzdxf();
  if (python.empty())
    GTEST_SKIP() << "python3 with ezdxf is not installed";
  vrimtest::TempDir dir;
  // A closed square of one unit and a hatch inside it, at one unit an inch.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("make.py"),
                                   "import sys, ezdxf\n"
                                   "doc = ezdxf.new()\n"
                                   "msp = doc.modelspace()\n"
                                   "msp.add_lwpolyline([(0, 0), (1, 0), (1, 1), (0, 1)], close=True)\n"
                                   "doc.saveas(sys.argv[1])\n"));
  // The drawing must exist before either rendering below. The script writes a single closed
  // polyline, so the filled picture has to come from that outline.
  ASSERT_EQ(vrimtest::RunCommand({python, dir.File("make.py"), dir.File("square.dxf")}), 0);
  VRIM_ORACLE_REQUIRE(RenderDxfToPng(dir.File("square.dxf"), dir.File("fill.png"), 100.0, 1.0, EDV_OraclePicture::kFill),
                      "ezdxf");
  VRIM_ORACLE_REQUIRE(RenderDxfToPng(dir.File("square.dxf"), dir.File("cut.png"), 100.0, 1.0, EDV_OraclePicture::kCut),
                      "ezdxf");
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));
  // The picture is cut to the drawing's extents: one unit, one inch, 100 pixels, with no margin.
  // ExpectSquareMatches does not apply here, because it expects the square an inch in from the
  // left.
  EXPECT_EQ(fill.width, 100);
  EXPECT_DOUBLE_EQ(FilledIoU(fill, Box(100, 100, 0, 0, 100, 100)), 1.0);
}

}  // namespace oracle_compare_test
