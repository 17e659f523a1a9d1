// The Summa cutters' device (also the HP and Houston Instrument families'): HP-GL or DMPL by the
// settings record's command language, and the mark layout loaded into the machine's optical
// sensor before a print-and-cut job. Nothing is read back from the machine.
#pragma once

#include "brands/summa/internal/CDV_VrimSummaPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceSumma : public TDV_FamilyDevice<CDV_VrimUsb_Summa>
{
public:
  CDV_VrimDeviceSumma();

  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  void FormatMove(int64_t x, int64_t y) override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  void SetActionFlexCut() override;

  // Whether the record's command language selects DMPL.
  bool IsDmpl();
};

// The row of the Summa device (dialects: 0 HP-GL, 1 DMPL).
const TDV_FamilyRow& SummaFamilyRow();
