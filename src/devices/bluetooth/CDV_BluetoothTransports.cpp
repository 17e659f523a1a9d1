#include "devices/bluetooth/CDV_BluetoothTransports.h"

#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_BluetoothManager.h"
#include "devices/bluetooth/internal/CDV_BluezBuses.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetooth.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetoothLE.h"

CDV_Device* CDV_BluetoothTransportProvider::CreateTransport(int slot, CDV_VrimCutter* cutter)
{
  if (slot == kDV_SlotBluetooth)
    return new CDV_VrimDevice_GenericBluetooth(cutter);
  if (slot == kDV_SlotBluetoothLE)
    return new CDV_VrimDevice_GenericBluetoothLE(cutter);
  return nullptr;
}

bool CDV_BluetoothTransportProvider::FindByName(int slot, CDV_Device* transport, CDV_VrimCutter* cutter,
                                                const char* name)
{
  if (slot == kDV_SlotBluetooth)
    if (auto* classic = dynamic_cast<CDV_VrimDevice_GenericBluetooth*>(transport))
      return classic->FindByName(cutter, name);
  if (slot == kDV_SlotBluetoothLE)
    if (auto* le = dynamic_cast<CDV_VrimDevice_GenericBluetoothLE*>(transport))
      return le->FindByName(cutter, name);
  return false;
}

void InstallBluetoothTransports()
{
  static CDV_BluetoothTransportProvider provider;
  SetBluetoothClassicBus(&GetBluezClassicBus());
  SetBluetoothLEBus(&GetBluezLEBus());
  RegisterPortTransportProvider(kDV_SlotBluetooth, &provider);
  RegisterPortTransportProvider(kDV_SlotBluetoothLE, &provider);
}
