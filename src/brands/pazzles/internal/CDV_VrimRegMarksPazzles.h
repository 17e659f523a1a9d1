// The Pazzles Vue's mark set: one L mark in a chosen corner, whose position the device reads in
// drawing units.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

class CDV_VrimRegMarks_AutoScanPazzles : public CDV_VrimRegMarks
{
public:
  explicit CDV_VrimRegMarks_AutoScanPazzles(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  // Inside 0.6 to 10 inches; else false and the old value kept.
  bool SetOffset(double inches) override;
  // Under 20 mm takes the default 12.7 mm; over 100 mm is refused. The offset is then raised to
  // the size when it is smaller.
  bool SetSize(double mm) override;
  // At least 0.9 mm; over 5 mm is refused.
  bool SetThick(double mm) override;
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
  // The device moves to the mark itself: no correction.
  void ComputeCorrection(CDV_VrimDocument* document) override;
};
