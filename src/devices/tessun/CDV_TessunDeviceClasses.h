// The device classes of the Tessun dialect in the cutter catalogue's device registry.
#pragma once

void InstallTessunDeviceClasses();
