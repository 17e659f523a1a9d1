// The EPS importer over files made by other writers: cairo's PostScript surface in EPS mode, and
// the seed files of the importer's fuzz target.
#include <gtest/gtest.h>

#include <cairo-ps.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "document/CDV_VrimObject.h"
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
