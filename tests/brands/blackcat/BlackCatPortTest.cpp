// The Black Cat cutters' port object on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/blackcat/machine/CDV_VrimBlackCatPort.h"
#include "devices/ports/PortTestSupport.h"

namespace black_cat_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// For a USB connection the port tries the FTDI chip as a serial port and through its own driver,
// then the serial adapters; for a network connection the local network, for Bluetooth the name
// with "CUTTER". It writes nothing to the log.
TEST(BlackCatPort, TheSearchByConnectionType)
{
  struct Case
  {
    int32_t type;
    Journal journal;
  };
  for (const Case& c : {Case{0, {"ComIO 0403:6001", "Ftdi 0403:6001", "ComIO 1A86:5523", "ComIO cu.USA"}},
                        Case{5, {"LocalNetwork"}}, Case{2, {"Bluetooth \"CUTTER\""}}})
  {
    SearchFixture f;
    f.cutter.Use(c.type, 0);
    CDV_VrimUsb_BlackCat port;
    port.SetLog(f.log.Get());
    EXPECT_FALSE(port.FindDevice(&f.cutter)) << c.type;
    EXPECT_EQ(f.provider.m_Journal, c.journal) << c.type;
    EXPECT_EQ(f.log.Lines(), Journal{}) << c.type;
  }
  SearchFixture f;
  f.cutter.Use(0, 0);
  f.provider.Present(kDV_SlotFtdi, 0x0403, 0x6001);
  CDV_VrimUsb_BlackCat port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, (Journal{"ComIO 0403:6001", "Ftdi 0403:6001"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotFtdi));
}

}  // namespace black_cat_port_test
