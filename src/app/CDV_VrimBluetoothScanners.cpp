/*
 * Feeds port discovery with the devices that the classic and low-energy Bluetooth managers find.
 * Starting a scan stores the caller's callback, points the manager at the scanner and then starts
 * the manager. Each record found is copied into a plain device and posted to the main queue, where
 * the callback runs. A mutex guards the stored callback, and stopping clears it first, so finds
 * reported after that are dropped.
 */
#include "app/internal/CDV_VrimBluetoothScanners.h"

#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_BluetoothManager.h"
#include "foundation/CDV_Platform.h"

namespace {

void OnClassicFound(CDV_BluetoothPeripheral* record, void* data)
{
  CDV_VrimBluetoothDevice device;
  device.m_strName = record->m_strName.GetBuffer();
  device.m_strAddress = record->m_strIdentifier.GetBuffer();
  device.m_nChannel = record->m_nNumber;
  static_cast<CDV_VrimQueuedBluetoothScanner*>(data)->Deliver(device);
}

void OnLowEnergyFound(CDV_BluetoothLEPeripheral* record, void* data)
{
  CDV_VrimBluetoothDevice device;
  device.m_strName = record->m_strName.GetBuffer();
  device.m_strAddress = record->m_strIdentifier.GetBuffer();
  // Here the channel field carries the signal strength (RSSI), while the classic scanner puts the
  // record's number in it.
  device.m_nChannel = record->m_nRSSI;
  // Without a bus the device is still delivered, just with no advertised services filled in.
  if (CDV_BluetoothLEBus* bus = CDV_BluetoothLEManager::GetInstance()->m_pImpl->m_pBus)
    bus->GetAdvertisedServices(record->GetNativeId(), device.m_vecServiceUuids);
  static_cast<CDV_VrimQueuedBluetoothScanner*>(data)->Deliver(device);
}

} // namespace

void CDV_VrimQueuedBluetoothScanner::SetFound(FoundCallback found)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_found = std::move(found);
}

void CDV_VrimQueuedBluetoothScanner::Deliver(const CDV_VrimBluetoothDevice& device)
{
  // The callback is copied under the lock and posted after its release. The posted task owns
  // copies of callback and device, so it needs neither the manager's record nor m_found, and a
  // task already queued still runs after StopScan.
  FoundCallback found;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    found = m_found;
  }
  if (found)
    GetMainQueue().PostAsync([found, device] { found(device); });
}

bool CDV_VrimClassicBluetoothScanner::IsAvailable()
{
  CDV_BluetoothClassicBus* bus = CDV_BluetoothManager::GetInstance()->m_pImpl->m_pBus;
  return bus != nullptr && bus->IsAvailable();
}

bool CDV_VrimClassicBluetoothScanner::StartScan(FoundCallback found)
{
  SetFound(std::move(found));
  CDV_BluetoothManager* manager = CDV_BluetoothManager::GetInstance();
  // Cast to the base class before becoming void*, because OnClassicFound casts back to exactly
  // that type.
  manager->m_pClientData = static_cast<CDV_VrimQueuedBluetoothScanner*>(this);
  manager->m_pAcceptCallback = nullptr;
  manager->m_pFoundCallback = &OnClassicFound;
  return IsAvailable() && manager->StartScan();
}

void CDV_VrimClassicBluetoothScanner::StopScan()
{
  SetFound(nullptr);
  CDV_BluetoothManager::GetInstance()->StopScan();
}

bool CDV_VrimLowEnergyBluetoothScanner::IsAvailable()
{
  CDV_BluetoothLEBus* bus = CDV_BluetoothLEManager::GetInstance()->m_pImpl->m_pBus;
  return bus != nullptr && bus->IsAvailable();
}

bool CDV_VrimLowEnergyBluetoothScanner::StartScan(FoundCallback found)
{
  SetFound(std::move(found));
  CDV_BluetoothLEManager* manager = CDV_BluetoothLEManager::GetInstance();
  manager->m_pClientData = static_cast<CDV_VrimQueuedBluetoothScanner*>(this);
  manager->m_pAcceptCallback = nullptr;
  manager->m_pFoundCallback = &OnLowEnergyFound;
  // The stack reports on its own thread: the main thread does not wait for the scan.
  return IsAvailable() && manager->StartScan(false);
}

void CDV_VrimLowEnergyBluetoothScanner::StopScan()
{
  SetFound(nullptr);
  CDV_BluetoothLEManager::GetInstance()->StopScan();
}

void InstallBluetoothScanners()
{
  // Static, because the discovery services keep plain pointers to both scanners.
  static CDV_VrimClassicBluetoothScanner classic;
  static CDV_VrimLowEnergyBluetoothScanner lowEnergy;
  CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
  services.m_pBluetooth = &classic;
  services.m_pBluetoothLE = &lowEnergy;
}
