// Clipped and masked artwork through the program's own ways in, held against the renderers'
// pictures of the same files: File > Import of SVG and PDF files our generators write (content
// past the page, a clip path of two rings by either clip rule, nested clips, a mask, clip paths
// that refer to themselves, a page clip of a PDF, a form that draws nothing, soft masks of a PDF,
// fills of a PDF's uncoloured patterns, its shadings written into resources, a FreeText whose font
// cannot show all its text, fonts its ExtGStates set, vertical text, bitmap glyphs of inline data
// after each end of line, Square and Circle looks, forms in forms),
// then the
// selection's box, Cut > Save to File (the plot file read back into outlines on the mat) and
// Path > Weld. What is cut and what the weld
// makes fill what the renderer fills (intersection over union 0.98 at 100 pixels an inch), the
// cut lies where the design lies on the mat, and the selection's box is that of the drawn area.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "../import/pdf/PdfTestFiles.h"
#include "../import/pdf/PdfTestPages.h"
#include "DesignFixture.h"
#include "PlotOutlines.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "support/oracle/OracleRenderers.h"

namespace clipped_artwork_test {

namespace {

using namespace vrimoracle;

constexpr double kPixelsPerInch = 100.0;
// The generic HP-GL model writes 1000 units an inch; with the 12-inch mat standing up the runner
// turns the design a quarter: a point (x, y) of the stream lies at (12 − y, 12 − x) on the mat.
constexpr double kPlotUnitsPerInch = 1000.0;

struct MatPoint
{
  double x, y;
};
using MatOutline = std::vector<MatPoint>;

// The outlines of the plot stream on the mat in inches.
std::vector<MatOutline> CutOutlines(const std::string& stream)
{
  std::vector<MatOutline> outlines;
  for (const apptest::PlotOutline& plotted : apptest::PlotOutlinesOf(stream))
  {
    outlines.emplace_back();
    for (const auto& [x, y] : plotted.points)
      outlines.back().push_back(MatPoint{12 - y / kPlotUnitsPerInch, 12 - x / kPlotUnitsPerInch});
  }
  return outlines;
}

CDV_Box2d BoxOf(const std::vector<MatOutline>& outlines)
{
  CDV_Box2d b{1e9, 1e9, -1e9, -1e9};
  for (const MatOutline& o : outlines)
    for (const MatPoint& p : o)
      b = CDV_Box2d{std::min(b.minX, p.x), std::min(b.minY, p.y), std::max(b.maxX, p.x), std::max(b.maxY, p.y)};
  return b;
}

// The outlines filled by the even-odd rule (as a cut sheet falls apart) into a coverage picture.
SDV_OracleRaster FilledPicture(const std::vector<MatOutline>& outlines, const SDV_OracleView& view, int64_t width,
                               int64_t height)
{
  SDV_OracleRaster out;
  out.Resize(width, height);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(width), static_cast<int>(height));
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, view.pixelsPerInch, view.pixelsPerInch);
  cairo_translate(cr, -view.originX, -view.originY);
  for (const MatOutline& o : outlines)
  {
    cairo_move_to(cr, o[0].x, o[0].y);
    for (size_t i = 1; i < o.size(); ++i)
      cairo_line_to(cr, o[i].x, o[i].y);
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
      out.At(x, y) = data[y * stride + x];
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return out;
}

// Our picture drawn by `draw` (a view and a size) laid on theirs: drawn once in `view`, then again
// in theirs' size with the view moved so that its drawn extent starts where theirs does (to the
// fraction of a pixel, as the importers' comparisons lay them).
SDV_OracleRaster DrawnOn(const std::function<SDV_OracleRaster(const SDV_OracleView&, int64_t, int64_t)>& draw,
                         SDV_OracleView view, int64_t width, int64_t height, const SDV_OracleRaster& theirs)
{
  const SDV_OracleRaster first = draw(view, width, height);
  SDV_OracleExtent a, b;
  if (!DrawnExtent(first, a) || !DrawnExtent(theirs, b))
    return first;
  view.originX += (a.left - b.left) / view.pixelsPerInch;
  view.originY += (a.top - b.top) / view.pixelsPerInch;
  return draw(view, theirs.width, theirs.height);
}

// A file of artwork and what of it the renderer draws.
struct SDV_ClipCase
{
  const char* name;
  const char* extension;  // "svg" or "pdf"
  std::string content;
  // The file whose picture is held against the cut when it is not the file itself: a PDF whose
  // pattern-filled shapes are filled plain (a pattern-filled shape is cut along its outline), or
  // whose text is drawn as clips of a fill (its glyphs' outlines, not a rasteriser's hinting).
  std::string cutPicture = {};
};

std::string Svg(const std::string& body)
{
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3in\" height=\"2in\" viewBox=\"0 0 300 200\">" + body +
         "</svg>";
}

// Two rings of a circle as one path: the inner one a hole by even-odd, filled by non-zero.
std::string Rings(double cx, double cy, double r0, double r1)
{
  std::ostringstream d;
  for (double r : {r0, r1})
    d << "M" << cx + r << " " << cy << " A" << r << " " << r << " 0 1 1 " << cx - r << " " << cy << " A" << r << " "
      << r << " 0 1 1 " << cx + r << " " << cy << " Z ";
  return d.str();
}

std::vector<SDV_ClipCase> Cases()
{
  // A PDF page of 216 by 144 points (3 by 2 inches) with a clip of its own, and one whose form
  // draws nothing inside a huge box.
  // A circle of four curves reaches past the clip's right edge: the importer leaves it whole.
  const double k = 0.5523 * 40;
  std::ostringstream circle;
  circle << "230 72 m 230 " << 72 + k << " " << 190 + k << " 112 190 112 c " << 190 - k << " 112 150 " << 72 + k
         << " 150 72 c 150 " << 72 - k << " " << 190 - k << " 32 190 32 c " << 190 + k << " 32 230 " << 72 - k
         << " 230 72 c f";
  const std::string pageClip =
      pdftest::OnePage("q 18 18 180 108 re W n 0 0 0 rg 0 0 100 80 re f " + circle.str() + " 60 100 40 40 re f Q",
                       "<< >>", "[0 0 216 144]")
          .Build();
  pdftest::Writer empty = pdftest::OnePage("0 0 0 rg 36 36 72 36 re f 126 54 54 54 re f /Fm Do",
                                           "<< /XObject << /Fm 5 0 R >> >>", "[0 0 216 144]");
  empty.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [-32768 -32768 32768 32768]",
               "q 0 0 m 100 0 l 100 100 l W n Q");
  return {
      {"content_past_the_page", "svg",
       Svg("<rect x=\"20\" y=\"20\" width=\"80\" height=\"80\"/><rect x=\"130\" y=\"70\" width=\"60\" height=\"60\"/>"
           "<rect x=\"240\" y=\"40\" width=\"100\" height=\"100\"/><rect x=\"-40\" y=\"160\" width=\"100\" "
           "height=\"100\"/>")},
      {"circle_clip_nonzero", "svg",
       Svg("<clipPath id=\"c\"><path clip-rule=\"nonzero\" d=\"" + Rings(150, 100, 80, 40) +
           "\"/></clipPath><rect x=\"40\" y=\"10\" width=\"220\" height=\"180\" clip-path=\"url(#c)\"/>")},
      {"circle_clip_evenodd", "svg",
       Svg("<clipPath id=\"c\"><path clip-rule=\"evenodd\" d=\"" + Rings(150, 100, 80, 40) +
           "\"/></clipPath><rect x=\"40\" y=\"10\" width=\"220\" height=\"180\" clip-path=\"url(#c)\"/>")},
      {"nested_clips", "svg",
       Svg("<clipPath id=\"a\"><rect x=\"0\" y=\"0\" width=\"180\" height=\"200\"/></clipPath>"
           "<clipPath id=\"b\"><circle cx=\"150\" cy=\"100\" r=\"90\"/></clipPath>"
           "<g clip-path=\"url(#a)\"><rect x=\"20\" y=\"20\" width=\"260\" height=\"160\" clip-path=\"url(#b)\"/>"
           "</g>")},
      {"mask", "svg",
       Svg("<mask id=\"m\"><rect x=\"0\" y=\"0\" width=\"150\" height=\"200\" fill=\"white\"/></mask>"
           "<circle cx=\"150\" cy=\"100\" r=\"80\" mask=\"url(#m)\"/>")},
      // A clip path that refers to itself, and a mask that refers to a clip path referring back
      // to it: the renderer drops the recursive reference and draws the element.
      {"self_referencing_clip", "svg",
       Svg("<clipPath id=\"s\" clip-path=\"url(#s)\"><circle cx=\"100\" cy=\"100\" r=\"70\"/></clipPath>"
           "<mask id=\"m\" clip-path=\"url(#t)\"><rect x=\"180\" y=\"20\" width=\"100\" height=\"160\" "
           "fill=\"white\"/></mask><clipPath id=\"t\" mask=\"url(#m)\"><rect x=\"0\" y=\"0\" width=\"300\" "
           "height=\"200\"/></clipPath>"
           "<rect x=\"10\" y=\"10\" width=\"180\" height=\"180\" clip-path=\"url(#s)\"/>"
           "<rect x=\"200\" y=\"40\" width=\"120\" height=\"120\" mask=\"url(#m)\"/>")},
      // A page in millimetres whose view box starts past its origin: the drawing is scaled and
      // moved as it comes in, and what its page and a circle clip show is measured where it lies.
      {"millimetre_page_moved_view_box", "svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"76.2mm\" height=\"50.8mm\" viewBox=\"20 10 300 200\">"
       "<clipPath id=\"c\"><circle cx=\"120\" cy=\"110\" r=\"60\"/></clipPath>"
       "<rect x=\"40\" y=\"30\" width=\"120\" height=\"160\" clip-path=\"url(#c)\"/>"
       "<rect x=\"200\" y=\"60\" width=\"200\" height=\"80\"/></svg>"},
      {"pdf_page_clip", "pdf", pageClip},
      {"pdf_empty_form", "pdf", empty.Build()},
      {"pdf_soft_masks", "pdf", pdftest::SoftMaskedPage()},
      {"pdf_uncoloured_patterns", "pdf", pdftest::UncolouredPatternPage(pdftest::EDV_PatternPage::kAsDrawn),
       pdftest::UncolouredPatternPage(pdftest::EDV_PatternPage::kFilledOutline)},
      {"pdf_inline_shadings", "pdf", pdftest::InlineShadingsPage()},
      {"pdf_free_text_beyond_its_font", "pdf", pdftest::FreeTextBeyondItsFontPage()},
      {"pdf_graphics_state_fonts", "pdf", pdftest::GraphicsStateFontPage(false), pdftest::GraphicsStateFontPage(true)},
      {"pdf_vertical_text", "pdf", pdftest::VerticalTextPage(false), pdftest::VerticalTextPage(true)},
      {"pdf_inline_data_after_line_ends", "pdf", pdftest::InlineDataAfterLineEndsPage()},
      {"pdf_square_and_circle_looks", "pdf", pdftest::SquareAndCircleLooksPage(false)},
      {"pdf_forms_in_forms", "pdf", pdftest::FormsInFormsPage()},
  };
}

class ClippedArtwork : public apptest::DesignFixture, public ::testing::WithParamInterface<SDV_ClipCase>
{
protected:
  // File > Import of the file, the panel answering it; the imported object.
  CDV_VrimObject* Import(const std::string& file)
  {
    const int64_t before = Page()->GetRoot()->GetChildCount();
    m_panels.answers.push_back(file);
    if (!Choose("mImp"))
      return nullptr;
    if (!uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == before + 1; }))
      return nullptr;
    return Page()->GetRoot()->GetChild(before);
  }
  // Cut > Cut... with "As Shown on Mat", no blade offset and no overcut, Save to File into the
  // folder; the plot file's bytes.
  // The box of what the cut window's preview shows (its jobs' objects, inches) is kept.
  std::string CutToFile(const std::string& folder, const char* name)
  {
    const std::string file = folder + "/" + name;
    m_bPreviewed = false;
    const bool written = CutToPlotFile(
        [&] { return Choose("zUvo"); }, folder, name, nullptr,
        [this] {
          uitest::EnterText(Tagged("eBof"), "0");
          uitest::EnterText(Tagged("eOvr"), "0");
          ChooseEntry("mCmd", "As Shown on Mat");
          auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
          CDV_VrimControlCutPreviewData* data = window ? window->GetPreview().GetPreviewData() : nullptr;
          DV_REALRECT shown;
          if (data && data->GetBounds(shown))
          {
            m_Previewed = CDV_Box2d{shown.left, shown.top, shown.right, shown.bottom};
            m_bPreviewed = true;
          }
        });
    return written ? vrimtest::ReadBytes(file) : std::string();
  }

  bool m_bPreviewed = false;
  CDV_Box2d m_Previewed;
};

}  // namespace

TEST_P(ClippedArtwork, CutWeldAndSelectionFollowWhatTheRendererDraws)
{
  const SDV_ClipCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File(std::string(c.name) + "." + c.extension);
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.content));
  const std::string png = dir.File("theirs.png");
  const std::string pictured = c.cutPicture.empty() ? file : dir.File(std::string(c.name) + "-cut." + c.extension);
  ASSERT_TRUE(c.cutPicture.empty() || vrimtest::WriteBytes(pictured, c.cutPicture));
  if (std::string(c.extension) == "svg")
    VRIM_ORACLE_REQUIRE(RenderSvgToPng(pictured, png, kPixelsPerInch, kOracleFillCss), "rsvg-convert");
  else
    VRIM_ORACLE_REQUIRE(RenderPdfToPng(pictured, png, kPixelsPerInch), "pdftocairo");
  SDV_OracleRaster theirs;
  ASSERT_TRUE(LoadPngCoverage(png, EDV_OracleCoverage::kAlpha, theirs));
  SDV_OracleExtent drawn;
  ASSERT_TRUE(DrawnExtent(theirs, drawn));

  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CDV_VrimObject* design = Import(file);
  ASSERT_NE(design, nullptr);

  // The selection's box is the drawn area's, within a pixel.
  const CDV_Box2d box = Inches(design);
  EXPECT_NEAR((box.maxX - box.minX) * kPixelsPerInch, drawn.Width(), 1.5);
  EXPECT_NEAR((box.maxY - box.minY) * kPixelsPerInch, drawn.Height(), 1.5);

  // The cut: its outlines lie on the mat where the design lies, and fill what the renderer fills.
  const std::string stream = CutToFile(dir.Str(), "cut.plt");
  ASSERT_FALSE(stream.empty());
  const std::vector<MatOutline> cut = CutOutlines(stream);
  ASSERT_FALSE(cut.empty()) << stream;
  // The preview shows what is cut: the design's visible area, no clip path.
  ASSERT_TRUE(m_bPreviewed);
  EXPECT_NEAR(m_Previewed.minX, box.minX, 0.002);
  EXPECT_NEAR(m_Previewed.minY, box.minY, 0.002);
  EXPECT_NEAR(m_Previewed.maxX, box.maxX, 0.002);
  EXPECT_NEAR(m_Previewed.maxY, box.maxY, 0.002);
  const CDV_Box2d cutBox = BoxOf(cut);
  EXPECT_NEAR(cutBox.minX, box.minX, 0.002) << stream;
  EXPECT_NEAR(cutBox.minY, box.minY, 0.002) << stream;
  EXPECT_NEAR(cutBox.maxX, box.maxX, 0.002) << stream;
  EXPECT_NEAR(cutBox.maxY, box.maxY, 0.002) << stream;
  SDV_OracleView view;
  view.pixelsPerInch = kPixelsPerInch;
  view.originX = box.minX - 0.1;
  view.originY = box.minY - 0.1;
  // Our pictures start a margin before the design and reach as far past it; then they are drawn
  // again laid on the renderer's picture by their drawn extents.
  const int64_t w = theirs.width + 20, h = theirs.height + 20;
  const SDV_OracleRaster cutFill =
      DrawnOn([&](const SDV_OracleView& v, int64_t pw, int64_t ph) { return FilledPicture(cut, v, pw, ph); }, view, w,
              h, theirs);
  EXPECT_GE(FilledIoU(cutFill, theirs), kOracleMinFillIoU);

  // Path > Weld: one shape that fills what the renderer fills.
  Select({design});
  ASSERT_TRUE(Choose("mNun"));
  ASSERT_EQ(Selection()->GetCount(), 1);
  CDV_VrimObject* welded = Selection()->GetObjects().front();
  EXPECT_EQ(welded->GetChildCount(), 0);
  const SDV_OracleRaster weldFill =
      DrawnOn([&](const SDV_OracleView& v, int64_t pw,
                  int64_t ph) { return DrawObjectPicture(welded, EDV_OraclePicture::kFill, v, pw, ph); },
              view, w, h, theirs);
  EXPECT_GE(FilledIoU(weldFill, theirs), kOracleMinFillIoU);
  std::cout << c.name << ": cut fill IoU " << FilledIoU(cutFill, theirs) << ", weld " << FilledIoU(weldFill, theirs)
            << "\n";
  if (!OraclePictureFolder().empty())
  {
    SaveComparisonPng(cutFill, theirs, OraclePictureFolder() + "/clipped-" + c.name + "-cut.png");
    SaveComparisonPng(weldFill, theirs, OraclePictureFolder() + "/clipped-" + c.name + "-weld.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, ClippedArtwork, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SDV_ClipCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace clipped_artwork_test

namespace clipped_artwork_test {

// A line that runs past both sides of the page is cut along the part the page shows: one line
// from the page's left edge to its right edge, where the mat shows it.
TEST_F(ClippedArtwork, AClippedLineIsCutAlongItsVisiblePart)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("line.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(
      file, Svg("<path d=\"M-50 100 L350 100\" fill=\"none\" stroke=\"black\"/><rect x=\"20\" y=\"20\" width=\"40\" "
                "height=\"40\"/>")));
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CDV_VrimObject* design = Import(file);
  ASSERT_NE(design, nullptr);
  const CDV_Box2d box = Inches(design);
  EXPECT_NEAR(box.maxX - box.minX, 3.0, 1e-6);
  const std::vector<MatOutline> cut = CutOutlines(CutToFile(dir.Str(), "line.plt"));
  ASSERT_EQ(cut.size(), 2u);
  const auto line = std::find_if(cut.begin(), cut.end(), [](const MatOutline& o) { return o.size() == 2; });
  ASSERT_NE(line, cut.end());
  const double left = std::min((*line)[0].x, (*line)[1].x), right = std::max((*line)[0].x, (*line)[1].x);
  EXPECT_NEAR(left, box.minX, 0.002);
  EXPECT_NEAR(right, box.maxX, 0.002);
  // The line lies 1 inch down the page, 0.8 inch below the square's top (the top of what shows).
  EXPECT_NEAR((*line)[0].y, box.minY + 0.8, 0.002);
  EXPECT_NEAR((*line)[1].y, box.minY + 0.8, 0.002);
}

}  // namespace clipped_artwork_test

namespace clipped_artwork_test {

// Path > Divide of a rectangle that a circle clips and a rectangle over it, the import ungrouped
// into the two: the three pieces of what shows (the clipped rectangle less the other, their
// overlap, the other less the clipped one), together filling what the renderer fills; the circle
// is no piece of its own and no piece reaches past what shows.
TEST_F(ClippedArtwork, DivideCutsWhatTheClipShowsIntoItsPieces)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("divide.svg");
  ASSERT_TRUE(
      vrimtest::WriteBytes(file, Svg("<clipPath id=\"c\"><circle cx=\"150\" cy=\"100\" r=\"80\"/></clipPath>"
                                     "<rect x=\"40\" y=\"50\" width=\"140\" height=\"120\" clip-path=\"url(#c)\"/>"
                                     "<rect x=\"120\" y=\"10\" width=\"150\" height=\"110\"/>")));
  const std::string png = dir.File("theirs.png");
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, png, kPixelsPerInch, kOracleFillCss), "rsvg-convert");
  SDV_OracleRaster theirs;
  ASSERT_TRUE(LoadPngCoverage(png, EDV_OracleCoverage::kAlpha, theirs));

  CDV_VrimObject* design = Import(file);
  ASSERT_NE(design, nullptr);
  const CDV_Box2d box = Inches(design);
  Select({design});
  ASSERT_TRUE(Choose("mObu"));
  ASSERT_EQ(Selection()->GetCount(), 2);
  ASSERT_TRUE(Choose("mNDv"));
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* pieces = Page()->GetRoot()->GetChild(0);
  std::vector<CDV_VrimObject*> leaves;
  const std::function<void(CDV_VrimObject*)> collect = [&](CDV_VrimObject* o) {
    if (o->GetChildCount() == 0)
      leaves.push_back(o);
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
      collect(o->GetChild(i));
  };
  collect(pieces);
  EXPECT_EQ(leaves.size(), 3u);
  for (CDV_VrimObject* leaf : leaves)
  {
    const CDV_Box2d b = Inches(leaf);
    EXPECT_GE(b.minX, box.minX - 0.002);
    EXPECT_GE(b.minY, box.minY - 0.002);
    EXPECT_LE(b.maxX, box.maxX + 0.002);
    EXPECT_LE(b.maxY, box.maxY + 0.002);
  }
  SDV_OracleView view;
  view.pixelsPerInch = kPixelsPerInch;
  view.originX = box.minX - 0.1;
  view.originY = box.minY - 0.1;
  const int64_t w = theirs.width + 20, h = theirs.height + 20;
  const SDV_OracleRaster fill =
      DrawnOn([&](const SDV_OracleView& v, int64_t pw,
                  int64_t ph) { return DrawObjectPicture(pieces, EDV_OraclePicture::kFill, v, pw, ph); },
              view, w, h, theirs);
  EXPECT_GE(FilledIoU(fill, theirs), kOracleMinFillIoU);
}

}  // namespace clipped_artwork_test
