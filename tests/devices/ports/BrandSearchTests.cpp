/*
 * Runs the brand ports' device searches against recording transports and compares the journal of
 * attempts, in order, with what each brand should try. A test sets the connection type and
 * sub-model on the cutter, makes machines present if it needs a hit, calls FindDevice, and then
 * reads the journal, the active slot, the log or the count of live transports. Later tests
 * register searches under family codes, and those registrations are not taken back, so each such
 * test needs a code of its own. A port is declared after its fixture because its transports refer
 * to the fixture's provider when they are deleted.
 */
#include <gtest/gtest.h>

#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "devices/ports/PortTestSupport.h"

namespace brand_search_tests {

using namespace porttest;
using Journal = std::vector<std::string>;

using Fixture = SearchFixture;

TEST(BrandSearch, ASavedPortWinsOverEveryAttempt)
{
  Fixture f;
  f.cutter.Use(0, 8);
  CDV_VrimDevicePort& record = f.cutter.m_pSettings->GetCurrentPort();
  record.m_Path.Assign("/dev/ttyUSB3");
  // This adapter is what the search for type 0, sub-model 8 would ask for first, so the empty
  // journal shows that the saved path was used and not that nothing was there to find.
  f.provider.Present(kDV_SlotSerial, 0x0403, 0x6001);
  CDV_VrimUsb_Westvale port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_TRUE(f.provider.m_Journal.empty());
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotSerial));
  EXPECT_STREQ(PortText(port.GetTransport(kDV_SlotSerial)->m_Port.m_Path), "/dev/ttyUSB3");
}

TEST(BrandSearch, WestvaleBySubModelAndConnectionType)
{
  struct Case
  {
    int32_t type;
    int64_t subModel;
    Journal journal;
  };
  // The comparison is exact, so order and repeats count. Sub-model 4 asks for ComIO 0403:6001
  // twice, and its last two entries are the same pair that sub-model 8 tries alone. Type 2 makes
  // no attempt at all, yet still has to fail and log.
  const Case cases[] = {
      {0, 8, {"ComIO 0403:6001", "Ftdi 0403:6001"}},
      {2, 0, {}},
      {5, 0, {"LocalNetwork"}},
      {1, 7, {"ComIO 0483:5740", "ComIO 0403:6001"}},
      {0, 4,
       {"IOKit 5419:7447", "Printer 7447:5419", "Printer 043D:01A4", "ComIO 0403:6001", "ComIO 0186:7532",
        "Ftdi 0403:6001", "ComIO 0403:6001", "Ftdi 0403:6001"}},
  };
  for (const Case& item : cases) {
    // A fresh fixture per row: the journal and the log only grow, so a shared one would carry
    // entries of the previous row into the next.
    Fixture f;
    f.cutter.Use(item.type, item.subModel);
    CDV_VrimUsb_Westvale port;
    port.SetLog(f.log.Get());
    EXPECT_FALSE(port.FindDevice(&f.cutter));
    EXPECT_EQ(f.provider.m_Journal, item.journal) << item.type << "/" << item.subModel;
    // One line per search, however many attempts failed.
    EXPECT_EQ(f.log.Lines(), Journal{"No devices found"});
    // Checked while the port still exists, so the failed transports were deleted by the search and
    // not by the port's destructor.
    EXPECT_EQ(f.provider.m_nLive, 0);
  }
}

TEST(BrandSearch, TheFirstAttemptThatFindsTheMachineKeepsItsTransport)
{
  Fixture f;
  f.cutter.Use(0, 10);
  // Matches the third attempt. The second uses the same slot with other ids and must miss, since a
  // machine is found by slot, vendor and product together.
  f.provider.Present(kDV_SlotUsbPrinter, 0x7447, 0x5419);
  CDV_VrimUsb_Westvale port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, (Journal{"IOKit 0483:5750", "Printer 0483:5750", "Printer 7447:5419"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
  // Three attempts were journaled but one transport is left: those of the two misses are gone.
  EXPECT_EQ(f.provider.m_nLive, 1);
  EXPECT_TRUE(port.Open(TDV_LineSettings()));
  EXPECT_EQ(f.provider.m_Journal.back(), "Open Printer");
}

TEST(BrandSearch, SameAttemptTwiceAndSerialAdapterFallbacks)
{
  for (int brand = 0; brand < 3; ++brand) {
    Fixture f;
    f.cutter.Use(0);
    std::unique_ptr<CDV_VrimUsb_Base> port;
    if (brand == 0)
      port = std::make_unique<CDV_VrimUsb_PCut>();
    else if (brand == 1)
      port = std::make_unique<CDV_VrimUsb_Kasa>();
    else
      port = std::make_unique<CDV_VrimUsb_Marsh>();
    EXPECT_FALSE(port->FindDevice(&f.cutter));
    EXPECT_EQ(f.provider.m_Journal, (Journal{"ComIO 0403:6001", "ComIO 0403:6001", "Ftdi 0403:6001"}));
    EXPECT_FALSE(port->TrySerialAdapters(&f.cutter));
  }
  Fixture second;
  second.cutter.Use(0);
  // One miss: the first ComIO search uses it up and fails, the second finds the machine, so the
  // journal ends after two entries and Ftdi is not reached.
  second.provider.PresentAfter(kDV_SlotSerial, 0x0403, 0x6001, 1);
  CDV_VrimUsb_Marsh marsh;
  EXPECT_TRUE(marsh.FindDevice(&second.cutter));
  EXPECT_EQ(second.provider.m_Journal, (Journal{"ComIO 0403:6001", "ComIO 0403:6001"}));
  EXPECT_EQ(marsh.GetActiveSlot(), int(kDV_SlotSerial));
}

TEST(BrandSearch, GraphtecTriesEachIdByLocationThenAsPrinter)
{
  Fixture f;
  f.cutter.Use(0, 5);
  CDV_VrimUsb_Graphtec port;
  port.SetLog(f.log.Get());
  EXPECT_FALSE(port.FindDevice(&f.cutter));
  // Guards the range below, which would run past the end of a shorter journal.
  ASSERT_GE(f.provider.m_Journal.size(), 6u);
  EXPECT_EQ(Journal(f.provider.m_Journal.begin(), f.provider.m_Journal.begin() + 6),
            (Journal{"IOKit 0B4D:1122", "Printer 0B4D:1122", "IOKit 0B4D:1130", "Printer 0B4D:1130",
                     "IOKit 0B4D:0000", "Printer 0B4D:0000"}));
  // The count is 4 + 2 * 24 = 52. The first six entries are compared by text and the rest by
  // number alone, so an id added to the search changes this line.
  EXPECT_EQ(f.provider.m_Journal.size(), 4u + 2u * 24u);
  EXPECT_EQ(f.log.Lines(), Journal{"No devices found"});
}

TEST(BrandSearch, BluetoothNamesAndTheirFallbacks)
{
  Fixture f;
  f.cutter.Use(2);
  CDV_VrimUsb_Galdor galdor;
  EXPECT_FALSE(galdor.FindDevice(&f.cutter));
  ASSERT_GE(f.provider.m_Journal.size(), 2u);
  EXPECT_EQ(f.provider.m_Journal[0], "Bluetooth \"GALDRO\"");
  EXPECT_EQ(f.provider.m_Journal[1], "ComIO 0403:6001");

  Fixture h;
  h.cutter.Use(2, 0);
  // The provider matches when the name asked for is contained in the present name, so the search
  // may ask for a shorter text than this one.
  h.provider.PresentName(kDV_SlotBluetooth, "Strandel 530BT");
  CDV_VrimUsb_Strandel strandel;
  EXPECT_TRUE(strandel.FindDevice(&h.cutter));
  EXPECT_TRUE(strandel.HasBluetooth());
}

TEST(BrandSearch, ModuleFrames)
{
  Fixture g;
  g.cutter.Use(7);
  CDV_VrimUsb_Tessun tessun;
  tessun.SetLog(g.log.Get());
  EXPECT_FALSE(tessun.FindDevice(&g.cutter));
  // Nothing reaches the provider before the module address is set; the failure shows in the result
  // and the three log lines. They are read now because a second search may write more.
  EXPECT_TRUE(g.provider.m_Journal.empty());
  EXPECT_EQ(g.log.Lines(), (Journal{"FindDevice", "No Cutter Found", "End"}));
  SetTerrakModuleAddress("192.168.4.1");
  EXPECT_TRUE(tessun.FindDevice(&g.cutter));
  // The path is the module address with port 80 appended.
  EXPECT_STREQ(PortText(tessun.GetTransport(kDV_SlotTcp)->m_Port.m_Path), "192.168.4.1:80");
  // The address is set through a free function and outlives the port and the fixture, so it is put
  // back for the tests that follow.
  SetTerrakModuleAddress("");
}

}  // namespace brand_search_tests

namespace brand_search_tests {

// Whether a brand's search finds the machine on a serial line (the cut window then offers a line
// the user names): machines behind a USB-serial adapter (ComIO, Ftdi, SiliconLabsCP210, CDC, the
// serial adapters) or with a branch for serial lines do; USB-device, printer-class and Bluetooth
// searches do not; a branch that runs for other sub-models only does not count.
TEST(BrandSearch, ASearchReachesASerialLineWhenAnAttemptOpensOne)
{
  // No fixture is needed: the question is asked without a search, so no machine has to be present.
  TestCutter cutter;
  struct Case
  {
    const char* name;
    std::unique_ptr<CDV_VrimUsb_Base> port;
    int64_t subModel;
    bool reaches;
  };
  Case cases[] = {
      {"Terrak (Janome, KNK): ComIO 0403:6001 for usb", std::make_unique<CDV_VrimUsb_Terrak>(), 0, true},
      {"Westvale: its serial branch", std::make_unique<CDV_VrimUsb_Westvale>(), 0, true},
      {"Liyu: its serial branch", std::make_unique<CDV_VrimUsb_Liyu>(), 0, true},
      {"Graphtec: IOKit and printer", std::make_unique<CDV_VrimUsb_Graphtec>(), 5, false},
      {"CutOk: printer", std::make_unique<CDV_VrimUsb_CutOk>(), 0, false},
      {"Strandel 530BT: Bluetooth only for it", std::make_unique<CDV_VrimUsb_Strandel>(), 0, false},
      {"Strandel DF: ComIO 0483:5740", std::make_unique<CDV_VrimUsb_Strandel>(), 2, true},
  };
  for (Case& c : cases)
  {
    // The sub-model has to be set before asking, because the answer depends on it: the same
    // Strandel class gives false for 0 and true for 2.
    cutter.Use(0, c.subModel);
    EXPECT_EQ(c.port->ReachesSerialLine(&cutter), c.reaches) << c.name;
  }
}

// A family that brings its own search from its brand's folder: a port searches with it for a
// cutter of that family's code, and with the port's own table for a cutter of any other code.
TEST(BrandSearch, AFamilysRegisteredSearchComesBeforeThePortsOwn)
{
  // Lies beyond the last family code, so the registration cannot replace or collide with a
  // family's own.
  const int32_t code = kVrimFamilyLastCode + 40;
  TDV_BrandSearch registered;
  TDV_BrandAttempt printer;
  printer.m_nSlot = kDV_SlotUsbPrinter;
  printer.m_Ids = {{0x1234, 0x5678}};
  registered.m_Attempts = {printer};
  // Accounts for the empty log expected in the first case; the port's own table logs its failure
  // in the second.
  registered.m_bLogsFailure = false;
  ASSERT_TRUE(RegisterFamilyUsbSearch(code, registered));

  struct Case
  {
    int32_t code;
    Journal journal;
    bool reaches;
    Journal log;
  };
  const Case cases[] = {
      {code, {"Printer 1234:5678"}, false, {}},
      // A code no test registers a search for (the next test registers code + 1).
      {code + 2, {"ComIO 0403:6001", "Ftdi 0403:6001"}, true, {"No devices found"}},
  };
  for (const Case& c : cases)
  {
    Fixture f;
    f.cutter.Use(0, 8);
    // Port class, connection type and sub-model are the same in both cases; this code alone
    // decides which search runs.
    f.cutter.m_nCompanyId = c.code;
    CDV_VrimUsb_Westvale port;
    port.SetLog(f.log.Get());
    EXPECT_FALSE(port.FindDevice(&f.cutter)) << c.code;
    EXPECT_EQ(f.provider.m_Journal, c.journal) << c.code;
    EXPECT_EQ(f.log.Lines(), c.log) << c.code;
    EXPECT_EQ(port.ReachesSerialLine(&f.cutter), c.reaches) << c.code;
  }
}

// A code takes one search: the same again is accepted, another refused and the first kept.
TEST(BrandSearch, ACodeTakesOneRegisteredSearch)
{
  const int32_t code = kVrimFamilyLastCode + 41;
  TDV_BrandSearch first;
  first.m_Attempts.resize(1);
  first.m_Attempts[0].m_nSlot = kDV_SlotFtdi;
  first.m_Attempts[0].m_Ids = {{0x0403, 0x6001}};
  TDV_BrandSearch other = first;
  other.m_Attempts[0].m_Ids = {{0x0403, 0x6015}};
  // The code must still be free here, or the first registration below would prove nothing.
  ASSERT_EQ(FindFamilyUsbSearch(code), nullptr);
  EXPECT_TRUE(RegisterFamilyUsbSearch(code, first));
  EXPECT_TRUE(RegisterFamilyUsbSearch(code, first));
  // Differs from the first in the product id alone, 0x6015 against 0x6001, which is enough to be
  // refused.
  EXPECT_FALSE(RegisterFamilyUsbSearch(code, other));
  ASSERT_NE(FindFamilyUsbSearch(code), nullptr);
  EXPECT_EQ(FindFamilyUsbSearch(code)->m_Attempts[0].m_Ids[0].m_nProductId, 0x6001);
}

// The port of a device whose brand registers the search: without a registration for the
// cutter's code it takes the saved connection only and tries nothing.
TEST(BrandSearch, AFamilyPortWithoutARegisteredSearchTriesNothing)
{
  Fixture f;
  f.cutter.Use(0, 0);
  // The code that an earlier test uses as its unregistered one (code + 2 there). Both tests need
  // it to stay without a search.
  f.cutter.m_nCompanyId = kVrimFamilyLastCode + 42;
  // Present on purpose: a port that tried this adapter would find it, so failing shows that no
  // attempt was made.
  f.provider.Present(kDV_SlotFtdi, 0x0403, 0x6001);
  CDV_VrimUsb_FamilyPort port;
  EXPECT_FALSE(port.FindDevice(&f.cutter));
  EXPECT_TRUE(f.provider.m_Journal.empty());
  EXPECT_FALSE(port.ReachesSerialLine(&f.cutter));
}

}  // namespace brand_search_tests
