// The device classes of the Tamber machines and the Tessun family, in the cutter catalogue's
// device registry.
#pragma once

void InstallTamberDeviceClasses();
