// The Roland cutters' port object, on the port tests' recording transports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/roland/internal/CDV_VrimRolandPort.h"
#include "devices/ports/PortTestSupport.h"

namespace roland_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The fifteen USB ids the port looks for, in its order: Roland's own, then two serial adapters.
const char* const kIds[] = {"0B75:017D", "0B75:015E", "0B75:015F", "0B75:0160", "0B75:0172",
                            "0B75:0173", "0B75:0174", "0B75:0302", "0B75:0319", "0B75:0405",
                            "0B75:08A7", "0B75:02BF", "0B75:0000", "1A86:7584", "067B:2305"};

Journal Tries(const char* slot)
{
  Journal journal;
  for (const char* id : kIds)
    journal.push_back(std::string(slot) + " " + id);
  return journal;
}

// A USB connection looks for the ids through the system's USB driver, then of the printer class; a
// network connection for the local network, then of the printer class; a machine found there is
// the one the port opens.
TEST(RolandPort, TheSearchFollowsTheConnection)
{
  Journal usb = Tries("IOKit");
  for (const std::string& line : Tries("Printer"))
    usb.push_back(line);
  Journal network = {"LocalNetwork"};
  for (const std::string& line : Tries("Printer"))
    network.push_back(line);
  CDV_VrimUsb_Roland search;
  EXPECT_EQ(FailedSearchJournal(search, 0), usb);
  EXPECT_EQ(FailedSearchJournal(search, 5), network);

  RecordingProvider provider;
  provider.Present(kDV_SlotUsbPrinter, 0x0B75, 0x0405);
  TestCutter cutter;
  cutter.Use(0, 0);
  CDV_VrimUsb_Roland port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
}

// A search that finds no machine logs the printer attempt's own failure and nothing else.
TEST(RolandPort, AFailedSearchLogsThePrinterAttemptsFailure)
{
  SearchFixture f;
  f.cutter.Use(0);
  CDV_VrimUsb_Roland roland;
  roland.SetLog(f.log.Get());
  EXPECT_FALSE(roland.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal.size(), 30u);
  EXPECT_EQ(f.log.Lines(), Journal{"no printer devices found"});
}

}  // namespace roland_port_test
