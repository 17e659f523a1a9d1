// The Hefei Kaxing cutter's device ("GC-ABJ"): plain HP-GL with tool parameters, a "CHECK;"
// instead of a cross, a blank-padded mark search and the marked-area origin.
#pragma once

#include "brands/hefeikaxing/internal/CDV_VrimHefeiKaxingPort.h"
#include "devices/hpgl/CDV_VrimDeviceFamily.h"

class CDV_VrimDeviceHefeiKaxing : public TDV_FamilyDevice<CDV_VrimUsb_HefeiKaxing>
{
public:
  CDV_VrimDeviceHefeiKaxing();
  void Finish(uint64_t flags) override;
  bool DrawCross() override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AfterCut() override;
  bool LaserOn(bool moveToPointer) override;
  bool LaserOff() override;
  bool ResetDevice() override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  void AdjustRegMarksOrigin() override;

  // Finish flag: send only what is pending.
  static constexpr uint64_t kFinishPendingOnly = 0x400;
};
