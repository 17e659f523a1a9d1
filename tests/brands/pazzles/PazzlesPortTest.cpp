// The Pazzles cutters' port objects, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/pazzles/internal/CDV_VrimPazzlesPort.h"
#include "devices/ports/PortTestSupport.h"

namespace pazzles_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// Each model's port looks for the local network first when the connection is the network, else
// for its own adapter or id for the connection the user chose: the Inspiration's FTDI adapter
// through the serial driver and the FTDI library over USB, the Mighty's FTDI adapter through the
// FTDI library for a serial or a USB connection (then, over USB, the serial adapters: the
// 1A86:5523 id and the "cu.USA" name), the Vue's
// own id through libusb over USB.
TEST(PazzlesPort, EachModelSearchesForItsOwnAdapterOrId)
{
  struct Case
  {
    const char* name;
    std::unique_ptr<CDV_VrimUsb_Base> port;
    int32_t type;
    Journal journal;
  };
  Case cases[] = {
      {"Inspiration, usb", std::make_unique<CDV_VrimUsb_Pazzles>(), 0, {"ComIO 0403:6001", "Ftdi 0403:6001"}},
      {"Inspiration, serial", std::make_unique<CDV_VrimUsb_Pazzles>(), 1, {}},
      {"Inspiration, network", std::make_unique<CDV_VrimUsb_Pazzles>(), 5, {"LocalNetwork"}},
      {"Mighty, usb",
       std::make_unique<CDV_VrimUsb_PazzlesMighty>(),
       0,
       {"Ftdi 0403:6001", "ComIO 1A86:5523", "ComIO cu.USA"}},
      {"Mighty, serial", std::make_unique<CDV_VrimUsb_PazzlesMighty>(), 1, {"Ftdi 0403:6001"}},
      {"Mighty, network", std::make_unique<CDV_VrimUsb_PazzlesMighty>(), 5, {"LocalNetwork"}},
      {"Vue, usb", std::make_unique<CDV_VrimUsb_PazzlesVue>(), 0, {"Usb 04D8:F59A"}},
      {"Vue, network", std::make_unique<CDV_VrimUsb_PazzlesVue>(), 5, {"LocalNetwork"}},
  };
  for (Case& c : cases)
    EXPECT_EQ(FailedSearchJournal(*c.port, c.type), c.journal) << c.name;
}

// The Vue is found on its own USB id, and the port opens it there.
TEST(PazzlesPort, TheVueIsOpenedOnItsUsbId)
{
  RecordingProvider provider;
  provider.Present(kDV_SlotLibUsb, 0x04D8, 0xF59A);
  TestCutter cutter;
  cutter.Use(0, 0);
  CDV_VrimUsb_PazzlesVue port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotLibUsb));
}

// Whether the cut window offers a serial line the user names: the Inspiration's and the Mighty's
// searches open FTDI adapters and so reach one; the Vue's libusb search does not.
TEST(PazzlesPort, TheAdapterSearchesReachASerialLineAndTheVuesDoesNot)
{
  TestCutter cutter;
  cutter.Use(0, 0);
  EXPECT_TRUE(CDV_VrimUsb_Pazzles().ReachesSerialLine(&cutter));
  EXPECT_TRUE(CDV_VrimUsb_PazzlesMighty().ReachesSerialLine(&cutter));
  EXPECT_FALSE(CDV_VrimUsb_PazzlesVue().ReachesSerialLine(&cutter));
}

}  // namespace pazzles_port_test
