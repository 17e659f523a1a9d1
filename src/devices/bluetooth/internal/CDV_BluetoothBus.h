// The system side of the two Bluetooth managers: what a manager asks of the Bluetooth stack
// and what the stack tells the manager. The BlueZ adapters over the system bus implement the
// buses; tests implement them with fakes and call the event operations themselves.
//
// A native device is named by an opaque text (BlueZ: the device's object path); services and
// characteristics by opaque handles (their object paths). Events may arrive on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ------------------------------------------------------------------ classic Bluetooth

// What the classic stack reports to its manager.
class CDV_BluetoothClassicEvents
{
public:
  virtual ~CDV_BluetoothClassicEvents();
  // The inquiry saw a device (possibly again). `address` holds the six address bytes.
  virtual void DeviceFound(const std::string& nativeId, const std::string& name, const uint8_t address[6],
                           const std::string& addressText) = 0;
  // The inquiry ended.
  virtual void InquiryComplete() = 0;
  // Bytes arrived on a device's serial-port channel.
  virtual void DataReceived(const std::string& nativeId, const uint8_t* data, size_t length) = 0;
};

class CDV_BluetoothClassicBus
{
public:
  virtual ~CDV_BluetoothClassicBus();
  // Whether the system has a Bluetooth stack with an adapter.
  virtual bool IsAvailable() { return true; }
  virtual void SetEvents(CDV_BluetoothClassicEvents* events) = 0;
  // Starts an inquiry of the stack's default length; false when none started.
  virtual bool StartInquiry() = 0;
  virtual void StopInquiry() = 0;
  // Brings the baseband connection to the device up; false on failure.
  virtual bool OpenConnection(const std::string& nativeId) = 0;
  // One attempt to open the serial-port profile channel; true when the channel is open.
  virtual bool OpenChannel(const std::string& nativeId) = 0;
  virtual void CloseChannel(const std::string& nativeId) = 0;
  // Takes the baseband connection down; true on success.
  virtual bool CloseConnection(const std::string& nativeId) = 0;
  // Writes one chunk and returns when the channel took all of it; false on failure.
  virtual bool WriteSync(const std::string& nativeId, const uint8_t* data, size_t length) = 0;
};

// ------------------------------------------------------------------ Bluetooth LE

// GATT characteristic property bits.
enum : uint32_t
{
  kDV_GattPropertyRead = 0x02,
  kDV_GattPropertyWriteWithoutResponse = 0x04,
  kDV_GattPropertyWrite = 0x08,
  kDV_GattPropertyNotify = 0x10,
};

struct TDV_GattCharacteristic
{
  std::string m_strHandle;
  std::string m_strUuid;       // record text (CDV_BluetoothUuid.h)
  uint32_t m_nProperties = 0;
};

struct TDV_GattService
{
  std::string m_strHandle;
  std::string m_strUuid;       // record text
  std::vector<TDV_GattCharacteristic> m_Characteristics;
};

// What the LE stack reports to its manager.
class CDV_BluetoothLEEvents
{
public:
  virtual ~CDV_BluetoothLEEvents();
  virtual void StateChanged(bool poweredOn) = 0;
  // A scan saw a peripheral (possibly again). `identifier` is its stable identifier text.
  virtual void PeripheralDiscovered(const std::string& nativeId, const std::string& identifier,
                                    const std::string& name, int32_t rssi) = 0;
  virtual void PeripheralConnected(const std::string& nativeId) = 0;
  virtual void PeripheralConnectFailed(const std::string& nativeId) = 0;
  virtual void PeripheralDisconnected(const std::string& nativeId) = 0;
  // The peripheral's services and characteristics are known (GetServices answers them).
  virtual void ServicesResolved(const std::string& nativeId) = 0;
  // A characteristic's value arrived (a read or a notification).
  virtual void ValueUpdated(const std::string& nativeId, const std::string& characteristicUuid,
                            const uint8_t* data, size_t length) = 0;
  // Notifications were switched on for one of the peripheral's characteristics.
  virtual void NotificationStateUpdated(const std::string& nativeId) = 0;
};

class CDV_BluetoothLEBus
{
public:
  virtual ~CDV_BluetoothLEBus();
  // Whether the system has a Bluetooth stack with an adapter.
  virtual bool IsAvailable() { return true; }
  virtual void SetEvents(CDV_BluetoothLEEvents* events) = 0;
  // Whether the adapter is present and powered.
  virtual bool IsPoweredOn() = 0;
  virtual bool StartScan() = 0;
  virtual void StopScan() = 0;
  virtual bool IsConnected(const std::string& nativeId) = 0;
  // Asks for a connection; the answer comes as an event.
  virtual void Connect(const std::string& nativeId) = 0;
  virtual void CancelConnection(const std::string& nativeId) = 0;
  // Asks for the services; ServicesResolved follows when they are known.
  virtual void DiscoverServices(const std::string& nativeId) = 0;
  // The service UUIDs (record texts) the peripheral advertises; false when unknown.
  virtual bool GetAdvertisedServices(const std::string& nativeId, std::vector<std::string>& uuids)
  {
    uuids.clear();
    return false;
  }
  // The services known for the peripheral, in the stack's order.
  virtual bool GetServices(const std::string& nativeId, std::vector<TDV_GattService>& services) = 0;
  // Asks for a characteristic's value (it arrives through ValueUpdated).
  virtual void ReadValue(const std::string& characteristicHandle) = 0;
  // Switches notifications on; NotificationStateUpdated follows.
  virtual void SetNotify(const std::string& characteristicHandle, bool on) = 0;
  // Writes the bytes as one value; true when the stack took them.
  virtual bool WriteValue(const std::string& characteristicHandle, const uint8_t* data, size_t length,
                          bool withoutResponse) = 0;
};
