// The transport of a Bluetooth LE connection: the command stream is written to one GATT
// characteristic and the answers arrive as values of another. The four identifiers come from
// the line settings given to Open (write service, write characteristic, read service, read
// characteristic). The records belong to the manager; the transport borrows them.
#pragma once

#include "transport/CDV_Device.h"

class CDV_BluetoothLEManager;
class CDV_BluetoothLEPeripheral;
class CDV_BluetoothLEPeripheral_Service;
class CDV_BluetoothLEPeripheral_Char;

// Attempts to find the configured characteristics, with a pause between attempts.
inline constexpr int kDV_LEBindAttempts = 100;
inline constexpr uint64_t kDV_LEBindPauseMs = 500;
inline constexpr uint64_t kDV_LEBoundPauseMs = 100;
inline constexpr uint64_t kDV_LENotifyPollMs = 500;

class CDV_VrimDevice_GenericBluetoothLE : public CDV_VrimDevice_GenericBase
{
public:
  // `manager` null: the process-wide manager.
  explicit CDV_VrimDevice_GenericBluetoothLE(CDV_VrimCutter* cutter, CDV_BluetoothLEManager* manager = nullptr);
  ~CDV_VrimDevice_GenericBluetoothLE() override;

  // The ids are not used: takes the first scanned peripheral named exactly `name` as the port
  // record. Does not connect. False when none has the name.
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* name) override;
  // Connects the peripheral of the port record, binds the configured characteristics, switches
  // notifications of the read side on and waits (bounded) until the peripheral confirms.
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  // False, nothing written, without a bound write characteristic; otherwise the bytes written.
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  // 0 bytes without a read characteristic.
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // Nothing: the peripheral buffers what it was handed.
  EDV_OutputReport OutputReport() override { return EDV_OutputReport::Nothing; }
  virtual bool FindByName(CDV_VrimCutter* owner, const char* name);

  CDV_BluetoothLEManager* GetManager();

  CDV_BluetoothLEManager* m_pManager = nullptr;
  CDV_BluetoothLEPeripheral* m_pPeripheral = nullptr;
  CDV_BluetoothLEPeripheral_Service* m_pWriteService = nullptr;
  CDV_BluetoothLEPeripheral_Char* m_pWriteChar = nullptr;
  CDV_BluetoothLEPeripheral_Service* m_pReadService = nullptr;
  CDV_BluetoothLEPeripheral_Char* m_pReadChar = nullptr;

private:
  // Finds and binds one side; true when both of its records exist and their native objects
  // were found.
  bool BindSide(const char* serviceUuid, const char* characteristicUuid, bool readSide);
};
