// The Mutoh cutters' device ("VC", "Kona", "SC"): plain HP-GL with an escape-sequence mark
// search sized by the marks, a cross at 300 mm/s and the marked-area shape.
#pragma once

#include "brands/mutoh/machine/CDV_VrimMutohPort.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

class CDV_VrimDeviceMutoh : public TDV_MarkedAreaDevice<CDV_VrimUsb_Mutoh>
{
public:
  CDV_VrimDeviceMutoh();
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
};
