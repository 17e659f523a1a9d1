// The Copam cutters' device ("Copam", "CP"): plain HP-GL with the machine's own "TB25" mark
// search, which needs no reply, and a cross drawn around the offset point, on the PCut line's
// port (`CDV_VrimUsb_PCut`), whose search it shares.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceCopam : public TDV_FamilyDevice<CDV_VrimUsb_PCut>
{
public:
  CDV_VrimDeviceCopam();
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void AdjustRegMarksOrigin() override;
};
