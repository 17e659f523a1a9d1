// The Pazzles mats the brand registers for mat logos 67 and 68, pixel by pixel at fixed places of
// the mat layer: the background, the grey body, the blue grid, the small arrows at the thirds (none
// at the centre), the corner mark of a horizontal mat and the label's first and last strokes (the
// Vue's longer label).
#include <gtest/gtest.h>

#include "brands/pazzles/CDV_VrimPazzlesBrand.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesMats.h"
#include "workspace/MatViewTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace pazzles_mats_test {

namespace {

using namespace mattest;

TEST(PazzlesMats, TheBrandRegistersBothMatsWithTheirLabels)
{
  ASSERT_TRUE(RegisterPazzlesBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimPazzlesMatLogo), "Pazzles");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimPazzlesVueMatLogo), "Pazzles Vue");
}

TEST(PazzlesMats, EachMatAtItsPlaces)
{
  ASSERT_TRUE(RegisterPazzlesBrand());
  ExpectMatPixels({
      {67, false, 5, 5, 0xFFF8DB},
      {67, false, 36, 300, 0xE6E6E6},
      {67, false, 300, 300, 0xFFFFFF},
      {67, false, 178, 300, 0x99CFDB},
      {67, false, 448, 46, 0x99CFDB},
      {67, false, 658, 46, 0xE6E6E6},
      {67, true, 84, 84, 0x99CFDB},
      {67, false, 35, 32, 0x99CFDB},
      {67, false, 95, 42, 0x99CFDB},
      {67, false, 134, 39, 0xE6E6E6},
      {68, false, 36, 300, 0xE6E6E6},
      {68, false, 448, 46, 0x99CFDB},
      {68, false, 134, 39, 0x99CFDB},
  });
}

}  // namespace

}  // namespace pazzles_mats_test
