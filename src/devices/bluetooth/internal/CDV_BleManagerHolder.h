// The process-wide holder of the Bluetooth LE manager: one object that reaches the LE manager
// and keeps a list of device records, each a peripheral of the manager with a receive buffer and
// a connection state (kDV_LEStateDisconnected, Connecting, Connected, Disconnecting).
//
// A scan through the holder makes the holder the manager's client (the last client to set the
// manager's callbacks wins): every peripheral it finds gets a device record. A scan starts by
// dropping the records of the one before, as the manager drops its peripherals.
//
// The routines below take the holder and a device record; each answers false (and moves no
// bytes) without a record. A connection waits while the record stays connecting, polling every
// 200 ms, and never longer than the manager's wait bound: a device that never answers makes
// the wait fail and leaves the record idle. The state is atomic: the manager's events arrive on
// the bus's thread while the caller waits.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_BluetoothReceiveBuffer.h"

// One device of the holder.
struct SDV_BleDeviceRecord
{
  CDV_BluetoothLEPeripheral* m_pPeripheral = nullptr;  // the manager's record (not owned)
  CDV_BluetoothReceiveBuffer m_Receive;
  std::atomic<int32_t> m_nState{kDV_LEStateDisconnected};
};

class CDV_BleManagerHolder
{
public:
  // Over the manager (not owned); null: the process-wide manager, reached on first use.
  explicit CDV_BleManagerHolder(CDV_BluetoothLEManager* manager = nullptr);
  // Stops scanning, forgets the device records and clears the manager's peripherals.
  ~CDV_BleManagerHolder();
  CDV_BleManagerHolder(const CDV_BleManagerHolder&) = delete;
  CDV_BleManagerHolder& operator=(const CDV_BleManagerHolder&) = delete;

  // The manager, reached on first use; whether it was reached yet.
  CDV_BluetoothLEManager* GetManager();
  bool HasManager() const { return m_pManager != nullptr; }
  // The device record of the peripheral, made on first call (idle, empty buffer); null for null.
  SDV_BleDeviceRecord* AddDevice(CDV_BluetoothLEPeripheral* peripheral);
  size_t GetDeviceCount() const;
  SDV_BleDeviceRecord* GetDevice(size_t index) const;
  // The record of the peripheral, or null.
  SDV_BleDeviceRecord* FindDevice(const CDV_BluetoothLEPeripheral* peripheral) const;
  // Forgets every device record.
  void ClearDevices();

private:
  SDV_BleDeviceRecord* FindDeviceLocked(const CDV_BluetoothLEPeripheral* peripheral) const;

  CDV_BluetoothLEManager* m_pManager;
  mutable std::mutex m_devicesMutex;
  std::vector<std::unique_ptr<SDV_BleDeviceRecord>> m_Devices;
};

// The process-wide holder, made on first use.
CDV_BleManagerHolder* GetBleManagerHolder();
// Makes the process-wide holder when there is none; true.
bool CreateBleManagerHolder();
// Deletes the process-wide holder (the next GetBleManagerHolder makes a new one); true.
bool DestroyBleManagerHolder();

// Drops the device records, makes the holder the manager's client and starts the manager's scan
// (waiting for its end when `wait`; the form without it waits); true. False only without a
// holder.
bool StartBleScan(CDV_BleManagerHolder* holder, bool wait);
bool StartBleScan(CDV_BleManagerHolder* holder);
// Stops a scan when the manager was reached; true. False only without a holder.
bool StopBleScan(CDV_BleManagerHolder* holder);
// Connecting, then the bounded wait: true when the record became connected.
bool ConnectBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record);
// Disconnecting, the manager's disconnect, the receive buffer emptied, idle; true.
bool DisconnectBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record);
// The manager's write to and read from the characteristic; the counts tell what moved.
bool WriteBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record,
                    CDV_BluetoothLEPeripheral_Char* characteristic, const void* data, uint64_t length,
                    uint64_t& written);
bool ReadBleDevice(CDV_BleManagerHolder* holder, SDV_BleDeviceRecord* record,
                   CDV_BluetoothLEPeripheral_Char* characteristic, void* buffer, uint64_t size,
                   uint64_t& received);
