// The Bluetooth LE manager and transport over a stack played by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transport/TransportTestSupport.h"
#include "FakeBluetoothBuses.h"
#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetoothLE.h"
#include "foundation/CDV_Sleeper.h"

namespace bluetooth_le_tests {

namespace {

using vrimtest::FakeLEBus;

constexpr const char* kModuleService = "00010203-0405-0607-0809-0A0B0C0DFFE0";
constexpr const char* kModuleWrite = "00010203-0405-0607-0809-0A0B0C0DFFE2";
constexpr const char* kModuleRead = "00010203-0405-0607-0809-0A0B0C0DFFE1";

struct Seen
{
  int accepted = 0;
  int found = 0;
};

bool Accept(CDV_BluetoothLEPeripheral*, void* data)
{
  ++static_cast<Seen*>(data)->accepted;
  return true;
}

void Found(CDV_BluetoothLEPeripheral*, void* data)
{
  ++static_cast<Seen*>(data)->found;
}

// The module's identifiers in the order of the line settings (lower case: looked up ignoring it).
TDV_LineSettings ModuleSettings()
{
  TDV_LineSettings settings;
  settings.m_strLineIds[0].Assign("00010203-0405-0607-0809-0a0b0c0dffe0");
  settings.m_strLineIds[1].Assign("00010203-0405-0607-0809-0a0b0c0dffe2");
  settings.m_strLineIds[2].Assign("00010203-0405-0607-0809-0a0b0c0dffe0");
  settings.m_strLineIds[3].Assign("00010203-0405-0607-0809-0a0b0c0dffe1");
  return settings;
}

class BluetoothLETest : public ::testing::Test
{
protected:
  BluetoothLETest() : m_Manager(&m_Bus)
  {
    SetSleeper(&m_Clock);
    m_Manager.m_pClientData = &m_Seen;
    m_Manager.m_pAcceptCallback = &Accept;
    m_Manager.m_pFoundCallback = &Found;
    m_Manager.StartScan(false);
  }
  ~BluetoothLETest() override { SetSleeper(nullptr); }

  // A scan that saw the module; the transport has found it by name.
  void FindModule(CDV_VrimDevice_GenericBluetoothLE& transport, uint32_t writeProperties)
  {
    m_Bus.AddModuleService(writeProperties);
    m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
    ASSERT_TRUE(transport.FindAndOpen(0, 0, "Plotter LE"));
  }

  CDV_VirtualSleeper m_Clock;
  FakeLEBus m_Bus;
  CDV_BluetoothLEManager m_Manager;
  Seen m_Seen;
};

TEST_F(BluetoothLETest, APeripheralFoundTwiceKeepsOneRecord)
{
  m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
  m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -50);
  m_Bus.m_pEvents->PeripheralDiscovered("dev1", "AA:BB:CC:DD:EE:02", "", -50);   // no name: ignored
  m_Bus.m_pEvents->PeripheralDiscovered("dev2", "", "Nameless id", -50);         // no identifier
  ASSERT_EQ(m_Manager.GetPeripheralCount(), 1u);
  EXPECT_EQ(m_Seen.accepted, 1);
  EXPECT_EQ(m_Seen.found, 2);
  CDV_BluetoothLEPeripheral* record = m_Manager.GetPeripheral(0);
  EXPECT_EQ(record->m_nRSSI, -60);
  EXPECT_STREQ(record->m_strIdentifier.GetBuffer(), "AA:BB:CC:DD:EE:01");

  // Every scan starts from an empty list.
  m_Manager.StartScan(false);
  EXPECT_EQ(m_Manager.GetPeripheralCount(), 0u);
}

TEST_F(BluetoothLETest, FindAndOpenWantsTheExactName)
{
  m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  EXPECT_FALSE(transport.FindAndOpen(0, 0, "plotter le"));
  EXPECT_FALSE(transport.FindAndOpen(0, 0, "Plotter"));
  ASSERT_TRUE(transport.FindByName(nullptr, "Plotter LE"));
  const CDV_VrimDevicePort& port = transport.GetPortRecord();
  EXPECT_EQ(port.m_nType, kVrimPortBluetoothLE);
  EXPECT_STREQ(port.m_Path.GetBuffer(), "AA:BB:CC:DD:EE:01");
  EXPECT_EQ(port.m_nPort, -60);
  EXPECT_EQ(m_Bus.m_nConnects, 0);
}

TEST_F(BluetoothLETest, ScanWaitStopsAfterEightSecondsPollingEveryFiftyMs)
{
  m_Clock.Advance(1000);
  const uint64_t start = m_Clock.NowMs();
  m_Manager.StartScanAndWait();
  EXPECT_EQ(m_Bus.m_nScanStops, 1);
  EXPECT_EQ(m_Clock.NowMs() - start, 8000u);
  const std::vector<uint64_t> pauses = m_Clock.GetPauseLengths();
  ASSERT_EQ(pauses.size(), 160u);
  EXPECT_EQ(pauses.front(), 50u);

  // With the adapter off nothing starts and nothing waits.
  m_Bus.m_bPowered = false;
  const int scans = m_Bus.m_nScans;
  m_Manager.StartScanAndWait();
  EXPECT_EQ(m_Bus.m_nScans, scans);
  EXPECT_EQ(m_Clock.GetPauseLengths().size(), 160u);
}

TEST_F(BluetoothLETest, OpenBindsTheConfiguredSidesAndSwitchesNotificationsOn)
{
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWriteWithoutResponse | kDV_GattPropertyWrite);
  ASSERT_TRUE(transport.Open(ModuleSettings()));
  CDV_BluetoothLEPeripheral* record = m_Manager.GetPeripheral(0);
  EXPECT_EQ(record->m_nState.load(), kDV_LEStateConnected);
  ASSERT_NE(transport.m_pWriteChar, nullptr);
  ASSERT_NE(transport.m_pReadChar, nullptr);
  EXPECT_STREQ(transport.m_pWriteChar->m_strUUID.GetBuffer(), kModuleWrite);
  EXPECT_STREQ(transport.m_pReadChar->m_strUUID.GetBuffer(), kModuleRead);
  EXPECT_STREQ(transport.m_pReadService->m_strUUID.GetBuffer(), kModuleService);
  EXPECT_EQ(transport.m_pReadService->m_strNativeHandle, "svc0");
  EXPECT_EQ(m_Bus.m_Reads, (std::vector<std::string>{"char-read"}));
  EXPECT_EQ(m_Bus.m_Notifies, (std::vector<std::string>{"char-read"}));
  EXPECT_EQ(m_Clock.GetPauseLengths(), (std::vector<uint64_t>{100, 100}));

  uint64_t written = 0;
  ASSERT_TRUE(transport.Write("PING", 4, written));
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(m_Bus.m_strWriteHandle, "char-write");

  // Closing forgets the services: a new open must see them reported again.
  EXPECT_TRUE(transport.Close());
  EXPECT_EQ(m_Bus.m_nCancels, 1);
  EXPECT_TRUE(record->m_Services.empty());
  EXPECT_FALSE(transport.Write("PING", 4, written));
}

TEST_F(BluetoothLETest, WritesWithoutResponseGoOutInTwentyBytePieces)
{
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWriteWithoutResponse);
  ASSERT_TRUE(transport.Open(ModuleSettings()));
  struct Case
  {
    size_t length;
    std::vector<size_t> pieces;
    std::vector<uint64_t> pauses;
  } cases[] = {
      {45, {20, 20, 5}, {20, 20}},
      {19, {19}, {}},
      {40, {20, 20}, {20, 20}},
      {20, {20}, {20}},
      {0, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.length);
    m_Bus.m_Writes.clear();
    m_Bus.m_Written.clear();
    const size_t before = m_Clock.GetPauseLengths().size();
    std::string data(c.length, 'x');
    for (size_t i = 0; i < c.length; ++i)
      data[i] = static_cast<char>('A' + i % 26);
    uint64_t written = 99;
    EXPECT_TRUE(transport.Write(data.data(), data.size(), written));
    EXPECT_EQ(written, c.length);
    std::vector<size_t> pieces;
    for (const auto& write : m_Bus.m_Writes)
    {
      pieces.push_back(write.first);
      EXPECT_TRUE(write.second);
    }
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(m_Bus.m_Written, data);
    const std::vector<uint64_t> all = m_Clock.GetPauseLengths();
    EXPECT_EQ(std::vector<uint64_t>(all.begin() + static_cast<long>(before), all.end()), c.pauses);
  }
}

TEST_F(BluetoothLETest, WritesWithResponseGoOutAsOneValue)
{
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWrite);
  ASSERT_TRUE(transport.Open(ModuleSettings()));
  uint64_t written = 0;
  std::string data(45, 'q');
  ASSERT_TRUE(transport.Write(data.data(), data.size(), written));
  EXPECT_EQ(written, 45u);
  ASSERT_EQ(m_Bus.m_Writes.size(), 1u);
  EXPECT_EQ(m_Bus.m_Writes[0], (std::pair<size_t, bool>{45, false}));
}

TEST_F(BluetoothLETest, AFailedWriteReportsTheBytesTakenAndFalse)
{
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWriteWithoutResponse);
  ASSERT_TRUE(transport.Open(ModuleSettings()));
  m_Bus.m_nFailWrite = 1;
  uint64_t written = 0;
  std::string data(45, 'q');
  EXPECT_FALSE(transport.Write(data.data(), data.size(), written));
  EXPECT_EQ(written, 20u);

  m_Bus.m_Writes.clear();
  m_Bus.m_nFailWrite = 0;
  EXPECT_FALSE(transport.Write(data.data(), 5, written));
  EXPECT_EQ(written, 0u);
}

TEST_F(BluetoothLETest, ReadsTakeFromTheFrontOfTheReadCharacteristic)
{
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWriteWithoutResponse);
  ASSERT_TRUE(transport.Open(ModuleSettings()));
  char buffer[8] = {};
  uint64_t received = 9;
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
  const uint8_t value[] = {'1', '2', '3', '4', '5'};
  m_Bus.m_pEvents->ValueUpdated("dev0", kModuleRead, value, sizeof value);
  m_Bus.m_pEvents->ValueUpdated("dev0", kModuleWrite, value, sizeof value);   // another characteristic
  EXPECT_TRUE(transport.Read(buffer, 3, received));
  EXPECT_EQ(std::string(buffer, received), "123");
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(std::string(buffer, received), "45");
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
}

TEST_F(BluetoothLETest, ConnectGivesUpAfterTheBoundWhenNobodyAnswers)
{
  m_Bus.m_nConnectAnswer = 0;
  m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
  CDV_BluetoothLEPeripheral* record = m_Manager.GetPeripheral(0);
  const uint64_t start = m_Clock.NowMs();
  EXPECT_FALSE(m_Manager.Connect(record));
  EXPECT_EQ(m_Clock.NowMs() - start, 10000u);
  EXPECT_EQ(m_Clock.GetPauseLengths().size(), 50u);   // 200 ms each
  EXPECT_EQ(m_Bus.m_nCancels, 1);
  EXPECT_EQ(record->m_nState.load(), kDV_LEStateDisconnected);

  // A refused connection ends the wait at once.
  m_Bus.m_nConnectAnswer = 2;
  EXPECT_FALSE(m_Manager.Connect(record));
  EXPECT_EQ(m_Clock.GetPauseLengths().size(), 50u);
  EXPECT_FALSE(m_Manager.Connect(nullptr));
}

TEST_F(BluetoothLETest, OpenGivesUpWhenNotificationsAreNeverConfirmed)
{
  m_Bus.m_bConfirmNotify = false;
  m_Manager.m_nWaitLimitMs = 3000;
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWriteWithoutResponse);
  const uint64_t start = m_Clock.NowMs();
  EXPECT_FALSE(transport.Open(ModuleSettings()));
  // Two binding pauses, then the bounded wait in 500 ms steps.
  EXPECT_EQ(m_Clock.NowMs() - start, 200u + 3000u);
}

TEST_F(BluetoothLETest, OpenGivesUpWhenTheCharacteristicsNeverShowUp)
{
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWriteWithoutResponse);
  TDV_LineSettings settings = ModuleSettings();
  settings.m_strLineIds[3].Assign("00010203-0405-0607-0809-0A0B0C0DFFE9");
  const uint64_t start = m_Clock.NowMs();
  EXPECT_FALSE(transport.Open(settings));
  EXPECT_EQ(m_Clock.NowMs() - start, 100u + 100u * 500u);
}

TEST_F(BluetoothLETest, WithoutAWriteCharacteristicWritesAnswerFalse)
{
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  FindModule(transport, kDV_GattPropertyWriteWithoutResponse);
  TDV_LineSettings settings = ModuleSettings();
  settings.m_strLineIds[1].Assign("");
  ASSERT_TRUE(transport.Open(settings));
  uint64_t written = 5;
  EXPECT_FALSE(transport.Write("abc", 3, written));
  EXPECT_EQ(written, 0u);
  EXPECT_TRUE(m_Bus.m_Writes.empty());
}

TEST_F(BluetoothLETest, ASixteenBitFFE0ServiceGetsNotificationsOnFFE1)
{
  TDV_GattService service;
  service.m_strHandle = "svc-short";
  service.m_strUuid = "FFE0";
  service.m_Characteristics.push_back({"char-ffe1", "FFE1", kDV_GattPropertyNotify});
  m_Bus.m_Services.push_back(service);
  m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
  CDV_BluetoothLEPeripheral* record = m_Manager.GetPeripheral(0);
  ASSERT_TRUE(m_Manager.Connect(record));
  EXPECT_EQ(m_Bus.m_Notifies, (std::vector<std::string>{"char-ffe1"}));
  EXPECT_EQ(record->m_bNotifying.load(), 1);
  ASSERT_EQ(record->m_Services.size(), 1u);
  EXPECT_STREQ(record->m_Services[0]->m_strUUID.GetBuffer(), "FFE0");

  // The module's 128-bit service is no 16-bit FFE0: nothing is switched on by discovery.
  m_Bus.m_Services.clear();
  m_Bus.m_Notifies.clear();
  m_Bus.AddModuleService(kDV_GattPropertyWrite);
  m_Manager.Disconnect(record);
  ASSERT_TRUE(m_Manager.Connect(record));
  EXPECT_TRUE(m_Bus.m_Notifies.empty());
  EXPECT_EQ(record->m_Services.size(), 1u);
  EXPECT_EQ(record->m_Services[0]->m_Characteristics.size(), 2u);
}

TEST_F(BluetoothLETest, FindAndOpenFallbackAnswersFalseEvenForASerialDeviceOfThatName)
{
  vrimtest::FakeSerialTree tree;
  tree.AddUsbTty("ttyPlotterLE", 0x1A86, 0x7523, "Plotter LE", "/dev/null");
  vrimtest::TestLog log;
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &m_Manager);
  transport.SetLog(log.Get());
  EXPECT_FALSE(transport.FindAndOpen(0, 0, "PlotterLE"));
  EXPECT_NE(log.Text().find("ttyPlotterLE"), std::string::npos);
}

TEST(BluetoothLEPollTest, PollUntilChecksBeforeEachPause)
{
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  int calls = 0;
  EXPECT_TRUE(PollUntil([&] { return ++calls == 3; }, 1000, 100));
  EXPECT_EQ(clock.GetPauseLengths(), (std::vector<uint64_t>{100, 100}));
  EXPECT_FALSE(PollUntil([] { return false; }, 250, 100));
  EXPECT_EQ(clock.NowMs(), 200u + 300u);
  SetSleeper(nullptr);
}

}  // namespace

}  // namespace bluetooth_le_tests
