// The Westvale mat the brand registers for mat logo 102, pixel by pixel at fixed places of the mat
// layer: the background, the grey body under a lighter grid than the labelled mat's, the inch
// arrow and the label's first and last strokes.
#include <gtest/gtest.h>

#include "brands/westvale/CDV_VrimWestvaleBrand.h"
#include "brands/westvale/internal/CDV_VrimWestvaleMats.h"
#include "workspace/MatViewTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace westvale_mats_test {

namespace {

using namespace mattest;

TEST(WestvaleMats, TheBrandRegistersTheMatAndItsPixels)
{
  ASSERT_TRUE(RegisterWestvaleBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimWestvaleMatLogo), "Westvale");
  ExpectMatPixels({
      {102, false, 5, 5, 0xFFF8DB},
      {102, false, 300, 300, 0xFFFFFF},
      {102, false, 36, 300, 0x646464},
      {102, false, 178, 300, 0xF0F0F0},
      {102, false, 658, 46, 0x1E1E1E},
      {102, false, 34, 32, 0x1E1E1E},
      {102, false, 113, 39, 0x1E1E1E},
  });
}

}  // namespace

}  // namespace westvale_mats_test
