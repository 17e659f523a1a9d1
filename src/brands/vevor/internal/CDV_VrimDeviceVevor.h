// The Vevor plotters' device: DMPL-framed moves ("U"/"D") in three dialects chosen by sub-model
// (index 6 ends a job with "@;", index 8 with "!PG;", every other opens with ";:H A L0 ECN U SP1;"),
// a pen command at each change of tool, and the machine's own mark search before each copy when
// its sensor reads the marks. It searches with the Seiki port search, which the Seiki machines'
// device shares.
#pragma once

#include "devices/hpgl/CDV_VrimDeviceFamily.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimDeviceVevor : public TDV_FamilyDevice<CDV_VrimUsb_Seiki>
{
public:
  CDV_VrimDeviceVevor();
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
};
