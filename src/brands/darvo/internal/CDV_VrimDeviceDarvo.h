// The Darvo cutters' device: DMPL with semicolon moves, the "TB26" mark search, a cross at
// 300 mm/s and the marked-area shape (its origin always follows the marked area), on the Darvo
// port (`CDV_VrimDarvoPort.h`), whose search is another brand's.
#pragma once

#include "brands/darvo/internal/CDV_VrimDarvoPort.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

class CDV_VrimDeviceDarvo : public TDV_MarkedAreaDevice<CDV_VrimUsb_Darvo>
{
public:
  CDV_VrimDeviceDarvo();
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
};
