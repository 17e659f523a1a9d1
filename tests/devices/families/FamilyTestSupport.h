// Making a registered family device by its class name, with the capture port as its port object.
#pragma once

#include <memory>

#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "support/DeviceClassNames.h"

namespace devtest {

inline std::unique_ptr<CDV_VrimDeviceHpgl> MakeDevice(const char* name, CDV_VrimCutter* cutter, CapturePort& port)
{
  InstallDeviceClasses();
  auto* device = dynamic_cast<CDV_VrimDeviceHpgl*>(vrimtest::CreateDeviceOfClassNamed(name, cutter));
  if (device)
    device->m_pPort = &port;
  return std::unique_ptr<CDV_VrimDeviceHpgl>(device);
}

// A device of the class on the cutter and the capture port, made directly (no registration).
template <class Device>
std::unique_ptr<Device> MakeDeviceOn(CDV_VrimCutter* cutter, CapturePort& port)
{
  auto device = std::make_unique<Device>();
  device->m_pCutter = cutter;
  device->m_pPort = &port;
  return device;
}

// The short stream of the stream tables: the header, a move to (10, 10), lines to (20, 10) and
// (20, 20), with moveAfter a move to (5, 5), the footer, a flush and Finish(1).
inline void RunShortStream(CDV_VrimDeviceHpgl& device, bool moveAfter = false)
{
  device.Initialize();
  device.MoveTo(10, 10);
  device.LineTo(20, 10);
  device.LineTo(20, 20);
  if (moveAfter)
    device.MoveTo(5, 5);
  device.AppendFooter();
  device.Flush();
  device.Finish(1);
}

// Forgets what the port took so far.
inline void ClearTaken(CapturePort& port)
{
  port.m_vWrites.clear();
  port.m_vTaken.clear();
}

// A transport that is only there: it takes every write and never answers.
class TcpStandIn : public CDV_Device
{
public:
  bool FindAndOpen(int64_t, int64_t, const char*) override { return true; }
  bool Open(const TDV_LineSettings&) override { return true; }
  bool Close() override { return true; }
  bool Write(const void*, uint64_t length, uint64_t& written) override
  {
    written = length;
    return true;
  }
  bool Read(void*, uint64_t, uint64_t& received) override
  {
    received = 0;
    return false;
  }
};

}  // namespace devtest
