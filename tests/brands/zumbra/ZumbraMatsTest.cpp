// The Zumbra mat the brand registers for mat logo 57, pixel by pixel at fixed places of the mat
// layer: the background, the light blue body, the grid, the inch arrow (moved on a horizontal
// mat), the left corner triangle and the label's first and last strokes.
#include <gtest/gtest.h>

#include "brands/zumbra/CDV_VrimZumbraBrand.h"
#include "brands/zumbra/internal/CDV_VrimZumbraMats.h"
#include "workspace/MatViewTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace zumbra_mats_test {

namespace {

using namespace mattest;

TEST(ZumbraMats, TheBrandRegistersTheMatAndItsPixels)
{
  ASSERT_TRUE(RegisterZumbraBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimZumbraMatLogo), "ZUMBRA");
  ExpectMatPixels({
      {57, false, 5, 5, 0xFFF8DB},
      {57, false, 36, 300, 0x6ECEE7},
      {57, false, 178, 300, 0xF0F0F0},
      {57, false, 658, 46, 0x1E1E1E},
      {57, true, 658, 46, 0x6ECEE7},
      {57, false, 84, 84, 0x000000},
      {57, false, 34, 44, 0x1E1E1E},
      {57, false, 108, 43, 0x1E1E1E},
  });
}

}  // namespace

}  // namespace zumbra_mats_test
