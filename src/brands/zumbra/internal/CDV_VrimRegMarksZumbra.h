// The Zumbra sets place their marks in fixed regions measured from the sheet's top-left corner
// and leave the correction to the machine: two L marks on one edge, four (three) L marks, or four
// double-line corners (iDrell).
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarks_AutoScanZumbra : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanZumbra(CDV_VrimCutter* cutter = nullptr);

  // Thickness, size and offset from their defaults; hides the size, thickness, placement and
  // offset rows of the settings window.
  void SetDefaults() override;
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
  // The machine aligns the cut itself.
  void ComputeCorrection(CDV_VrimDocument* document) override;

protected:
  // The fixed region (inches) for the mat size W, H of the orientation.
  virtual void GetFixedRegion(bool vertical, double W, double H, double rect[4]) const;
  // The marks on the region (internal units).
  virtual void BuildRegionMarks(bool vertical, double L, double T, double R, double B);
  // The set's fixed offset (inches).
  virtual double GetFixedOffset() const { return 0.43307; }
};

class CDV_VrimRegMarks_AutoScanZumbra4 : public CDV_VrimRegMarks_AutoScanZumbra
{
public:
  explicit CDV_VrimRegMarks_AutoScanZumbra4(CDV_VrimCutter* cutter = nullptr);

protected:
  void GetFixedRegion(bool vertical, double W, double H, double rect[4]) const override;
  void BuildRegionMarks(bool vertical, double L, double T, double R, double B) override;
};

class CDV_VrimRegMarks_AutoScanZumbraiDrell : public CDV_VrimRegMarks_AutoScanZumbra
{
public:
  explicit CDV_VrimRegMarks_AutoScanZumbraiDrell(CDV_VrimCutter* cutter = nullptr);

  // True for 0.5 to 1.0 mm, which all keep the default 0.8 mm.
  bool SetThick(double mm) override;
  void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override;

protected:
  void GetFixedRegion(bool vertical, double W, double H, double rect[4]) const override;
  void BuildRegionMarks(bool vertical, double L, double T, double R, double B) override;
  double GetFixedOffset() const override { return 0.47244; }
};
