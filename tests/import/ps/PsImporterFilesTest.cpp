// The EPS importer over files made by other writers: cairo's PostScript surface in EPS mode, and
// the seed files of the importer's fuzz target.
#include <gtest/gtest.h>

#include <cairo-ps.h>
#include <cairo.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimObject.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "support/TestSupport.h"

namespace ps_importer_files_test {

constexpr double kUnits = 96.0 / 72.0;

// A rectangle (20, 30)-(120, 80), a circle of radius 40 about (200, 100) and a square of side
// 20 turned by 45° about (300, 60), in cairo's points (y downward), the first two in colour.
bool WriteCairoEps(const std::string& path)
{
  cairo_surface_t* surface = cairo_ps_surface_create(path.c_str(), 400, 200);
  cairo_ps_surface_set_eps(surface, 1);
  cairo_t* cr = cairo_create(surface);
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
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

uint32_t FillOf(CDV_VrimObject* o)
{
  CDV_Color c;
  o->GetFillColor(c);
  return c.ToARGB();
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
};

TEST(PsImporterFiles, SizeMatchesGhostscriptsPaintedBox)
{
  vrimtest::TempDir dir;
  std::vector<std::string> files;
  files.push_back(dir.File("cairo.eps"));
  ASSERT_TRUE(WriteCairoEps(files.back()));
  int index = 0;
  for (const char* program : kOraclePrograms)
  {
    files.push_back(dir.File("oracle" + std::to_string(index++) + ".eps"));
    ASSERT_TRUE(vrimtest::WriteBytes(files.back(), std::string(kOracleHeader) + program + "\nshowpage\n"));
  }
  for (const std::string& file : files)
  {
    double box[4];
    if (!GhostscriptBox(file, box))
      GTEST_SKIP() << "gs is not installed or printed no box";
    CDV_VrimObjectImporterPs importer;
    std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
    ASSERT_TRUE(group) << file;
    const CDV_Box2d b = group->GetBounds();
    EXPECT_NEAR((b.maxX - b.minX) / kUnits, box[2] - box[0], 1.0) << file;
    EXPECT_NEAR((b.maxY - b.minY) / kUnits, box[3] - box[1], 1.0) << file;
    EXPECT_NEAR(b.minX, 0.0, 1e-6) << file;
    EXPECT_NEAR(b.minY, 0.0, 1e-6) << file;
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
