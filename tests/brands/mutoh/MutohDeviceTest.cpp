// The Mutoh device as the brand registers it, which the Mutoh family's rows make, and the label of
// the Mutoh mat.
#include <gtest/gtest.h>

#include <memory>

#include "brands/mutoh/CDV_VrimDeviceMutoh.h"
#include "brands/mutoh/CDV_VrimMutohBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/families/CDV_VrimCutter_MoMo.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace mutoh_device_test {

using namespace devtest;

// Before the brand registers it no Mutoh device is made; after, the constant and the Mutoh family
// (a plotter sub-model, not a ValueCut) make the brand's device, with the family as its cutter.
TEST(MutohDevice, TheBrandRegistersTheDeviceTheFamilyMakes)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceMutoh>(EDV_VrimDeviceClass::Mutoh, RegisterMutohBrand, &cutter);
  CDV_VrimCutter_Mutoh mutoh;
  std::unique_ptr<CDV_VrimDevice> family(mutoh.CreateDevice());
  ASSERT_NE(dynamic_cast<CDV_VrimDeviceMutoh*>(family.get()), nullptr);
  EXPECT_EQ(family->m_pCutter, &mutoh);
  ClearDeviceClasses();
  ClearRegMarksClasses();
}

// The mat view's own table has no Mutoh row: the Mutoh mat's label is the brand's registration.
TEST(MutohDevice, TheBrandRegistersTheMatsLabel)
{
  ASSERT_TRUE(RegisterMutohBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimMutohMatLogo), "Mutoh");
  ClearDeviceClasses();
  ClearRegMarksClasses();
}

}  // namespace mutoh_device_test
