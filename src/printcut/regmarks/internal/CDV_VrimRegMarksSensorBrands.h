// Small auto-scan sets of sensor cutters: Mutoh (L and three-sided marks) and Vevor Smart (L
// marks pointing in, the machine aligns itself).
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarks_AutoScanMutoh : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanMutoh(CDV_VrimCutter* cutter = nullptr);

  // Two L marks and two three-sided squares with arms of the mark size, the area widened by it.
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
};

class CDV_VrimRegMarks_AutoScanVevorSmart : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanVevorSmart(CDV_VrimCutter* cutter = nullptr);

  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
  // The machine aligns the cut itself: the correction store is left alone.
  void ComputeCorrection(CDV_VrimDocument* document) override;
};
