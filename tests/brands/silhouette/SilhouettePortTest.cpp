// The Silhouette cutters' port objects, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brands/silhouette/internal/CDV_VrimSilhouettePorts.h"
#include "devices/ports/PortTestSupport.h"

namespace silhouette_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The first machines' port finds a CAMEO of the second generation by its product 112B and
// remembers it; the search goes through the CAMEO's ids through IOKit, then the printer class.
TEST(SilhouettePort, TheSearchRemembersTheCameoGeneration)
{
  SearchFixture f;
  f.cutter.Use(0, 1);
  f.provider.Present(kDV_SlotUsbPrinter, 0x0B4D, 0x112B);
  CDV_VrimUsb_Silhouette port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(port.m_nCameoGeneration, 2);
  EXPECT_EQ(f.provider.m_Journal,
            (Journal{"IOKit 0B4D:1121", "IOKit 0B4D:112B", "Printer 0B4D:1121", "Printer 0B4D:112B"}));
}

// The first machines are reached by IOKit and the printer class only: never over a serial line.
TEST(SilhouettePort, TheFirstMachinesAreNotOnASerialLine)
{
  TestCutter cutter;
  cutter.Use(0, 0);
  EXPECT_FALSE(CDV_VrimUsb_Silhouette().ReachesSerialLine(&cutter));
}

// Each later machine's port tries, over Bluetooth, its names, and over USB its ids through IOKit,
// then through the printer class; over the network only the local network. Nothing is present, so
// every attempt of the connection's type is made, in order.
TEST(SilhouettePort, EachLaterMachineTriesItsNamesAndIdsInOrder)
{
  struct Case
  {
    const char* name;
    std::function<std::unique_ptr<CDV_VrimUsb_Base>()> make;
    Journal usb;
    Journal bluetooth;
  };
  const Case cases[] = {
      {"CAMEO 3",
       [] { return std::make_unique<CDV_VrimUsb_SilhouetteCameo3>(); },
       {"IOKit 0B4D:112F", "Printer 0B4D:112F"},
       {"Bluetooth \"CAMEO3\"", "IOKit 0B4D:112F", "Printer 0B4D:112F"}},
      {"CAMEO 4",
       [] { return std::make_unique<CDV_VrimUsb_SilhouetteCameo4>(); },
       {"IOKit 0B4D:1137", "Printer 0B4D:1137", "Printer 0B4D:1138", "Printer 0B4D:1139"},
       {"Bluetooth \"CAMEO 4\"", "Bluetooth \"CAMEO\"", "IOKit 0B4D:1137", "Printer 0B4D:1137", "Printer 0B4D:1138",
        "Printer 0B4D:1139"}},
      {"CAMEO 5",
       [] { return std::make_unique<CDV_VrimUsb_SilhouetteCameo5>(); },
       {"IOKit 0B4D:1140", "IOKit 0B4D:1141", "IOKit 0B4D:1142", "IOKit 3844:0001", "Printer 0B4D:1140",
        "Printer 0B4D:1141", "Printer 0B4D:1142", "Printer 0B4D:1146", "Printer 3844:0001"},
       {"Bluetooth \"CAMEO 5 ALPHA\"", "Bluetooth \"CAMEO 5\"", "Bluetooth \"CAMEOPROMARK2\"", "Bluetooth \"CAMEO\"",
        "IOKit 0B4D:1140", "IOKit 0B4D:1141", "IOKit 0B4D:1142", "IOKit 3844:0001", "Printer 0B4D:1140",
        "Printer 0B4D:1141", "Printer 0B4D:1142", "Printer 0B4D:1146", "Printer 3844:0001"}},
      {"Curio",
       [] { return std::make_unique<CDV_VrimUsb_SilhouetteCurio>(); },
       {"Printer 0B4D:112C", "Printer 0B4D:112F", "Printer 0B4D:113D"},
       {"Printer 0B4D:112C", "Printer 0B4D:112F", "Printer 0B4D:113D"}},
      {"Portrait 2",
       [] { return std::make_unique<CDV_VrimUsb_SilhouettePortrait2>(); },
       {"IOKit 0B4D:1132", "Printer 0B4D:1132"},
       {"Bluetooth \"PORTRAIT\"", "IOKit 0B4D:1132", "Printer 0B4D:1132"}},
      {"Portrait 3",
       [] { return std::make_unique<CDV_VrimUsb_SilhouettePortrait3>(); },
       {"IOKit 0B4D:113A", "Printer 0B4D:113A"},
       {"Bluetooth \"PORTRAIT\"", "IOKit 0B4D:113A", "Printer 0B4D:113A"}},
      {"Portrait 4",
       [] { return std::make_unique<CDV_VrimUsb_SilhouettePortrait4>(); },
       {"IOKit 0B4D:113F", "Printer 0B4D:113F"},
       {"Bluetooth \"PORTRAIT\"", "IOKit 0B4D:113F", "Printer 0B4D:113F"}},
  };
  for (const Case& c : cases)
  {
    for (int32_t type : {0, 2})
    {
      SearchFixture f;
      f.cutter.Use(type);
      std::unique_ptr<CDV_VrimUsb_Base> port = c.make();
      EXPECT_FALSE(port->FindDevice(&f.cutter)) << c.name << " " << type;
      EXPECT_EQ(f.provider.m_Journal, type == 0 ? c.usb : c.bluetooth) << c.name << " " << type;
    }
  }
}

}  // namespace silhouette_port_test
