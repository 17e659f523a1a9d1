// Fills the hook of a device class in the cutter catalogue (CDV_VrimDeviceClasses.h): the
// factory makes the device for the family that asks and gives it that family.
#pragma once

#include "cutters/CDV_VrimCutter.h"
#include "devices/core/CDV_VrimDevice.h"

template <class Device>
void RegisterDeviceClassOf(EDV_VrimDeviceClass deviceClass)
{
  RegisterDeviceClass(deviceClass, [](CDV_VrimCutter* cutter) -> CDV_VrimDevice* {
    auto* device = new Device;
    device->m_pCutter = cutter;
    return device;
  });
}
