// The Refine, Rheinstern, ROHS, SignKey, SignMax and UKCutter families.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Refine : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Refine();
};

// One model, listed and saved as "LB" (its record is "RheinsternLB"); any other index uses the
// brand record that no list shows.
class CDV_VrimCutter_Rheinstern : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Rheinstern();

  void FillModelDropList(CDV_ControlDropList* list) override;
  // Exactly "LB" (index 0); any other name answers false.
  bool SelectSubModelByName(const char* name) override;
  // "LB" for index 0, empty otherwise.
  void GetModelName(CDV_String& out) override;
};

class CDV_VrimCutter_Rohs : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Rohs();
};

class CDV_VrimCutter_SignKey : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_SignKey();
};

class CDV_VrimCutter_SignMax : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_SignMax();
};

// SkyCut-built series on the SkyCut device, and the "EH" and "SMURF" machines on the UKCutter
// device (which any index past the list also gets, with the brand record).
class CDV_VrimCutter_UKCutter : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_UKCutter();
};
