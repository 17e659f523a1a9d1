// The Katana device: its fixed speed, running point lists and the cross that waits for the head's
// travel, the Black Cat port it searches with, and the brand's registration of the device and of
// the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/SpeedAndTravelCrossCheck.h"
#include "brands/katana/internal/CDV_VrimDeviceKatana.h"
#include "brands/katana/CDV_VrimKatanaBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace katana_device_test {

using namespace devtest;

TEST(KatanaDevice, SpeedAndCross)
{
  brandtest::ExpectFixedSpeedAndTravelCross<CDV_VrimDeviceKatana>();
}

// The point lists run on: the lines after a move are one "D" list, and the next move starts after
// a space.
TEST(KatanaDevice, RunningPointLists)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  CDV_VrimDeviceKatana device;
  device.m_pCutter = &f.m_Cutter;
  device.m_pPort = &port;
  device.MoveTo(10, 10);
  device.LineTo(20, 10);
  device.LineTo(20, 20);
  device.MoveTo(5, 5);
  device.Flush();
  EXPECT_EQ(port.Taken(), "U10,10 D20,10,20,20 U5,5 ");
  device.m_pPort = nullptr;
}

// The device holds the Black Cat cutters' port: for a USB connection it tries the FTDI chip as a
// serial port and through its own driver, then the serial adapters.
TEST(KatanaDevice, SearchesWithTheBlackCatPort)
{
  CDV_VrimDeviceKatana device;
  EXPECT_EQ(device.m_pPort, &device.m_Port);
  EXPECT_EQ(porttest::FailedSearchJournal(device.m_Port, 0),
            (std::vector<std::string>{"ComIO 0403:6001", "Ftdi 0403:6001", "ComIO 1A86:5523", "ComIO cu.USA"}));
}

// The Katana row asks for its device by class constant, and its mat shows the brand's label: both
// come from the brand's registration.
TEST(KatanaDevice, TheBrandRegistersTheDeviceAndTheMatLabel)
{
  TestCutter cutter;
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimKatanaMatLogo), "");
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceKatana>(EDV_VrimDeviceClass::Katana, RegisterKatanaBrand, &cutter);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimKatanaMatLogo), "Katana");
  ClearDeviceClasses();
}

}  // namespace katana_device_test
