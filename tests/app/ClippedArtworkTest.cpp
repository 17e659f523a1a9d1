// Clipped and masked artwork through the program's own ways in, held against the renderers'
// pictures of the same files: File > Import of SVG, PDF and EPS files our generators write
// (content past the page, a clip path of two rings by either clip rule, nested clips, a mask,
// clip paths that refer to themselves, a page clip of a PDF, a form that draws nothing; content
// with no cut line of its own: pattern fills, clipped pictures, shadings in a clip; and a PDF's
// soft masks, fills of its uncoloured patterns, its shadings written into resources, a FreeText
// whose font cannot show all its text, fonts its ExtGStates set, vertical text, bitmap glyphs of
// inline data after each end of line, Square and Circle looks, forms in forms), then the
// selection's box, Cut > Save to File (the plot file read back into outlines on the mat) and
// Path > Weld. What is cut and what the weld makes fill what rsvg-convert, pdftocairo or
// Ghostscript fills (intersection over union 0.98 at 100 pixels an inch), the cut lies where the
// design lies on the mat, and the selection's box is that of the drawn area.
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
#include "ArtworkCutFixture.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/undo/CDV_UndoManager.h"
#include "foundation/CDV_Crypto.h"
#include "support/oracle/OracleRenderers.h"

namespace clipped_artwork_test {

namespace {

using namespace vrimoracle;

constexpr double kPixelsPerInch = 100.0;

using apptest::BoxOfOutlines;
using apptest::DrawnLaidOn;
using apptest::FilledOutlinesPicture;
using apptest::MatOutline;

std::vector<MatOutline> CutOutlines(const std::string& stream)
{
  return apptest::MatOutlinesOfPlot(stream);
}

// A file of artwork and what of it the renderer draws.
struct SDV_ClipCase
{
  const char* name;
  const char* extension;  // "svg", "pdf" or "eps"
  std::string content;
  // The file whose picture is held against the cut, when it is not the file itself: what the
  // renderer draws for the filled area (a pattern-filled shape is cut along its outline, so its
  // shapes filled plain; text drawn as clips of a fill, its glyphs' outlines rather than a
  // rasteriser's hinting).
  std::string filled = {};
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

// A picture of `w` × `h` opaque pixels, a gradient from red to blue across with a bar of green,
// as PNG bytes.
std::string GradientPng(int w, int h)
{
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(ramp, 0, 1, 0, 0);
  cairo_pattern_add_color_stop_rgb(ramp, 1, 0, 0, 1);
  cairo_set_source(cr, ramp);
  cairo_paint(cr);
  cairo_pattern_destroy(ramp);
  cairo_set_source_rgb(cr, 0, 0.6, 0);
  cairo_rectangle(cr, 0, h / 3.0, w, h / 6.0);
  cairo_fill(cr);
  cairo_destroy(cr);
  const std::string bytes = PngBytesOf(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

// The same kind of picture as hexadecimal RGB samples, a row at a time from the top.
std::string GradientHex(int w, int h)
{
  static const char* const kDigits = "0123456789abcdef";
  std::string hex;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
    {
      const bool bar = y * 6 >= h * 2 && y * 6 < h * 3;
      const int t = w > 1 ? 255 * x / (w - 1) : 0;
      const int rgb[3] = {bar ? 0 : 255 - t, bar ? 153 : 0, bar ? 0 : t};
      for (int v : rgb)
      {
        hex += kDigits[v >> 4];
        hex += kDigits[v & 15];
      }
    }
  return hex;
}

// An EPS program of 216 by 144 points (3 by 2 inches).
std::string Eps(const std::string& body)
{
  return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 216 144\n%%EndComments\n" + body + "\nshowpage\n%%EOF\n";
}

// A circle of four curves in PDF's operators, not painted.
std::string PdfCircle(double cx, double cy, double r)
{
  const double k = 0.5523 * r;
  std::ostringstream s;
  s << cx + r << " " << cy << " m " << cx + r << " " << cy + k << " " << cx + k << " " << cy + r << " " << cx << " "
    << cy + r << " c " << cx - k << " " << cy + r << " " << cx - r << " " << cy + k << " " << cx - r << " " << cy
    << " c " << cx - r << " " << cy - k << " " << cx - k << " " << cy - r << " " << cx << " " << cy - r << " c "
    << cx + k << " " << cy - r << " " << cx + r << " " << cy - k << " " << cx + r << " " << cy << " c ";
  return s.str();
}

// A Type 3 font of two glyphs, a square with a square hole (A) and a triangle (B) (the rows scale it).
const std::string kType3Squares =
    "/Sq 8 dict begin /FontType 3 def /FontMatrix [0.01 0 0 0.01 0 0] def /FontBBox [0 0 100 100] def\n"
    "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for\n"
    "Encoding 65 /box put Encoding 66 /tri put\n"
    "/BuildGlyph { exch pop dup /box eq\n"
    "  { pop 120 0 0 0 100 100 setcachedevice 0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath\n"
    "    25 25 moveto 25 75 lineto 75 75 lineto 75 25 lineto closepath fill }\n"
    "  { pop 110 0 0 0 100 100 setcachedevice 0 0 moveto 100 0 lineto 50 90 lineto closepath fill } ifelse\n"
    "} def currentdict end /Sq exch definefont pop\n";

// Pattern fills, clipped pictures and shadings in a clip: content with no cut line of its own.
std::vector<SDV_ClipCase> PaintCases()
{
  // A tile of a red and a blue bar that covers it, so that a pattern fills its shape whole.
  const std::string svgPattern =
      "<pattern id=\"p\" width=\"20\" height=\"20\" patternUnits=\"userSpaceOnUse\">"
      "<rect width=\"10\" height=\"20\" fill=\"red\"/><rect x=\"10\" width=\"10\" height=\"20\" fill=\"blue\"/>"
      "</pattern>";
  const std::string png = GradientPng(60, 40);
  const std::string dataUri = "data:image/png;base64," + Base64EncodeToString(png.data(), png.size());
  pdftest::Writer pdfPattern =
      pdftest::OnePage("/CS0 cs /P1 scn 18 18 90 90 re f " + PdfCircle(160, 72, 45) + "f",
                       "<< /Pattern << /P1 5 0 R >> /ColorSpace << /CS0 [/Pattern] >> >>", "[0 0 216 144]");
  pdfPattern.Stream(5,
                    "<< /Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 15 15] /XStep 15 "
                    "/YStep 15 /Resources << >>",
                    "1 0 0 rg 0 0 7.5 15 re f 0 0 1 rg 7.5 0 7.5 15 re f");
  pdftest::Writer pdfPicture = pdftest::OnePage("q " + PdfCircle(108, 72, 60) + "W n q 200 0 0 130 8 7 cm /Im1 Do Q Q",
                                                "<< /XObject << /Im1 5 0 R >> >>", "[0 0 216 144]");
  pdfPicture.Stream(5,
                    "<< /Type /XObject /Subtype /Image /Width 30 /Height 20 /ColorSpace /DeviceRGB "
                    "/BitsPerComponent 8 /Filter /ASCIIHexDecode",
                    GradientHex(30, 20) + ">");
  const std::string axial =
      "/ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 216 0] /Function << /FunctionType 2 "
      "/Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> /Extend [true true]";
  pdftest::Writer pdfShading = pdftest::OnePage("q " + PdfCircle(108, 72, 60) + "W n /Sh1 sh Q",
                                                "<< /Shading << /Sh1 5 0 R >> >>", "[0 0 216 144]");
  pdfShading.Object(5, "<< " + axial + " >>");
  const std::string letters = "/Helvetica-Bold findfont 170 scalefont setfont 40 8 moveto (O) true charpath ";
  return {
      {"svg_pattern_fill", "svg",
       Svg(svgPattern + "<rect x=\"20\" y=\"20\" width=\"120\" height=\"120\" fill=\"url(#p)\"/>"
                        "<circle cx=\"220\" cy=\"100\" r=\"60\" fill=\"url(#p)\"/>")},
      {"svg_clipped_picture", "svg",
       Svg("<clipPath id=\"c\"><circle cx=\"150\" cy=\"100\" r=\"80\"/></clipPath><image x=\"20\" y=\"10\" "
           "width=\"260\" height=\"180\" preserveAspectRatio=\"none\" href=\"" +
           dataUri + "\" clip-path=\"url(#c)\"/>")},
      {"pdf_pattern_fill", "pdf", pdfPattern.Build()},
      {"pdf_clipped_picture", "pdf", pdfPicture.Build()},
      {"pdf_shading_in_a_clip", "pdf", pdfShading.Build()},
      {"ps_pattern_fill", "eps",
       Eps("<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 15 15] /XStep 15 /YStep 15\n"
           "   /PaintProc { pop 1 0 0 setrgbcolor 0 0 7.5 15 rectfill 0 0 1 setrgbcolor 7.5 0 7.5 15 rectfill } >>\n"
           "matrix makepattern setpattern\n"
           "18 18 moveto 108 18 lineto 108 108 lineto 18 108 lineto closepath fill\n"
           "160 72 45 0 360 arc closepath fill")},
      // A coloured pattern of squares a quarter of its cell and an uncoloured one of bars half its
      // cell: each shape is cut along its outline.
      {"ps_tiling_patterns", "eps",
       Eps("<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 36 36] /XStep 36 /YStep 36\n"
           "   /PaintProc { pop 1 0 0 setrgbcolor 0 0 18 18 rectfill } >> matrix makepattern setpattern\n"
           "18 18 moveto 90 0 rlineto 0 108 rlineto -90 0 rlineto closepath fill\n"
           "/DeviceRGB setcolorspace 0 0.5 0 << /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 24 24]\n"
           "   /XStep 24 /YStep 24 /PaintProc { pop 0 0 12 24 rectfill } >> matrix makepattern setpattern\n"
           "160 72 45 0 360 arc closepath fill"),
       Eps("18 18 moveto 90 0 rlineto 0 108 rlineto -90 0 rlineto closepath fill 160 72 45 0 360 arc closepath fill")},
      // A Type 3 font's glyphs as paths (charpath), filled, and as a clip of a square.
      {"ps_type3_charpath", "eps",
       Eps(kType3Squares + "/Sq findfont 50 scalefont setfont 18 80 moveto (ABA) true charpath fill\n"
                           "gsave 18 10 moveto (BAB) true charpath clip newpath 0 0 216 144 rectfill grestore"),
       Eps(kType3Squares +
           "/Sq findfont 50 scalefont setfont 18 80 moveto (ABA) true charpath fill 18 10 moveto (BAB) true charpath "
           "fill")},
      // Letters cut out of a printed gradient: the letters' outlines clip a picture that covers
      // them. Ghostscript clips by whole pixels, so the area the clip shows is drawn as the
      // letters' fill for the renderer's picture.
      {"ps_charpath_clip_picture", "eps",
       Eps(letters +
           "clip newpath\n"
           "gsave 4 4 translate 208 136 scale /DeviceRGB setcolorspace << /ImageType 1 /Width 30 /Height 20\n"
           "   /BitsPerComponent 8 /Decode [0 1 0 1 0 1] /ImageMatrix [30 0 0 -20 0 20] /DataSource <" +
           GradientHex(30, 20) + "> >> image grestore"),
       Eps(letters + "fill")},
      {"ps_shading_in_a_clip", "eps", Eps("108 72 60 0 360 arc closepath clip newpath << " + axial + " >> shfill")},
  };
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
      // Masks that paint dark where they painted white before (a gradient of dark stops, a black
      // PDF group by luminosity): what they hide is neither drawn nor cut.
      {"mask_dark_gradient_over_light", "svg",
       Svg("<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"black\"/><stop offset=\"1\" "
           "stop-color=\"#303030\"/></linearGradient><mask id=\"m\"><rect x=\"0\" y=\"0\" width=\"300\" "
           "height=\"200\" fill=\"white\"/><rect x=\"200\" y=\"0\" width=\"100\" height=\"200\" "
           "fill=\"url(#g)\"/><circle cx=\"100\" cy=\"100\" r=\"40\" fill=\"url(#g)\"/></mask>"
           "<rect x=\"30\" y=\"30\" width=\"240\" height=\"140\" mask=\"url(#m)\"/>")},
      {"pdf_luminosity_mask_dark_over_light", "pdf", pdftest::DarkOverLightMaskPage()},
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
      {"pdf_pattern_space_by_name", "pdf", pdftest::PatternSpaceByNamePage(false),
       pdftest::PatternSpaceByNamePage(true)},
      {"pdf_shading_patterns", "pdf", pdftest::ShadingPatternPage(false), pdftest::ShadingPatternPage(true)},
  };
}

// The steps the tables take through the program's menus.
class ClippedArtworkSteps : public apptest::ArtworkCutFixture
{
protected:
  // File > Import of a drawing whose import holds one clipped group, and Object > Ungroup of the
  // import: that group, selected (null when the steps give no such group).
  CDV_VrimObject* ImportClippedGroup(const std::string& file)
  {
    CDV_VrimObject* design = Import(file);
    if (!design)
      return nullptr;
    Select({design});
    if (!Choose("mObu") || Selection()->GetCount() != 1)
      return nullptr;
    CDV_VrimObject* clipped = Selection()->GetObjects().front();
    return VrimIsClipContainer(clipped) ? clipped : nullptr;
  }
};

class ClippedArtwork : public ClippedArtworkSteps, public ::testing::WithParamInterface<SDV_ClipCase>
{
};

}  // namespace

TEST_P(ClippedArtwork, CutWeldAndSelectionFollowWhatTheRendererDraws)
{
  const SDV_ClipCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File(std::string(c.name) + "." + c.extension);
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.content));
  const std::string drawnFile = c.filled.empty() ? file : dir.File(std::string("filled.") + c.extension);
  if (!c.filled.empty())
    ASSERT_TRUE(vrimtest::WriteBytes(drawnFile, c.filled));
  const std::string png = dir.File("theirs.png");
  if (std::string(c.extension) == "svg")
    VRIM_ORACLE_REQUIRE(RenderSvgToPng(drawnFile, png, kPixelsPerInch, kOracleFillCss), "rsvg-convert");
  else if (std::string(c.extension) == "pdf")
    VRIM_ORACLE_REQUIRE(RenderPdfToPng(drawnFile, png, kPixelsPerInch), "pdftocairo");
  else
    VRIM_ORACLE_REQUIRE(RenderPostScriptToPng(drawnFile, png, kPixelsPerInch, true), "Ghostscript");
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
  const CDV_Box2d cutBox = BoxOfOutlines(cut);
  EXPECT_NEAR(cutBox.minX, box.minX, 0.002) << stream;
  EXPECT_NEAR(cutBox.minY, box.minY, 0.002) << stream;
  EXPECT_NEAR(cutBox.maxX, box.maxX, 0.002) << stream;
  EXPECT_NEAR(cutBox.maxY, box.maxY, 0.002) << stream;
  SDV_OracleView view;
  view.pixelsPerInch = kPixelsPerInch;
  view.originX = box.minX - 0.1;
  view.originY = box.minY - 0.1;
  // Our pictures start a margin before the design and reach as far past it; then they are laid
  // on the renderer's picture by their drawn extents, to a fraction of a pixel.
  const int64_t w = theirs.width + 20, h = theirs.height + 20;
  const SDV_OracleRaster cutFill = DrawnLaidOn(
      [&](const SDV_OracleView& v, int64_t pw, int64_t ph) { return FilledOutlinesPicture(cut, v, pw, ph); }, view, w,
      h, theirs);
  EXPECT_GE(FilledIoU(cutFill, theirs), kOracleMinFillIoU);

  // Path > Weld: one shape that fills what the renderer fills.
  Select({design});
  ASSERT_TRUE(Choose("mNun"));
  ASSERT_EQ(Selection()->GetCount(), 1);
  CDV_VrimObject* welded = Selection()->GetObjects().front();
  EXPECT_EQ(welded->GetChildCount(), 0);
  const SDV_OracleRaster weldFill =
      DrawnLaidOn([&](const SDV_OracleView& v, int64_t pw,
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

// A row's test name is the name of its case.
template <class TCase>
std::string CaseName(const ::testing::TestParamInfo<TCase>& info)
{
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Generated, ClippedArtwork, ::testing::ValuesIn(Cases()), CaseName<SDV_ClipCase>);
INSTANTIATE_TEST_SUITE_P(Paints, ClippedArtwork, ::testing::ValuesIn(PaintCases()), CaseName<SDV_ClipCase>);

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
      DrawnLaidOn([&](const SDV_OracleView& v, int64_t pw,
                      int64_t ph) { return DrawObjectPicture(pieces, EDV_OraclePicture::kFill, v, pw, ph); },
                  view, w, h, theirs);
  EXPECT_GE(FilledIoU(fill, theirs), kOracleMinFillIoU);
}

}  // namespace clipped_artwork_test

namespace clipped_artwork_test {

namespace {

// A clipped drawing and a command of the menus that takes groups apart.
struct SDV_TakeApartCase
{
  const char* name;
  const char* command;
  std::string svg;
};

std::vector<SDV_TakeApartCase> TakeApartCases()
{
  // Members that do not overlap, so that Flatten has nothing to hide but what a clip would.
  const std::vector<std::pair<const char*, std::string>> drawings = {
      // Squares past the page, one across its edge, one across its corner.
      {"past_the_page",
       Svg("<rect x=\"20\" y=\"20\" width=\"80\" height=\"80\" fill=\"#c33\"/><rect x=\"130\" y=\"70\" width=\"60\" "
           "height=\"60\" fill=\"#36c\"/><rect x=\"240\" y=\"40\" width=\"100\" height=\"100\" fill=\"#393\"/>"
           "<rect x=\"200\" y=\"20\" width=\"30\" height=\"70\" fill=\"#c90\"/><rect x=\"-40\" y=\"160\" "
           "width=\"100\" height=\"100\"/>")},
      {"circle_over_a_rectangle",
       Svg("<clipPath id=\"c\"><circle cx=\"150\" cy=\"100\" r=\"80\"/></clipPath>"
           "<rect x=\"40\" y=\"50\" width=\"220\" height=\"100\" fill=\"#36c\" clip-path=\"url(#c)\"/>")},
      {"ring_clip", Svg("<clipPath id=\"c\"><path clip-rule=\"evenodd\" d=\"" + Rings(150, 100, 80, 40) +
                        "\"/></clipPath><g clip-path=\"url(#c)\"><rect x=\"40\" y=\"10\" width=\"105\" height=\"180\" "
                        "fill=\"#c33\"/><rect x=\"155\" y=\"10\" width=\"105\" height=\"180\" fill=\"#36c\"/></g>")},
      {"nested_clips",
       Svg("<clipPath id=\"a\"><rect x=\"0\" y=\"0\" width=\"180\" height=\"200\"/></clipPath>"
           "<clipPath id=\"b\"><circle cx=\"150\" cy=\"100\" r=\"90\"/></clipPath>"
           "<g clip-path=\"url(#a)\"><rect x=\"20\" y=\"20\" width=\"260\" height=\"160\" fill=\"#393\" "
           "clip-path=\"url(#b)\"/><rect x=\"10\" y=\"184\" width=\"200\" height=\"12\" fill=\"#c90\"/></g>")},
  };
  const std::pair<const char*, const char*> commands[] = {
      {"ungroup", "mObu"}, {"break_apart", "mObb"}, {"flatten", "mNFl"}, {"convert_to_path", "mNtx"}};
  std::vector<SDV_TakeApartCase> cases;
  for (const auto& [command, code] : commands)
    for (const auto& [drawing, svg] : drawings)
      cases.push_back({nullptr, code, svg});
  // Names that live as long as the table.
  static std::vector<std::string> names;
  names.clear();
  for (const auto& [command, code] : commands)
    for (const auto& [drawing, svg] : drawings)
      names.push_back(std::string(drawing) + "_" + command);
  for (size_t i = 0; i < cases.size(); ++i)
    cases[i].name = names[i].c_str();
  return cases;
}

// The page's objects, depth first: each object's depth, kind, clip mode, cut action and box.
struct SDV_TreeRow
{
  int depth, kind, clip, action;
  CDV_Box2d box;
};

void TreeRows(CDV_VrimObject* object, std::vector<SDV_TreeRow>& out, int depth = 0)
{
  SDV_TreeRow row{depth, object->m_nKind, 0, 0, object->GetBounds()};
  object->GetClip(row.clip);
  object->GetCutDrawType(row.action);
  out.push_back(row);
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    TreeRows(object->GetChild(i), out, depth + 1);
}

std::vector<SDV_TreeRow> TreeRows(CDV_VrimObject* root)
{
  std::vector<SDV_TreeRow> rows;
  TreeRows(root, rows);
  return rows;
}

// The same trees: the same objects in the same places (boxes within a thousandth of an inch,
// what a page written and read back for Undo keeps).
::testing::AssertionResult SameTree(const std::vector<SDV_TreeRow>& a, const std::vector<SDV_TreeRow>& b)
{
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << a.size() << " objects against " << b.size();
  const double near = 1e-3 * GetUnitsPerInch();
  for (size_t i = 0; i < a.size(); ++i)
  {
    const SDV_TreeRow& x = a[i];
    const SDV_TreeRow& y = b[i];
    if (x.depth != y.depth || x.kind != y.kind || x.clip != y.clip || x.action != y.action ||
        std::abs(x.box.minX - y.box.minX) > near || std::abs(x.box.minY - y.box.minY) > near ||
        std::abs(x.box.maxX - y.box.maxX) > near || std::abs(x.box.maxY - y.box.maxY) > near)
      return ::testing::AssertionFailure()
             << "object " << i << ": kind " << x.kind << " clip " << x.clip << " box " << x.box.minX << " "
             << x.box.minY << " " << x.box.maxX << " " << x.box.maxY << " against kind " << y.kind << " clip " << y.clip
             << " box " << y.box.minX << " " << y.box.minY << " " << y.box.maxX << " " << y.box.maxY;
  }
  return ::testing::AssertionSuccess();
}

// The boxes of the clip paths, masks and clipping groups under the object, and of the leaves
// drawn as shapes (not within those).
void ClipAndShapeBoxes(CDV_VrimObject* object, std::vector<CDV_Box2d>& clips, std::vector<CDV_Box2d>& shapes)
{
  if (VrimIsClipOutline(object))
  {
    clips.push_back(object->GetBounds());
    return;
  }
  if (object->GetChildCount() == 0)
    shapes.push_back(object->GetBounds());
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    ClipAndShapeBoxes(object->GetChild(i), clips, shapes);
}

bool SameBox(const CDV_Box2d& a, const CDV_Box2d& b)
{
  const double near = 0.01 * GetUnitsPerInch();
  return std::abs(a.minX - b.minX) < near && std::abs(a.minY - b.minY) < near && std::abs(a.maxX - b.maxX) < near &&
         std::abs(a.maxY - b.maxY) < near;
}

// The outlines of a plot stream in plot units, each as text, sorted: the same outlines cut in
// another order compare equal.
std::vector<std::string> SortedOutlines(const std::string& stream)
{
  std::vector<std::string> out;
  for (const apptest::PlotOutline& outline : apptest::PlotOutlinesOf(stream))
  {
    std::ostringstream text;
    for (const auto& [x, y] : outline.points)
      text << std::lround(x) << "," << std::lround(y) << " ";
    out.push_back(text.str());
  }
  std::sort(out.begin(), out.end());
  return out;
}

class ClipGroupTakenApart : public ClippedArtworkSteps, public ::testing::WithParamInterface<SDV_TakeApartCase>
{
protected:
  // The mat as it shows the page, nothing selected.
  QImage MatPicture()
  {
    Selection()->DeselectAll();
    Workspace()->RedrawMat(0);
    uitest::Flush();
    return MatView()->grab().toImage();
  }
};

}  // namespace

// A command that takes groups apart, run from the menus on an imported drawing's clipping group
// (the import ungrouped once): what the mat shows stays to the pixel, no object is left drawn
// as the clip's shape, the cut gives the same outlines, and Undo puts the group back.
TEST_P(ClipGroupTakenApart, TheMatAndTheCutStayAndUndoPutsTheGroupBack)
{
  const SDV_TakeApartCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File(std::string(c.name) + ".svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.svg));
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CDV_VrimObject* clipped = ImportClippedGroup(file);
  ASSERT_NE(clipped, nullptr);
  std::vector<CDV_Box2d> clipBoxes, shapesBefore;
  ClipAndShapeBoxes(clipped, clipBoxes, shapesBefore);
  ASSERT_FALSE(clipBoxes.empty());
  const std::vector<SDV_TreeRow> before = TreeRows(Page()->GetRoot());
  const QImage matBefore = MatPicture();
  const std::vector<std::string> cutBefore = SortedOutlines(CutToFile(dir.Str(), "before.plt"));
  ASSERT_FALSE(cutBefore.empty());

  CDV_UndoManager* undo = Workspace()->GetDocument()->m_pUndoManager;
  const int64_t steps = undo->GetPosition();
  Select({clipped});
  {
    // Flatten says when nothing overlaps.
    apptest::AnsweredMessages answered;
    ASSERT_TRUE(Choose(c.command));
    uitest::Flush();
  }
  const QImage matAfter = MatPicture();
  int64_t differing = 0;
  for (int y = 0; y < matBefore.height(); ++y)
    for (int x = 0; x < matBefore.width(); ++x)
      differing += matBefore.pixel(x, y) != matAfter.pixel(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);
  if (differing != 0 || !OraclePictureFolder().empty())
  {
    const std::string folder = OraclePictureFolder().empty() ? dir.Str() : OraclePictureFolder();
    matBefore.save(QString::fromStdString(folder + "/" + c.name + "-before.png"));
    matAfter.save(QString::fromStdString(folder + "/" + c.name + "-after.png"));
  }
  // No shape is where a clip path was, but for a shape that was there before.
  std::vector<CDV_Box2d> clipsAfter, shapesAfter;
  ClipAndShapeBoxes(Page()->GetRoot(), clipsAfter, shapesAfter);
  for (const CDV_Box2d& clip : clipBoxes)
    for (const CDV_Box2d& shape : shapesAfter)
      if (SameBox(clip, shape))
        EXPECT_TRUE(std::any_of(shapesBefore.begin(), shapesBefore.end(), [&](const CDV_Box2d& b) {
          return SameBox(b, shape);
        })) << "a shape in a clip's place";
  EXPECT_EQ(SortedOutlines(CutToFile(dir.Str(), "after.plt")), cutBefore);

  // Undo puts the page back as it was before the command; a command that changed nothing (a
  // clip that cannot be taken apart) left no step.
  if (undo->GetPosition() != steps)
  {
    ASSERT_TRUE(Choose("undV"));
    uitest::Flush();
  }
  EXPECT_EQ(undo->GetPosition(), steps);
  EXPECT_TRUE(SameTree(TreeRows(Page()->GetRoot()), before));
}

INSTANTIATE_TEST_SUITE_P(Commands, ClipGroupTakenApart, ::testing::ValuesIn(TakeApartCases()),
                         CaseName<SDV_TakeApartCase>);

}  // namespace clipped_artwork_test

namespace clipped_artwork_test {

// Path > Unjoin Paths of a clipping group opens what it holds, not its clip path: the circle
// still clips (its region is the same), the rectangle's sides are lines cut within it.
TEST_F(ClippedArtwork, UnjoinPathsLeavesTheClipPathJoined)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("unjoin.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, Svg("<clipPath id=\"c\"><circle cx=\"150\" cy=\"100\" r=\"80\"/></clipPath>"
                                             "<rect x=\"40\" y=\"50\" width=\"220\" height=\"100\" fill=\"none\" "
                                             "stroke=\"black\" clip-path=\"url(#c)\"/>")));
  CDV_VrimObject* clipped = ImportClippedGroup(file);
  ASSERT_NE(clipped, nullptr);
  CDV_VrimObject* clipPath = clipped->GetChild(clipped->GetChildCount() - 1);
  const auto areaOf = [](CDV_VrimObject* path) {
    const CDV_VrimClipRegion region = VrimRegionOf(path, false);
    double area = 0.0;
    for (const ClipperLib::Path& ring : region.Rings())
      area += ClipperLib::Area(ring);
    return area;
  };
  const double area = areaOf(clipPath);
  ASSERT_GT(area, 0.0);
  ASSERT_TRUE(Choose("mNuj"));
  uitest::Flush();
  ASSERT_EQ(clipped->GetChild(clipped->GetChildCount() - 1), clipPath);
  EXPECT_DOUBLE_EQ(areaOf(clipPath), area);
  // The rectangle's four sides are lines of their own, and what shows of them is what the cut
  // takes.
  std::vector<CDV_VrimObject*> rectangle;
  for (int64_t i = 0; i + 1 < clipped->GetChildCount(); ++i)
    rectangle.push_back(clipped->GetChild(i));
  ASSERT_EQ(rectangle.size(), 1u);
  EXPECT_EQ(rectangle[0]->GetOwnPathList().GetSubpathCount(), 4);
}

}  // namespace clipped_artwork_test

namespace clipped_artwork_test {

// The shape a PDF pattern's cells fill stays their cut line in the project: saved, closed and
// opened again, the cut gives the same outlines, the square's and the circle's.
TEST_F(ClippedArtwork, APatternsCutLineStaysInTheProject)
{
  std::string pdf;
  for (const SDV_ClipCase& c : PaintCases())
    if (std::string(c.name) == "pdf_pattern_fill")
      pdf = c.content;
  ASSERT_FALSE(pdf.empty());
  vrimtest::TempDir dir;
  const std::string file = dir.File("pattern.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, pdf));
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  ASSERT_NE(Import(file), nullptr);
  // Each outline's box in plot units, in order of their left edges.
  const auto boxes = [](const std::string& stream) {
    std::vector<CDV_Box2d> out;
    for (const apptest::PlotOutline& outline : apptest::PlotOutlinesOf(stream))
    {
      CDV_Box2d b{1e9, 1e9, -1e9, -1e9};
      for (const auto& [px, py] : outline.points)
      {
        const double x = static_cast<double>(px), y = static_cast<double>(py);
        b = CDV_Box2d{std::min(b.minX, x), std::min(b.minY, y), std::max(b.maxX, x), std::max(b.maxY, y)};
      }
      out.push_back(b);
    }
    std::sort(out.begin(), out.end(), [](const CDV_Box2d& a, const CDV_Box2d& b) { return a.minX < b.minX; });
    return out;
  };
  const std::vector<CDV_Box2d> before = boxes(CutToFile(dir.Str(), "before.plt"));
  ASSERT_EQ(before.size(), 2u);
  const std::string project = dir.File("pattern.jurn6");
  SaveAs(project);
  CloseAndOpen(project);
  // The numbers the project keeps move a point by a plot unit at most.
  const std::vector<CDV_Box2d> after = boxes(CutToFile(dir.Str(), "after.plt"));
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i)
  {
    EXPECT_NEAR(after[i].minX, before[i].minX, 2.0) << i;
    EXPECT_NEAR(after[i].minY, before[i].minY, 2.0) << i;
    EXPECT_NEAR(after[i].maxX, before[i].maxX, 2.0) << i;
    EXPECT_NEAR(after[i].maxY, before[i].maxY, 2.0) << i;
  }
}

}  // namespace clipped_artwork_test
