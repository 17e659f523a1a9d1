// The KNK mark sets: the Force's three or four L marks of 12 mm, the Force's auto-scan set and
// the Zing Orbit's auto-scan marks, whose correction is an offset only; `RegisterKnkMarkSets`
// registers them for the constants the KNK records ask for.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarksKnkForce : public CDV_VrimRegMarks
{
public:
  explicit CDV_VrimRegMarksKnkForce(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
};

class CDV_VrimRegMarks_KnkOrbit : public CDV_VrimRegMarks_AutoScan
{
public:
  explicit CDV_VrimRegMarks_KnkOrbit(CDV_VrimCutter* cutter = nullptr);

  // An offset from the mat size and the expected positions; scale 1, no turn.
  void ComputeCorrection(CDV_VrimDocument* document) override;
};

class CDV_VrimRegMarks_AutoScanKnkForce : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanKnkForce(CDV_VrimCutter* cutter = nullptr);

  // Clamps into the auto-scan range, where the other sensor sets keep one fixed line width.
  bool SetThick(double mm) override
  {
    return CDV_VrimRegMarks_AutoScan::SetThick(mm);  // NOLINT(bugprone-parent-virtual-call)
  }
};

// Registers the three sets for EDV_VrimRegMarksClass::KnkForce, AutoScanKnkForce and KnkOrbit.
void RegisterKnkMarkSets();
