// The GPGL device classes (Silhouette and Graphtec) in the cutter catalogue's device registry.
#pragma once

void InstallGpglDeviceClasses();
