// The Pelliton cutters' device: "OQX", "UQD720" and "UQD720S" (0 to 2) speak DMPL with every
// pen-up move sent twice and a mark command before each print-and-cut copy; "TC" (3) speaks
// plain HP-GL in large buffered packets and runs the machine's "TB25" mark search as a job step.
#pragma once

#include "brands/pelliton/internal/CDV_VrimPellitonPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDevicePelliton : public TDV_FamilyDevice<CDV_VrimUsb_Pelliton>
{
public:
  CDV_VrimDevicePelliton();
  bool BuildHeader() override;
  void AppendSpeedForce() override;
  void AppendFooter() override;
  void Finish(uint64_t flags) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool SendCalibrationValues(int64_t x, int64_t y) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  bool BeforeSendCommands(CDV_VrimProgress* progress) override;
  void AdjustRegMarksOrigin() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;

  static constexpr int64_t kTC = 3;
  // Finish flag: leave the machine alone.
  static constexpr uint64_t kFinishLeaveAlone = 0x400;
};
