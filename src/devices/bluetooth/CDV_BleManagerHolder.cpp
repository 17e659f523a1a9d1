// The process-wide holder of the Bluetooth LE manager.

#include "devices/bluetooth/internal/CDV_BleManagerHolder.h"

namespace {

std::mutex& HolderMutex()
{
  static std::mutex mutex;
  return mutex;
}

std::unique_ptr<CDV_BleManagerHolder>& TheHolder()
{
  static std::unique_ptr<CDV_BleManagerHolder> holder;
  return holder;
}

// The manager found a peripheral during the holder's scan.
void OnPeripheralFound(CDV_BluetoothLEPeripheral* peripheral, void* clientData)
{
  static_cast<CDV_BleManagerHolder*>(clientData)->AddDevice(peripheral);
}

}  // namespace

CDV_BleManagerHolder::CDV_BleManagerHolder(CDV_BluetoothLEManager* manager) : m_pManager(manager) {}

CDV_BleManagerHolder::~CDV_BleManagerHolder()
{
  ClearDevices();
  if (m_pManager == nullptr)
    return;
  m_pManager->StopScan();
  // The manager must not report to a holder that is gone.
  if (m_pManager->m_pClientData.load() == this)
  {
    m_pManager->m_pFoundCallback = nullptr;
    m_pManager->m_pAcceptCallback = nullptr;
    m_pManager->m_pClientData = nullptr;
  }
  m_pManager->ClearPeripherals();
}

CDV_BluetoothLEManager* CDV_BleManagerHolder::GetManager()
{
  if (m_pManager == nullptr)
    m_pManager = CDV_BluetoothLEManager::GetInstance();
  return m_pManager;
}

SDV_BleDeviceRecord* CDV_BleManagerHolder::AddDevice(CDV_BluetoothLEPeripheral* peripheral)
{
  if (peripheral == nullptr)
    return nullptr;
  std::lock_guard<std::mutex> lock(m_devicesMutex);
  if (SDV_BleDeviceRecord* known = FindDeviceLocked(peripheral))
    return known;
  auto record = std::make_unique<SDV_BleDeviceRecord>();
  record->m_pPeripheral = peripheral;
  m_Devices.push_back(std::move(record));
  return m_Devices.back().get();
}

size_t CDV_BleManagerHolder::GetDeviceCount() const
{
  std::lock_guard<std::mutex> lock(m_devicesMutex);
  return m_Devices.size();
}

SDV_BleDeviceRecord* CDV_BleManagerHolder::GetDevice(size_t index) const
{
  std::lock_guard<std::mutex> lock(m_devicesMutex);
  return index < m_Devices.size() ? m_Devices[index].get() : nullptr;
}

SDV_BleDeviceRecord* CDV_BleManagerHolder::FindDevice(const CDV_BluetoothLEPeripheral* peripheral) const
{
  std::lock_guard<std::mutex> lock(m_devicesMutex);
  return FindDeviceLocked(peripheral);
}

SDV_BleDeviceRecord* CDV_BleManagerHolder::FindDeviceLocked(const CDV_BluetoothLEPeripheral* peripheral) const
{
  for (const auto& record : m_Devices)
    if (record->m_pPeripheral == peripheral)
      return record.get();
  return nullptr;
}

void CDV_BleManagerHolder::ClearDevices()
{
  std::lock_guard<std::mutex> lock(m_devicesMutex);
  m_Devices.clear();
}

CDV_BleManagerHolder* GetBleManagerHolder()
{
  std::lock_guard<std::mutex> lock(HolderMutex());
  if (!TheHolder())
    TheHolder() = std::make_unique<CDV_BleManagerHolder>();
  return TheHolder().get();
}

bool CreateBleManagerHolder()
{
  GetBleManagerHolder();
  return true;
}

bool DestroyBleManagerHolder()
{
  std::unique_ptr<CDV_BleManagerHolder> gone;
  {
    std::lock_guard<std::mutex> lock(HolderMutex());
    gone.swap(TheHolder());
  }
  return true;
}

bool StartBleScan(CDV_BleManagerHolder* holder, bool wait)
{
  if (holder == nullptr)
    return false;
  // The manager deletes its peripherals as the scan starts: their records go first.
  holder->ClearDevices();
  CDV_BluetoothLEManager* manager = holder->GetManager();
  manager->m_pAcceptCallback = nullptr;
  manager->m_pClientData = holder;
  manager->m_pFoundCallback = &OnPeripheralFound;
  manager->StartScan(wait);
  return true;
}

bool StartBleScan(CDV_BleManagerHolder* holder)
{
  return StartBleScan(holder, true);
}

bool StopBleScan(CDV_BleManagerHolder* holder)
{
  if (holder == nullptr)
    return false;
  if (holder->HasManager())
    holder->GetManager()->StopScan();
  return true;
}

bool ConnectBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record)
{
  if (holder == nullptr || record == nullptr || record->m_pPeripheral == nullptr)
    return false;
  record->m_nState = kDV_LEStateConnecting;
  // The manager's wait polls every 200 ms and ends at its bound.
  holder->GetManager()->Connect(record->m_pPeripheral);
  const int32_t state = record->m_pPeripheral->m_nState.load();
  record->m_nState = state == kDV_LEStateConnected ? kDV_LEStateConnected : kDV_LEStateDisconnected;
  return state == kDV_LEStateConnected;
}

bool DisconnectBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record)
{
  if (holder == nullptr || record == nullptr)
    return false;
  record->m_nState = kDV_LEStateDisconnecting;
  if (record->m_pPeripheral != nullptr)
    holder->GetManager()->Disconnect(record->m_pPeripheral);
  record->m_Receive.Free();
  record->m_nState = kDV_LEStateDisconnected;
  return true;
}

bool WriteBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record,
                    CDV_BluetoothLEPeripheral_Char* characteristic, const void* data, uint64_t length,
                    uint64_t& written)
{
  written = 0;
  if (holder == nullptr || record == nullptr || record->m_pPeripheral == nullptr)
    return false;
  return holder->GetManager()->Write(record->m_pPeripheral, characteristic, data, length, written);
}

bool ReadBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record,
                   CDV_BluetoothLEPeripheral_Char* characteristic, void* buffer, uint64_t size,
                   uint64_t& received)
{
  received = 0;
  if (holder == nullptr || record == nullptr || record->m_pPeripheral == nullptr)
    return false;
  return holder->GetManager()->Read(record->m_pPeripheral, characteristic, buffer, size, received);
}
