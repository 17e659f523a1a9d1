// Pages drawn with cairo's PDF surface are imported and drawn by the program at 96 dots an inch;
// their ink silhouettes must match what poppler's pdftoppm renders (intersection over union).
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "support/Silhouette.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"

// posix_spawnp takes the child's environment as an argument; the tools run with this process's
// own.
extern char** environ;

namespace pdf_silhouette_oracle_test {

namespace {

using vrimtest::Silhouette;

bool HavePdftoppm()
{
  return std::system("pdftoppm -v > /dev/null 2>&1") == 0;
}

// pdftoppm -r 96 -gray, read back from its PGM file.
Silhouette Poppler(const std::string& pdf, const std::string& root)
{
  // -singlefile keeps the page number out of the name, so the page lands in root + ".pgm", the
  // file read below. The strings must outlive the spawn, since argv holds pointers into them.
  std::vector<std::string> args = {"pdftoppm", "-r", "96", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, root};
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "pdftoppm", nullptr, nullptr, argv.data(), environ) != 0)
    return {};
  int status = 0;
  waitpid(pid, &status, 0);
  const std::string pgm = vrimtest::ReadBytes(root + ".pgm");
  // %n stores how many bytes were read and is not counted in sscanf's result, hence 3. For
  // "P5\n400 400\n255\n" it gives 14; one white-space byte ends the header, so the pixels start at
  // 15.
  int w = 0, h = 0, maxValue = 0, used = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &w, &h, &maxValue, &used) != 3)
    return {};
  const auto* pixels = reinterpret_cast<const uint8_t*>(pgm.data() + used + 1);
  if (pgm.size() < size_t(used + 1) + size_t(w) * size_t(h))
    return {};
  return vrimtest::CropSilhouette(w, h, [&](int64_t x, int64_t y) { return pixels[y * w + x] < 128; });
}

// The import drawn by the program at one unit a pixel.
Silhouette Ours(const std::string& pdf)
{
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(pdf.c_str()), 0));
  if (!group || group->GetChildCount() == 0)
    return {};
  const CDV_Box2d b = group->GetBounds();
  // Two units of margin on each side keep antialiased edges from being cut off. A drawing from
  // 10.5 to 50.2 is 39.7 wide, which gives 40 + 4 = 44 pixels, and its left edge is moved to 2.
  const int64_t W = int64_t(std::ceil(b.maxX - b.minX)) + 4, H = int64_t(std::ceil(b.maxY - b.minY)) + 4;
  CDV_DrawContext surface;
  if (!surface.Create(W, H, 1))
    return {};
  DV_REALRECT all;
  all.right = double(W), all.bottom = double(H);
  // Ink is found by darkness, so the ground has to be white first. The fill comes before
  // Translate, which would otherwise move the rectangle off part of the surface.
  surface.FillRect(all, 0xFFFFFFFFu);
  surface.Translate(2 - b.minX, 2 - b.minY);
  group->Draw(&surface, kVrimDrawStroke | kVrimDrawFill | kVrimDrawChildren, nullptr, nullptr);
  CDV_Image picture;
  if (!surface.CopyToImage(picture))
    return {};
  return vrimtest::DarkPixelSilhouette(picture.GetPixels(), picture.GetWidth(), picture.GetHeight(),
                                      picture.GetBitsPerPixel() / 8);
}

// A page drawn by cairo into a PDF file.
void DrawPdf(const std::string& file, double w, double h, const std::function<void(cairo_t*)>& draw)
{
  cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), w, h);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  // Finishing writes out the rest of the PDF, which must be complete on disk before pdftoppm or
  // the importer opens it.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
}

TEST(PdfSilhouetteOracle, CairoPagesMatchPdftoppm)
{
  if (!HavePdftoppm())
    GTEST_SKIP() << "pdftoppm is not installed";
  const struct
  {
    const char* name;
    std::function<void(cairo_t*)> draw;
  } pages[] = {
      {"shapes",
       [](cairo_t* cr) {
         cairo_set_source_rgb(cr, 0, 0, 0);
         cairo_rectangle(cr, 20, 20, 120, 60);
         // cairo_fill also clears the path. With the rectangle still in it, cairo_arc would join
         // the circle on with a line.
         cairo_fill(cr);
         cairo_arc(cr, 220, 120, 50, 0, 2 * M_PI);
         cairo_fill(cr);
         cairo_move_to(cr, 30, 200);
         cairo_curve_to(cr, 80, 120, 160, 280, 260, 200);
         cairo_set_line_width(cr, 8);
         cairo_stroke(cr);
       }},
      {"turned",
       [](cairo_t* cr) {
         // cairo applies the last transform first: the 120 x 80 rectangle is scaled to 180 x 60,
         // turned by 0.5 radians, then centred on (150, 150). Scaling after the turn would skew
         // it.
         cairo_translate(cr, 150, 150);
         cairo_rotate(cr, 0.5);
         cairo_scale(cr, 1.5, 0.75);
         cairo_rectangle(cr, -60, -40, 120, 80);
         cairo_set_source_rgb(cr, 0.1, 0.2, 0.1);
         cairo_fill(cr);
       }},
      {"evenodd",
       [](cairo_t* cr) {
         // Both rectangles run the same way round, so the hole depends on this rule. The ring is
         // 40000 - 10000 = 30000 square points; an importer that ignored the rule would fill
         // 40000, an overlap of 0.75 against the 0.98 asked for.
         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
         cairo_rectangle(cr, 20, 20, 200, 200);
         cairo_rectangle(cr, 70, 70, 100, 100);
         cairo_fill(cr);
       }},
  };
  vrimtest::TempDir dir;
  for (const auto& page : pages)
  {
    const std::string pdf = dir.File(std::string(page.name) + ".pdf");
    DrawPdf(pdf, 300, 300, page.draw);
    const Silhouette theirs = Poppler(pdf, dir.File(page.name));
    const Silhouette mine = Ours(pdf);
    // An empty silhouette on either side stops the test here, so that two failed renderings cannot
    // pass as equal.
    ASSERT_GT(theirs.width, 0) << page.name;
    ASSERT_GT(mine.width, 0) << page.name;
    EXPECT_NEAR(double(mine.width), double(theirs.width), 3) << page.name;
    EXPECT_NEAR(double(mine.height), double(theirs.height), 3) << page.name;
    EXPECT_GE(vrimtest::SilhouetteIoU(mine, theirs), 0.98) << page.name;
  }
}

// Text in the font program the page embeds (no font list: the embedded program is the font).
TEST(PdfSilhouetteOracle, EmbeddedFontTextMatchesPdftoppm)
{
  if (!HavePdftoppm())
    GTEST_SKIP() << "pdftoppm is not installed";
  vrimtest::TempDir dir;
  const std::string pdf = dir.File("text.pdf");
  // Both sides take the glyphs from the PDF, so the comparison still holds if fontconfig puts
  // another font in place of DejaVu Serif.
  DrawPdf(pdf, 300, 120, [](cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 60);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 20, 80);
    cairo_show_text(cr, "Hxgo");
  });
  const Silhouette theirs = Poppler(pdf, dir.File("text"));
  const Silhouette mine = Ours(pdf);
  ASSERT_GT(theirs.width, 0);
  ASSERT_GT(mine.width, 0);
  EXPECT_NEAR(double(mine.width), double(theirs.width), 3);
  EXPECT_NEAR(double(mine.height), double(theirs.height), 3);
  // The glyphs match within a pixel, but letters may sit a pixel apart (the font's own advances
  // against the page's widths), which thin strokes feel in the overlap; the ink agrees closely.
  EXPECT_GE(vrimtest::SilhouetteIoU(mine, theirs), 0.85);
  EXPECT_NEAR(double(mine.InkCount()) / double(theirs.InkCount()), 1.0, 0.03);
}

}  // namespace

namespace {

// The output of a command run without a shell.
std::string Capture(std::vector<std::string> args, const std::string& outputFile)
{
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  // The child opens outputFile as its descriptor 1, so standard output goes to the file while
  // standard error stays the test's own.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return {};
  int status = 0;
  // Without the wait the file could be read before the tool has written it all.
  waitpid(pid, &status, 0);
  return vrimtest::ReadBytes(outputFile);
}

// Adds o itself and then everything below it to count, which the caller must set to 0 first.
void CountImages(CDV_VrimObject* o, int& count)
{
  if (o->m_nKind == kVrimKindImage)
    ++count;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    CountImages(o->GetChild(i), count);
}

TEST(PdfImagesOracle, ImageCountMatchesPdfimages)
{
  if (std::system("pdfimages -v > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdfimages is not installed";
  vrimtest::TempDir dir;
  const std::string pdf = dir.File("images.pdf");
  DrawPdf(pdf, 300, 300, [](cairo_t* cr) {
    for (int k = 0; k < 3; ++k)
    {
      cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 7 + k, 5);
      cairo_t* p = cairo_create(picture);
      cairo_set_source_rgb(p, 0.2 * k, 0.5, 1 - 0.3 * k);
      cairo_paint(p);
      cairo_destroy(p);
      cairo_set_source_surface(cr, picture, 20 + 80 * k, 40);
      cairo_paint(cr);
      cairo_surface_destroy(picture);
    }
  });
  const std::string list = Capture({"pdfimages", "-list", pdf}, dir.File("list.txt"));
  // One line per image after the two header lines.
  const int listed = static_cast<int>(std::count(list.begin(), list.end(), '\n')) - 2;
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(pdf.c_str()), 0));
  ASSERT_TRUE(group);
  int ours = 0;
  CountImages(group.get(), ours);
  // Three images make five lines, and 5 - 2 = 3. With no output at all listed is -2, and this
  // check shows that the listing, not the import, is at fault.
  EXPECT_EQ(listed, 3);
  EXPECT_EQ(ours, listed);
}

}  // namespace

namespace {

TEST(PdftocairoSvgOracle, TheSvgRouteGivesTheSameSize)
{
  if (std::system("pdftocairo -v > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftocairo is not installed";
  vrimtest::TempDir dir;
  const std::string pdf = dir.File("route.pdf");
  DrawPdf(pdf, 400, 300, [](cairo_t* cr) {
    // The rectangle spans x 30 to 230 and y 40 to 140, the circle x 240 to 360 and y 140 to 260.
    // Together they span 30 to 360 and 40 to 260, which at 4/3 units a point is 440 x 293.3.
    cairo_rectangle(cr, 30, 40, 200, 100);
    cairo_fill(cr);
    cairo_arc(cr, 300, 200, 60, 0, 2 * M_PI);
    cairo_fill(cr);
  });
  const std::string svg = dir.File("route.svg");
  Capture({"pdftocairo", "-svg", pdf, svg}, dir.File("out.txt"));
  CDV_VrimObjectImporterPdf pdfImporter;
  std::unique_ptr<CDV_VrimObject> fromPdf(pdfImporter.ImportFile(CDV_Path(pdf.c_str()), 0));
  CDV_VrimObjectImporterSvg svgImporter;
  std::unique_ptr<CDV_VrimObject> fromSvg(svgImporter.ImportFile(CDV_Path(svg.c_str()), 0));
  ASSERT_TRUE(fromPdf);
  ASSERT_TRUE(fromSvg);
  const CDV_Box2d a = fromPdf->GetBounds(), b = fromSvg->GetBounds();
  // 330 x 220 points of ink.
  EXPECT_NEAR(a.maxX - a.minX, 330 * 4.0 / 3, 0.5);
  EXPECT_NEAR(a.maxY - a.minY, 220 * 4.0 / 3, 0.5);
  // The SVG route is measured against the PDF route and not against the exact figures, so it may
  // be up to 1 unit off them.
  EXPECT_NEAR(b.maxX - b.minX, a.maxX - a.minX, 0.5);
  EXPECT_NEAR(b.maxY - b.minY, a.maxY - a.minY, 0.5);
}

}  // namespace

}  // namespace pdf_silhouette_oracle_test
