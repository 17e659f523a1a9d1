// The Vinyl4 cutters' device: plain HP-GL, its own mark search (the Business models pad it with
// blanks), a four-write connection test and the marked-area shape.
#pragma once

#include "devices/families/CDV_VrimMarkedAreaDevice.h"
#include "brands/vinyl4/internal/CDV_VrimVinyl4Port.h"

class CDV_VrimDeviceVinyl4 : public TDV_MarkedAreaDevice<CDV_VrimUsb_Vinyl4>
{
public:
  CDV_VrimDeviceVinyl4();
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  bool TestConnection(CDV_VrimDocument* document) override;

  // Whether the sub-model is one of the Business models (indexes 5 to 7).
  static bool IsBusinessModel(int64_t index) { return index >= 5 && index <= 7; }
};
