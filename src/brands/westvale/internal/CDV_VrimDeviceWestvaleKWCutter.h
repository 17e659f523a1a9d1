// The Westvale KW Cutter's device: "KW100" (0) speaks the short DMPL start, "KW200" to "KW400"
// (1 to 3) HP-GL with pen selects. Marks are found with the machine's "TC25" search, which names
// the segment and, in a plot file, the job's number; a print-and-cut job written to a plot file
// becomes two sheets.
#pragma once

#include "brands/westvale/internal/CDV_VrimWestvalePort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceWestvaleKWCutter : public TDV_FamilyDevice<CDV_VrimUsb_WestvaleKWCutter>
{
public:
  CDV_VrimDeviceWestvaleKWCutter();
  void Finish(uint64_t flags) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void ConfigureTransfer() override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  void MoveToPosition(int64_t x, int64_t y) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool DrawCross() override;
  int64_t GetSheetCount() override;
  void PrepareSheet() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AppendFooter() override;
  void AdjustRegMarksOrigin() override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;

  // Whether the sub-model speaks HP-GL ("KW200" to "KW400").
  bool IsHpglModel();
  static constexpr int64_t kKW300 = 2;
};
