// The BlueZ buses of the two Bluetooth managers, each with its own connection and thread.
//
// Classic: the inquiry is the adapter's discovery for BR/EDR devices over a fixed length; the
// serial link is the serial-port profile: a profile object registered with the profile manager
// receives the RFCOMM socket when ConnectProfile succeeds. LE: the adapter's discovery for LE
// devices; GATT services and characteristics as BlueZ exports them; values through ReadValue,
// StartNotify and the "Value" property, writes through WriteValue of type "command" or
// "request". Device identifiers are the device addresses.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "devices/bluetooth/internal/CDV_BluetoothBus.h"

class CDV_BluezConnection;

// The events sink of a bus held for one delivery. A delivery holds the bus's delivery lock, which
// SetEvents takes too: once SetEvents has returned, the sink it replaced is called no more, so that
// its owner may go. The lock is recursive: a sink may set the events from inside a delivery.
template <typename T>
class TDV_BluezDelivery
{
public:
  TDV_BluezDelivery(std::recursive_mutex& delivery, std::mutex& state, T* const& events) : m_Lock(delivery)
  {
    std::lock_guard<std::mutex> lock(state);
    m_pEvents = events;
  }
  explicit operator bool() const { return m_pEvents != nullptr; }
  T* operator->() const { return m_pEvents; }

private:
  std::unique_lock<std::recursive_mutex> m_Lock;
  T* m_pEvents = nullptr;
};

// Length of a classic inquiry.
inline constexpr uint64_t kDV_BluezInquiryMs = 10240;
// How long one attempt to open the serial-port channel, and one write, may take.
inline constexpr uint64_t kDV_BluezCallTimeoutMs = 5000;
inline constexpr const char* kDV_SerialPortProfileUuid = "00001101-0000-1000-8000-00805f9b34fb";

// The six bytes of an address text "AA:BB:CC:DD:EE:FF"; false for another text.
bool ParseBluetoothAddress(const std::string& text, uint8_t address[6]);

class CDV_BluezClassicBus : public CDV_BluetoothClassicBus
{
public:
  CDV_BluezClassicBus();
  ~CDV_BluezClassicBus() override;

  bool IsAvailable() override;
  void SetEvents(CDV_BluetoothClassicEvents* events) override;
  bool StartInquiry() override;
  void StopInquiry() override;
  bool OpenConnection(const std::string& nativeId) override;
  bool OpenChannel(const std::string& nativeId) override;
  void CloseChannel(const std::string& nativeId) override;
  bool CloseConnection(const std::string& nativeId) override;
  bool WriteSync(const std::string& nativeId, const uint8_t* data, size_t length) override;

  // Connects to the system bus on first use; false without BlueZ.
  bool EnsureStarted();
  // Called by the profile object on the bus thread.
  void TakeChannel(const std::string& nativeId, int fd);
  void DropChannel(const std::string& nativeId);

private:
  void OnChange(const std::string& path, const std::string& interface, const std::vector<std::string>& names);
  void ReportDevice(const std::string& path);
  int ChannelFd(const std::string& nativeId);
  TDV_BluezDelivery<CDV_BluetoothClassicEvents> Events();

  std::unique_ptr<CDV_BluezConnection> m_pConnection;
  std::recursive_mutex m_delivery;
  std::mutex m_mutex;
  CDV_BluetoothClassicEvents* m_pEvents = nullptr;
  std::map<std::string, int> m_channels;
  std::string m_strAdapter;
  bool m_bInquiring = false;
  uint64_t m_nInquiry = 0;   // counts inquiries: a late timer of an earlier one does nothing
};

class CDV_BluezLEBus : public CDV_BluetoothLEBus
{
public:
  CDV_BluezLEBus();
  ~CDV_BluezLEBus() override;

  bool IsAvailable() override;
  void SetEvents(CDV_BluetoothLEEvents* events) override;
  bool IsPoweredOn() override;
  bool StartScan() override;
  void StopScan() override;
  bool IsConnected(const std::string& nativeId) override;
  void Connect(const std::string& nativeId) override;
  void CancelConnection(const std::string& nativeId) override;
  void DiscoverServices(const std::string& nativeId) override;
  bool GetAdvertisedServices(const std::string& nativeId, std::vector<std::string>& uuids) override;
  bool GetServices(const std::string& nativeId, std::vector<TDV_GattService>& services) override;
  void ReadValue(const std::string& characteristicHandle) override;
  void SetNotify(const std::string& characteristicHandle, bool on) override;
  bool WriteValue(const std::string& characteristicHandle, const uint8_t* data, size_t length,
                  bool withoutResponse) override;

  bool EnsureStarted();

private:
  void OnChange(const std::string& path, const std::string& interface, const std::vector<std::string>& names);
  TDV_BluezDelivery<CDV_BluetoothLEEvents> Events();
  // The device path and the record text of a characteristic's UUID.
  bool DescribeCharacteristic(const std::string& handle, std::string& device, std::string& uuid);

  std::unique_ptr<CDV_BluezConnection> m_pConnection;
  std::recursive_mutex m_delivery;
  std::mutex m_mutex;
  CDV_BluetoothLEEvents* m_pEvents = nullptr;
  std::string m_strAdapter;
  bool m_bScanning = false;
};

// The process-wide buses (never destroyed: their threads may run until the process ends).
CDV_BluezClassicBus& GetBluezClassicBus();
CDV_BluezLEBus& GetBluezLEBus();
