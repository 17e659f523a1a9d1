// The Helo device: its speed command and the cross that waits for the head's travel home, and the
// brand's registration of the device and of the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/helo/CDV_VrimDeviceHelo.h"
#include "brands/helo/CDV_VrimHeloBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

namespace helo_device_test {

using namespace devtest;

TEST(HeloDevice, SpeedCommandAndCross)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  CapturePort port;
  port.m_bOpen = true;
  CDV_VrimDeviceHelo device;
  device.m_pCutter = &f.m_Cutter;
  device.m_pPort = &port;
  device.m_pDocument = &f.m_Document;
  device.Initialize();
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U P1;US97;");
  EXPECT_EQ(device.m_nCutSpeed, 97);
  port.m_vWrites.clear();
  port.m_vTaken.clear();
  device.m_nHeadX = 3000;
  device.m_nHeadY = 4000;
  device.m_nCutSpeed = 100;
  EXPECT_TRUE(device.DrawCross());
  EXPECT_EQ(port.Taken(), "U2800,4000 D3200,4000 U3000,3800 D3000,4200 U3000,4000 U0,0;!PG;;:H A L0 ECN U ");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{3250}));
  device.m_pPort = nullptr;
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
