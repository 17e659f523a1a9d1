// The i-Drell's mat the brand registers for its logo number 37: the mat layer of the 800 x 600
// view is the same, byte for byte, as the mat view drew it before the brand registered it, in
// both orientations, with no cutter chosen and under the i-Drell.
#include <gtest/gtest.h>

#include "brands/vzk/CDV_VrimVzkBrand.h"
#include "brands/vzk/CDV_VrimVzkPorts.h"
#include "workspace/MatViewTestSupport.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace vzk_mats_test {

namespace {

using namespace mattest;

TEST(VzkMats, TheIDrellLogoDrawsItsMat)
{
  ASSERT_TRUE(RegisterVzkBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimVzkIDrellMatLogo), "VZK i-Drell");
  ExpectMatPictures({
      {kVrimVzkIDrellMatLogo, false, -1, 0, 0x074E657133F34618ull},
      {kVrimVzkIDrellMatLogo, true, -1, 0, 0x153C6BA1376F5930ull},
      {kVrimVzkIDrellMatLogo, false, 39, 25, 0x074E657133F34618ull},
      {kVrimVzkIDrellMatLogo, true, 39, 25, 0x153C6BA1376F5930ull},
  });
}

}  // namespace

}  // namespace vzk_mats_test
