// The LikCut cutters' port object, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/likcut/internal/CDV_VrimLikCutPort.h"
#include "devices/ports/PortTestSupport.h"

namespace likcut_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// A Bluetooth connection looks for the sub-model's Bluetooth name and its serial id; a network
// connection for the local network; any other for the sub-model's serial id; every one then for
// the common serial id and the CH340 adapter.
TEST(LikCutPort, TheSearchFollowsTheConnectionAndTheSubModel)
{
  porttest::ExpectFailedSearches<CDV_VrimUsb_LikCut>({
      {2, 0, {"Bluetooth \"S41\"", "ComIO 2E3C:5730", "ComIO 04E7:5818", "IOKit 1A86:7523"}},
      {2, 1, {"Bluetooth \"S501\"", "ComIO 2E3C:5740", "ComIO 04E7:5818", "IOKit 1A86:7523"}},
      {0, 0, {"ComIO 2E3C:5730", "ComIO 04E7:5818", "IOKit 1A86:7523"}},
      {1, 1, {"ComIO 2E3C:5740", "ComIO 04E7:5818", "IOKit 1A86:7523"}},
      {5, 0, {"LocalNetwork", "ComIO 2E3C:5730", "ComIO 04E7:5818", "IOKit 1A86:7523"}},
  });
}

// A machine found behind the common serial id ends the search there, and that port is the one
// opened.
TEST(LikCutPort, AMachineFoundEndsTheSearch)
{
  SearchFixture f;
  f.cutter.Use(2, 0);
  f.provider.Present(kDV_SlotSerial, 0x04E7, 0x5818);
  CDV_VrimUsb_LikCut port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, (Journal{"Bluetooth \"S41\"", "ComIO 2E3C:5730", "ComIO 04E7:5818"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotSerial));
}

}  // namespace likcut_port_test
