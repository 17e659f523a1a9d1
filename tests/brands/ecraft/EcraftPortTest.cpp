// The Ecraft cutters' port object on the port tests' recording transports: the local network for a
// network connection, the CP210x adapter for a usb one, and a saved usb port opened through the
// CP210x transport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/ecraft/internal/CDV_VrimEcraftPort.h"
#include "devices/ports/PortTestSupport.h"

namespace ecraft_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

TEST(EcraftPort, TheSearchTriesTheNetworkOrTheAdapterByConnectionType)
{
  CDV_VrimUsb_Ecraft search;
  EXPECT_EQ(FailedSearchJournal(search, 0), (Journal{"SiliconLabsCP210 10C4:EA60"}));
  EXPECT_EQ(FailedSearchJournal(search, 5), (Journal{"LocalNetwork"}));
  // The machine sits behind a USB-serial adapter, so the cut window offers a serial line.
  TestCutter cutter;
  cutter.Use(0, 0);
  EXPECT_TRUE(search.ReachesSerialLine(&cutter));
}

TEST(EcraftPort, TheAdapterIsOpenedOnItsId)
{
  RecordingProvider provider;
  provider.Present(kDV_SlotCp210, 0x10C4, 0xEA60);
  TestCutter cutter;
  cutter.Use(0, 0);
  CDV_VrimUsb_Ecraft port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotCp210));
}

TEST(EcraftPort, ASavedUsbPortOpensThroughTheAdapterTransport)
{
  RecordingProvider provider;
  TestCutter cutter;
  cutter.Use(0);
  CDV_VrimDevicePort& record = cutter.m_pSettings->GetCurrentPort();
  record.Reset(kVrimPortUsb);
  record.m_Path.Assign("/dev/ttyUSB0");
  CDV_VrimUsb_Ecraft port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotCp210));
  ASSERT_NE(port.GetTransport(kDV_SlotCp210), nullptr);
  EXPECT_STREQ(PortText(port.GetTransport(kDV_SlotCp210)->m_Port.m_Path), "/dev/ttyUSB0");
  EXPECT_TRUE(provider.m_Journal.empty());
}

}  // namespace ecraft_port_test
