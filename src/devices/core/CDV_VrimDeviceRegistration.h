// Registers a device class in the cutter catalogue's device-factory registry under its class
// name: the factory makes the device for the family that asks and gives it that family.
#pragma once

#include "cutters/CDV_VrimCutter.h"
#include "devices/core/CDV_VrimDevice.h"

template <class Device>
void RegisterDeviceClassOf(const char* className)
{
  RegisterDeviceClass(className, [](CDV_VrimCutter* cutter) -> CDV_VrimDevice* {
    auto* device = new Device;
    device->m_pCutter = cutter;
    return device;
  });
}
