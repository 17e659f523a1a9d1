// The MoMo, Moritzu, MUSE and MyDigiDi families. MoMo chooses its device by the current model;
// MyDigiDi shows speeds in millimetres per second, fifty per level.
#pragma once

#include "cutters/families/CDV_VrimMillimetreSpeedFamily.h"
#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_MoMo : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_MoMo();
};

class CDV_VrimCutter_Moritzu : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Moritzu();

  int64_t GetDeviceModelIndex() override { return 0; }
};

class CDV_VrimCutter_Muse : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Muse();
};

class CDV_VrimCutter_MyDigiDi : public CDV_VrimMillimetreSpeedFamily
{
public:
  CDV_VrimCutter_MyDigiDi();

  // Exactly "Curve" (index 0) or "Pro" (index 1), letter case counting; any other name is
  // refused.
  bool SelectSubModelByName(const char* name) override;
};
