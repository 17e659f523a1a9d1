// The device classes of the other command protocols in the cutter catalogue's device registry.
#pragma once

void InstallProtocolDeviceClasses();
