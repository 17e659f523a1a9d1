// The Helo device: its speed command and the cross that waits for the head's travel home, and the
// brand's registration of the device and of the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/SpeedAndTravelCrossCheck.h"
#include "brands/helo/machine/CDV_VrimDeviceHelo.h"
#include "brands/helo/CDV_VrimHeloBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace helo_device_test {

using namespace devtest;

TEST(HeloDevice, SpeedCommandAndCross)
{
  brandtest::ExpectFixedSpeedAndTravelCross<CDV_VrimDeviceHelo>();
}

// The Helo row asks for its device by class constant, and its mat shows the brand's label: both
// come from the brand's registration.
TEST(HeloDevice, TheBrandRegistersTheDeviceAndTheMatLabel)
{
  TestCutter cutter;
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimHeloMatLogo), "");
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceHelo>(EDV_VrimDeviceClass::Helo, RegisterHeloBrand, &cutter);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimHeloMatLogo), "Helo");
  ClearDeviceClasses();
}

}  // namespace helo_device_test
