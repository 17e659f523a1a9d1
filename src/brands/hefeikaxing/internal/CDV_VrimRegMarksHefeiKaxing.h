// The Hefei Kaxing cutter's auto-scan mark set: lines always 1 mm thick, and the machine starts the
// scan.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

class CDV_VrimRegMarks_AutoScanHefeiKaxing : public CDV_VrimRegMarks_AutoScan
{
public:
  explicit CDV_VrimRegMarks_AutoScanHefeiKaxing(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  // The thickness stays at its default whatever is asked; answers true.
  bool SetThick(double mm) override;
  void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override;
};
