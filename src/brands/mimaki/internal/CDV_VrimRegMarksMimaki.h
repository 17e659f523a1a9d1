// The Mimaki mark set: four L marks of 1 mm lines at the corners of the marked area, their arms
// pointing out, and the segment marks between them on long jobs; the machine's sensor scans them.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarks_AutoScanMimaki : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanMimaki(CDV_VrimCutter* cutter = nullptr);

  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
};
