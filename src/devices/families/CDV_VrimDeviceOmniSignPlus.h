// The OmniSign Plus cutter's device: the DMPL-flavoured HP-GL of the machines that read four
// print-and-cut marks themselves, with the speed at 500 mm/s and a cross that waits for the
// head's travel home.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceOmniSignPlus : public TDV_FamilyDevice<CDV_VrimUsb_Terrak>
{
public:
  CDV_VrimDeviceOmniSignPlus();
  void AppendSpeedForce() override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void Finish(uint64_t flags) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
};
