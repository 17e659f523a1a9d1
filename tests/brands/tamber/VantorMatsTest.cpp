// The Vantor mats the brand registers for the logo numbers 93 and 94: their labels, their two inch
// arrows, blue body with wide corners and cutting area, and the cream background around them.
#include <gtest/gtest.h>

#include <string>

#include "brands/tamber/CDV_VrimTamberBrand.h"
#include "brands/tamber/internal/CDV_VrimTamberMats.h"
#include "workspace/MatViewTestSupport.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace vantor_mats_test {

namespace {

using namespace mattest;

TEST(VantorMats, TheBrandRegistersBothMatsWithTheirLabels)
{
  ASSERT_TRUE(RegisterTamberBrand());
  const SDV_BrandMat* vantor = FindRegisteredBrandMat(93);
  const SDV_BrandMat* vantor2 = FindRegisteredBrandMat(94);
  ASSERT_NE(vantor, nullptr);
  ASSERT_NE(vantor2, nullptr);
  EXPECT_EQ(std::string(vantor->label), "Tamber vantor");
  EXPECT_EQ(std::string(vantor2->label), "Tamber vantor 2");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(94), "Tamber vantor 2");
}

struct MarkProbe
{
  int32_t brand;
  // Offsets from the outer rectangle's top-left corner (view pixels) and the colour there.
  int64_t dx, dy;
  uint32_t colour;
};

TEST(VantorMats, ArrowsBodyCornersTextAndCuttingArea)
{
  ASSERT_TRUE(RegisterTamberBrand());
  // Vertical 12 x 12 mats at zoom 1: the outer rectangle is 1256 pixels wide.
  const double third = 1256.0 / 3;
  const MarkProbe probes[] = {
      // Two inch arrows 40 pixels before the thirds, the body and the cutting area.
      {93, static_cast<int64_t>(third - 40 + 48), 20, 0x4068A3},
      {93, 6, 300, 0x9EBBE7},
      {93, 62, 300, 0xF2F5F1},
      {94, 62, 300, 0xF2F5F1},
      // The body's wide corner leaves the background at its very corner, and the brand text
      // starts further in than on a mat of the usual body.
      {93, 2, 2, 0xFFF8DB},
      {93, 8, 12, 0x9EBBE7},
  };
  for (const MarkProbe& probe : probes)
  {
    MatFixture f;
    ShowAtZoomOne(f, probe.brand);
    CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
    const DV_RECT outer = ToView(f, f.view->GetOuterRect());
    EXPECT_EQ(Pixel(mat, outer.left + probe.dx, outer.top + probe.dy), probe.colour)
        << "brand " << probe.brand << " at " << probe.dx << ", " << probe.dy;
  }
  // The background around the mat.
  MatFixture f;
  ShowAtZoomOne(f, 93);
  EXPECT_EQ(Pixel(f.view->GetBuffer(kDV_MatBufferMat), 5, 5), 0xFFF8DBu);
}

}  // namespace

}  // namespace vantor_mats_test
