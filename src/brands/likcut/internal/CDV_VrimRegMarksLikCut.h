// The LikCut mark set: four L marks around the design, which the machine scans; the correction
// comes from three of them with both edge angles taken into 0 to 360 degrees.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarks_AutoScanLikCut : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanLikCut(CDV_VrimCutter* cutter = nullptr);

  // Thickness, size and offset from their defaults, showing the placement and offset rows only.
  void SetDefaults() override;
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
  // Three marks TL, TR, BR at 1016 units per inch, edge angles in 0 to 360 degrees; the store is
  // reset to the identity when the marks cannot be used.
  void ComputeCorrection(CDV_VrimDocument* document) override;
};
