// The HP-GL generic device: it closes its port object directly whenever it closes. Devices of the
// brand folders build on it.
#pragma once

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"

class CDV_VrimDeviceHpglGeneric : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceHpglGeneric();
  ~CDV_VrimDeviceHpglGeneric() override;
  bool Close() override;
  bool FindDevice() override;
  virtual bool ClosePortDirect();
};
