// The Westvale KW Cutter's port object, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/westvale/internal/CDV_VrimWestvalePort.h"
#include "devices/ports/PortTestSupport.h"

namespace westvale_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// A network connection looks for the local network only, a serial one for the FTDI adapter, a USB
// one for the first model's two ids through the system's USB driver and the printer class, or
// for the later models' id the same two ways.
TEST(WestvaleKWCutterPort, TheSearchFollowsTheConnectionAndTheSubModel)
{
  porttest::ExpectFailedSearches<CDV_VrimUsb_WestvaleKWCutter>({
      {5, 0, {"LocalNetwork"}},
      {1, 2, {"ComIO 0403:6001"}},
      {0, 0, {"IOKit 5419:7447", "Printer 5419:7447", "Printer 7447:5419"}},
      {0, 1, {"IOKit 0483:5710", "Printer 0483:5710"}},
      {0, 3, {"IOKit 0483:5710", "Printer 0483:5710"}},
  });
}

// A first model found through the printer class by its second id ends the search there.
TEST(WestvaleKWCutterPort, AMachineFoundEndsTheSearch)
{
  SearchFixture f;
  f.cutter.Use(0, 0);
  f.provider.Present(kDV_SlotUsbPrinter, 0x7447, 0x5419);
  CDV_VrimUsb_WestvaleKWCutter port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, (Journal{"IOKit 5419:7447", "Printer 5419:7447", "Printer 7447:5419"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
}

}  // namespace westvale_port_test
