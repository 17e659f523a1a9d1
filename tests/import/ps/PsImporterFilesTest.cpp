// The EPS importer over files made by other writers: cairo's PostScript surface in EPS mode, and
// the seed files of the importer's fuzz target; Ghostscript's painted box and rendering of small
// fill-only files against our import drawn by the document.
#include <gtest/gtest.h>

#include <cairo-ps.h>
#include <cairo.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "import/ps/CairoEpsFiles.h"
#include "support/RunCommand.h"
#include "support/Silhouette.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace ps_importer_files_test {

constexpr double kUnits = 96.0 / 72.0;

// A rectangle (20, 30)-(120, 80), a circle of radius 40 about (200, 100) and a square of side
// 20 turned by 45° about (300, 60), in cairo's points (y downward), the first two in colour.
void DrawShapesThroughCairo(cairo_t* cr)
{
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 20, 30, 100, 50);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_arc(cr, 200, 100, 40, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 300, 60);
  cairo_rotate(cr, M_PI / 4);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_rectangle(cr, -10, -10, 20, 20);
  cairo_fill(cr);
  cairo_restore(cr);
}

bool WriteCairoEps(const std::string& path)
{
  return vrimtest::WriteEpsThroughCairo(path, 400, 200, DrawShapesThroughCairo);
}

uint32_t FillOf(CDV_VrimObject* o)
{
  CDV_Color c;
  o->GetFillColor(c);
  return c.ToARGB();
}

// The kinds of the objects of a drawing, depth first: 'i' a picture, 's' a shape (groups are
// looked into; the clip path of a clipping group, its last child, is left out).
std::string ObjectKinds(CDV_VrimObject* o)
{
  if (o->GetChildCount() == 0)
    return dynamic_cast<CDV_VrimObjectImage*>(o) ? "i" : "s";
  int clip = 0;
  o->GetClip(clip);
  std::string kinds;
  for (int64_t i = 0; i < o->GetChildCount() - (clip == 1 ? 1 : 0); ++i)
    kinds += ObjectKinds(o->GetChild(i));
  return kinds;
}

// A picture cairo writes through a base-85 filter of the program text, which it flushes when
// the file's status says it is still open, and the shapes drawn after it all come in.
TEST(PsImporterFiles, ShapesAfterAPictureReadThroughAFilterComeIn)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("masked.eps");
  ASSERT_TRUE(vrimtest::WriteEpsThroughCairo(file, 400, 200, [](cairo_t* cr) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* p = cairo_create(picture);
    cairo_set_source_rgba(p, 0.8, 0.2, 0.2, 1.0);
    cairo_arc(p, 8, 8, 7, 0, 2 * M_PI);
    cairo_fill(p);
    cairo_destroy(p);
    cairo_set_source_surface(cr, picture, 20, 20);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
    DrawShapesThroughCairo(cr);
  }));
  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(ObjectKinds(group.get()), "isss");
}

// Text cairo writes in a TrueType font: a Type 42 font whose program is one sfnts string that
// ends with a byte of padding. The same program cut into strings of 1,000 bytes, each with its
// padding byte, is the same font: the text comes in with the same outlines either way.
std::string SplitFontProgram(const std::string& eps)
{
  const size_t open = eps.find("/sfnts [");
  const size_t start = eps.find('<', open);
  const size_t end = eps.find('>', start);
  if (open == std::string::npos || start == std::string::npos || end == std::string::npos)
    return std::string();
  std::string hex;
  for (size_t i = start + 1; i < end; ++i)
    if (std::isxdigit(static_cast<unsigned char>(eps[i])))
      hex += eps[i];
  // Without cairo's padding byte, then in pieces of 2,000 digits, each padded.
  if (hex.size() < 4 || hex.size() % 2 != 0 || hex.substr(hex.size() - 2) != "00")
    return std::string();
  hex.resize(hex.size() - 2);
  std::string strings;
  for (size_t at = 0; at < hex.size(); at += 2000)
    strings += "<" + hex.substr(at, 2000) + "00>\n";
  return eps.substr(0, start) + strings + eps.substr(end + 1);
}

TEST(PsImporterFiles, TrueTypeTextComesInWholeFromAProgramInPieces)
{
  vrimtest::TempDir dir;
  const std::string whole = dir.File("whole.eps"), pieces = dir.File("pieces.eps");
  ASSERT_TRUE(vrimtest::WriteEpsThroughCairo(whole, 300, 150, [](cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 100);
    cairo_move_to(cr, 10, 120);
    cairo_show_text(cr, "Hi&B");
  }));
  const std::string split = SplitFontProgram(vrimtest::ReadBytes(whole));
  ASSERT_FALSE(split.empty());
  ASSERT_GT(std::count(split.begin(), split.end(), '<'), 2);
  ASSERT_TRUE(vrimtest::WriteBytes(pieces, split));
  std::vector<CDV_Box2d> bounds;
  std::vector<int64_t> contours;
  for (const std::string& file : {whole, pieces})
  {
    SCOPED_TRACE(file);
    CDV_VrimObjectImporterPs importer;
    std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
    ASSERT_TRUE(group) << importer.m_nError;
    EXPECT_TRUE(importer.m_vLeftOut.empty());
    ASSERT_EQ(group->GetChildCount(), 1);
    bounds.push_back(group->GetChild(0)->GetBounds());
    contours.push_back(group->GetChild(0)->GetOwnPathList().GetSubpathCount());
  }
  // H, i (stem and dot), & (outside and counter), B (outside and two counters).
  EXPECT_EQ(contours[0], 8);
  EXPECT_EQ(contours[1], 8);
  // From the top of the i's dot (1556 of the font's 2048 units an em) to the bottom of the
  // ampersand (29 below the baseline), at 100 points an em; as wide as Ghostscript's box of the
  // painted text says (19.80 to 252.50 points).
  EXPECT_NEAR((bounds[0].maxY - bounds[0].minY) / kUnits, 100.0 * (1556 + 29) / 2048, 0.05);
  EXPECT_NEAR((bounds[0].maxX - bounds[0].minX) / kUnits, 252.5 - 19.8, 0.15);
  EXPECT_DOUBLE_EQ(bounds[1].minX, bounds[0].minX);
  EXPECT_DOUBLE_EQ(bounds[1].maxX, bounds[0].maxX);
  EXPECT_DOUBLE_EQ(bounds[1].minY, bounds[0].minY);
  EXPECT_DOUBLE_EQ(bounds[1].maxY, bounds[0].maxY);
}

TEST(PsImporterFiles, CairoEpsKeepsItsShapesSizesAndColours)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("cairo.eps");
  ASSERT_TRUE(WriteCairoEps(file));
  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
  ASSERT_TRUE(group) << importer.m_nError;
  ASSERT_EQ(group->GetChildCount(), 3);
  const double tolerance = 0.05 * kUnits;
  // The rectangle's top-left is the top-left of the whole drawing.
  const CDV_Box2d rect = group->GetChild(0)->GetBounds();
  EXPECT_NEAR(rect.minX, 0.0, tolerance);
  EXPECT_NEAR(rect.minY, 0.0, tolerance);
  EXPECT_NEAR(rect.maxX, 100 * kUnits, tolerance);
  EXPECT_NEAR(rect.maxY, 50 * kUnits, tolerance);
  EXPECT_EQ(FillOf(group->GetChild(0)), 0xFF0000FFu);
  const CDV_Box2d circle = group->GetChild(1)->GetBounds();
  EXPECT_NEAR(circle.minX, 140 * kUnits, tolerance);
  EXPECT_NEAR(circle.maxX, 220 * kUnits, tolerance);
  EXPECT_NEAR(circle.minY, 30 * kUnits, tolerance);
  EXPECT_NEAR(circle.maxY, 110 * kUnits, tolerance);
  EXPECT_EQ(FillOf(group->GetChild(1)), 0xFFFF0000u);
  const CDV_Box2d diamond = group->GetChild(2)->GetBounds();
  const double half = 10 * std::sqrt(2.0);
  EXPECT_NEAR(diamond.minX, (280 - half) * kUnits, tolerance);
  EXPECT_NEAR(diamond.maxX, (280 + half) * kUnits, tolerance);
  EXPECT_NEAR(diamond.minY, (30 - half) * kUnits, tolerance);
  const CDV_Box2d all = group->GetBounds();
  EXPECT_NEAR(all.maxX - all.minX, (280 + half) * kUnits, tolerance);
  EXPECT_NEAR(all.maxY - all.minY, 110 * kUnits, tolerance);
}

// Ghostscript's painted bounding box of the file ("%%HiResBoundingBox:" of its bbox device), in
// points; false when gs is missing or printed none.
bool GhostscriptBox(const std::string& file, double box[4])
{
  if (access("/usr/bin/gs", X_OK) != 0)
    return false;
  int fds[2];
  if (pipe(fds) != 0)
    return false;
  const pid_t child = fork();
  if (child == 0)
  {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    execl("/usr/bin/gs", "gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", file.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const size_t at = out.find("%%HiResBoundingBox:");
  return at != std::string::npos &&
         std::sscanf(out.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &box[0], &box[1], &box[2], &box[3]) == 4;
}

// Fill-only programs: the size of our import matches the box Ghostscript paints, within 1 point.
const char* const kOracleHeader = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 400 400\n%%EndComments\n";
const char* const kOraclePrograms[] = {
    "gsave 100 50 translate 30 rotate 0 0 moveto 80 0 lineto 80 40 lineto 0 40 lineto closepath fill grestore "
    "0.2 0.5 0 0.1 setcmykcolor 200 200 moveto 250 300 300 100 350 220 curveto closepath fill",
    "gsave 2 1.5 scale 50 60 30 0 360 arc fill grestore 300 300 moveto 320 380 lineto 340 300 lineto fill",
    "20 20 moveto 60 20 lineto 40 50 lineto closepath 70 70 moveto 90 70 lineto 80 95 lineto closepath fill",
    // A clip inside a saved state: the ellipse cuts the square, the triangle after grestore is whole.
    "gsave 150 150 translate 1 0.6 scale 0 0 90 0 360 arc closepath clip newpath "
    "0 0 1 0 setcmykcolor -70 -200 moveto 200 -200 lineto 200 200 lineto -70 200 lineto closepath fill grestore "
    "1 0 0 setrgbcolor 40 300 moveto 140 390 lineto 90 250 lineto closepath fill",
    // Nested states with CMYK grey levels and a curved compound shape.
    "gsave 0 0 0 0.6 setcmykcolor 60 60 translate gsave 0.8 0.8 scale 10 rotate "
    "0 0 moveto 200 0 200 200 0 200 curveto closepath fill grestore "
    "150 150 moveto 250 150 lineto 250 250 lineto 150 250 lineto closepath "
    "180 180 moveto 180 220 lineto 220 220 lineto 220 180 lineto closepath fill grestore",
};

// A clipped, transformed drawing of curves from cairo's EPS surface: a wavy band cut by a circle,
// a turned and stretched ellipse, and a star.
void DrawClippedCurvesThroughCairo(cairo_t* cr)
{
  cairo_save(cr);
  cairo_arc(cr, 100, 110, 80, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0.5, 0);
  cairo_move_to(cr, 10, 60);
  cairo_curve_to(cr, 60, 0, 120, 140, 200, 60);
  cairo_line_to(cr, 200, 150);
  cairo_curve_to(cr, 120, 230, 60, 90, 10, 150);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 270, 80);
  cairo_rotate(cr, 0.6);
  cairo_scale(cr, 1.8, 0.7);
  cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 270, 150);
  for (int i = 1; i < 10; ++i)
  {
    const double radius = i % 2 ? 20 : 50;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    cairo_line_to(cr, 270 + radius * std::cos(angle), 200 + radius * std::sin(angle));
  }
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.9, 0.6, 0);
  cairo_fill(cr);
}

// The part of an object a print shows: a clipping group's children (all but the last) cut to
// its mask (the last); empty when nothing shows.
CDV_Box2d VisibleBounds(CDV_VrimObject* object)
{
  const int64_t count = object->GetChildCount();
  if (count == 0)
    return object->GetBounds();
  int clip = 0;
  object->GetClip(clip);
  const int64_t painted = clip == 1 ? count - 1 : count;
  CDV_Box2d box;
  bool any = false;
  for (int64_t i = 0; i < painted; ++i)
  {
    const CDV_Box2d b = VisibleBounds(object->GetChild(i));
    if (b.maxX < b.minX || b.maxY < b.minY)
      continue;
    box = any ? CDV_Box2d{std::min(box.minX, b.minX), std::min(box.minY, b.minY), std::max(box.maxX, b.maxX),
                          std::max(box.maxY, b.maxY)}
              : b;
    any = true;
  }
  if (!any)
    return CDV_Box2d{0, 0, -1, -1};
  if (clip == 1)
  {
    const CDV_Box2d mask = VisibleBounds(object->GetChild(count - 1));
    box = {std::max(box.minX, mask.minX), std::max(box.minY, mask.minY), std::min(box.maxX, mask.maxX),
           std::min(box.maxY, mask.maxY)};
  }
  return box;
}

// The oracle fixtures: the two cairo files and the hand programs.
std::vector<std::string> WriteOracleFixtures(vrimtest::TempDir& dir)
{
  std::vector<std::string> files;
  files.push_back(dir.File("cairo.eps"));
  EXPECT_TRUE(WriteCairoEps(files.back()));
  files.push_back(dir.File("cairo_clip.eps"));
  EXPECT_TRUE(vrimtest::WriteEpsThroughCairo(files.back(), 360, 260, DrawClippedCurvesThroughCairo));
  int index = 0;
  for (const char* program : kOraclePrograms)
  {
    files.push_back(dir.File("oracle" + std::to_string(index++) + ".eps"));
    EXPECT_TRUE(vrimtest::WriteBytes(files.back(), std::string(kOracleHeader) + program + "\nshowpage\n"));
  }
  return files;
}

TEST(PsImporterFiles, SizeMatchesGhostscriptsPaintedBox)
{
  vrimtest::TempDir dir;
  for (const std::string& file : WriteOracleFixtures(dir))
  {
    double box[4];
    if (!GhostscriptBox(file, box))
      GTEST_SKIP() << "gs is not installed or printed no box";
    CDV_VrimObjectImporterPs importer;
    std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
    ASSERT_TRUE(group) << file;
    const CDV_Box2d all = group->GetBounds();
    EXPECT_NEAR(all.minX, 0.0, 1e-6) << file;
    EXPECT_NEAR(all.minY, 0.0, 1e-6) << file;
    const CDV_Box2d b = VisibleBounds(group.get());
    EXPECT_NEAR((b.maxX - b.minX) / kUnits, box[2] - box[0], 1.0) << file;
    EXPECT_NEAR((b.maxY - b.minY) / kUnits, box[3] - box[1], 1.0) << file;
  }
}

// The file's "%%BoundingBox:" (the page Ghostscript crops to with -dEPSCrop).
bool FileBoundingBox(const std::string& file, double box[4])
{
  const std::string text = vrimtest::ReadBytes(file);
  const size_t at = text.find("%%BoundingBox:");
  return at != std::string::npos &&
         std::sscanf(text.c_str() + at, "%%%%BoundingBox: %lf %lf %lf %lf", &box[0], &box[1], &box[2], &box[3]) == 4;
}

// Ghostscript's 96-dpi rendering of the file: every pixel that is not white is ink (it paints
// without anti-aliasing).
vrimtest::Silhouette GhostscriptSilhouette(const std::string& file, const std::string& png)
{
  if (vrimtest::RunCommand({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r96", "-dEPSCrop",
                            "-sOutputFile=" + png, file}) != 0)
    return {};
  cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
  vrimtest::Silhouette s;
  if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_flush(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    s = vrimtest::CropSilhouette(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture),
                                 [&](int64_t x, int64_t y) {
                                   const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                                   return (pixel & 0xFFFFFFu) != 0xFFFFFFu;
                                 });
  }
  cairo_surface_destroy(picture);
  return s;
}

// Draws an imported object the way a print shows it, filled in black and without outlines: a
// clipping group draws its last child (the mask) as a path, clips to it and draws the others.
void DrawSilhouetteOf(CDV_VrimObject* object, CDV_DrawContext* surface, bool pathOnly)
{
  static const CDV_Color black(0.0, 0.0, 0.0);
  const int64_t count = object->GetChildCount();
  if (count == 0)
  {
    object->Draw(surface, kVrimDrawFill | kVrimDrawCallerFill | (pathOnly ? uint32_t(kVrimDrawPathOnly) : 0u), &black, nullptr);
    return;
  }
  int clip = 0;
  object->GetClip(clip);
  if (clip == 1 && !pathOnly)
  {
    DrawSilhouetteOf(object->GetChild(count - 1), surface, true);
    surface->PushClip(false);
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawSilhouetteOf(object->GetChild(i), surface, false);
    surface->Restore();
    return;
  }
  for (int64_t i = 0; i < count; ++i)
    DrawSilhouetteOf(object->GetChild(i), surface, pathOnly);
}

// Our import drawn at one unit a pixel, its ink shifted by the fraction of a pixel by which the
// painted box sits inside Ghostscript's page, so that both fall on the same pixel grid.
vrimtest::Silhouette OurSilhouette(const std::string& file, const double painted[4], const double page[4])
{
  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
  if (!group)
    return {};
  const CDV_Box2d b = VisibleBounds(group.get());
  const int64_t w = static_cast<int64_t>(std::ceil(b.maxX - b.minX)) + 4;
  const int64_t h = static_cast<int64_t>(std::ceil(b.maxY - b.minY)) + 4;
  CDV_DrawContext surface;
  if (!surface.Create(w, h, 1))
    return {};
  DV_REALRECT all;
  all.right = static_cast<double>(w);
  all.bottom = static_cast<double>(h);
  surface.FillRect(all, 0xFFFFFFFFu);
  const double shiftX = (painted[0] - page[0]) * kUnits, shiftY = (page[3] - painted[3]) * kUnits;
  surface.Translate(2 + shiftX - std::floor(shiftX) - b.minX, 2 + shiftY - std::floor(shiftY) - b.minY);
  DrawSilhouetteOf(group.get(), &surface, false);
  CDV_Image picture;
  if (!surface.CopyToImage(picture))
    return {};
  return vrimtest::DarkPixelSilhouette(picture.GetPixels(), picture.GetWidth(), picture.GetHeight(),
                                      picture.GetBitsPerPixel() / 8);
}

TEST(PsImporterFiles, SilhouetteMatchesGhostscriptsRendering)
{
  if (vrimtest::RunCommand({"gs", "--version"}) != 0)
    GTEST_SKIP() << "gs is not installed";
  vrimtest::TempDir dir;
  int index = 0;
  for (const std::string& file : WriteOracleFixtures(dir))
  {
    SCOPED_TRACE(file);
    double painted[4], page[4];
    ASSERT_TRUE(GhostscriptBox(file, painted));
    ASSERT_TRUE(FileBoundingBox(file, page));
    const vrimtest::Silhouette theirs = GhostscriptSilhouette(file, dir.File("gs" + std::to_string(index++) + ".png"));
    const vrimtest::Silhouette ours = OurSilhouette(file, painted, page);
    ASSERT_GT(theirs.InkCount(), 1000);
    ASSERT_GT(ours.InkCount(), 1000);
    EXPECT_NEAR(static_cast<double>(ours.width), static_cast<double>(theirs.width), 2.0);
    EXPECT_NEAR(static_cast<double>(ours.height), static_cast<double>(theirs.height), 2.0);
    EXPECT_GE(vrimtest::SilhouetteIoU(ours, theirs, 1), 0.98);
  }
}

struct SeedCase
{
  const char* file;
  int64_t children;
};

class PsImporterSeedTest : public ::testing::TestWithParam<SeedCase>
{
};

TEST_P(PsImporterSeedTest, ImportsWithItsObjects)
{
  const std::string file = std::string(VRIM_PS_IMPORT_SEEDS) + "/" + GetParam().file;
  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
  ASSERT_TRUE(group) << importer.m_nError;
  EXPECT_EQ(group->GetChildCount(), GetParam().children);
  EXPECT_FALSE(importer.IsPartial());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PsImporterSeedTest,
                         ::testing::Values(SeedCase{"paths.eps", 2}, SeedCase{"clip_shading.eps", 2},
                                           SeedCase{"image_compound.eps", 2}));

}  // namespace ps_importer_files_test
