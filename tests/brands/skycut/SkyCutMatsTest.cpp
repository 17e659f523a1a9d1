// The SkyCut mat the brand registers for mat logo 96, pixel by pixel at fixed places of the mat
// layer: its own light grey background, the teal body, the grid, the narrow white arrow at the
// centre and no brand text where the other mats print theirs.
#include <gtest/gtest.h>

#include "brands/skycut/CDV_VrimSkyCutBrand.h"
#include "brands/skycut/internal/CDV_VrimSkyCutMats.h"
#include "workspace/MatViewTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace skycut_mats_test {

namespace {

using namespace mattest;

TEST(SkyCutMats, TheBrandRegistersTheMatWithoutALabel)
{
  ASSERT_TRUE(RegisterSkyCutBrand());
  ASSERT_NE(FindRegisteredBrandMat(kVrimSkyCutMatLogo), nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimSkyCutMatLogo), "");
  ExpectMatPixels({
      {96, false, 5, 5, 0xEAEAEA},
      {96, false, 36, 300, 0x54C4CF},
      {96, false, 178, 300, 0xE6E6E6},
      {96, false, 658, 46, 0xFFFFFF},
      {96, false, 40, 40, 0x54C4CF},
      {96, false, 35, 32, 0x54C4CF},
  });
}

}  // namespace

}  // namespace skycut_mats_test
