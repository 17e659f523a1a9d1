// Making a Westvale device by its class name with the capture port, from the brand's registration.
#pragma once

#include <memory>

#include "brands/westvale/CDV_VrimWestvaleBrand.h"
#include "devices/families/FamilyTestSupport.h"

namespace devtest {

inline std::unique_ptr<CDV_VrimDeviceHpgl> MakeWestvaleDevice(const char* name, CDV_VrimCutter* cutter,
                                                              CapturePort& port)
{
  RegisterWestvaleBrand();
  return MakeDevice(name, cutter, port);
}

}  // namespace devtest
