/*
 * Carries a cutter's byte stream over Bluetooth LE, writing to one GATT characteristic and reading
 * from another. A search fills the port record; Open finds the peripheral from it, connects, and
 * retries BindSide for each configured side until both are bound, then waits for notifications to
 * be on. BindSide ties the manager's records to the handles of the Bluetooth stack, and Write and
 * Read use the characteristic records it stored. Close disconnects and drops all borrowed
 * pointers.
 */
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetoothLE.h"

#include <vector>

#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_BluetoothUuid.h"
#include "transport/CDV_SerialServices.h"
#include "transport/CDV_TransportClock.h"

namespace {

// The identifiers of the line settings: write service, write characteristic, read service,
// read characteristic.
const char* LineId(const TDV_LineSettings& settings, int index)
{
  return PortText(settings.m_strLineIds[index]);
}

} // namespace

CDV_VrimDevice_GenericBluetoothLE::CDV_VrimDevice_GenericBluetoothLE(CDV_VrimCutter* cutter,
                                                                     CDV_BluetoothLEManager* manager)
    : CDV_VrimDevice_GenericBase(cutter), m_pManager(manager)
{
  m_Port.Reset(kVrimPortBluetoothLE);
}

CDV_VrimDevice_GenericBluetoothLE::~CDV_VrimDevice_GenericBluetoothLE() = default;

CDV_BluetoothLEManager* CDV_VrimDevice_GenericBluetoothLE::GetManager()
{
  if (m_pManager == nullptr)
    m_pManager = CDV_BluetoothLEManager::GetInstance();
  return m_pManager;
}

bool CDV_VrimDevice_GenericBluetoothLE::FindAndOpen(int64_t, int64_t, const char* name)
{
  // A null name becomes an empty text, because the name is later passed to a string search and to
  // a %s format, and neither accepts null.
  const char* wanted = name != nullptr ? name : "";
  if (CDV_BluetoothLEPeripheral* record = GetManager()->FindPeripheralNamed(wanted))
  {
    m_Port.Reset(kVrimPortBluetoothLE);
    m_Port.m_Name.Assign(PortText(record->m_strName));
    m_Port.m_Path.Assign(PortText(record->m_strIdentifier));
    // For this port kind the number field carries the signal strength seen for the peripheral.
    m_Port.m_nPort = record->m_nRSSI;
    return true;
  }
  // A serial device of that name is reached through the serial-line transport, not this one:
  // the search goes on with the port object's next attempt.
  std::vector<TDV_SerialService> serials;
  // The serial devices are listed only to explain the failure in the log, so the listing is
  // skipped without a log and never changes the result.
  if (m_pLog != nullptr && ListSerialServices(serials))
    for (const TDV_SerialService& serial : serials)
      if (serial.m_CalloutPath.find(wanted) != std::string::npos)
        m_pLog->Printf("Bluetooth LE: no peripheral \"%s\"; serial device %s has the name", wanted,
                       serial.m_CalloutPath.c_str());
  return false;
}

// Works in two steps: the manager supplies its own service and characteristic records for the two
// UUIDs, then the bus's service list is searched for the same pair to get the native handle and
// property bits. False means that one of the two does not know the pair yet, and Open calls again
// after a pause. Nothing is stored in the records or in this object before both steps succeed.
bool CDV_VrimDevice_GenericBluetoothLE::BindSide(const char* serviceUuid, const char* characteristicUuid,
                                                 bool readSide)
{
  CDV_BluetoothLEManager* manager = GetManager();
  CDV_BluetoothLEPeripheral_Service* service = nullptr;
  CDV_BluetoothLEPeripheral_Char* characteristic = nullptr;
  if (!manager->FindCharacteristic(m_pPeripheral, serviceUuid, characteristicUuid, service, characteristic))
    return false;
  CDV_BluetoothLEBus* bus = manager->m_pImpl->m_pBus;
  std::vector<TDV_GattService> natives;
  if (bus == nullptr || !bus->GetServices(m_pPeripheral->GetNativeId(), natives))
    return false;
  std::string serviceHandle;
  CDV_BluetoothLEPeripheral_Char_Impl bound;
  for (const TDV_GattService& native : natives)
  {
    // Both UUID texts are converted to bytes before comparing, so the match does not rest on how
    // the texts are spelled.
    if (!CompareBluetoothUuid(BluetoothUuidBytes(service->m_strUUID.GetBuffer()),
                              BluetoothUuidBytes(native.m_strUuid.c_str())))
      continue;
    for (const TDV_GattCharacteristic& nativeCharacteristic : native.m_Characteristics)
      if (CompareBluetoothUuid(BluetoothUuidBytes(characteristic->m_strUUID.GetBuffer()),
                               BluetoothUuidBytes(nativeCharacteristic.m_strUuid.c_str())))
      {
        serviceHandle = native.m_strHandle;
        bound.m_strHandle = nativeCharacteristic.m_strHandle;
        bound.m_nProperties = nativeCharacteristic.m_nProperties;
        break;
      }
    // The inner break leaves only the characteristic loop; a filled handle ends the service loop
    // too. When a service matches but lacks the characteristic, the search goes on, so a second
    // service with the same UUID can still supply it.
    if (!bound.m_strHandle.empty())
      break;
  }
  if (bound.m_strHandle.empty())
    return false;
  {
    // The records belong to the manager, so they are changed under its list lock. The values were
    // collected beforehand, and the block releases the lock before the bus calls and the pause
    // below.
    std::lock_guard<std::mutex> lock(manager->GetListLock());
    service->m_strNativeHandle = serviceHandle;
    characteristic->m_Impl = bound;
  }
  if (readSide)
  {
    m_pReadService = service;
    m_pReadChar = characteristic;
    // Both calls only ask: the value and the confirmation of the notifications arrive later as bus
    // events, which is why Open polls for the confirmation afterwards.
    bus->ReadValue(bound.m_strHandle);
    bus->SetNotify(bound.m_strHandle, true);
  }
  else
  {
    m_pWriteService = service;
    m_pWriteChar = characteristic;
  }
  SleepMs(kDV_LEBoundPauseMs);
  return true;
}

bool CDV_VrimDevice_GenericBluetoothLE::Open(const TDV_LineSettings& settings)
{
  CDV_BluetoothLEManager* manager = GetManager();
  m_pPeripheral = manager->FindPeripheral(PortText(m_Port.m_Name), PortText(m_Port.m_Path));
  if (m_pPeripheral == nullptr)
  {
    if (m_pLog != nullptr)
      m_pLog->Printf("Bluetooth LE: \"%s\" not among the peripherals found", PortText(m_Port.m_Name));
    return false;
  }
  // From here on, a failing Open leaves m_pPeripheral and any side already bound in place; Close
  // is what disconnects and clears them.
  if (!manager->Connect(m_pPeripheral))
  {
    if (m_pLog != nullptr)
      m_pLog->Printf("Bluetooth LE: could not connect \"%s\"", PortText(m_Port.m_Name));
    return false;
  }
  // A side counts as configured only when both its service and its characteristic are given. With
  // just one of the two, the side is treated as absent and starts out as done.
  const bool writeNeeded = *LineId(settings, 0) != 0 && *LineId(settings, 1) != 0;
  const bool readNeeded = *LineId(settings, 2) != 0 && *LineId(settings, 3) != 0;
  bool writeDone = !writeNeeded;
  bool readDone = !readNeeded;
  // A side that is bound is not bound again while the other is still being sought. If both are
  // found on the third attempt, two pauses of 500 ms have passed; if they never are, the 100
  // attempts add 50 seconds of pauses before Open fails.
  for (int attempt = 0; attempt < kDV_LEBindAttempts; ++attempt)
  {
    if (!writeDone)
      writeDone = BindSide(LineId(settings, 0), LineId(settings, 1), false);
    if (!readDone)
      readDone = BindSide(LineId(settings, 2), LineId(settings, 3), true);
    if (writeDone && readDone)
    {
      CDV_BluetoothLEPeripheral* peripheral = m_pPeripheral;
      // The flag is read atomically because the confirmation can arrive on another thread. It is
      // checked at 500 ms intervals, with the manager's wait limit as the bound.
      if (PollUntil([peripheral] { return peripheral->m_bNotifying.load() != 0; }, manager->m_nWaitLimitMs,
                    kDV_LENotifyPollMs))
        return true;
      if (m_pLog != nullptr)
        m_pLog->Printf("Bluetooth LE: \"%s\" did not switch notifications on", PortText(m_Port.m_Name));
      return false;
    }
    SleepMs(kDV_LEBindPauseMs);
  }
  if (m_pLog != nullptr)
    m_pLog->Printf("Bluetooth LE: the characteristics of \"%s\" were not found", PortText(m_Port.m_Name));
  return false;
}

bool CDV_VrimDevice_GenericBluetoothLE::Close()
{
  // The disconnect needs the peripheral pointer, so it comes before the clearing. A second Close
  // finds null and only returns true.
  if (m_pPeripheral != nullptr)
    GetManager()->Disconnect(m_pPeripheral);
  m_pPeripheral = nullptr;
  m_pWriteService = nullptr;
  m_pWriteChar = nullptr;
  m_pReadService = nullptr;
  m_pReadChar = nullptr;
  return true;
}

bool CDV_VrimDevice_GenericBluetoothLE::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (m_pPeripheral == nullptr || m_pWriteChar == nullptr)
    return false;
  return GetManager()->Write(m_pPeripheral, m_pWriteChar, data, length, written);
}

bool CDV_VrimDevice_GenericBluetoothLE::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (m_pPeripheral == nullptr)
    return false;
  // A connection without a read side is valid, so reading from it succeeds with 0 bytes, whereas
  // Write without its characteristic fails.
  if (m_pReadChar == nullptr)
    return true;
  return GetManager()->Read(m_pPeripheral, m_pReadChar, buffer, capacity, received);
}

bool CDV_VrimDevice_GenericBluetoothLE::FindByName(CDV_VrimCutter* owner, const char* name)
{
  m_pCutter = owner;
  return FindAndOpen(0, 0, name);
}
