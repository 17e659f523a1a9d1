#include "devices/bluetooth/internal/CDV_BluezBuses.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <systemd/sd-bus.h>

#include "devices/bluetooth/CDV_BluetoothUuid.h"
#include "devices/bluetooth/CDV_BluezConnection.h"

namespace {

constexpr const char* kProfileManager = "org.bluez.ProfileManager1";
constexpr const char* kProfilePath = "/org/vrim/bluetooth/serial";
constexpr size_t kReadChunk = 1024;

bool Has(const std::vector<std::string>& names, const char* name)
{
  return std::find(names.begin(), names.end(), name) != names.end();
}

const TDV_BluezValue* Find(const TDV_BluezProperties& properties, const char* name)
{
  auto found = properties.find(name);
  return found != properties.end() ? &found->second : nullptr;
}

std::string TextOf(const TDV_BluezProperties& properties, const char* name)
{
  const TDV_BluezValue* value = Find(properties, name);
  return value != nullptr ? value->m_strText : std::string();
}

int64_t NumberOf(const TDV_BluezProperties& properties, const char* name)
{
  const TDV_BluezValue* value = Find(properties, name);
  return value != nullptr ? value->m_nNumber : 0;
}

uint32_t PropertiesOfFlags(const std::vector<std::string>& flags)
{
  static const std::pair<const char*, uint32_t> kFlags[] = {
      {"broadcast", 0x01},
      {"read", kDV_GattPropertyRead},
      {"write-without-response", kDV_GattPropertyWriteWithoutResponse},
      {"write", kDV_GattPropertyWrite},
      {"notify", kDV_GattPropertyNotify},
      {"indicate", 0x20},
      {"authenticated-signed-writes", 0x40},
  };
  uint32_t properties = 0;
  for (const std::string& flag : flags)
    for (const auto& known : kFlags)
      if (flag == known.first)
        properties |= known.second;
  return properties;
}

// The discovery filter of one transport ("bredr" or "le").
std::function<int(sd_bus_message*)> TransportFilter(const char* transport)
{
  const std::string kind = transport;
  return [kind](sd_bus_message* message) {
    return CDV_BluezConnection::AppendTextDictionary(message, {{"Transport", kind}});
  };
}

// Starts the adapter's discovery with the transport filter; false when it did not start.
bool StartDiscovery(CDV_BluezConnection& connection, const std::string& adapter, const char* transport)
{
  if (adapter.empty())
    return false;
  connection.CallAndWait(adapter, kDV_BluezAdapter, "SetDiscoveryFilter", TransportFilter(transport), nullptr,
                         kDV_BluezCallTimeoutMs);
  return connection.CallAndWait(adapter, kDV_BluezAdapter, "StartDiscovery", nullptr, nullptr,
                                kDV_BluezCallTimeoutMs);
}

// ------------------------------------------------------------------ serial-port profile object

int ProfileRelease(sd_bus_message* message, void*, sd_bus_error*)
{
  return sd_bus_reply_method_return(message, "");
}

int ProfileNewConnection(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  const char* device = nullptr;
  int fd = -1;
  if (sd_bus_message_read(message, "oh", &device, &fd) >= 0 && device != nullptr && fd >= 0)
  {
    // The message owns its descriptor: keep a copy.
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (own >= 0)
      static_cast<CDV_BluezClassicBus*>(userdata)->TakeChannel(device, own);
  }
  return sd_bus_reply_method_return(message, "");
}

int ProfileRequestDisconnection(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  const char* device = nullptr;
  if (sd_bus_message_read(message, "o", &device) >= 0 && device != nullptr)
    static_cast<CDV_BluezClassicBus*>(userdata)->DropChannel(device);
  return sd_bus_reply_method_return(message, "");
}

const sd_bus_vtable kProfileVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Release", "", "", ProfileRelease, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("NewConnection", "oha{sv}", "", ProfileNewConnection, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("RequestDisconnection", "o", "", ProfileRequestDisconnection, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

} // namespace

bool ParseBluetoothAddress(const std::string& text, uint8_t address[6])
{
  unsigned values[6] = {};
  char tail = 0;
  if (text.size() != 17 || std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &values[0], &values[1], &values[2],
                                       &values[3], &values[4], &values[5], &tail) != 6)
    return false;
  for (int i = 0; i < 6; ++i)
    address[i] = static_cast<uint8_t>(values[i]);
  return true;
}

// ------------------------------------------------------------------ classic

CDV_BluezClassicBus::CDV_BluezClassicBus() : m_pConnection(new CDV_BluezConnection) {}

CDV_BluezClassicBus::~CDV_BluezClassicBus() = default;

bool CDV_BluezClassicBus::EnsureStarted()
{
  const bool running = m_pConnection->Start(
      [this](const std::string& path, const std::string& interface, const std::vector<std::string>& names) {
        OnChange(path, interface, names);
      },
      [this](sd_bus* bus) {
        sd_bus_add_object_vtable(bus, nullptr, kProfilePath, "org.bluez.Profile1", kProfileVtable, this);
        sd_bus_call_method_async(bus, nullptr, kDV_BluezService, "/org/bluez", kProfileManager, "RegisterProfile",
                                 nullptr, nullptr, "osa{sv}", kProfilePath, kDV_SerialPortProfileUuid, 2, "Role", "s",
                                 "client", "AutoConnect", "b", 0);
      });
  if (running)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_strAdapter.empty())
      m_strAdapter = m_pConnection->FindFirst(kDV_BluezAdapter);
  }
  return running;
}

bool CDV_BluezClassicBus::IsAvailable()
{
  if (!EnsureStarted())
    return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  return !m_strAdapter.empty();
}

void CDV_BluezClassicBus::SetEvents(CDV_BluetoothClassicEvents* events)
{
  std::lock_guard<std::recursive_mutex> delivery(m_delivery);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pEvents = events;
}

TDV_BluezDelivery<CDV_BluetoothClassicEvents> CDV_BluezClassicBus::Events()
{
  return TDV_BluezDelivery<CDV_BluetoothClassicEvents>(m_delivery, m_mutex, m_pEvents);
}

bool CDV_BluezClassicBus::StartInquiry()
{
  if (!EnsureStarted())
    return false;
  std::string adapter;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    adapter = m_strAdapter;
  }
  // Devices may be reported before the discovery's answer arrives.
  uint64_t inquiry = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bInquiring = true;
    inquiry = ++m_nInquiry;
  }
  if (!StartDiscovery(*m_pConnection, adapter, "bredr"))
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bInquiring = false;
    return false;
  }
  m_pConnection->PostAfter(kDV_BluezInquiryMs, [this, inquiry](sd_bus*) {
    bool current = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      current = m_bInquiring && m_nInquiry == inquiry;
    }
    if (current)
      StopInquiry();
  });
  return true;
}

void CDV_BluezClassicBus::StopInquiry()
{
  std::string adapter;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bInquiring)
      return;
    m_bInquiring = false;
    adapter = m_strAdapter;
  }
  m_pConnection->CallAsync(adapter, kDV_BluezAdapter, "StopDiscovery", nullptr, nullptr);
  if (auto events = Events())
    events->InquiryComplete();
}

void CDV_BluezClassicBus::OnChange(const std::string& path, const std::string& interface,
                                   const std::vector<std::string>& names)
{
  if (interface != kDV_BluezDevice)
    return;
  bool inquiring = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    inquiring = m_bInquiring;
  }
  if (inquiring && (Has(names, "RSSI") || Has(names, "Address") || Has(names, "Name")))
    ReportDevice(path);
}

void CDV_BluezClassicBus::ReportDevice(const std::string& path)
{
  TDV_BluezProperties properties;
  if (!m_pConnection->GetProperties(path, kDV_BluezDevice, properties))
    return;
  if (TextOf(properties, "AddressType") == "random")
    return;   // an LE-only device
  const std::string addressText = TextOf(properties, "Address");
  uint8_t address[6] = {};
  if (!ParseBluetoothAddress(addressText, address))
    return;
  if (auto events = Events())
    events->DeviceFound(path, TextOf(properties, "Name"), address, addressText);
}

bool CDV_BluezClassicBus::OpenConnection(const std::string& nativeId)
{
  // The profile connection brings the baseband link up itself: the device must be known.
  TDV_BluezProperties properties;
  return EnsureStarted() && m_pConnection->GetProperties(nativeId, kDV_BluezDevice, properties);
}

int CDV_BluezClassicBus::ChannelFd(const std::string& nativeId)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_channels.find(nativeId);
  return found != m_channels.end() ? found->second : -1;
}

bool CDV_BluezClassicBus::OpenChannel(const std::string& nativeId)
{
  if (ChannelFd(nativeId) >= 0)
    return true;
  if (!EnsureStarted())
    return false;
  const std::string uuid = kDV_SerialPortProfileUuid;
  m_pConnection->CallAndWait(
      nativeId, kDV_BluezDevice, "ConnectProfile",
      [uuid](sd_bus_message* message) { return sd_bus_message_append(message, "s", uuid.c_str()); }, nullptr,
      kDV_BluezCallTimeoutMs);
  // The profile object has received the socket before the reply arrived.
  return ChannelFd(nativeId) >= 0;
}

void CDV_BluezClassicBus::TakeChannel(const std::string& nativeId, int fd)
{
  DropChannel(nativeId);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_channels[nativeId] = fd;
  }
  m_pConnection->WatchFd(fd, [this, nativeId](int readable) {
    uint8_t bytes[kReadChunk];
    const ssize_t count = read(readable, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
      return;
    if (count <= 0)
    {
      DropChannel(nativeId);
      return;
    }
    if (auto events = Events())
      events->DataReceived(nativeId, bytes, static_cast<size_t>(count));
  });
}

void CDV_BluezClassicBus::DropChannel(const std::string& nativeId)
{
  int fd = -1;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_channels.find(nativeId);
    if (found == m_channels.end())
      return;
    fd = found->second;
    m_channels.erase(found);
  }
  m_pConnection->UnwatchFd(fd);
  close(fd);
}

void CDV_BluezClassicBus::CloseChannel(const std::string& nativeId)
{
  if (!m_pConnection->IsRunning())
    return;
  const std::string uuid = kDV_SerialPortProfileUuid;
  m_pConnection->CallAsync(
      nativeId, kDV_BluezDevice, "DisconnectProfile",
      [uuid](sd_bus_message* message) { return sd_bus_message_append(message, "s", uuid.c_str()); }, nullptr);
  m_pConnection->Post([this, nativeId](sd_bus*) { DropChannel(nativeId); });
}

bool CDV_BluezClassicBus::CloseConnection(const std::string& nativeId)
{
  return m_pConnection->IsRunning() &&
         m_pConnection->CallAndWait(nativeId, kDV_BluezDevice, "Disconnect", nullptr, nullptr, kDV_BluezCallTimeoutMs);
}

bool CDV_BluezClassicBus::WriteSync(const std::string& nativeId, const uint8_t* data, size_t length)
{
  int fd = -1;
  {
    // A copy of the descriptor: the bus thread may close the channel meanwhile.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_channels.find(nativeId);
    if (found != m_channels.end())
      fd = fcntl(found->second, F_DUPFD_CLOEXEC, 3);
  }
  if (fd < 0)
    return false;
  size_t done = 0;
  while (done < length)
  {
    const ssize_t count = write(fd, data + done, length - done);
    if (count < 0 && errno == EINTR)
      continue;
    if (count <= 0)
      break;
    done += static_cast<size_t>(count);
  }
  close(fd);
  return done == length;
}

// ------------------------------------------------------------------ LE

CDV_BluezLEBus::CDV_BluezLEBus() : m_pConnection(new CDV_BluezConnection) {}

CDV_BluezLEBus::~CDV_BluezLEBus() = default;

bool CDV_BluezLEBus::EnsureStarted()
{
  const bool running = m_pConnection->Start(
      [this](const std::string& path, const std::string& interface, const std::vector<std::string>& names) {
        OnChange(path, interface, names);
      },
      nullptr);
  if (running)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_strAdapter.empty())
      m_strAdapter = m_pConnection->FindFirst(kDV_BluezAdapter);
  }
  return running;
}

bool CDV_BluezLEBus::IsAvailable()
{
  if (!EnsureStarted())
    return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  return !m_strAdapter.empty();
}

void CDV_BluezLEBus::SetEvents(CDV_BluetoothLEEvents* events)
{
  std::lock_guard<std::recursive_mutex> delivery(m_delivery);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pEvents = events;
}

TDV_BluezDelivery<CDV_BluetoothLEEvents> CDV_BluezLEBus::Events()
{
  return TDV_BluezDelivery<CDV_BluetoothLEEvents>(m_delivery, m_mutex, m_pEvents);
}

bool CDV_BluezLEBus::IsPoweredOn()
{
  if (!EnsureStarted())
    return false;
  std::string adapter;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    adapter = m_strAdapter;
  }
  TDV_BluezProperties properties;
  return !adapter.empty() && m_pConnection->GetProperties(adapter, kDV_BluezAdapter, properties) &&
         NumberOf(properties, "Powered") != 0;
}

bool CDV_BluezLEBus::StartScan()
{
  if (!EnsureStarted())
    return false;
  std::string adapter;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    adapter = m_strAdapter;
  }
  // Peripherals may be reported before the discovery's answer arrives.
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bScanning = true;
  }
  if (StartDiscovery(*m_pConnection, adapter, "le"))
    return true;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bScanning = false;
  return false;
}

void CDV_BluezLEBus::StopScan()
{
  std::string adapter;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bScanning)
      return;
    m_bScanning = false;
    adapter = m_strAdapter;
  }
  m_pConnection->CallAsync(adapter, kDV_BluezAdapter, "StopDiscovery", nullptr, nullptr);
}

bool CDV_BluezLEBus::IsConnected(const std::string& nativeId)
{
  TDV_BluezProperties properties;
  return m_pConnection->GetProperties(nativeId, kDV_BluezDevice, properties) && NumberOf(properties, "Connected") != 0;
}

void CDV_BluezLEBus::Connect(const std::string& nativeId)
{
  if (!EnsureStarted())
  {
    if (auto events = Events())
      events->PeripheralConnectFailed(nativeId);
    return;
  }
  m_pConnection->CallAsync(nativeId, kDV_BluezDevice, "Connect", nullptr, [this, nativeId](sd_bus_message* reply) {
    if (auto events = Events())
    {
      if (reply != nullptr)
        events->PeripheralConnected(nativeId);
      else
        events->PeripheralConnectFailed(nativeId);
    }
  });
}

void CDV_BluezLEBus::CancelConnection(const std::string& nativeId)
{
  if (m_pConnection->IsRunning())
    m_pConnection->CallAsync(nativeId, kDV_BluezDevice, "Disconnect", nullptr, nullptr);
}

void CDV_BluezLEBus::DiscoverServices(const std::string& nativeId)
{
  // BlueZ resolves the services by itself after connecting; report them when they are known.
  TDV_BluezProperties properties;
  if (m_pConnection->GetProperties(nativeId, kDV_BluezDevice, properties) &&
      NumberOf(properties, "ServicesResolved") != 0)
    m_pConnection->Post([this, nativeId](sd_bus*) {
      if (auto events = Events())
        events->ServicesResolved(nativeId);
    });
}

bool CDV_BluezLEBus::GetAdvertisedServices(const std::string& nativeId, std::vector<std::string>& uuids)
{
  uuids.clear();
  TDV_BluezProperties properties;
  if (!m_pConnection->GetProperties(nativeId, kDV_BluezDevice, properties))
    return false;
  if (const TDV_BluezValue* advertised = Find(properties, "UUIDs"))
    for (const std::string& uuid : advertised->m_Texts)
      uuids.push_back(BluetoothUuidText(uuid.c_str()));
  return true;
}

bool CDV_BluezLEBus::GetServices(const std::string& nativeId, std::vector<TDV_GattService>& services)
{
  services.clear();
  const TDV_BluezObjects objects = m_pConnection->GetObjects();
  for (const auto& object : objects)
  {
    auto service = object.second.find(kDV_BluezGattService);
    if (service == object.second.end() || TextOf(service->second, "Device") != nativeId)
      continue;
    TDV_GattService record;
    record.m_strHandle = object.first;
    record.m_strUuid = BluetoothUuidText(TextOf(service->second, "UUID").c_str());
    for (const auto& candidate : objects)
    {
      auto characteristic = candidate.second.find(kDV_BluezGattCharacteristic);
      if (characteristic == candidate.second.end() || TextOf(characteristic->second, "Service") != object.first)
        continue;
      TDV_GattCharacteristic entry;
      entry.m_strHandle = candidate.first;
      entry.m_strUuid = BluetoothUuidText(TextOf(characteristic->second, "UUID").c_str());
      if (const TDV_BluezValue* flags = Find(characteristic->second, "Flags"))
        entry.m_nProperties = PropertiesOfFlags(flags->m_Texts);
      record.m_Characteristics.push_back(entry);
    }
    services.push_back(record);
  }
  return true;
}

bool CDV_BluezLEBus::DescribeCharacteristic(const std::string& handle, std::string& device, std::string& uuid)
{
  TDV_BluezProperties characteristic, service;
  if (!m_pConnection->GetProperties(handle, kDV_BluezGattCharacteristic, characteristic) ||
      !m_pConnection->GetProperties(TextOf(characteristic, "Service"), kDV_BluezGattService, service))
    return false;
  device = TextOf(service, "Device");
  uuid = BluetoothUuidText(TextOf(characteristic, "UUID").c_str());
  return true;
}

void CDV_BluezLEBus::ReadValue(const std::string& characteristicHandle)
{
  std::string device, uuid;
  if (!DescribeCharacteristic(characteristicHandle, device, uuid))
    return;
  m_pConnection->CallAsync(
      characteristicHandle, kDV_BluezGattCharacteristic, "ReadValue",
      [](sd_bus_message* message) { return CDV_BluezConnection::AppendTextDictionary(message, {}); },
      [this, device, uuid](sd_bus_message* reply) {
        const void* bytes = nullptr;
        size_t size = 0;
        if (reply == nullptr || sd_bus_message_read_array(reply, 'y', &bytes, &size) < 0 || size == 0)
          return;
        if (auto events = Events())
          events->ValueUpdated(device, uuid, static_cast<const uint8_t*>(bytes), size);
      });
}

void CDV_BluezLEBus::SetNotify(const std::string& characteristicHandle, bool on)
{
  std::string device, uuid;
  if (!DescribeCharacteristic(characteristicHandle, device, uuid))
    return;
  m_pConnection->CallAsync(characteristicHandle, kDV_BluezGattCharacteristic, on ? "StartNotify" : "StopNotify",
                           nullptr, [this, device, on](sd_bus_message* reply) {
                             if (reply == nullptr || !on)
                               return;
                             if (auto events = Events())
                               events->NotificationStateUpdated(device);
                           });
}

bool CDV_BluezLEBus::WriteValue(const std::string& characteristicHandle, const uint8_t* data, size_t length,
                                bool withoutResponse)
{
  const std::vector<uint8_t> bytes(data, data + length);
  const std::string type = withoutResponse ? "command" : "request";
  return m_pConnection->CallAndWait(
      characteristicHandle, kDV_BluezGattCharacteristic, "WriteValue",
      [bytes, type](sd_bus_message* message) {
        int r = sd_bus_message_append_array(message, 'y', bytes.data(), bytes.size());
        if (r >= 0)
          r = CDV_BluezConnection::AppendTextDictionary(message, {{"type", type}});
        return r;
      },
      nullptr, kDV_BluezCallTimeoutMs);
}

void CDV_BluezLEBus::OnChange(const std::string& path, const std::string& interface,
                              const std::vector<std::string>& names)
{
  const auto events = Events();
  if (!events)
    return;
  if (interface == kDV_BluezAdapter && Has(names, "Powered"))
  {
    TDV_BluezProperties properties;
    if (m_pConnection->GetProperties(path, kDV_BluezAdapter, properties))
      events->StateChanged(NumberOf(properties, "Powered") != 0);
    return;
  }
  if (interface == kDV_BluezDevice)
  {
    TDV_BluezProperties properties;
    if (!m_pConnection->GetProperties(path, kDV_BluezDevice, properties))
      return;
    if (Has(names, "Connected") && NumberOf(properties, "Connected") == 0)
      events->PeripheralDisconnected(path);
    if (Has(names, "ServicesResolved") && NumberOf(properties, "ServicesResolved") != 0)
      events->ServicesResolved(path);
    bool scanning = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      scanning = m_bScanning;
    }
    if (scanning && (Has(names, "RSSI") || Has(names, "Address") || Has(names, "Name")))
      events->PeripheralDiscovered(path, TextOf(properties, "Address"), TextOf(properties, "Name"),
                                   static_cast<int32_t>(NumberOf(properties, "RSSI")));
    return;
  }
  if (interface == kDV_BluezGattCharacteristic)
  {
    std::string device, uuid;
    if (!DescribeCharacteristic(path, device, uuid))
      return;
    TDV_BluezProperties properties;
    m_pConnection->GetProperties(path, kDV_BluezGattCharacteristic, properties);
    if (Has(names, "Value"))
      if (const TDV_BluezValue* value = Find(properties, "Value"))
        if (!value->m_Bytes.empty())
          events->ValueUpdated(device, uuid, value->m_Bytes.data(), value->m_Bytes.size());
    if (Has(names, "Notifying") && NumberOf(properties, "Notifying") != 0)
      events->NotificationStateUpdated(device);
  }
}

CDV_BluezClassicBus& GetBluezClassicBus()
{
  static CDV_BluezClassicBus* bus = new CDV_BluezClassicBus;
  return *bus;
}

CDV_BluezLEBus& GetBluezLEBus()
{
  static CDV_BluezLEBus* bus = new CDV_BluezLEBus;
  return *bus;
}
