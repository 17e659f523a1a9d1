// The MyCut cutters' device: plain HP-GL whose mark search names the segment row, and the
// marked-area shape with the sensor's mark mode.
#pragma once

#include "devices/families/CDV_VrimMarkedAreaDevice.h"
#include "brands/mycut/internal/CDV_VrimMyCutPort.h"

class CDV_VrimDeviceMyCut : public TDV_MarkedAreaDevice<CDV_VrimUsb_MyCut>
{
public:
  CDV_VrimDeviceMyCut();
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
};
