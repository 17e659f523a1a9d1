// The Vevor mats the brand registers, pixel by pixel at fixed places of the mat layer: the Vevor
// Smart's orange mat (mat logo 104) with its grid, inch arrow, left corner triangle (moved on a
// horizontal mat) and label, and the grey labelled mat of the other Vevor rows (103), whose shorter
// label leaves the body where the Smart's label ends.
#include <gtest/gtest.h>

#include "brands/vevor/CDV_VrimVevorBrand.h"
#include "brands/vevor/internal/CDV_VrimVevorMats.h"
#include "workspace/MatViewTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace vevor_mats_test {

namespace {

using namespace mattest;

TEST(VevorMats, TheBrandRegistersBothMatsWithTheirLabels)
{
  ASSERT_TRUE(RegisterVevorBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimVevorMatLogo), "VEVOR");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimVevorSmartMatLogo), "VEVOR SMART1");
}

TEST(VevorMats, EachMatAtItsPlaces)
{
  ASSERT_TRUE(RegisterVevorBrand());
  ExpectMatPixels({
      {104, false, 5, 5, 0xFFF8DB},
      {104, false, 36, 300, 0xF16422},
      {104, false, 300, 300, 0xFFFFFF},
      {104, false, 178, 300, 0xF0F0F0},
      {104, false, 658, 46, 0x1E1E1E},
      {104, false, 84, 84, 0x000000},
      {104, true, 84, 84, 0xFFFFFF},
      {104, false, 34, 32, 0x1E1E1E},
      {104, false, 170, 44, 0x1E1E1E},
      {103, false, 36, 300, 0x646464},
      {103, false, 178, 300, 0xE5E5E5},
      {103, false, 34, 32, 0x1E1E1E},
      {103, false, 92, 44, 0x1E1E1E},
      {103, false, 170, 44, 0x646464},
  });
}

}  // namespace

}  // namespace vevor_mats_test
