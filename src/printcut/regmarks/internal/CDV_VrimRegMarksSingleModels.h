// The mark set of a single cutter model: Vevor TT (four 5 mm circles and a grey triangle that
// shows the direction).
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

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
