// The Summa cutters' port object, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/summa/internal/CDV_VrimSummaPort.h"
#include "devices/ports/PortTestSupport.h"

namespace summa_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The port looks on the local network for a network connection; for a USB one it looks for the
// HP-compatible and the Summa ids of the printer class, then for the Summa id through libusb, and
// a machine it finds behind one of them is the one it opens.
TEST(SummaPort, TheSearchTriesThePrinterIdsThenLibusb)
{
  struct Case
  {
    int32_t type;
    Journal journal;
  };
  const Case cases[] = {
      {0, {"Printer 03F0:3817", "Printer 03F0:C511", "Printer 099F:0100", "Usb 099F:0100"}},
      {5, {"LocalNetwork"}},
  };
  for (const Case& c : cases)
  {
    RecordingProvider provider;
    TestCutter cutter;
    cutter.Use(c.type, 0);
    CDV_VrimUsb_Summa port;
    EXPECT_FALSE(port.FindDevice(&cutter)) << c.type;
    EXPECT_EQ(provider.m_Journal, c.journal) << c.type;
  }

  RecordingProvider provider;
  provider.Present(kDV_SlotLibUsb, 0x099F, 0x0100);
  TestCutter cutter;
  cutter.Use(0, 0);
  CDV_VrimUsb_Summa port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotLibUsb));
}

}  // namespace summa_port_test
