/*
 * Carries a cutter's byte stream over a classic Bluetooth device by handing each operation to the
 * Bluetooth manager. A search copies the found device's identifier, name and number into the port
 * record, and Open looks the device up again from that name and identifier before connecting. Open
 * keeps the result in m_pDevice, which Write, Read and Close then use, so bytes move only between
 * Open and Close.
 */
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetooth.h"

#include "devices/bluetooth/CDV_BluetoothManager.h"

CDV_VrimDevice_GenericBluetooth::CDV_VrimDevice_GenericBluetooth(CDV_VrimCutter* cutter, CDV_BluetoothManager* manager)
    : CDV_VrimDevice_GenericBase(cutter), m_pManager(manager)
{
  m_Port.Reset(kVrimPortBluetooth);
}

CDV_VrimDevice_GenericBluetooth::~CDV_VrimDevice_GenericBluetooth() = default;

CDV_BluetoothManager* CDV_VrimDevice_GenericBluetooth::GetManager()
{
  if (m_pManager == nullptr)
    m_pManager = CDV_BluetoothManager::GetInstance();
  return m_pManager;
}

bool CDV_VrimDevice_GenericBluetooth::FindAndOpen(int64_t, int64_t, const char* name)
{
  // The record serves only as the source of the port record here; m_pDevice is left alone until
  // Open. The port record is reset only after a match, so a failed search keeps the previous one.
  CDV_BluetoothPeripheral* record = GetManager()->FindDeviceContaining(name);
  if (record == nullptr)
  {
    if (m_pLog != nullptr)
      m_pLog->Printf("Bluetooth: no device named like \"%s\"", name != nullptr ? name : "");
    return false;
  }
  m_Port.Reset(kVrimPortBluetooth);
  m_Port.m_Path.Assign(PortText(record->m_strIdentifier));
  m_Port.m_Name.Assign(PortText(record->m_strName));
  m_Port.m_nPort = record->m_nNumber;
  return true;
}

bool CDV_VrimDevice_GenericBluetooth::Open(const TDV_LineSettings&)
{
  CDV_BluetoothManager* manager = GetManager();
  m_pDevice = manager->FindDevice(PortText(m_Port.m_Name), PortText(m_Port.m_Path));
  if (m_pDevice == nullptr)
  {
    if (m_pLog != nullptr)
      m_pLog->Printf("Bluetooth: \"%s\" not among the devices found", PortText(m_Port.m_Name));
    return false;
  }
  // m_pDevice stays set when the connection fails, so a later Close still passes it to Disconnect.
  const bool connected = manager->Connect(m_pDevice);
  if (!connected && m_pLog != nullptr)
    m_pLog->Printf("Bluetooth: could not connect \"%s\"", PortText(m_Port.m_Name));
  return connected;
}

bool CDV_VrimDevice_GenericBluetooth::Close()
{
  if (m_pDevice != nullptr)
    GetManager()->Disconnect(m_pDevice);
  m_pDevice = nullptr;
  return true;
}

bool CDV_VrimDevice_GenericBluetooth::Write(const void* data, uint64_t length, uint64_t& written)
{
  // The count is cleared first, so a call without a selected device reports 0 bytes along with
  // false.
  written = 0;
  return m_pDevice != nullptr && GetManager()->Write(m_pDevice, data, length, written);
}

bool CDV_VrimDevice_GenericBluetooth::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  return m_pDevice != nullptr && GetManager()->Read(m_pDevice, buffer, capacity, received);
}

bool CDV_VrimDevice_GenericBluetooth::FindByName(CDV_VrimCutter* owner, const char* name)
{
  m_pCutter = owner;
  return FindAndOpen(0, 0, name);
}
