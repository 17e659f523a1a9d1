// The start-up wiring of Bluetooth: the port objects' slots and the connection panes' scans.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QtCore/QCoreApplication>

#include <memory>

#include "app/internal/CDV_VrimBluetoothScanners.h"
#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_BluetoothManager.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetooth.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetoothLE.h"
#include "devices/ports/CDV_VrimUsb_Base.h"

namespace bluetooth_wiring_test {

// Checks the process-wide objects that start-up installs, then plays the Bluetooth manager's part
// by hand, so no radio or real device is needed. Starting a scan leaves a callback and its client
// data in the manager singleton; the last test loads both and calls them with a made-up record.
// The result must travel through the event loop before the scan's own callback sees it.
TEST(BluetoothWiringTest, StartUpFillsBothSlotsAndBothScanners)
{
  CDV_PortTransportProvider* classic = GetPortTransportProvider(kDV_SlotBluetooth);
  CDV_PortTransportProvider* le = GetPortTransportProvider(kDV_SlotBluetoothLE);
  ASSERT_NE(classic, nullptr);
  ASSERT_NE(le, nullptr);
  std::unique_ptr<CDV_Device> first(classic->CreateTransport(kDV_SlotBluetooth, nullptr));
  std::unique_ptr<CDV_Device> second(le->CreateTransport(kDV_SlotBluetoothLE, nullptr));
  // The casts tell the two transports apart: a provider that ignored the slot and made the wrong
  // kind would yield null here.
  EXPECT_NE(dynamic_cast<CDV_VrimDevice_GenericBluetooth*>(first.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDevice_GenericBluetoothLE*>(second.get()), nullptr);
  CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
  EXPECT_NE(dynamic_cast<CDV_VrimClassicBluetoothScanner*>(services.m_pBluetooth), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimLowEnergyBluetoothScanner*>(services.m_pBluetoothLE), nullptr);
}

TEST(BluetoothWiringTest, WithoutASystemBusTheScansAreUnavailable)
{
  // With the socket present, availability would depend on the machine, so the test skips itself.
  if (access("/run/dbus/system_bus_socket", F_OK) == 0)
    GTEST_SKIP() << "a system bus is present";
  CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
  EXPECT_FALSE(services.m_pBluetooth->IsAvailable());
  EXPECT_FALSE(services.m_pBluetoothLE->IsAvailable());
}

TEST(BluetoothWiringTest, AFoundDeviceReachesThePaneOnTheMainQueue)
{
  CDV_VrimClassicBluetoothScanner scanner;
  std::vector<CDV_VrimBluetoothDevice> seen;
  scanner.StartScan([&seen](const CDV_VrimBluetoothDevice& device) { seen.push_back(device); });
  CDV_BluetoothManager* manager = CDV_BluetoothManager::GetInstance();
  FDV_BluetoothFound found = manager->m_pFoundCallback.load();
  ASSERT_NE(found, nullptr);
  CDV_BluetoothPeripheral record;
  record.m_strName.Assign("Plotter Desk");
  record.m_strIdentifier.Assign("00:11:22:33:44:55");
  found(&record, manager->m_pClientData.load());
  EXPECT_TRUE(seen.empty());   // delivered later, on the main queue
  // Waits at most 50 turns capped at 10 ms, about half a second, and stops at the first delivery.
  for (int turn = 0; turn < 50 && seen.empty(); ++turn)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].m_strName, "Plotter Desk");
  EXPECT_EQ(seen[0].m_strAddress, "00:11:22:33:44:55");

  // After the scan stops nothing more reaches the pane.
  scanner.StopScan();
  // The function pointer was loaded before the stop, so this acts as a late report from the
  // manager; the count must stay 1, not reach 2.
  found(&record, manager->m_pClientData.load());
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace bluetooth_wiring_test
