// The Vzk cutters' port objects, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/vzk/internal/CDV_VrimVzkPorts.h"
#include "devices/ports/PortTestSupport.h"

namespace vzk_ports_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// Each sub-model looks for its own ids first (through IOKit, then the printer class), then the ids
// every Vzk model shares; a model without ids of its own looks for the shared ones only.
TEST(VzkPorts, TheSearchFollowsTheSubModel)
{
  Journal ids = {"0F0B:800C", "0F0B:000C", "04B8:0007", "0F0B:8003", "0F0B:0003", "0F0B:0000", "0F0B:0031"};
  Journal expected;
  for (const char* kind : {"IOKit ", "Printer "})
    for (const std::string& id : ids)
      expected.push_back(kind + id);
  ExpectFailedSearches<CDV_VrimUsb_Vzk>(
      {{0, 18, expected},
       {4, 42, {"Printer 0F0B:8003", "Printer 0F0B:0003", "Printer 0F0B:0000", "Printer 0F0B:0031"}}});
}

// The i-Drell looks on the local network for a network connection, by AirPrint for an AirPrint
// one, and for its two printer-class ids for any.
TEST(VzkPorts, TheIDrellSearchesTheNetworkAirPrintAndItsPrinterIds)
{
  ExpectFailedSearches<CDV_VrimUsb_VzkIDrell>({
      {0, 0, {"Printer 0F0B:8019", "Printer 0F0B:8101"}},
      {5, 0, {"LocalNetwork", "Printer 0F0B:8019", "Printer 0F0B:8101"}},
      {6, 0, {"AirPrint", "Printer 0F0B:8019", "Printer 0F0B:8101"}},
  });
}

}  // namespace vzk_ports_test
