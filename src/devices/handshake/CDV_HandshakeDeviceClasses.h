// The device classes of the families that answer while they cut, in the cutter catalogue's
// device registry.
#pragma once

void InstallHandshakeDeviceClasses();
