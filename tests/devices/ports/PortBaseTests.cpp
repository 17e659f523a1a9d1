/*
 * Exercises the port base class directly: connecting a saved record, the single attempts, opening,
 * writing, closing and the report. SavedOnly supplies the smallest possible search, so what
 * happens is the base's doing and not a brand table's. Where a RecordingProvider exists, attempts
 * go to its journal; the report test instead uses a pseudo-terminal and sends real bytes through
 * it. Objects are declared provider first and port last, so that the port deletes its transports
 * while the provider they refer to still exists.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "devices/ports/PortTestSupport.h"
#include "support/PtyPair.h"

namespace port_base_tests {

using namespace porttest;

namespace {

// The base with a search that only connects the saved port.
class SavedOnly : public CDV_VrimUsb_Base
{
public:
  // The cutter is remembered even when connecting fails. A null cutter gives false before
  // ConnectSavedPort is reached.
  bool FindDevice(CDV_VrimCutter* cutter) override
  {
    m_pCutter = cutter;
    return cutter && ConnectSavedPort(cutter);
  }
};

}  // namespace

TEST(PortBase, SavedUsbRecordOpensBySerialLineOrByLocation)
{
  RecordingProvider provider;
  TestCutter cutter;
  cutter.Use(0);
  CDV_VrimDevicePort& record = cutter.m_pSettings->GetCurrentPort();
  record.Reset(kVrimPortUsb);
  record.m_Path.Assign("/dev/ttyUSB0");
  SavedOnly port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotSerial));
  EXPECT_STREQ(PortText(port.GetTransport(kDV_SlotSerial)->m_Port.m_Path), "/dev/ttyUSB0");
  // A saved port is connected without searching, so no attempt is recorded.
  EXPECT_TRUE(provider.m_Journal.empty());
  EXPECT_TRUE(port.Close());
  EXPECT_FALSE(port.HasTransport());

  // The record is changed in place and keeps its path. With a location id set as well, the
  // location wins: the slot becomes IOKit instead of serial.
  record.m_nLocationId = 5;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotIOKit));
  EXPECT_TRUE(port.Open(TDV_LineSettings()));
  EXPECT_EQ(provider.m_Journal.back(), "Open IOKit");
}

TEST(PortBase, CompletenessDecidesWhetherASavedRecordIsUsed)
{
  RecordingProvider provider;
  TestCutter cutter;
  SavedOnly port;
  cutter.Use(2);
  CDV_VrimDevicePort& bluetooth = cutter.m_pSettings->GetCurrentPort();
  bluetooth.Reset(kVrimPortBluetooth);
  // A name alone makes a Bluetooth record complete, while the Bluetooth LE record below has a name
  // too and is still refused.
  bluetooth.m_Name.Assign("CUTTER");
  EXPECT_TRUE(port.FindDevice(&cutter));
  EXPECT_TRUE(port.HasBluetooth());
  // Drops the Bluetooth transport, so that HasTransport at the end speaks for the LE attempt
  // alone.
  port.Close();
  cutter.Use(8);
  CDV_VrimDevicePort& ble = cutter.m_pSettings->GetCurrentPort();
  ble.Reset(kVrimPortBluetoothLE);
  ble.m_Name.Assign("CUTTER BLE");
  EXPECT_FALSE(port.FindDevice(&cutter));
  EXPECT_FALSE(port.HasTransport());
}

TEST(PortBase, KindsWithoutAProviderAnswerFalse)
{
  // No RecordingProvider is made here, and an earlier one clears its slots when it is destroyed.
  // The record is as complete as the one accepted above, so the missing provider is what makes it
  // fail.
  TestCutter cutter;
  cutter.Use(2);
  CDV_VrimDevicePort& bluetooth = cutter.m_pSettings->GetCurrentPort();
  bluetooth.Reset(kVrimPortBluetooth);
  bluetooth.m_Name.Assign("CUTTER");
  SavedOnly port;
  EXPECT_FALSE(port.FindDevice(&cutter));
  EXPECT_FALSE(port.TryBluetooth(&cutter, "CUTTER"));
  EXPECT_FALSE(port.TryLocalNetwork());
  EXPECT_FALSE(port.TryAirPrint());
  EXPECT_FALSE(port.HasTransport());
}

TEST(PortBase, FailedAttemptsLeaveNoTransportAndWritesNeedOne)
{
  RecordingProvider provider;
  TestCutter cutter;
  SavedOnly port;
  EXPECT_FALSE(port.TryMimakiUsb(&cutter, 0x0A50, 0x0101, nullptr));
  EXPECT_EQ(provider.m_Journal, std::vector<std::string>{"MimakiUsb 0A50:0101"});
  EXPECT_FALSE(port.HasTransport());
  EXPECT_EQ(provider.m_nLive, 0);
  // An arbitrary marker: a write without a transport must fail and leave the caller's count
  // untouched.
  uint64_t written = 77;
  EXPECT_FALSE(port.Write("abc", 3, written));
  EXPECT_EQ(written, 77u);
  EXPECT_FALSE(port.Open(TDV_LineSettings()));
  EXPECT_FALSE(port.IsSerialLine());
  EXPECT_FALSE(port.SetTimeouts(1, 2));
  // Without a transport, Close and Reopen report success although Open, a few lines up, reports
  // failure. Callers cannot take true from Reopen as proof of an open line.
  EXPECT_TRUE(port.Close());
  EXPECT_TRUE(port.Reopen(TDV_LineSettings()));

  provider.Present(kDV_SlotUsbPrinter, 0x7447, 0x5419);
  // The machine matches the second of the three ids, so the first attempt has to fail and be
  // cleaned up, which the live count of 1 confirms.
  const TDV_UsbId ids[] = {{0x0483, 0x5448}, {0x7447, 0x5419}, {0x043D, 0x01A4}};
  EXPECT_TRUE(port.TryIds(kDV_SlotUsbPrinter, &cutter, ids, 3, nullptr));
  EXPECT_EQ(provider.m_nLive, 1);
  EXPECT_TRUE(port.Write("abc", 3, written));
  EXPECT_EQ(written, 3u);
}

TEST(PortBase, SerialAdaptersAndNetworkServices)
{
  RecordingProvider provider;
  TestCutter cutter;
  {
    // The inner block ends the port's life before the provider's, so the count after it can be
    // checked.
    SavedOnly port;
    EXPECT_FALSE(port.TrySerialAdapters(&cutter));
    // One search goes by ids and the other by text; the journal shows the text in place of the ids
    // when there is one.
    EXPECT_EQ(provider.m_Journal, (std::vector<std::string>{"ComIO 1A86:5523", "ComIO cu.USA"}));
    provider.PresentService(kDV_SlotLocalNetwork, "first");
    // Of two listed services, the first is taken.
    provider.PresentService(kDV_SlotLocalNetwork, "second");
    EXPECT_TRUE(port.TryLocalNetwork());
    EXPECT_EQ(port.GetNetworkTransport(), port.GetTransport(kDV_SlotLocalNetwork));
    EXPECT_STREQ(PortText(port.GetNetworkTransport()->m_Port.m_Path), "first");
    EXPECT_TRUE(port.TryTcp(&cutter, "192.168.1.9", 80));
    EXPECT_STREQ(PortText(port.GetTransport(kDV_SlotTcp)->m_Port.m_Path), "192.168.1.9:80");
    // Transports in different slots are held side by side: the network attempt keeps its own when
    // the TCP one is added.
    EXPECT_EQ(provider.m_nLive, 2);
  }
  // The port object deletes every transport it still holds.
  EXPECT_EQ(provider.m_nLive, 0);
}

}  // namespace port_base_tests

namespace port_base_tests {

// What the port object did is kept for the connection test: the line it was given, whether it
// opened, the bytes each way, and the system's reason when it did not open.
TEST(PortBase, TheReportTellsWhatWasOpenedAndWhatWentThrough)
{
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  TestCutter cutter;
  cutter.Use(1);
  CDV_VrimDevicePort& record = cutter.m_pSettings->GetCurrentPort();
  record.Reset(kVrimPortSerial);
  // The line by a name that goes with it and that no other process takes again once it is gone.
  const std::string line = pty.LinkPath();
  ASSERT_FALSE(line.empty());
  record.m_Path.Assign(line.c_str());
  SavedOnly port;
  EXPECT_FALSE(port.GetReport().m_bFound);
  ASSERT_TRUE(port.FindDevice(&cutter));
  ASSERT_TRUE(port.Open(TDV_LineSettings()));
  uint64_t written = 0;
  ASSERT_TRUE(port.Write("IN;PU0,500;", 11, written));
  // A reference into the port, so it has to be read before ResetReport below.
  const TDV_PortReport& report = port.GetReport();
  EXPECT_TRUE(report.m_bFound);
  EXPECT_TRUE(report.m_bOpened);
  EXPECT_EQ(report.m_nSlot, int(kDV_SlotSerial));
  EXPECT_EQ(report.m_strTarget, line);
  // "IN;" is 3 bytes and "PU0,500;" is 8, which makes the 11 that were passed to Write.
  EXPECT_EQ(report.m_nBytesWritten, 11u);
  EXPECT_EQ(report.m_nOpenError, 0);
  EXPECT_EQ(pty.ReadMaster(11), "IN;PU0,500;");
  port.Close();

  pty.Close();
  // Clears the first round's 11 bytes, so the zero checked at the end belongs to the second round.
  port.ResetReport();
  // Connecting the saved record does not need the line to exist. The missing name shows up in
  // Open, as ENOENT.
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_FALSE(port.Open(TDV_LineSettings()));
  EXPECT_TRUE(port.GetReport().m_bFound);
  EXPECT_FALSE(port.GetReport().m_bOpened);
  EXPECT_EQ(port.GetReport().m_strTarget, line);
  EXPECT_EQ(port.GetReport().m_nOpenError, ENOENT);
  EXPECT_EQ(port.GetReport().m_nBytesWritten, 0u);
}

}  // namespace port_base_tests
