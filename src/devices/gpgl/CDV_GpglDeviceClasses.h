// The GPGL protocol's own device class (Graphtec) in the cutter catalogue's device registry; the
// brand folders register their GPGL devices themselves.
#pragma once

void InstallGpglDeviceClasses();
