// The Mutoh cutters' mark set: two L marks and two three-sided squares that the machine's sensor
// scans.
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
