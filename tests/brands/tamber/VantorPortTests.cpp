/*
 * Checks how the Vantor port finds its machine and carries data, with a pseudo terminal, a fake
 * device tree and a fake USB bus in place of hardware. The number given to the cutter's Use steers
 * FindDevice, which fills either the serial or the libusb member. Open, Write and Read then go
 * through that connection, so a successful FindDevice must come first.
 */
#include <gtest/gtest.h>

#include "brands/tamber/internal/CDV_VrimTamberVantorPort.h"
#include "devices/ports/PortTestSupport.h"
#include "transport/FakeUsbBackend.h"
#include "transport/TransportTestSupport.h"

namespace vantor_port_tests {

using namespace porttest;
using namespace vrimtest;

TEST(VantorPort, SerialLineFoundByIdsCarriesTheStream)
{
  RecordingSleeper sleeper;
  PtyPair pty;
  FakeSerialTree tree;
  // The listed device resolves to the terminal's slave side, so what the port writes can be read
  // back from the master.
  tree.AddUsbTty("ttyACM0", 0x03EB, 0x6124, "Vantor", pty.SlavePath());
  TestCutter cutter;
  cutter.Use(0);
  CDV_VrimUsb_TamberVantor port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  ASSERT_NE(port.m_pSerial, nullptr);
  EXPECT_TRUE(port.HasTransport());
  TDV_LineSettings settings;
  settings.m_nBaudRate = 115200;
  ASSERT_TRUE(port.Open(settings));
  uint64_t written = 0;
  EXPECT_TRUE(port.Write("TB71", 4, written));
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(pty.ReadMaster(4), "TB71");
  EXPECT_TRUE(port.Close());
  EXPECT_FALSE(port.HasTransport());
}

TEST(VantorPort, PrinterQueueTypeTakesTheLibUsbConnectionFirst)
{
  FakeUsbBackend bus;
  FakeUsbDevice& device = bus.Add(0x03EB, 0x6124);
  // Only the second interface has an endpoint for output, 0x02, so the write below proves that the
  // port passed over the first.
  device.m_Interfaces = {{{0x81, 3}}, {{0x82, 2}, {0x02, 2}}};
  device.m_Reads.push_back({0, "ok"});
  TestCutter cutter;
  cutter.Use(4);
  CDV_VrimUsb_TamberVantor port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  ASSERT_NE(port.m_pLibUsb, nullptr);
  EXPECT_EQ(port.m_pSerial, nullptr);
  ASSERT_TRUE(port.Open(TDV_LineSettings()));
  EXPECT_EQ(device.m_nConfiguration, 1);
  uint64_t count = 0;
  EXPECT_TRUE(port.Write("abc", 3, count));
  ASSERT_EQ(device.m_Writes.size(), 1u);
  EXPECT_EQ(device.m_Writes[0].first, 0x02);
  char buffer[8];
  EXPECT_TRUE(port.Read(buffer, sizeof buffer, count));
  EXPECT_EQ(std::string(buffer, count), "ok");
  EXPECT_TRUE(port.Close());
  // Close must also release the handle on the bus.
  EXPECT_EQ(bus.OpenHandles(), 0);
}

TEST(VantorPort, NothingFoundIsLogged)
{
  FakeSerialTree tree;
  PortLog log;
  TestCutter cutter;
  cutter.Use(1);
  CDV_VrimUsb_TamberVantor port;
  port.SetLog(log.Get());
  EXPECT_FALSE(port.FindDevice(&cutter));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Device not found: 0"});
  EXPECT_FALSE(port.HasTransport());
}

}  // namespace vantor_port_tests
