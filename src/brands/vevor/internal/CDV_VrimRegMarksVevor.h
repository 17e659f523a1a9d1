// The Vevor cutters' mark sets: the Vevor TT's (four 5 mm circles and a grey triangle that shows
// the direction) and the Vevor Smart's (L marks pointing in; the machine aligns the cut itself).
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarksVevorCircle : public CDV_VrimRegMarks_AutoScan
{
public:
  explicit CDV_VrimRegMarksVevorCircle(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  // Inside 1.0 to 2.0 mm; else false and the old value kept.
  bool SetThick(double mm) override;
  // Reads the keys, then the thickness back to 1.0 mm.
  void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override;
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
