// The process-wide holder of the Bluetooth LE manager: over a stack played by the test with a
// virtual clock, and over the small BlueZ on a private bus.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "transport/TransportTestSupport.h"
#include "FakeBluetoothBuses.h"
#include "FakeBluez.h"
#include "devices/bluetooth/internal/CDV_BleManagerHolder.h"
#include "devices/bluetooth/internal/CDV_BluezBuses.h"
#include "foundation/CDV_Sleeper.h"

namespace ble_manager_holder_tests {

namespace {

using vrimtest::FakeBluez;
using vrimtest::FakeLEBus;

constexpr const char* kModuleService = "00010203-0405-0607-0809-0A0B0C0DFFE0";
constexpr const char* kModuleRead = "00010203-0405-0607-0809-0A0B0C0DFFE1";
constexpr const char* kModuleWrite = "00010203-0405-0607-0809-0A0B0C0DFFE2";

class BleHolderTest : public ::testing::Test
{
protected:
  BleHolderTest() : m_Manager(&m_Bus)
  {
    SetSleeper(&m_Clock);
    m_Holder = std::make_unique<CDV_BleManagerHolder>(&m_Manager);
  }
  ~BleHolderTest() override
  {
    m_Holder.reset();
    SetSleeper(nullptr);
  }
  // A scan that saw the module: its device record.
  SDV_BleDeviceRecord* FindModule()
  {
    EXPECT_TRUE(StartBleScan(m_Holder.get(), false));
    m_Bus.AddModuleService(kDV_GattPropertyWriteWithoutResponse);
    m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
    EXPECT_EQ(m_Holder->GetDeviceCount(), 1u);
    return m_Holder->FindDevice(m_Manager.FindPeripheralNamed("Plotter LE"));
  }

  CDV_VirtualSleeper m_Clock;
  FakeLEBus m_Bus;
  CDV_BluetoothLEManager m_Manager;
  std::unique_ptr<CDV_BleManagerHolder> m_Holder;
};

}  // namespace

TEST_F(BleHolderTest, ConnectWaitsWhileConnectingAndNeverPastTheBound)
{
  SDV_BleDeviceRecord* record = FindModule();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(m_Holder->AddDevice(record->m_pPeripheral), record);  // one record per peripheral
  EXPECT_EQ(m_Holder->GetDeviceCount(), 1u);
  EXPECT_EQ(m_Holder->AddDevice(nullptr), nullptr);
  struct Case
  {
    int answer;         // the stack: 0 silence, 1 connected, 2 refused
    bool connected;
    uint64_t waitedMs;  // on the virtual clock
    size_t pauses;      // of 200 ms each
    int cancels;
  };
  const Case cases[] = {{0, false, 10000, 50, 1}, {2, false, 0, 0, 0}, {1, true, 0, 0, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.answer);
    m_Bus.m_nConnectAnswer = c.answer;
    const uint64_t start = m_Clock.NowMs();
    const size_t pauses = m_Clock.GetPauseLengths().size();
    const int cancels = m_Bus.m_nCancels;
    EXPECT_EQ(ConnectBleDevice(m_Holder.get(), record), c.connected);
    EXPECT_EQ(m_Clock.NowMs() - start, c.waitedMs);
    EXPECT_EQ(m_Clock.GetPauseLengths().size() - pauses, c.pauses);
    for (size_t i = pauses; i < m_Clock.GetPauseLengths().size(); ++i)
      EXPECT_EQ(m_Clock.GetPauseLengths()[i], 200u);
    EXPECT_EQ(m_Bus.m_nCancels - cancels, c.cancels);
    EXPECT_EQ(record->m_nState.load(), c.connected ? kDV_LEStateConnected : kDV_LEStateDisconnected);
  }
}

TEST_F(BleHolderTest, WriteReadAndDisconnectGoThroughTheManager)
{
  SDV_BleDeviceRecord* record = FindModule();
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(ConnectBleDevice(m_Holder.get(), record));
  CDV_BluetoothLEPeripheral_Service* service = nullptr;
  CDV_BluetoothLEPeripheral_Char* write = nullptr;
  CDV_BluetoothLEPeripheral_Char* read = nullptr;
  ASSERT_TRUE(m_Manager.FindCharacteristic(record->m_pPeripheral, kModuleService, kModuleWrite, service, write));
  ASSERT_TRUE(m_Manager.FindCharacteristic(record->m_pPeripheral, kModuleService, kModuleRead, service, read));

  // Bound to the stack's characteristic as the transport binds it.
  write->m_Impl.m_strHandle = "char-write";
  write->m_Impl.m_nProperties = kDV_GattPropertyWriteWithoutResponse;
  uint64_t written = 0;
  EXPECT_TRUE(WriteBleDevice(m_Holder.get(), record, write, "PING", 4, written));
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(m_Bus.m_Written, "PING");
  EXPECT_EQ(m_Bus.m_strWriteHandle, "char-write");

  const uint8_t value[] = {'O', 'K', ':', 'P'};
  m_Bus.m_pEvents->ValueUpdated("dev0", kModuleRead, value, sizeof value);
  char buffer[8] = {};
  uint64_t received = 0;
  EXPECT_TRUE(ReadBleDevice(m_Holder.get(), record, read, buffer, 3, received));
  EXPECT_EQ(std::string(buffer, received), "OK:");

  ASSERT_TRUE(record->m_Receive.Append(value, sizeof value));
  EXPECT_TRUE(DisconnectBleDevice(m_Holder.get(), record));
  EXPECT_EQ(record->m_nState.load(), kDV_LEStateDisconnected);
  EXPECT_FALSE(record->m_Receive.HasStorage());
  EXPECT_EQ(m_Bus.m_nCancels, 1);
  EXPECT_TRUE(StopBleScan(m_Holder.get()));
  EXPECT_EQ(m_Bus.m_nScanStops, 1);
}

TEST_F(BleHolderTest, WithoutAHolderOrARecordNothingMoves)
{
  SDV_BleDeviceRecord* record = FindModule();
  ASSERT_NE(record, nullptr);
  SDV_BleDeviceRecord empty;
  uint64_t written = 7, received = 7;
  char buffer[4] = {};
  EXPECT_FALSE(ConnectBleDevice(nullptr, record));
  EXPECT_FALSE(ConnectBleDevice(m_Holder.get(), nullptr));
  EXPECT_FALSE(ConnectBleDevice(m_Holder.get(), &empty));
  EXPECT_EQ(m_Bus.m_nConnects, 0);
  EXPECT_FALSE(DisconnectBleDevice(m_Holder.get(), nullptr));
  EXPECT_FALSE(WriteBleDevice(m_Holder.get(), nullptr, nullptr, "x", 1, written));
  EXPECT_EQ(written, 0u);
  EXPECT_FALSE(ReadBleDevice(m_Holder.get(), nullptr, nullptr, buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
  EXPECT_TRUE(m_Bus.m_Written.empty());
  EXPECT_FALSE(StartBleScan(nullptr));
  EXPECT_FALSE(StopBleScan(nullptr));
}

TEST_F(BleHolderTest, EveryPeripheralFoundGetsARecordAndANewScanDropsThem)
{
  ASSERT_NE(FindModule(), nullptr);
  m_Bus.m_pEvents->PeripheralDiscovered("dev1", "AA:BB:CC:DD:EE:02", "Other LE", -70);
  m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);  // again
  ASSERT_EQ(m_Holder->GetDeviceCount(), 2u);
  EXPECT_EQ(m_Holder->GetDevice(1)->m_pPeripheral, m_Manager.FindPeripheralNamed("Other LE"));
  EXPECT_EQ(m_Holder->GetDevice(2), nullptr);
  EXPECT_TRUE(StartBleScan(m_Holder.get(), false));
  EXPECT_EQ(m_Holder->GetDeviceCount(), 0u);
  EXPECT_EQ(m_Manager.GetPeripheralCount(), 0u);
  EXPECT_EQ(m_Bus.m_nScans, 2);
}

TEST_F(BleHolderTest, ReleasingTheHolderStopsTheScanAndClearsThePeripherals)
{
  ASSERT_NE(FindModule(), nullptr);
  ASSERT_EQ(m_Manager.GetPeripheralCount(), 1u);
  m_Holder.reset();
  EXPECT_EQ(m_Bus.m_nScanStops, 1);
  EXPECT_EQ(m_Manager.GetPeripheralCount(), 0u);
  // The manager reports to nobody now: a peripheral found later makes no record anywhere.
  EXPECT_EQ(m_Manager.m_pClientData.load(), nullptr);
  m_Bus.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
  EXPECT_EQ(m_Manager.GetPeripheralCount(), 0u);
}

TEST(BleHolder, TheProcessWideHolderIsMadeOnFirstUseAndMadeAnewAfterDestroy)
{
  EXPECT_TRUE(DestroyBleManagerHolder());  // none yet: nothing to do
  CDV_BleManagerHolder* holder = GetBleManagerHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(GetBleManagerHolder(), holder);
  EXPECT_TRUE(CreateBleManagerHolder());
  EXPECT_EQ(GetBleManagerHolder(), holder);
  EXPECT_FALSE(holder->HasManager());  // the manager is reached on first use only
  CDV_BluetoothLEPeripheral peripheral;
  ASSERT_NE(holder->AddDevice(&peripheral), nullptr);
  EXPECT_TRUE(DestroyBleManagerHolder());
  EXPECT_EQ(GetBleManagerHolder()->GetDeviceCount(), 0u);
  EXPECT_TRUE(DestroyBleManagerHolder());
}

TEST(BleHolderOverBluez, ScanConnectAndDisconnectReachTheStack)
{
  vrimtest::PrivateSystemBus system;
  if (!system.IsUp())
    GTEST_SKIP() << "no private message bus could be started";
  setenv("DBUS_SYSTEM_BUS_ADDRESS", system.Address().c_str(), 1);
  {
    FakeBluez bluez(system.Address());
    if (!bluez.IsUp())
    {
      unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
      GTEST_SKIP() << "the private bus gave no name";
    }
    CDV_BluezLEBus bus;
    CDV_BluetoothLEManager manager(&bus);
    manager.m_nWaitLimitMs = 5000;
    auto holder = std::make_unique<CDV_BleManagerHolder>(&manager);
    ASSERT_TRUE(StartBleScan(holder.get(), false));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (holder->GetDeviceCount() == 0 && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    SDV_BleDeviceRecord* record = holder->FindDevice(manager.FindPeripheralNamed("Plotter LE"));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(StopBleScan(holder.get()));
    ASSERT_TRUE(ConnectBleDevice(holder.get(), record));
    EXPECT_EQ(record->m_nState.load(), kDV_LEStateConnected);
    EXPECT_TRUE(DisconnectBleDevice(holder.get(), record));
    EXPECT_EQ(record->m_nState.load(), kDV_LEStateDisconnected);
    holder.reset();
    const FakeBluez::Journal journal = bluez.GetJournal();
    auto called = [&](const std::string& call) {
      for (const std::string& seen : journal.calls)
        if (seen == call)
          return true;
      return false;
    };
    EXPECT_TRUE(called("Adapter1.StartDiscovery"));
    EXPECT_TRUE(called("Device1.Connect"));
    EXPECT_EQ(manager.GetPeripheralCount(), 0u);
  }
  unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

}  // namespace ble_manager_holder_tests
