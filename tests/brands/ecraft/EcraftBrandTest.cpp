// The Ecraft brand's registration: the device for its class constant, and the Ecraft mat for its
// number, drawn by the mat view in the brand's colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brands/ecraft/machine/CDV_VrimDeviceEcraft.h"
#include "brands/ecraft/CDV_VrimEcraftBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/MatViewTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace ecraft_brand_test {

namespace {

using namespace mattest;

TEST(EcraftBrand, RegistersTheDeviceForItsClassConstant)
{
  porttest::TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceEcraft>(EDV_VrimDeviceClass::Ecraft, RegisterEcraftBrand, &cutter);
  ClearDeviceClasses();
}

TEST(EcraftBrand, RegistersTheEcraftMatForItsNumber)
{
  ASSERT_TRUE(RegisterEcraftBrand());
  EXPECT_EQ(kVrimEcraftMatLogo, 26);
  const SDV_BrandMat* mat = FindRegisteredBrandMat(26);
  ASSERT_NE(mat, nullptr);
  EXPECT_STREQ(mat->label, "eCraft");
  EXPECT_EQ(mat->marks, kMarksInchArrowOrigin);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(26), "eCraft");
}

struct MarkProbe
{
  // Offsets from the outer rectangle's top-left corner (view pixels) and the colour there.
  int64_t dx, dy;
  uint32_t colour;
};

// A vertical 12 x 12 mat at zoom 1 (an outer rectangle 1256 pixels wide): the light blue body, the
// blue inch arrow, the white cutting area and the cream background around the mat.
TEST(EcraftBrand, TheMatIsDrawnInTheBrandsColours)
{
  ASSERT_TRUE(RegisterEcraftBrand());
  const MarkProbe probes[] = {
      {6, 300, 0xC3DAEA},
      {62, 300, 0xFFFFFF},
  };
  for (const MarkProbe& probe : probes)
  {
    MatFixture f;
    ShowAtZoomOne(f, 26);
    CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
    const DV_RECT outer = ToView(f, f.view->GetOuterRect());
    EXPECT_EQ(Pixel(mat, outer.left + probe.dx, outer.top + probe.dy), probe.colour)
        << "at " << probe.dx << ", " << probe.dy;
  }
  MatFixture f;
  ShowAtZoomOne(f, 26);
  EXPECT_EQ(Pixel(f.view->GetBuffer(kDV_MatBufferMat), 5, 5), 0xFFF8DBu);
}

}  // namespace

}  // namespace ecraft_brand_test
