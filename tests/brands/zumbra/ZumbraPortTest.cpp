// The Zumbra cutters' port object, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/zumbra/internal/CDV_VrimZumbraPort.h"
#include "devices/ports/PortTestSupport.h"

namespace zumbra_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The port looks for the CH340 adapter through the serial ports, then through the system's USB
// driver, whatever the connection type, and for a network connection the local network last.
TEST(ZumbraPort, TheSearchTriesTheAdapterThenTheNetwork)
{
  porttest::ExpectFailedSearches<CDV_VrimUsb_Zumbra>({
      {0, 0, {"ComIO 1A86:7523", "IOKit 1A86:7523"}},
      {2, 0, {"ComIO 1A86:7523", "IOKit 1A86:7523"}},
      {5, 0, {"ComIO 1A86:7523", "IOKit 1A86:7523", "LocalNetwork"}},
  });
}

// A machine found behind the serial adapter ends the search there, and that port is the one
// opened.
TEST(ZumbraPort, AMachineFoundEndsTheSearch)
{
  SearchFixture f;
  f.cutter.Use(5, 0);
  f.provider.Present(kDV_SlotSerial, 0x1A86, 0x7523);
  CDV_VrimUsb_Zumbra port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, (Journal{"ComIO 1A86:7523"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotSerial));
}

}  // namespace zumbra_port_test
