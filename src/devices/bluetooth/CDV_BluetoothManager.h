// Classic Bluetooth: the process-wide manager, its device records and the serial-port link.
//
// The manager runs the inquiry through the classic bus, keeps one record per device found (in
// the order found, never pruned while the manager lives) and lends the connect, write and read
// operations of its peer. Bytes arriving on a device's channel are appended to the record's
// receive buffer under the process-wide receive lock; reads take from the front and never wait.
//
// Clients set the client data and the callbacks before they start an inquiry; the last client
// to set them wins. The callbacks are called on the bus's thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "devices/bluetooth/internal/CDV_BluetoothBus.h"
#include "devices/bluetooth/CDV_BluetoothReceiveBuffer.h"
#include "foundation/CDV_String.h"

class CDV_BluetoothManager;
class CDV_BluetoothManager_Impl;
class CDV_BluetoothPeripheral;
class CDV_VrimDevicePortList;

// Writes go out in chunks of this many bytes (a serial-port channel has no MTU to ask).
inline constexpr uint64_t kDV_BluetoothWriteChunk = 512;
// Attempts to open a device's channel, each after a pause of kDV_BluetoothChannelPauseMs.
inline constexpr int kDV_BluetoothChannelAttempts = 10;
inline constexpr uint64_t kDV_BluetoothChannelPauseMs = 500;

// The lock that guards every classic record's receive buffer.
std::mutex& GetBluetoothReceiveLock();

// The peer of one record: its native device and the state of its channel.
class CDVNS_BluetoothPeripheral
{
public:
  std::string m_CBPeripheral;                 // the native device
  std::atomic<bool> m_RFCOMMChannel{false};   // the channel is open
  uint8_t m_RFCOMMChannelID = 0;
  CDV_BluetoothPeripheral* m_pCPPBluetoothPeripheral = nullptr;
};

// The native holder of a record: the peer (made by CreateNativePeripheral) and the owner. The
// native device is the bus's object path of the device, held as text; an empty text is no device.
class CDV_BluetoothPeripheral_Impl
{
public:
  // Init with the owner: no peer yet.
  explicit CDV_BluetoothPeripheral_Impl(CDV_BluetoothPeripheral* owner);
  ~CDV_BluetoothPeripheral_Impl();
  CDV_BluetoothPeripheral_Impl(const CDV_BluetoothPeripheral_Impl&) = delete;
  CDV_BluetoothPeripheral_Impl& operator=(const CDV_BluetoothPeripheral_Impl&) = delete;

  // No peer, the owner stored (a peer made before is released).
  void Init(CDV_BluetoothPeripheral* owner);
  // Makes the peer when there is none, pointing back at the owner; true.
  bool CreateNativePeripheral();
  // The peer's native device (empty without a peer).
  const std::string& GetDevice() const;
  // False for an empty device or without a peer; otherwise the peer holds the device; true.
  bool SetDevice(const std::string& device);
  // True when there is a peer and it holds this device (the same object path).
  bool IsDevice(const std::string& device) const;

  CDVNS_BluetoothPeripheral* m_pPeer = nullptr;
  CDV_BluetoothPeripheral* m_pOwner = nullptr;
};

// One remote device.
class CDV_BluetoothPeripheral
{
public:
  CDV_BluetoothPeripheral();
  virtual ~CDV_BluetoothPeripheral();
  CDV_BluetoothPeripheral(const CDV_BluetoothPeripheral&) = delete;
  CDV_BluetoothPeripheral& operator=(const CDV_BluetoothPeripheral&) = delete;

  const std::string& GetNativeId() const { return m_pImpl->GetDevice(); }

  int32_t m_nState = 0;
  CDV_String m_strIdentifier;      // the device address: the port record's path
  int32_t m_nNumber = 0;           // the port record's port number
  uint8_t m_Address[6] = {};
  CDV_String m_strName;
  CDV_String m_strAddressText;
  CDV_BluetoothPeripheral_Impl* m_pImpl = nullptr;
  CDV_BluetoothReceiveBuffer m_Receive;
};

// The manager's peer: the classic bus's event target, and the list, link and buffer logic.
class CDVNS_BluetoothManager : public CDV_BluetoothClassicEvents
{
public:
  explicit CDVNS_BluetoothManager(CDV_BluetoothClassicBus* bus);
  ~CDVNS_BluetoothManager() override;

  bool Setup(CDV_BluetoothManager_Impl* impl);
  bool StartScan();
  bool StopScan();
  void ClearPeripherals();
  bool Connect(CDV_BluetoothPeripheral_Impl* peripheral);
  bool Disconnect(CDV_BluetoothPeripheral_Impl* peripheral);
  bool Write(CDV_BluetoothPeripheral_Impl* peripheral, const uint8_t* data, uint64_t length, uint64_t& written);
  bool Read(CDV_BluetoothPeripheral_Impl* peripheral, uint8_t* data, uint64_t size, uint64_t& read);
  void AddDeviceToList(const std::string& nativeId, const std::string& name, const uint8_t address[6],
                       const std::string& addressText);
  CDV_BluetoothPeripheral* CreateBluetoothPeripheralFromPeripheral(const std::string& nativeId, const std::string& name,
                                                                   const uint8_t address[6],
                                                                   const std::string& addressText);
  void DeviceScanDone();
  void UpdateDeviceInfoInList();

  // Events of the bus.
  void DeviceFound(const std::string& nativeId, const std::string& name, const uint8_t address[6],
                   const std::string& addressText) override;
  void InquiryComplete() override;
  void DataReceived(const std::string& nativeId, const uint8_t* data, size_t length) override;

  CDV_BluetoothClassicBus* m_pBus = nullptr;   // not owned
  std::atomic<bool> m_bInquiryBusy{false};
  CDV_BluetoothManager_Impl* m_pIMPL = nullptr;
};

class CDV_BluetoothManager_Impl
{
public:
  CDV_BluetoothManager_Impl(CDV_BluetoothManager* owner, CDV_BluetoothClassicBus* bus);
  // Clears the list and releases the peer.
  ~CDV_BluetoothManager_Impl();
  CDV_BluetoothManager_Impl(const CDV_BluetoothManager_Impl&) = delete;
  CDV_BluetoothManager_Impl& operator=(const CDV_BluetoothManager_Impl&) = delete;

  // The peer, created on first need.
  CDVNS_BluetoothManager* GetPeer();

  CDV_BluetoothManager* m_pOwner = nullptr;
  CDV_BluetoothClassicBus* m_pBus = nullptr;
  CDVNS_BluetoothManager* m_pPeer = nullptr;
};

using FDV_BluetoothAccept = bool (*)(CDV_BluetoothPeripheral* record, void* clientData);
using FDV_BluetoothFound = void (*)(CDV_BluetoothPeripheral* record, void* clientData);
using FDV_BluetoothFourth = void (*)();
using FDV_BluetoothScanDone = void (*)(void* clientData);

class CDV_BluetoothManager
{
public:
  // The process-wide manager over the installed bus (created on first call); never null.
  static CDV_BluetoothManager* GetInstance();
  // A manager over a bus (not owned; null: every link operation fails).
  explicit CDV_BluetoothManager(CDV_BluetoothClassicBus* bus);
  ~CDV_BluetoothManager();
  CDV_BluetoothManager(const CDV_BluetoothManager&) = delete;
  CDV_BluetoothManager& operator=(const CDV_BluetoothManager&) = delete;

  // Start an inquiry; true. The list is left alone (devices arrive through the found callback).
  bool ScanForPorts(CDV_VrimDevicePortList* list);
  bool StartScan();
  bool StopScan();
  // Open and close a record's channel; false for a null record.
  bool Connect(CDV_BluetoothPeripheral* record);
  bool Disconnect(CDV_BluetoothPeripheral* record);
  // True whenever a record is given; the counts tell what happened.
  bool Write(CDV_BluetoothPeripheral* record, const void* data, uint64_t length, uint64_t& written);
  bool Read(CDV_BluetoothPeripheral* record, void* buffer, uint64_t size, uint64_t& received);

  // The list.
  size_t GetDeviceCount() const;
  CDV_BluetoothPeripheral* GetDevice(size_t index) const;
  // The first device whose name contains the fragment (letter case counts), or null.
  CDV_BluetoothPeripheral* FindDeviceContaining(const char* fragment) const;
  // The first device with exactly this name and identifier, or null.
  CDV_BluetoothPeripheral* FindDevice(const char* name, const char* identifier) const;
  // The first device of a native device, or null.
  CDV_BluetoothPeripheral* FindNativeDevice(const std::string& nativeId) const;
  // Appends a record (taken).
  void AppendDevice(CDV_BluetoothPeripheral* record);
  // Deletes every record.
  void ClearDevices();

  std::atomic<void*> m_pClientData{nullptr};
  std::atomic<FDV_BluetoothAccept> m_pAcceptCallback{nullptr};
  std::atomic<FDV_BluetoothFound> m_pFoundCallback{nullptr};
  std::atomic<FDV_BluetoothFourth> m_pFourthCallback{nullptr};
  std::atomic<FDV_BluetoothScanDone> m_pScanDoneCallback{nullptr};
  CDV_BluetoothManager_Impl* m_pImpl = nullptr;

private:
  // Guards the list: the bus thread appends while a worker looks records up.
  mutable std::mutex m_listMutex;
  std::vector<CDV_BluetoothPeripheral*> m_Devices;
};

// The bus of the process-wide manager (not owned; installed at start-up before the first
// GetInstance; null leaves the manager without a stack).
void SetBluetoothClassicBus(CDV_BluetoothClassicBus* bus);
CDV_BluetoothClassicBus* GetBluetoothClassicBus();
