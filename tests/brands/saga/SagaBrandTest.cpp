// The Saga brand's registration: the mat's label on the grey mat for the brand's mat logo, which
// the mat view's own table no longer holds.
#include <gtest/gtest.h>

#include <string>

#include "brands/saga/CDV_VrimSagaBrand.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

namespace saga_brand_test {

TEST(SagaBrand, RegistersTheMatLabel)
{
  ClearMatBrands();
  std::string label;
  EXPECT_FALSE(FindRegisteredMatLabel(83, label));
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(83), "");
  ASSERT_TRUE(RegisterSagaBrand());
  ASSERT_TRUE(FindRegisteredMatLabel(kVrimSagaMatLogo, label));
  EXPECT_EQ(label, "Saga");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(83), "Saga");
  // The same registration again is taken.
  EXPECT_TRUE(RegisterSagaBrand());
}

}  // namespace saga_brand_test
