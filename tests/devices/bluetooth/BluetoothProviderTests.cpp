// The port objects reach the Bluetooth transports through the slot provider.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_BluetoothManager.h"
#include "devices/bluetooth/CDV_BluetoothTransports.h"
#include "devices/bluetooth/internal/CDV_BluezBuses.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetooth.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetoothLE.h"

namespace bluetooth_provider_tests {

namespace {

// A port object whose search is the Bluetooth attempt alone.
class BluetoothOnly : public CDV_VrimUsb_Base
{
public:
  bool FindDevice(CDV_VrimCutter* cutter) override { return TryBluetooth(cutter, "Desk"); }
};

// Providers registered for the test's lifetime.
class ProviderScope
{
public:
  ProviderScope()
  {
    RegisterPortTransportProvider(kDV_SlotBluetooth, &m_Provider);
    RegisterPortTransportProvider(kDV_SlotBluetoothLE, &m_Provider);
  }
  ~ProviderScope()
  {
    RegisterPortTransportProvider(kDV_SlotBluetooth, nullptr);
    RegisterPortTransportProvider(kDV_SlotBluetoothLE, nullptr);
  }

  CDV_BluetoothTransportProvider m_Provider;
};

}  // namespace

TEST(BluetoothProviderTest, SlotsMakeTheirTransports)
{
  CDV_BluetoothTransportProvider provider;
  std::unique_ptr<CDV_Device> classic(provider.CreateTransport(kDV_SlotBluetooth, nullptr));
  std::unique_ptr<CDV_Device> le(provider.CreateTransport(kDV_SlotBluetoothLE, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDevice_GenericBluetooth*>(classic.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDevice_GenericBluetoothLE*>(le.get()), nullptr);
  EXPECT_EQ(classic->GetPortRecord().m_nType, kVrimPortBluetooth);
  EXPECT_EQ(le->GetPortRecord().m_nType, kVrimPortBluetoothLE);
  EXPECT_EQ(provider.CreateTransport(kDV_SlotTcp, nullptr), nullptr);
  EXPECT_FALSE(provider.FindByName(kDV_SlotTcp, classic.get(), nullptr, "Desk"));
}

TEST(BluetoothProviderTest, ThePortObjectFindsAListedDeviceByNameFragment)
{
  ProviderScope scope;
  BluetoothOnly port;
  EXPECT_FALSE(port.FindDevice(nullptr));   // nothing listed yet
  EXPECT_FALSE(port.HasBluetooth());

  CDV_BluetoothManager* manager = CDV_BluetoothManager::GetInstance();
  auto* record = new CDV_BluetoothPeripheral;
  record->m_strName.Assign("Plotter Desk");
  record->m_strIdentifier.Assign("00:11:22:33:44:55");
  manager->AppendDevice(record);
  ASSERT_TRUE(port.FindDevice(nullptr));
  EXPECT_TRUE(port.HasBluetooth());
  EXPECT_STREQ(port.GetTransport(kDV_SlotBluetooth)->GetPortRecord().m_Path.GetBuffer(), "00:11:22:33:44:55");
  manager->ClearDevices();
}

TEST(BluetoothProviderTest, InstallingFillsBothSlotsAndTheManagersBuses)
{
  InstallBluetoothTransports();
  EXPECT_NE(GetPortTransportProvider(kDV_SlotBluetooth), nullptr);
  EXPECT_EQ(GetPortTransportProvider(kDV_SlotBluetoothLE), GetPortTransportProvider(kDV_SlotBluetooth));
  EXPECT_EQ(GetBluetoothClassicBus(), &GetBluezClassicBus());
  EXPECT_EQ(GetBluetoothLEBus(), &GetBluezLEBus());
  RegisterPortTransportProvider(kDV_SlotBluetooth, nullptr);
  RegisterPortTransportProvider(kDV_SlotBluetoothLE, nullptr);
  SetBluetoothClassicBus(nullptr);
  SetBluetoothLEBus(nullptr);
}

TEST(BluezWithoutBusTest, NothingStartsAndNothingHangs)
{
  if (access("/run/dbus/system_bus_socket", F_OK) == 0)
    GTEST_SKIP() << "a system bus is present";
  CDV_BluezLEBus bus;
  EXPECT_FALSE(bus.EnsureStarted());
  EXPECT_FALSE(bus.IsPoweredOn());
  EXPECT_FALSE(bus.StartScan());
  EXPECT_FALSE(bus.WriteValue("/org/bluez/hci0/dev_00/char0001", reinterpret_cast<const uint8_t*>("x"), 1, true));
  CDV_BluezClassicBus classic;
  EXPECT_FALSE(classic.StartInquiry());
  EXPECT_FALSE(classic.OpenConnection("/org/bluez/hci0/dev_00"));
  EXPECT_FALSE(classic.OpenChannel("/org/bluez/hci0/dev_00"));
  EXPECT_FALSE(classic.WriteSync("/org/bluez/hci0/dev_00", reinterpret_cast<const uint8_t*>("x"), 1));
}

}  // namespace bluetooth_provider_tests
