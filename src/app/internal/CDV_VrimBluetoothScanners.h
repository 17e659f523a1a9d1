// The connection panes' Bluetooth and Bluetooth LE scans over the process-wide managers.
//
// A scan sets the manager's client data and callbacks to the scanner (the last client wins) and
// starts the manager's inquiry or scan; every device the manager reports is handed to the
// pane's callback on the main queue.
#pragma once

#include <mutex>

#include "cutjob/settings/CDV_VrimPortDiscovery.h"

// The pane's callback, handed each device on the main queue.
class CDV_VrimQueuedBluetoothScanner : public CDV_VrimBluetoothScanner
{
public:
  // Hands a device to the current callback on the main queue.
  void Deliver(const CDV_VrimBluetoothDevice& device);

protected:
  void SetFound(FoundCallback found);

private:
  std::mutex m_mutex;
  FoundCallback m_found;
};

class CDV_VrimClassicBluetoothScanner : public CDV_VrimQueuedBluetoothScanner
{
public:
  bool IsAvailable() override;
  bool StartScan(FoundCallback found) override;
  void StopScan() override;
};

class CDV_VrimLowEnergyBluetoothScanner : public CDV_VrimQueuedBluetoothScanner
{
public:
  bool IsAvailable() override;
  bool StartScan(FoundCallback found) override;
  void StopScan() override;
};

// Installs both scanners into the port discovery services (start-up).
void InstallBluetoothScanners();
