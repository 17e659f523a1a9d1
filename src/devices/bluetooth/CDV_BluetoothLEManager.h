// Bluetooth LE: the process-wide manager, its peripheral, service and characteristic records.
//
// The manager scans through the LE bus, keeps one record per peripheral found (every scan
// starts by deleting them all), connects a peripheral and records its services and
// characteristics as the stack reports them. Values arriving from a characteristic are appended
// to that characteristic record's receive buffer under the process-wide LE receive lock; reads
// take from the front and never wait. Writes to a characteristic that takes writes without
// response go out in 20-byte pieces with a pause after each full piece.
//
// The stack's events arrive on the bus's thread while the cut worker polls the record state and
// the notifying flag; both are atomic, and the record lists are guarded by the manager's lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "devices/bluetooth/internal/CDV_BluetoothBus.h"
#include "devices/bluetooth/CDV_BluetoothReceiveBuffer.h"
#include "foundation/CDV_String.h"

class CDV_BluetoothLEManager;
class CDV_BluetoothLEManager_Impl;
class CDV_BluetoothLEPeripheral;
class CDV_BluetoothLEPeripheral_Service;

// Record states.
enum : int32_t
{
  kDV_LEStateDisconnected = 0,
  kDV_LEStateConnecting = 1,
  kDV_LEStateConnected = 2,
  kDV_LEStateDisconnecting = 3,
};

inline constexpr uint64_t kDV_LEWritePiece = 20;
inline constexpr uint64_t kDV_LEWritePauseMs = 20;
inline constexpr uint64_t kDV_LEScanLimitMs = 8000;
inline constexpr uint64_t kDV_LEScanPollMs = 50;
inline constexpr uint64_t kDV_LEConnectPollMs = 200;
// How long a connection or the switching on of notifications may take before the wait fails.
inline constexpr uint64_t kDV_LEWaitLimitMs = 10000;

// The lock that guards every characteristic record's receive buffer.
std::mutex& GetBluetoothLEReceiveLock();

// The native characteristic bound to a record (empty until the transport binds it).
class CDV_BluetoothLEPeripheral_Char_Impl
{
public:
  std::string m_strHandle;
  uint32_t m_nProperties = 0;
};

class CDV_BluetoothLEPeripheral_Char
{
public:
  CDV_BluetoothLEPeripheral_Service* m_pService = nullptr;
  CDV_String m_strUUID;
  CDV_BluetoothLEPeripheral_Char_Impl m_Impl;
  CDV_BluetoothReceiveBuffer m_Receive;
};

class CDV_BluetoothLEPeripheral_Service
{
public:
  ~CDV_BluetoothLEPeripheral_Service();
  // The characteristic record with the UUID text (letter case ignored), or null.
  CDV_BluetoothLEPeripheral_Char* FindCharacteristic(const char* uuid) const;

  std::vector<CDV_BluetoothLEPeripheral_Char*> m_Characteristics;
  CDV_String m_strUUID;
  std::string m_strNativeHandle;   // the bound native service; empty until bound
};

// The peer of one record: its native peripheral.
class CDVNS_BluetoothLEPeripheral
{
public:
  std::string m_CBPeripheral;
};

class CDV_BluetoothLEPeripheral
{
public:
  CDV_BluetoothLEPeripheral();
  virtual ~CDV_BluetoothLEPeripheral();
  CDV_BluetoothLEPeripheral(const CDV_BluetoothLEPeripheral&) = delete;
  CDV_BluetoothLEPeripheral& operator=(const CDV_BluetoothLEPeripheral&) = delete;

  const std::string& GetNativeId() const { return m_pPeer->m_CBPeripheral; }
  // The service record with the UUID text (letter case ignored), or null. Caller holds the
  // manager's list lock.
  CDV_BluetoothLEPeripheral_Service* FindService(const char* uuid) const;
  void DeleteServices();

  std::atomic<int32_t> m_nState{kDV_LEStateDisconnected};
  CDV_String m_strIdentifier;      // the port record's path
  int32_t m_nRSSI = 0;             // the port record's port number
  CDV_String m_strName;            // ASCII only; empty otherwise
  CDVNS_BluetoothLEPeripheral* m_pPeer = nullptr;
  std::vector<CDV_BluetoothLEPeripheral_Service*> m_Services;
  std::atomic<uint8_t> m_bNotifying{0};
};

// The manager's peer: the LE bus's event target.
class CDVNS_BluetoothLEManager : public CDV_BluetoothLEEvents
{
public:
  explicit CDVNS_BluetoothLEManager(CDV_BluetoothLEBus* bus);
  ~CDVNS_BluetoothLEManager() override;

  bool Setup(CDV_BluetoothLEManager_Impl* impl);
  void ClearPeripherals();
  bool StartScan(bool wait);
  void StopScan();
  void Connect(CDV_BluetoothLEPeripheral* record);
  void Disconnect(CDV_BluetoothLEPeripheral* record);
  bool Write(CDV_BluetoothLEPeripheral* record, CDV_BluetoothLEPeripheral_Char* characteristic, const uint8_t* data,
             uint64_t length, uint64_t& written);
  bool Read(CDV_BluetoothLEPeripheral* record, CDV_BluetoothLEPeripheral_Char* characteristic, uint8_t* data,
            uint64_t size, uint64_t& read);
  // Switches notifications on for a 16-bit characteristic of a 16-bit service when both exist.
  void Notification(uint16_t serviceUuid, uint16_t characteristicUuid, const std::string& nativeId, bool on);
  void DidDiscoverCharacteristicsForService(const std::string& nativeId, const TDV_GattService& service);

  // Events of the bus.
  void StateChanged(bool poweredOn) override;
  void PeripheralDiscovered(const std::string& nativeId, const std::string& identifier, const std::string& name,
                            int32_t rssi) override;
  void PeripheralConnected(const std::string& nativeId) override;
  void PeripheralConnectFailed(const std::string& nativeId) override;
  void PeripheralDisconnected(const std::string& nativeId) override;
  void ServicesResolved(const std::string& nativeId) override;
  void ValueUpdated(const std::string& nativeId, const std::string& characteristicUuid, const uint8_t* data,
                    size_t length) override;
  void NotificationStateUpdated(const std::string& nativeId) override;

  CDV_BluetoothLEManager_Impl* m_pIMPL = nullptr;
  CDV_BluetoothLEBus* m_CentralManager = nullptr;   // not owned
  std::string m_activePeripheral;
  std::mutex m_activeMutex;
  std::atomic<bool> m_bScanning{false};
};

class CDV_BluetoothLEManager_Impl
{
public:
  CDV_BluetoothLEManager_Impl(CDV_BluetoothLEManager* owner, CDV_BluetoothLEBus* bus);
  ~CDV_BluetoothLEManager_Impl();
  CDV_BluetoothLEManager_Impl(const CDV_BluetoothLEManager_Impl&) = delete;
  CDV_BluetoothLEManager_Impl& operator=(const CDV_BluetoothLEManager_Impl&) = delete;

  // The peer, created on first need.
  CDVNS_BluetoothLEManager* GetPeer();

  CDV_BluetoothLEManager* m_pOwner = nullptr;
  CDV_BluetoothLEBus* m_pBus = nullptr;
  CDVNS_BluetoothLEManager* m_pPeer = nullptr;
};

using FDV_BluetoothLEAccept = bool (*)(CDV_BluetoothLEPeripheral* record, void* clientData);
using FDV_BluetoothLEFound = void (*)(CDV_BluetoothLEPeripheral* record, void* clientData);
using FDV_BluetoothLEFourth = void (*)();

class CDV_BluetoothLEManager
{
public:
  // The process-wide manager over the installed bus (created on first call); never null.
  static CDV_BluetoothLEManager* GetInstance();
  // A manager over a bus (not owned; null: no scan finds anything and nothing connects).
  explicit CDV_BluetoothLEManager(CDV_BluetoothLEBus* bus);
  ~CDV_BluetoothLEManager();
  CDV_BluetoothLEManager(const CDV_BluetoothLEManager&) = delete;
  CDV_BluetoothLEManager& operator=(const CDV_BluetoothLEManager&) = delete;

  bool StartScanAndWait();
  bool StartScan(bool wait);
  bool StopScan();
  // Connects and waits (at most m_nWaitLimitMs) until the record is connected; false otherwise.
  bool Connect(CDV_BluetoothLEPeripheral* record);
  bool Disconnect(CDV_BluetoothLEPeripheral* record);
  // The bytes the stack took; false when not all of them.
  bool Write(CDV_BluetoothLEPeripheral* record, CDV_BluetoothLEPeripheral_Char* characteristic, const void* data,
             uint64_t length, uint64_t& written);
  bool Read(CDV_BluetoothLEPeripheral* record, CDV_BluetoothLEPeripheral_Char* characteristic, void* buffer,
            uint64_t size, uint64_t& received);

  // The list.
  size_t GetPeripheralCount() const;
  CDV_BluetoothLEPeripheral* GetPeripheral(size_t index) const;
  // The first peripheral with exactly this name, or null.
  CDV_BluetoothLEPeripheral* FindPeripheralNamed(const char* name) const;
  // The first peripheral with exactly this name and identifier, or null.
  CDV_BluetoothLEPeripheral* FindPeripheral(const char* name, const char* identifier) const;
  CDV_BluetoothLEPeripheral* FindNativePeripheral(const std::string& nativeId) const;
  // The service and characteristic records with the UUID texts (letter case ignored); false
  // when either is missing.
  bool FindCharacteristic(CDV_BluetoothLEPeripheral* record, const char* serviceUuid, const char* characteristicUuid,
                          CDV_BluetoothLEPeripheral_Service*& service,
                          CDV_BluetoothLEPeripheral_Char*& characteristic) const;
  void AppendPeripheral(CDV_BluetoothLEPeripheral* record);
  void ClearPeripherals();
  // Deletes the record's service and characteristic records.
  void DeleteServices(CDV_BluetoothLEPeripheral* record);
  std::mutex& GetListLock() const { return m_listMutex; }
  // The list while the caller holds the list lock.
  size_t GetPeripheralCountLocked() const;
  CDV_BluetoothLEPeripheral* GetPeripheralLocked(size_t index) const;

  std::atomic<void*> m_pClientData{nullptr};
  std::atomic<FDV_BluetoothLEAccept> m_pAcceptCallback{nullptr};
  std::atomic<FDV_BluetoothLEFound> m_pFoundCallback{nullptr};
  std::atomic<FDV_BluetoothLEFourth> m_pFourthCallback{nullptr};
  CDV_BluetoothLEManager_Impl* m_pImpl = nullptr;
  // The bound of the connection wait and of the transport's wait for notifications.
  uint64_t m_nWaitLimitMs = kDV_LEWaitLimitMs;

private:
  mutable std::mutex m_listMutex;
  std::vector<CDV_BluetoothLEPeripheral*> m_Peripherals;
};

// The bus of the process-wide manager (not owned; installed at start-up).
void SetBluetoothLEBus(CDV_BluetoothLEBus* bus);
CDV_BluetoothLEBus* GetBluetoothLEBus();

// Checks `done` every `stepMs` milliseconds of the sleeper in force until it answers true (true)
// or `limitMs` milliseconds have passed (false).
bool PollUntil(const std::function<bool()>& done, uint64_t limitMs, uint64_t stepMs);
