// Pages that hold only text, written by cairo's PDF surface in each kind of font it embeds: a
// TrueType program as a simple font and as a CID font, a Type 1 program, a CFF (OpenType)
// program, and a Type 3 font of cairo's user font. Each page is imported and held against
// pdftocairo's pictures at the same scale of the same text drawn by cairo as its glyph outlines:
// filled for the filled areas (to an intersection over union of 0.98), stroked as hairlines for
// the cut lines (within two pixels both ways), the size to half a percent.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleImportCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace pdf_text_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kPixelsPerInch = 100.0;
constexpr double kPageWidth = 612, kPageHeight = 360;

enum class EDV_TextPicture
{
  kFile,  // shown text, the file to import
  kFill,  // the same glyphs as outlines, filled (a rasteriser's hinted glyphs are not compared)
  kCut,   // the same glyphs as outlines stroked as hairlines
};

// One line of text: where, how large, turned by how much.
struct SDV_Line
{
  double x, y, size, degrees;
  const char* text;
  double red, green, blue;
};

// cairo's user font: a Type 3 font in the PDF. Each glyph is a square with a square hole, or a
// triangle for odd characters.
cairo_status_t UserGlyph(cairo_scaled_font_t*, unsigned long glyph, cairo_t* cr, cairo_text_extents_t* extents)
{
  if (glyph % 2 == 0)
  {
    cairo_rectangle(cr, 0.05, -0.75, 0.7, 0.7);
    cairo_rectangle(cr, 0.6, -0.6, -0.4, 0.4);
  }
  else
  {
    cairo_move_to(cr, 0.05, -0.05);
    cairo_line_to(cr, 0.75, -0.05);
    cairo_line_to(cr, 0.4, -0.8);
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  extents->x_advance = 0.85;
  return CAIRO_STATUS_SUCCESS;
}

struct SDV_TextCase
{
  std::string name;
  const char* fontFile;  // empty: the user font
  std::vector<SDV_Line> lines;
};

// The page: the lines shown in the font (kFile), or their glyph paths stroked (kCut).
// cairo keeps its font faces by the FreeType face they were made of: each font file's face
// stays open for the whole run, so that no later face takes the address of a closed one.
FT_Face FaceOf(const char* fontFile)
{
  static FT_Library library = nullptr;
  static std::map<std::string, FT_Face> faces;
  if (!library && FT_Init_FreeType(&library) != 0)
    return nullptr;
  auto found = faces.find(fontFile);
  if (found != faces.end())
    return found->second;
  FT_Face face = nullptr;
  if (FT_New_Face(library, fontFile, 0, &face) != 0)
    face = nullptr;
  faces[fontFile] = face;
  return face;
}

bool WritePage(const SDV_TextCase& c, EDV_TextPicture picture, const std::string& file)
{
  cairo_font_face_t* font = nullptr;
  if (c.fontFile[0])
  {
    FT_Face face = FaceOf(c.fontFile);
    if (!face)
      return false;
    font = cairo_ft_font_face_create_for_ft_face(face, 0);
  }
  else
  {
    font = cairo_user_font_face_create();
    cairo_user_font_face_set_render_glyph_func(font, &UserGlyph);
  }
  cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), kPageWidth, kPageHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_face(cr, font);
  for (const SDV_Line& line : c.lines)
  {
    cairo_save(cr);
    cairo_translate(cr, line.x, line.y);
    cairo_rotate(cr, -line.degrees * M_PI / 180.0);
    cairo_set_font_size(cr, line.size);
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgb(cr, line.red, line.green, line.blue);
    if (picture == EDV_TextPicture::kFile)
      cairo_show_text(cr, line.text);
    else if (picture == EDV_TextPicture::kFill)
    {
      cairo_text_path(cr, line.text);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
    }
    else
    {
      cairo_text_path(cr, line.text);
      cairo_restore(cr);
      cairo_save(cr);
      // Hairlines about a pixel and a half wide.
      cairo_set_line_width(cr, 1.44 * 72.0 / kPixelsPerInch);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  cairo_font_face_destroy(font);
  return ok;
}

std::vector<SDV_TextCase> MakeTextCases()
{
  const SDV_Line cut{36, 150, 130, 0, "Cut Me", 0, 0, 0};
  const SDV_Line turned{290, 330, 76, 12, "Tilt 42", 0.8, 0, 0};
  return {
      {"truetype", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {cut, turned}},
      {"truetype-cid",
       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
       {{36, 140, 100, 0, "\xC4\x80\xC5\x8C \xE2\x88\x91 Gx", 0, 0, 0.6}, turned}},
      {"type1", "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1", {cut, turned}},
      {"cff", "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf", {cut, turned}},
      {"type3", "", {{36, 140, 110, 0, "ABAB", 0, 0, 0}, {300, 320, 64, 12, "BAB", 0, 0.5, 0}}},
  };
}

class PdfTextOracle : public ::testing::TestWithParam<SDV_TextCase>
{
};

TEST_P(PdfTextOracle, GlyphOutlinesMatchPdftocairo)
{
  const SDV_TextCase& c = GetParam();
  if (c.fontFile[0] && !CDV_Path(c.fontFile).FileExists())
    GTEST_SKIP() << c.fontFile << " is not installed";
  vrimtest::TempDir dir;
  const std::string file = dir.File(c.name + ".pdf");
  ASSERT_TRUE(WritePage(c, EDV_TextPicture::kFile, file));
  ASSERT_TRUE(WritePage(c, EDV_TextPicture::kFill, dir.File("fill.pdf")));
  ASSERT_TRUE(WritePage(c, EDV_TextPicture::kCut, dir.File("cut.pdf")));
  VRIM_ORACLE_REQUIRE(RenderPdfToPng(dir.File("fill.pdf"), dir.File("fill.png"), kPixelsPerInch), "pdftocairo");
  VRIM_ORACLE_REQUIRE(RenderPdfToPng(dir.File("cut.pdf"), dir.File("cut.png"), kPixelsPerInch), "pdftocairo");
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));

  // No font list: the page's own programs are all the fonts there are.
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportPage(CDV_Path(file.c_str()), 0, 0));
  ASSERT_NE(design, nullptr) << importer.m_nError;
  EXPECT_EQ(importer.m_nError, 0);
  const SDV_OracleImportComparison result =
      CompareImportWithRenderer(design.get(), fill, cut, kPixelsPerInch, "pdf-text-" + c.name);
  RecordProperty("scores", result.scores.Describe());
  EXPECT_TRUE(result.scores.Passes()) << result.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Cairo, PdfTextOracle, ::testing::ValuesIn(MakeTextCases()),
                         [](const ::testing::TestParamInfo<SDV_TextCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-')
                               ch = '_';
                           return name;
                         });

}  // namespace

}  // namespace pdf_text_oracle_test
