// What the devices share that talk with the machine while they cut (the brand folders' devices):
// HP-GL devices with whole-string writes, a second tool whose offset is added to every point, the
// laser offset in print-and-cut jobs, the tool-offset command of the settings at each change of
// the cut action, and the machine's own mark search (the job loop scans nothing).
#pragma once

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"

class CDV_VrimDeviceHpglHandshake : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceHpglHandshake();

  bool HasStatusChannel() override { return true; }
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override
  {
    (void)marks;
    return m_bMarksFound;
  }
  // Whole-string writes of 32 bytes without a pause; 96 bytes and 20 ms over USB, 480 bytes and
  // 20 ms over a printer queue; 500 ms at the end.
  void ConfigureTransfer() override;
  void MoveToStart(int64_t x, int64_t y) override;
  void AdjustRegMarksOrigin() override {}
  bool ScanRegMarks(CDV_VrimProgress* progress) override
  {
    (void)progress;
    return true;
  }
  void ApplyOffsets(int64_t& x, int64_t& y) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void SetActionCut() override;
  void SetActionDraw() override;
  void SetActionScore() override;

  bool m_bMarksFound = false;
  int64_t m_nToolOffsetX = 0;
  int64_t m_nToolOffsetY = 0;

protected:
  // With software speed: the settings' tool-offset command of the tool, appended when it changed.
  void AppendToolOffsetCommand(bool drawTool);
};
