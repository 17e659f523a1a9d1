// Making a registered family device by its class name, with the capture port as its port object.
#pragma once

#include <memory>

#include "DeviceTestSupport.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

namespace devtest {

inline std::unique_ptr<CDV_VrimDeviceHpgl> MakeDevice(const char* name, CDV_VrimCutter* cutter, CapturePort& port)
{
  InstallDeviceClasses();
  auto* device = dynamic_cast<CDV_VrimDeviceHpgl*>(CreateDeviceOfClass(name, cutter));
  if (device)
    device->m_pPort = &port;
  return std::unique_ptr<CDV_VrimDeviceHpgl>(device);
}

// Forgets what the port took so far.
inline void ClearTaken(CapturePort& port)
{
  port.m_vWrites.clear();
  port.m_vTaken.clear();
}

}  // namespace devtest
