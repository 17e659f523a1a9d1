// The services the connection controls ask for ports: the enumerator of USB devices, serial
// devices and printer queues, and the optional process-wide Bluetooth, Bluetooth LE and
// local-network browsers. Start-up installs what the system offers; tests install fakes.
// Without a Bluetooth service the Bluetooth lists show one "Bluetooth unavailable" entry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "transport/CDV_VrimDevicePort.h"

// Lists ports of one kind into a list (without clearing it): 0 with an id filter and 11 list
// USB devices (type 11 records), 4 printer queues, others serial devices.
class CDV_VrimPortEnumerator
{
public:
  virtual ~CDV_VrimPortEnumerator() = default;
  virtual bool ListPorts(CDV_VrimDevicePortList& list, uint32_t kind) = 0;
};

// One device seen by a Bluetooth or Bluetooth LE scan.
struct CDV_VrimBluetoothDevice
{
  std::string m_strName;
  std::string m_strAddress;   // classic: the device address; LE: its identifier
  int64_t m_nChannel = 0;
  std::vector<std::string> m_vecServiceUuids;  // LE: the advertised service UUIDs
};

// A Bluetooth (classic or LE) scan. Found devices are reported on the main thread.
class CDV_VrimBluetoothScanner
{
public:
  using FoundCallback = std::function<void(const CDV_VrimBluetoothDevice&)>;
  virtual ~CDV_VrimBluetoothScanner() = default;
  // Whether a scan can run on this system.
  virtual bool IsAvailable() = 0;
  // Starts a scan; `found` is called on the main thread per device. False when none can start.
  virtual bool StartScan(FoundCallback found) = 0;
  virtual void StopScan() = 0;
};

// A browser of network services (local network cutters, AirPrint queues).
class CDV_VrimServiceBrowser
{
public:
  virtual ~CDV_VrimServiceBrowser() = default;
  virtual bool IsRunning() = 0;
  virtual bool Start(int64_t mode) = 0;
  // The names of the services found so far, in the order found.
  virtual std::vector<std::string> GetServiceNames() = 0;
};

// The process-wide services; each may be null. The holder does not own them.
struct CDV_VrimPortDiscoveryServices
{
  CDV_VrimPortEnumerator* m_pEnumerator = nullptr;   // null: the system enumerator
  CDV_VrimBluetoothScanner* m_pBluetooth = nullptr;
  CDV_VrimBluetoothScanner* m_pBluetoothLE = nullptr;
  CDV_VrimServiceBrowser* m_pLocalNetwork = nullptr;
  CDV_VrimServiceBrowser* m_pAirPrint = nullptr;
};

CDV_VrimPortDiscoveryServices& GetPortDiscoveryServices();
// The enumerator in force: the installed one, else the system's (libusb, /sys/class/tty, lpstat).
CDV_VrimPortEnumerator& GetPortEnumerator();

// The text of the one entry a Bluetooth list shows when no Bluetooth service is available.
inline constexpr const char* kVrimBluetoothUnavailableText = "Bluetooth unavailable";

// The local server: one fixed record.
inline constexpr const char* kVrimLocalServerAddress = "127.0.0.1";
inline constexpr int64_t kVrimLocalServerPort = 9101;
inline constexpr const char* kVrimLocalServerName = "Server (127.0.0.1 : 9101";
