// Start-up of Bluetooth: the port objects' providers of the Bluetooth and Bluetooth LE slots,
// and the BlueZ buses of the two process-wide managers.
#pragma once

#include "devices/ports/CDV_VrimUsb_Base.h"

// Makes the transports of the two Bluetooth slots and runs their search by name.
class CDV_BluetoothTransportProvider : public CDV_PortTransportProvider
{
public:
  CDV_Device* CreateTransport(int slot, CDV_VrimCutter* cutter) override;
  bool FindByName(int slot, CDV_Device* transport, CDV_VrimCutter* cutter, const char* name) override;
};

// Registers the provider for both slots and gives the managers their BlueZ buses (which connect
// to the system bus on first use). Called once at start-up.
void InstallBluetoothTransports();
