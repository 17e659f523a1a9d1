// The Vevor Smart's port object, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/vevor/machine/CDV_VrimVevorPort.h"
#include "devices/ports/PortTestSupport.h"

namespace vevor_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The port tries the Smart's two USB ids through the system's USB driver and the printer class,
// then the CH340 adapter through the serial driver and the system's USB driver, whatever the
// connection type, and for a network connection the local network last; a machine it finds
// behind one of them is the one it opens.
TEST(VevorPort, TheSearchTriesTheSmartsIdsThenTheAdapterThenTheNetwork)
{
  const Journal usb = {"IOKit 045B:5310",   "IOKit 0483:5750", "Printer 045B:5310",
                       "Printer 0483:5750", "ComIO 1A86:7523", "IOKit 1A86:7523"};
  Journal network = usb;
  network.push_back("LocalNetwork");
  CDV_VrimUsb_VevorSmart search;
  EXPECT_EQ(FailedSearchJournal(search, 0), usb);
  EXPECT_EQ(FailedSearchJournal(search, 5), network);

  RecordingProvider provider;
  provider.Present(kDV_SlotUsbPrinter, 0x0483, 0x5750);
  TestCutter cutter;
  cutter.Use(0, 0);
  CDV_VrimUsb_VevorSmart port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
}

}  // namespace vevor_port_test
