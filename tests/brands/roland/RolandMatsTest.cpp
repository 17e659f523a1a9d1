// The Roland rows' mat the brand registers for mat logo 82: the grey labelled mat with the grid,
// the inch arrow and the label's first and last strokes at fixed places of the mat layer.
#include <gtest/gtest.h>

#include "brands/roland/CDV_VrimRolandBrand.h"
#include "brands/roland/internal/CDV_VrimRolandMats.h"
#include "workspace/MatViewTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace roland_mats_test {

namespace {

using namespace mattest;

TEST(RolandMats, TheBrandRegistersTheLabelledMat)
{
  ASSERT_TRUE(RegisterRolandBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimRolandMatLogo), "Roland");
  ExpectMatPixels({
      {82, false, 36, 300, 0x646464},
      {82, false, 178, 300, 0xE5E5E5},
      {82, false, 658, 46, 0x1E1E1E},
      {82, false, 35, 32, 0x1E1E1E},
      {82, false, 91, 42, 0x1E1E1E},
  });
}

}  // namespace

}  // namespace roland_mats_test
