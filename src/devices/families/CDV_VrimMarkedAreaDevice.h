// The shape that the marked-area devices of the brand folders share (and whose origin and mark
// search a brand folder's family device borrows): packets sized by the transport that was opened,
// the start point moved by the settings record's laser offset, the job origin placed at the far
// corner of the marked area after a mark search, and a scan step before each copy.
#pragma once

#include "devices/hpgl/CDV_VrimDeviceFamily.h"

// When a class's marked-area origin or scan step applies.
enum EDV_MarkedAreaWhen : int
{
  kDV_WhenNever,          // the HP-GL device's operation
  kDV_WhenAlways,
  kDV_WhenSensorMarks,    // the settings record's mark mode is 2 (the cutter's sensor reads them)
  kDV_WhenScanFlag,       // bit 0x1 of the settings record's scan flags
  kDV_WhenRecordAsks,     // the settings record's m_bOriginAtMarkedArea
};

struct TDV_MarkedAreaRules
{
  int64_t packet = 64;  // before the transport widens it
  EDV_MarkedAreaWhen origin = kDV_WhenNever;
  EDV_MarkedAreaWhen scan = kDV_WhenNever;
};

// The texts of a dialect with fixed moves and draws and a finish of home and end texts.
TDV_FamilyDialect DialectTexts(const char* header, const char* move, const char* draw, const char* footer,
                               const char* home, const char* end);
// The row of a marked-area device: 20 ms packet pauses, the port-guarded finish and one dialect.
TDV_FamilyRow MarkedAreaRow(const char* className, int64_t packet, EDV_CrossForm cross, bool statusChannel,
                            const TDV_FamilyDialect& dialect);

// The shared operations on a family device.
namespace markedarea {
// 64 (or the class's) bytes and 20 ms; 96 bytes over USB, else 480 over a printer queue.
void ConfigureTransfer(CDV_VrimDeviceFamily& device, int64_t packet);
// MoveTo the point plus the settings record's laser offset (both added), no header, no flush.
void MoveToStart(CDV_VrimDeviceFamily& device, int64_t x, int64_t y);
bool Applies(CDV_VrimDeviceFamily& device, EDV_MarkedAreaWhen when);
// The origin at the marked area when registration marks are used and the rule applies.
void AdjustOrigin(CDV_VrimDeviceFamily& device, EDV_MarkedAreaWhen when);
// The scan step: with marks in use and the rule, status 1298, cancel on, the mark search. False
// when the search fails or the run was cancelled.
bool ScanRegMarks(CDV_VrimDeviceFamily& device, EDV_MarkedAreaWhen when, CDV_VrimProgress* progress);
// The after-cut move by the settings record's choice: nothing (0) to the end of the last line,
// advance (2) past the job, every other choice home (0, 0).
void MoveAfterCut(CDV_VrimDeviceFamily& device);
}  // namespace markedarea

template <class Port>
class TDV_MarkedAreaDevice : public TDV_FamilyDevice<Port>
{
public:
  TDV_MarkedAreaDevice(const TDV_FamilyRow& row, const TDV_MarkedAreaRules& rules)
      : TDV_FamilyDevice<Port>(row), m_Rules(rules)
  {
  }
  void ConfigureTransfer() override { markedarea::ConfigureTransfer(*this, m_Rules.packet); }
  void MoveToStart(int64_t x, int64_t y) override { markedarea::MoveToStart(*this, x, y); }
  void AdjustRegMarksOrigin() override { markedarea::AdjustOrigin(*this, m_Rules.origin); }
  bool ScanRegMarks(CDV_VrimProgress* progress) override
  {
    if (m_Rules.scan == kDV_WhenNever)
      return CDV_VrimDeviceHpgl::ScanRegMarks(progress);
    return markedarea::ScanRegMarks(*this, m_Rules.scan, progress);
  }

protected:
  const TDV_MarkedAreaRules m_Rules;
};
