// The Mimaki cutters' port object, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/mimaki/internal/CDV_VrimMimakiPort.h"
#include "devices/ports/PortTestSupport.h"

namespace mimaki_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The port tries the two Mimaki ids through the system's USB driver, each through libusb, both of
// the printer class and the first through the serial driver, whatever the connection type, and
// for a network connection the local network last; a machine it finds behind one of them is the
// one it opens.
TEST(MimakiPort, TheSearchTriesTheMimakiIdsThenTheNetwork)
{
  const Journal usb = {"IOKit 0A50:0101",   "IOKit 0A50:0001",   "Usb 0A50:0101",  "Usb 0A50:0001",
                       "Printer 0A50:0101", "Printer 0A50:0001", "ComIO 0A50:0101"};
  Journal network = usb;
  network.push_back("LocalNetwork");
  struct Case
  {
    int32_t type;
    Journal journal;
  };
  for (const Case& c : {Case{0, usb}, Case{5, network}})
  {
    RecordingProvider provider;
    TestCutter cutter;
    cutter.Use(c.type, 0);
    CDV_VrimUsb_Mimaki port;
    EXPECT_FALSE(port.FindDevice(&cutter)) << c.type;
    EXPECT_EQ(provider.m_Journal, c.journal) << c.type;
  }

  RecordingProvider provider;
  provider.Present(kDV_SlotUsbPrinter, 0x0A50, 0x0001);
  TestCutter cutter;
  cutter.Use(0, 0);
  CDV_VrimUsb_Mimaki port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
}

}  // namespace mimaki_port_test
