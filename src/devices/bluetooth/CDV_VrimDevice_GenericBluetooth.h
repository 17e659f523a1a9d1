// The transport of a classic Bluetooth connection: a device of the manager's list, reached over
// its serial-port channel. The record stays in the manager's list; the transport borrows it.
#pragma once

#include "transport/CDV_Device.h"

class CDV_BluetoothManager;
class CDV_BluetoothPeripheral;

class CDV_VrimDevice_GenericBluetooth : public CDV_VrimDevice_GenericBase
{
public:
  // `manager` null: the process-wide manager.
  explicit CDV_VrimDevice_GenericBluetooth(CDV_VrimCutter* cutter, CDV_BluetoothManager* manager = nullptr);
  ~CDV_VrimDevice_GenericBluetooth() override;

  // The ids are not used: takes the first listed device whose name contains `name` (letter case
  // counts) as the port record. Does not connect.
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* name) override;
  // Connects the listed device whose name and identifier are the port record's name and path.
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // Nothing: the serial-port channel buffers what it was handed on the machine's side.
  EDV_OutputReport OutputReport() override { return EDV_OutputReport::Nothing; }
  // Stores the owner and searches by the name fragment.
  virtual bool FindByName(CDV_VrimCutter* owner, const char* name);

  CDV_BluetoothManager* GetManager();

  CDV_BluetoothManager* m_pManager = nullptr;     // not owned
  CDV_BluetoothPeripheral* m_pDevice = nullptr;   // not owned; selected by Open
};
