#include "devices/bluetooth/CDV_BluetoothLEManager.h"

#include <strings.h>

#include <cstdio>

#include "devices/bluetooth/CDV_BluetoothUuid.h"
#include "transport/CDV_TransportClock.h"
#include "foundation/CDV_Sleeper.h"

namespace {

std::atomic<CDV_BluetoothLEBus*> g_leBus{nullptr};

bool SameUuidText(const CDV_String& text, const char* uuid)
{
  return uuid != nullptr && strcasecmp(text.GetBuffer(), uuid) == 0;
}

// The name as the record keeps it: empty when it has bytes outside ASCII.
std::string AsciiName(const std::string& name)
{
  for (unsigned char c : name)
    if (c >= 0x80)
      return {};
  return name;
}

} // namespace

bool PollUntil(const std::function<bool()>& done, uint64_t limitMs, uint64_t stepMs)
{
  const uint64_t start = GetSleeper().NowMs();
  while (!done())
  {
    if (GetSleeper().NowMs() - start >= limitMs)
      return done();
    SleepMs(stepMs);
  }
  return true;
}

std::mutex& GetBluetoothLEReceiveLock()
{
  static std::mutex lock;
  return lock;
}

void SetBluetoothLEBus(CDV_BluetoothLEBus* bus)
{
  g_leBus.store(bus, std::memory_order_release);
}

CDV_BluetoothLEBus* GetBluetoothLEBus()
{
  return g_leBus.load(std::memory_order_acquire);
}

// ------------------------------------------------------------------ records

CDV_BluetoothLEPeripheral_Service::~CDV_BluetoothLEPeripheral_Service()
{
  for (CDV_BluetoothLEPeripheral_Char* characteristic : m_Characteristics)
    delete characteristic;
}

CDV_BluetoothLEPeripheral_Char* CDV_BluetoothLEPeripheral_Service::FindCharacteristic(const char* uuid) const
{
  for (CDV_BluetoothLEPeripheral_Char* characteristic : m_Characteristics)
    if (SameUuidText(characteristic->m_strUUID, uuid))
      return characteristic;
  return nullptr;
}

CDV_BluetoothLEPeripheral::CDV_BluetoothLEPeripheral() : m_pPeer(new CDVNS_BluetoothLEPeripheral) {}

CDV_BluetoothLEPeripheral::~CDV_BluetoothLEPeripheral()
{
  DeleteServices();
  delete m_pPeer;
}

CDV_BluetoothLEPeripheral_Service* CDV_BluetoothLEPeripheral::FindService(const char* uuid) const
{
  for (CDV_BluetoothLEPeripheral_Service* service : m_Services)
    if (SameUuidText(service->m_strUUID, uuid))
      return service;
  return nullptr;
}

void CDV_BluetoothLEPeripheral::DeleteServices()
{
  for (CDV_BluetoothLEPeripheral_Service* service : m_Services)
    delete service;
  m_Services.clear();
}

// ------------------------------------------------------------------ peer

CDVNS_BluetoothLEManager::CDVNS_BluetoothLEManager(CDV_BluetoothLEBus* bus) : m_CentralManager(bus) {}

CDVNS_BluetoothLEManager::~CDVNS_BluetoothLEManager()
{
  if (m_CentralManager != nullptr)
    m_CentralManager->SetEvents(nullptr);
}

bool CDVNS_BluetoothLEManager::Setup(CDV_BluetoothLEManager_Impl* impl)
{
  m_pIMPL = impl;
  m_bScanning = false;
  if (m_CentralManager != nullptr)
    m_CentralManager->SetEvents(this);
  return m_CentralManager != nullptr;
}

void CDVNS_BluetoothLEManager::ClearPeripherals()
{
  if (m_pIMPL != nullptr && m_pIMPL->m_pOwner != nullptr)
    m_pIMPL->m_pOwner->ClearPeripherals();
}

bool CDVNS_BluetoothLEManager::StartScan(bool wait)
{
  ClearPeripherals();
  if (m_CentralManager == nullptr || !m_CentralManager->IsPoweredOn())
    return true;
  if (!m_CentralManager->StartScan())
    return true;
  m_bScanning = true;
  if (wait && !PollUntil([this] { return !m_bScanning.load(); }, kDV_LEScanLimitMs, kDV_LEScanPollMs))
    StopScan();
  return true;
}

void CDVNS_BluetoothLEManager::StopScan()
{
  if (m_bScanning.exchange(false) && m_CentralManager != nullptr)
    m_CentralManager->StopScan();
}

void CDVNS_BluetoothLEManager::Connect(CDV_BluetoothLEPeripheral* record)
{
  if (record == nullptr || m_CentralManager == nullptr)
    return;
  if (!m_CentralManager->IsConnected(record->GetNativeId()))
    m_CentralManager->Connect(record->GetNativeId());
  else
    PeripheralConnected(record->GetNativeId());   // no connection message would come
}

void CDVNS_BluetoothLEManager::Disconnect(CDV_BluetoothLEPeripheral* record)
{
  if (record != nullptr && m_CentralManager != nullptr)
    m_CentralManager->CancelConnection(record->GetNativeId());
}

bool CDVNS_BluetoothLEManager::Write(CDV_BluetoothLEPeripheral*, CDV_BluetoothLEPeripheral_Char* characteristic,
                                     const uint8_t* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (characteristic == nullptr || m_CentralManager == nullptr || characteristic->m_Impl.m_strHandle.empty())
    return false;
  const std::string& handle = characteristic->m_Impl.m_strHandle;
  if ((characteristic->m_Impl.m_nProperties & kDV_GattPropertyWriteWithoutResponse) == 0)
  {
    if (m_CentralManager->WriteValue(handle, data, static_cast<size_t>(length), false))
      written = length;
    return written == length;
  }
  while (length - written >= kDV_LEWritePiece)
  {
    if (!m_CentralManager->WriteValue(handle, data + written, kDV_LEWritePiece, true))
      return false;
    written += kDV_LEWritePiece;
    SleepMs(kDV_LEWritePauseMs);
  }
  if (written < length)
  {
    if (!m_CentralManager->WriteValue(handle, data + written, static_cast<size_t>(length - written), true))
      return false;
    written = length;
  }
  return true;
}

bool CDVNS_BluetoothLEManager::Read(CDV_BluetoothLEPeripheral*, CDV_BluetoothLEPeripheral_Char* characteristic,
                                    uint8_t* data, uint64_t size, uint64_t& read)
{
  read = 0;
  if (characteristic == nullptr)
    return true;
  std::lock_guard<std::mutex> lock(GetBluetoothLEReceiveLock());
  read = characteristic->m_Receive.Take(data, size);
  return true;
}

void CDVNS_BluetoothLEManager::Notification(uint16_t serviceUuid, uint16_t characteristicUuid,
                                            const std::string& nativeId, bool on)
{
  std::vector<TDV_GattService> services;
  if (m_CentralManager == nullptr || !m_CentralManager->GetServices(nativeId, services))
    return;
  const std::vector<uint8_t> wantedService = BluetoothUuid16(serviceUuid);
  const std::vector<uint8_t> wantedCharacteristic = BluetoothUuid16(characteristicUuid);
  for (const TDV_GattService& service : services)
  {
    if (!CompareBluetoothUuid(BluetoothUuidBytes(service.m_strUuid.c_str()), wantedService))
      continue;
    for (const TDV_GattCharacteristic& characteristic : service.m_Characteristics)
      if (CompareBluetoothUuid(BluetoothUuidBytes(characteristic.m_strUuid.c_str()), wantedCharacteristic))
      {
        m_CentralManager->SetNotify(characteristic.m_strHandle, on);
        return;
      }
    return;
  }
}

void CDVNS_BluetoothLEManager::DidDiscoverCharacteristicsForService(const std::string& nativeId,
                                                                    const TDV_GattService& service)
{
  CDV_BluetoothLEManager* manager = m_pIMPL->m_pOwner;
  {
    std::lock_guard<std::mutex> lock(manager->GetListLock());
    CDV_BluetoothLEPeripheral* record = nullptr;
    for (size_t i = 0; i < manager->GetPeripheralCountLocked() && record == nullptr; ++i)
      if (manager->GetPeripheralLocked(i)->GetNativeId() == nativeId)
        record = manager->GetPeripheralLocked(i);
    if (record == nullptr)
      return;
    CDV_BluetoothLEPeripheral_Service* serviceRecord = record->FindService(service.m_strUuid.c_str());
    if (serviceRecord == nullptr)
    {
      serviceRecord = new CDV_BluetoothLEPeripheral_Service;
      serviceRecord->m_strUUID.Assign(service.m_strUuid.c_str());
      record->m_Services.push_back(serviceRecord);
    }
    for (const TDV_GattCharacteristic& characteristic : service.m_Characteristics)
    {
      if (serviceRecord->FindCharacteristic(characteristic.m_strUuid.c_str()) != nullptr)
        continue;
      auto* characteristicRecord = new CDV_BluetoothLEPeripheral_Char;
      characteristicRecord->m_pService = serviceRecord;
      characteristicRecord->m_strUUID.Assign(characteristic.m_strUuid.c_str());
      serviceRecord->m_Characteristics.push_back(characteristicRecord);
    }
  }
  if (CompareBluetoothUuid(BluetoothUuidBytes(service.m_strUuid.c_str()), BluetoothUuid16(0xFFE0)))
    Notification(0xFFE0, 0xFFE1, nativeId, true);
}

void CDVNS_BluetoothLEManager::StateChanged(bool) {}

void CDVNS_BluetoothLEManager::PeripheralDiscovered(const std::string& nativeId, const std::string& identifier,
                                                    const std::string& name, int32_t rssi)
{
  CDV_BluetoothLEManager* manager = m_pIMPL != nullptr ? m_pIMPL->m_pOwner : nullptr;
  if (manager == nullptr || identifier.empty() || name.empty())
    return;
  void* clientData = manager->m_pClientData.load();
  FDV_BluetoothLEFound found = manager->m_pFoundCallback.load();
  if (CDV_BluetoothLEPeripheral* record = manager->FindNativePeripheral(nativeId))
  {
    if (found != nullptr)
      found(record, clientData);
    return;
  }
  if (found == nullptr)
    return;
  auto* record = new CDV_BluetoothLEPeripheral;
  record->m_strIdentifier.Assign(identifier.c_str());
  record->m_nRSSI = rssi;
  record->m_strName.Assign(AsciiName(name).c_str());
  record->m_pPeer->m_CBPeripheral = nativeId;
  FDV_BluetoothLEAccept accept = manager->m_pAcceptCallback.load();
  if (accept != nullptr && !accept(record, clientData))
  {
    delete record;
    return;
  }
  manager->AppendPeripheral(record);
  found(record, clientData);
}

void CDVNS_BluetoothLEManager::PeripheralConnected(const std::string& nativeId)
{
  CDV_BluetoothLEPeripheral* record = m_pIMPL->m_pOwner->FindNativePeripheral(nativeId);
  if (record != nullptr)
    record->m_nState = kDV_LEStateConnected;
  {
    std::lock_guard<std::mutex> lock(m_activeMutex);
    m_activePeripheral = nativeId;
  }
  if (m_CentralManager != nullptr)
    m_CentralManager->DiscoverServices(nativeId);
}

void CDVNS_BluetoothLEManager::PeripheralConnectFailed(const std::string& nativeId)
{
  if (CDV_BluetoothLEPeripheral* record = m_pIMPL->m_pOwner->FindNativePeripheral(nativeId))
    record->m_nState = kDV_LEStateDisconnected;
}

void CDVNS_BluetoothLEManager::PeripheralDisconnected(const std::string& nativeId)
{
  if (CDV_BluetoothLEPeripheral* record = m_pIMPL->m_pOwner->FindNativePeripheral(nativeId))
    record->m_nState = kDV_LEStateDisconnected;
  std::lock_guard<std::mutex> lock(m_activeMutex);
  m_activePeripheral.clear();
}

void CDVNS_BluetoothLEManager::ServicesResolved(const std::string& nativeId)
{
  CDV_BluetoothLEPeripheral* record = m_pIMPL->m_pOwner->FindNativePeripheral(nativeId);
  if (record == nullptr || m_CentralManager == nullptr)
    return;
  std::printf("Services of peripheral with UUID : %s found\r\n", record->m_strIdentifier.GetBuffer());
  std::vector<TDV_GattService> services;
  if (!m_CentralManager->GetServices(nativeId, services))
    return;
  for (const TDV_GattService& service : services)
    DidDiscoverCharacteristicsForService(nativeId, service);
}

void CDVNS_BluetoothLEManager::ValueUpdated(const std::string& nativeId, const std::string& characteristicUuid,
                                            const uint8_t* data, size_t length)
{
  CDV_BluetoothLEManager* manager = m_pIMPL->m_pOwner;
  std::lock_guard<std::mutex> lock(manager->GetListLock());
  for (size_t i = 0; i < manager->GetPeripheralCountLocked(); ++i)
  {
    CDV_BluetoothLEPeripheral* record = manager->GetPeripheralLocked(i);
    if (record->GetNativeId() != nativeId)
      continue;
    for (CDV_BluetoothLEPeripheral_Service* service : record->m_Services)
      for (CDV_BluetoothLEPeripheral_Char* characteristic : service->m_Characteristics)
        if (characteristicUuid == characteristic->m_strUUID.GetBuffer())
        {
          std::lock_guard<std::mutex> receive(GetBluetoothLEReceiveLock());
          characteristic->m_Receive.Append(data, length);
          return;
        }
    return;
  }
}

void CDVNS_BluetoothLEManager::NotificationStateUpdated(const std::string& nativeId)
{
  if (CDV_BluetoothLEPeripheral* record = m_pIMPL->m_pOwner->FindNativePeripheral(nativeId))
    record->m_bNotifying = 1;
}

// ------------------------------------------------------------------ implementation

CDV_BluetoothLEManager_Impl::CDV_BluetoothLEManager_Impl(CDV_BluetoothLEManager* owner, CDV_BluetoothLEBus* bus)
    : m_pOwner(owner), m_pBus(bus)
{
  GetBluetoothLEReceiveLock();
}

CDV_BluetoothLEManager_Impl::~CDV_BluetoothLEManager_Impl()
{
  delete m_pPeer;
}

CDVNS_BluetoothLEManager* CDV_BluetoothLEManager_Impl::GetPeer()
{
  if (m_pPeer == nullptr)
  {
    m_pPeer = new CDVNS_BluetoothLEManager(m_pBus);
    m_pPeer->Setup(this);
  }
  return m_pPeer;
}

// ------------------------------------------------------------------ manager

CDV_BluetoothLEManager* CDV_BluetoothLEManager::GetInstance()
{
  // Lives to the end of the process: the bus thread may still report to it.
  static CDV_BluetoothLEManager* instance = new CDV_BluetoothLEManager(GetBluetoothLEBus());
  return instance;
}

CDV_BluetoothLEManager::CDV_BluetoothLEManager(CDV_BluetoothLEBus* bus)
    : m_pImpl(new CDV_BluetoothLEManager_Impl(this, bus))
{
}

CDV_BluetoothLEManager::~CDV_BluetoothLEManager()
{
  delete m_pImpl;
  ClearPeripherals();
}

bool CDV_BluetoothLEManager::StartScanAndWait()
{
  return StartScan(true);
}

bool CDV_BluetoothLEManager::StartScan(bool wait)
{
  m_pImpl->GetPeer()->StartScan(wait);
  return true;
}

bool CDV_BluetoothLEManager::StopScan()
{
  if (m_pImpl->m_pPeer != nullptr)
    m_pImpl->m_pPeer->StopScan();
  return true;
}

bool CDV_BluetoothLEManager::Connect(CDV_BluetoothLEPeripheral* record)
{
  if (record == nullptr)
    return false;
  record->m_nState = kDV_LEStateConnecting;
  CDVNS_BluetoothLEManager* peer = m_pImpl->GetPeer();
  peer->Connect(record);
  if (!PollUntil([record] { return record->m_nState.load() != kDV_LEStateConnecting; }, m_nWaitLimitMs,
                 kDV_LEConnectPollMs))
  {
    // Nobody answered: give the attempt up so that it cannot complete behind our back.
    peer->Disconnect(record);
    record->m_nState = kDV_LEStateDisconnected;
  }
  return record->m_nState.load() == kDV_LEStateConnected;
}

bool CDV_BluetoothLEManager::Disconnect(CDV_BluetoothLEPeripheral* record)
{
  if (record == nullptr)
    return false;
  record->m_nState = kDV_LEStateDisconnecting;
  m_pImpl->GetPeer()->Disconnect(record);
  DeleteServices(record);
  record->m_nState = kDV_LEStateDisconnected;
  return true;
}

bool CDV_BluetoothLEManager::Write(CDV_BluetoothLEPeripheral* record, CDV_BluetoothLEPeripheral_Char* characteristic,
                                   const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (record == nullptr)
    return false;
  return m_pImpl->GetPeer()->Write(record, characteristic, static_cast<const uint8_t*>(data), length, written);
}

bool CDV_BluetoothLEManager::Read(CDV_BluetoothLEPeripheral* record, CDV_BluetoothLEPeripheral_Char* characteristic,
                                  void* buffer, uint64_t size, uint64_t& received)
{
  received = 0;
  if (record == nullptr)
    return false;
  return m_pImpl->GetPeer()->Read(record, characteristic, static_cast<uint8_t*>(buffer), size, received);
}

size_t CDV_BluetoothLEManager::GetPeripheralCount() const
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  return m_Peripherals.size();
}

CDV_BluetoothLEPeripheral* CDV_BluetoothLEManager::GetPeripheral(size_t index) const
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  return GetPeripheralLocked(index);
}

size_t CDV_BluetoothLEManager::GetPeripheralCountLocked() const
{
  return m_Peripherals.size();
}

CDV_BluetoothLEPeripheral* CDV_BluetoothLEManager::GetPeripheralLocked(size_t index) const
{
  return index < m_Peripherals.size() ? m_Peripherals[index] : nullptr;
}

CDV_BluetoothLEPeripheral* CDV_BluetoothLEManager::FindPeripheralNamed(const char* name) const
{
  const std::string wanted = name != nullptr ? name : "";
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (CDV_BluetoothLEPeripheral* record : m_Peripherals)
    if (wanted == record->m_strName.GetBuffer())
      return record;
  return nullptr;
}

CDV_BluetoothLEPeripheral* CDV_BluetoothLEManager::FindPeripheral(const char* name, const char* identifier) const
{
  const std::string wantedName = name != nullptr ? name : "";
  const std::string wantedId = identifier != nullptr ? identifier : "";
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (CDV_BluetoothLEPeripheral* record : m_Peripherals)
    if (wantedName == record->m_strName.GetBuffer() && wantedId == record->m_strIdentifier.GetBuffer())
      return record;
  return nullptr;
}

CDV_BluetoothLEPeripheral* CDV_BluetoothLEManager::FindNativePeripheral(const std::string& nativeId) const
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (CDV_BluetoothLEPeripheral* record : m_Peripherals)
    if (record->GetNativeId() == nativeId)
      return record;
  return nullptr;
}

bool CDV_BluetoothLEManager::FindCharacteristic(CDV_BluetoothLEPeripheral* record, const char* serviceUuid,
                                                const char* characteristicUuid,
                                                CDV_BluetoothLEPeripheral_Service*& service,
                                                CDV_BluetoothLEPeripheral_Char*& characteristic) const
{
  service = nullptr;
  characteristic = nullptr;
  if (record == nullptr)
    return false;
  std::lock_guard<std::mutex> lock(m_listMutex);
  service = record->FindService(serviceUuid);
  characteristic = service != nullptr ? service->FindCharacteristic(characteristicUuid) : nullptr;
  return characteristic != nullptr;
}

void CDV_BluetoothLEManager::AppendPeripheral(CDV_BluetoothLEPeripheral* record)
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  m_Peripherals.push_back(record);
}

void CDV_BluetoothLEManager::ClearPeripherals()
{
  std::vector<CDV_BluetoothLEPeripheral*> peripherals;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    peripherals.swap(m_Peripherals);
  }
  for (CDV_BluetoothLEPeripheral* record : peripherals)
    delete record;
}

void CDV_BluetoothLEManager::DeleteServices(CDV_BluetoothLEPeripheral* record)
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  record->DeleteServices();
}
