// Fills the hook of a device class in the cutter catalogue (CDV_VrimDeviceClasses.h): the
// factory makes the device for the family that asks and gives it that family.
#pragma once

#include "cutters/CDV_VrimCutter.h"
#include "devices/core/CDV_VrimDevice.h"

template <class Device>
CDV_VrimDevice* VrimNewDeviceFor(CDV_VrimCutter* cutter)
{
  auto* device = new Device;
  device->m_pCutter = cutter;
  return device;
}

template <class Device>
void RegisterDeviceClassOf(EDV_VrimDeviceClass deviceClass)
{
  RegisterDeviceClass(deviceClass, VrimNewDeviceFor<Device>);
}

// A brand's device for its family's code (RegisterFamilyDevice).
template <class Device>
void RegisterFamilyDeviceOf(int32_t familyCode)
{
  RegisterFamilyDevice(familyCode, VrimNewDeviceFor<Device>);
}
