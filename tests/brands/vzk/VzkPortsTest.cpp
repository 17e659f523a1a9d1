// The Vzk cutters' port objects, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/vzk/CDV_VrimVzkPorts.h"
#include "devices/ports/PortTestSupport.h"

namespace vzk_ports_test {

using namespace porttest;
using Journal = std::vector<std::string>;

using Fixture = SearchFixture;

// Each sub-model looks for its own ids first (through IOKit, then the printer class), then the ids
// every Vzk model shares; a model without ids of its own looks for the shared ones only.
TEST(VzkPorts, TheSearchFollowsTheSubModel)
{
  Fixture f;
  f.cutter.Use(0, 18);
  CDV_VrimUsb_Vzk port;
  EXPECT_FALSE(port.FindDevice(&f.cutter));
  Journal ids = {"0F0B:800C", "0F0B:000C", "04B8:0007", "0F0B:8003", "0F0B:0003", "0F0B:0000", "0F0B:0031"};
  Journal expected;
  for (const char* kind : {"IOKit ", "Printer "})
    for (const std::string& id : ids)
      expected.push_back(kind + id);
  EXPECT_EQ(f.provider.m_Journal, expected);

  Fixture g;
  g.cutter.Use(4, 42);
  CDV_VrimUsb_Vzk other;
  EXPECT_FALSE(other.FindDevice(&g.cutter));
  EXPECT_EQ(g.provider.m_Journal,
            (Journal{"Printer 0F0B:8003", "Printer 0F0B:0003", "Printer 0F0B:0000", "Printer 0F0B:0031"}));
}

// The i-Drell looks on the local network for a network connection, by AirPrint for an AirPrint
// one, and for its two printer-class ids for any.
TEST(VzkPorts, TheIDrellSearchesTheNetworkAirPrintAndItsPrinterIds)
{
  struct Case
  {
    int32_t type;
    Journal journal;
  };
  const Case cases[] = {
      {0, {"Printer 0F0B:8019", "Printer 0F0B:8101"}},
      {5, {"LocalNetwork", "Printer 0F0B:8019", "Printer 0F0B:8101"}},
      {6, {"AirPrint", "Printer 0F0B:8019", "Printer 0F0B:8101"}},
  };
  for (const Case& c : cases)
  {
    Fixture f;
    f.cutter.Use(c.type, 0);
    CDV_VrimUsb_VzkIDrell port;
    EXPECT_FALSE(port.FindDevice(&f.cutter)) << c.type;
    EXPECT_EQ(f.provider.m_Journal, c.journal) << c.type;
  }
}

}  // namespace vzk_ports_test
