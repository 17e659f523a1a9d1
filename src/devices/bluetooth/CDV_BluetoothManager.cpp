#include "devices/bluetooth/CDV_BluetoothManager.h"

#include <cstring>

#include "transport/CDV_TransportClock.h"

namespace {

std::atomic<CDV_BluetoothClassicBus*> g_classicBus{nullptr};

} // namespace

std::mutex& GetBluetoothReceiveLock()
{
  static std::mutex lock;
  return lock;
}

void SetBluetoothClassicBus(CDV_BluetoothClassicBus* bus)
{
  g_classicBus.store(bus, std::memory_order_release);
}

CDV_BluetoothClassicBus* GetBluetoothClassicBus()
{
  return g_classicBus.load(std::memory_order_acquire);
}

// ------------------------------------------------------------------ records

CDV_BluetoothPeripheral_Impl::CDV_BluetoothPeripheral_Impl(CDV_BluetoothPeripheral* owner)
{
  Init(owner);
}

CDV_BluetoothPeripheral_Impl::~CDV_BluetoothPeripheral_Impl()
{
  delete m_pPeer;
}

void CDV_BluetoothPeripheral_Impl::Init(CDV_BluetoothPeripheral* owner)
{
  delete m_pPeer;
  m_pPeer = nullptr;
  m_pOwner = owner;
}

bool CDV_BluetoothPeripheral_Impl::CreateNativePeripheral()
{
  if (m_pPeer == nullptr)
  {
    m_pPeer = new CDVNS_BluetoothPeripheral;
    m_pPeer->m_pCPPBluetoothPeripheral = m_pOwner;
  }
  return true;
}

const std::string& CDV_BluetoothPeripheral_Impl::GetDevice() const
{
  static const std::string none;
  return m_pPeer != nullptr ? m_pPeer->m_CBPeripheral : none;
}

bool CDV_BluetoothPeripheral_Impl::SetDevice(const std::string& device)
{
  if (device.empty() || m_pPeer == nullptr)
    return false;
  m_pPeer->m_CBPeripheral = device;
  return true;
}

bool CDV_BluetoothPeripheral_Impl::IsDevice(const std::string& device) const
{
  return m_pPeer != nullptr && m_pPeer->m_CBPeripheral == device;
}

CDV_BluetoothPeripheral::CDV_BluetoothPeripheral() : m_pImpl(new CDV_BluetoothPeripheral_Impl(this))
{
  m_pImpl->CreateNativePeripheral();
}

CDV_BluetoothPeripheral::~CDV_BluetoothPeripheral()
{
  delete m_pImpl;
}

// ------------------------------------------------------------------ peer

CDVNS_BluetoothManager::CDVNS_BluetoothManager(CDV_BluetoothClassicBus* bus) : m_pBus(bus) {}

CDVNS_BluetoothManager::~CDVNS_BluetoothManager()
{
  if (m_pBus != nullptr)
    m_pBus->SetEvents(nullptr);
}

bool CDVNS_BluetoothManager::Setup(CDV_BluetoothManager_Impl* impl)
{
  m_pIMPL = impl;
  if (m_pBus != nullptr)
    m_pBus->SetEvents(this);
  return true;
}

bool CDVNS_BluetoothManager::StartScan()
{
  if (m_pBus == nullptr)
    return false;
  m_pBus->StopInquiry();
  const bool started = m_pBus->StartInquiry();
  if (started)
    m_bInquiryBusy = true;
  return started;
}

bool CDVNS_BluetoothManager::StopScan()
{
  if (m_pBus != nullptr)
    m_pBus->StopInquiry();
  return true;
}

void CDVNS_BluetoothManager::ClearPeripherals()
{
  if (m_pIMPL != nullptr && m_pIMPL->m_pOwner != nullptr)
    m_pIMPL->m_pOwner->ClearDevices();
}

bool CDVNS_BluetoothManager::Connect(CDV_BluetoothPeripheral_Impl* peripheral)
{
  if (peripheral == nullptr || m_pBus == nullptr)
    return false;
  CDVNS_BluetoothPeripheral* peer = peripheral->m_pPeer;
  // The serial-port profile finds its channel itself: no service record is asked.
  if (!m_pBus->OpenConnection(peer->m_CBPeripheral))
    return false;
  bool open = false;
  for (int attempt = 0; attempt < kDV_BluetoothChannelAttempts && !open; ++attempt)
  {
    SleepMs(kDV_BluetoothChannelPauseMs);
    open = m_pBus->OpenChannel(peer->m_CBPeripheral);
  }
  peer->m_RFCOMMChannel = open;
  return open;
}

bool CDVNS_BluetoothManager::Disconnect(CDV_BluetoothPeripheral_Impl* peripheral)
{
  if (peripheral == nullptr || m_pBus == nullptr)
    return false;
  CDVNS_BluetoothPeripheral* peer = peripheral->m_pPeer;
  if (peer->m_RFCOMMChannel.exchange(false))
    m_pBus->CloseChannel(peer->m_CBPeripheral);
  return m_pBus->CloseConnection(peer->m_CBPeripheral);
}

bool CDVNS_BluetoothManager::Write(CDV_BluetoothPeripheral_Impl* peripheral, const uint8_t* data, uint64_t length,
                                   uint64_t& written)
{
  written = 0;
  if (peripheral == nullptr || m_pBus == nullptr || !peripheral->m_pPeer->m_RFCOMMChannel)
    return false;
  const std::string& device = peripheral->m_pPeer->m_CBPeripheral;
  while (written < length)
  {
    const uint64_t chunk = length - written < kDV_BluetoothWriteChunk ? length - written : kDV_BluetoothWriteChunk;
    if (!m_pBus->WriteSync(device, data + written, static_cast<size_t>(chunk)))
      break;
    written += chunk;
  }
  return written == length;
}

bool CDVNS_BluetoothManager::Read(CDV_BluetoothPeripheral_Impl* peripheral, uint8_t* data, uint64_t size,
                                  uint64_t& read)
{
  read = 0;
  if (peripheral == nullptr)
    return false;
  CDV_BluetoothPeripheral* record = peripheral->m_pOwner;
  std::lock_guard<std::mutex> lock(GetBluetoothReceiveLock());
  if (!record->m_Receive.HasStorage())
    return true;
  read = record->m_Receive.Take(data, size);
  return true;
}

CDV_BluetoothPeripheral* CDVNS_BluetoothManager::CreateBluetoothPeripheralFromPeripheral(
    const std::string& nativeId, const std::string& name, const uint8_t address[6], const std::string& addressText)
{
  auto* record = new CDV_BluetoothPeripheral;
  record->m_strName.Assign(name.c_str());
  if (address != nullptr)
    std::memcpy(record->m_Address, address, sizeof record->m_Address);
  record->m_strAddressText.Assign(addressText.c_str());
  record->m_strIdentifier.Assign(addressText.c_str());
  record->m_pImpl->SetDevice(nativeId);
  return record;
}

void CDVNS_BluetoothManager::AddDeviceToList(const std::string& nativeId, const std::string& name,
                                             const uint8_t address[6], const std::string& addressText)
{
  CDV_BluetoothManager* manager = m_pIMPL != nullptr ? m_pIMPL->m_pOwner : nullptr;
  if (manager == nullptr)
    return;
  void* clientData = manager->m_pClientData.load();
  FDV_BluetoothFound found = manager->m_pFoundCallback.load();
  if (CDV_BluetoothPeripheral* record = manager->FindNativeDevice(nativeId))
  {
    record->m_pImpl->SetDevice(nativeId);
    if (found != nullptr)
      found(record, clientData);
    return;
  }
  if (found == nullptr)
    return;
  CDV_BluetoothPeripheral* record = CreateBluetoothPeripheralFromPeripheral(nativeId, name, address, addressText);
  FDV_BluetoothAccept accept = manager->m_pAcceptCallback.load();
  if (accept != nullptr && !accept(record, clientData))
  {
    delete record;
    return;
  }
  manager->AppendDevice(record);
  found(record, clientData);
}

void CDVNS_BluetoothManager::DeviceScanDone()
{
  CDV_BluetoothManager* manager = m_pIMPL != nullptr ? m_pIMPL->m_pOwner : nullptr;
  if (manager == nullptr)
    return;
  if (FDV_BluetoothScanDone done = manager->m_pScanDoneCallback.load())
    done(manager->m_pClientData.load());
}

void CDVNS_BluetoothManager::UpdateDeviceInfoInList() {}

void CDVNS_BluetoothManager::DeviceFound(const std::string& nativeId, const std::string& name,
                                         const uint8_t address[6], const std::string& addressText)
{
  AddDeviceToList(nativeId, name, address, addressText);
}

void CDVNS_BluetoothManager::InquiryComplete()
{
  DeviceScanDone();
  m_bInquiryBusy = false;
}

void CDVNS_BluetoothManager::DataReceived(const std::string& nativeId, const uint8_t* data, size_t length)
{
  CDV_BluetoothManager* manager = m_pIMPL != nullptr ? m_pIMPL->m_pOwner : nullptr;
  CDV_BluetoothPeripheral* record = manager != nullptr ? manager->FindNativeDevice(nativeId) : nullptr;
  if (record == nullptr)
    return;
  std::lock_guard<std::mutex> lock(GetBluetoothReceiveLock());
  record->m_Receive.Append(data, length);
}

// ------------------------------------------------------------------ implementation

CDV_BluetoothManager_Impl::CDV_BluetoothManager_Impl(CDV_BluetoothManager* owner, CDV_BluetoothClassicBus* bus)
    : m_pOwner(owner), m_pBus(bus)
{
  GetBluetoothReceiveLock();
}

CDV_BluetoothManager_Impl::~CDV_BluetoothManager_Impl()
{
  if (m_pPeer != nullptr)
    m_pPeer->ClearPeripherals();
  else if (m_pOwner != nullptr)
    m_pOwner->ClearDevices();
  delete m_pPeer;
}

CDVNS_BluetoothManager* CDV_BluetoothManager_Impl::GetPeer()
{
  if (m_pPeer == nullptr)
  {
    m_pPeer = new CDVNS_BluetoothManager(m_pBus);
    m_pPeer->Setup(this);
  }
  return m_pPeer;
}

// ------------------------------------------------------------------ manager

CDV_BluetoothManager* CDV_BluetoothManager::GetInstance()
{
  // Lives to the end of the process: the bus thread may still report to it.
  static CDV_BluetoothManager* instance = [] {
    auto* manager = new CDV_BluetoothManager(GetBluetoothClassicBus());
    manager->m_pImpl->GetPeer();
    return manager;
  }();
  return instance;
}

CDV_BluetoothManager::CDV_BluetoothManager(CDV_BluetoothClassicBus* bus)
    : m_pImpl(new CDV_BluetoothManager_Impl(this, bus))
{
}

CDV_BluetoothManager::~CDV_BluetoothManager()
{
  delete m_pImpl;
  ClearDevices();
}

bool CDV_BluetoothManager::ScanForPorts(CDV_VrimDevicePortList*)
{
  return StartScan();
}

bool CDV_BluetoothManager::StartScan()
{
  m_pImpl->GetPeer()->StartScan();
  return true;
}

bool CDV_BluetoothManager::StopScan()
{
  return m_pImpl->GetPeer()->StopScan();
}

bool CDV_BluetoothManager::Connect(CDV_BluetoothPeripheral* record)
{
  return record != nullptr && m_pImpl->GetPeer()->Connect(record->m_pImpl);
}

bool CDV_BluetoothManager::Disconnect(CDV_BluetoothPeripheral* record)
{
  return record != nullptr && m_pImpl->GetPeer()->Disconnect(record->m_pImpl);
}

bool CDV_BluetoothManager::Write(CDV_BluetoothPeripheral* record, const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (record == nullptr)
    return false;
  m_pImpl->GetPeer()->Write(record->m_pImpl, static_cast<const uint8_t*>(data), length, written);
  return true;
}

bool CDV_BluetoothManager::Read(CDV_BluetoothPeripheral* record, void* buffer, uint64_t size, uint64_t& received)
{
  received = 0;
  if (record == nullptr)
    return false;
  m_pImpl->GetPeer()->Read(record->m_pImpl, static_cast<uint8_t*>(buffer), size, received);
  return true;
}

size_t CDV_BluetoothManager::GetDeviceCount() const
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  return m_Devices.size();
}

CDV_BluetoothPeripheral* CDV_BluetoothManager::GetDevice(size_t index) const
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  return index < m_Devices.size() ? m_Devices[index] : nullptr;
}

CDV_BluetoothPeripheral* CDV_BluetoothManager::FindDeviceContaining(const char* fragment) const
{
  const char* wanted = fragment != nullptr ? fragment : "";
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (CDV_BluetoothPeripheral* record : m_Devices)
    if (std::strstr(record->m_strName.IsEmpty() ? "" : record->m_strName.GetBuffer(), wanted) != nullptr)
      return record;
  return nullptr;
}

CDV_BluetoothPeripheral* CDV_BluetoothManager::FindDevice(const char* name, const char* identifier) const
{
  const std::string wantedName = name != nullptr ? name : "";
  const std::string wantedId = identifier != nullptr ? identifier : "";
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (CDV_BluetoothPeripheral* record : m_Devices)
  {
    const char* recordName = record->m_strName.IsEmpty() ? "" : record->m_strName.GetBuffer();
    const char* recordId = record->m_strIdentifier.IsEmpty() ? "" : record->m_strIdentifier.GetBuffer();
    if (wantedName == recordName && wantedId == recordId)
      return record;
  }
  return nullptr;
}

CDV_BluetoothPeripheral* CDV_BluetoothManager::FindNativeDevice(const std::string& nativeId) const
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (CDV_BluetoothPeripheral* record : m_Devices)
    if (record->m_pImpl->IsDevice(nativeId))
      return record;
  return nullptr;
}

void CDV_BluetoothManager::AppendDevice(CDV_BluetoothPeripheral* record)
{
  std::lock_guard<std::mutex> lock(m_listMutex);
  m_Devices.push_back(record);
}

void CDV_BluetoothManager::ClearDevices()
{
  std::vector<CDV_BluetoothPeripheral*> devices;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    devices.swap(m_Devices);
  }
  for (CDV_BluetoothPeripheral* record : devices)
    delete record;
}
