// The MoMo, Moritzu, MUSE, Mutoh, MyDigiDi and OmniSign Plus families. MoMo and Mutoh
// choose their device by the current model (the Mutoh "VC" is a Vzk machine and answers the Vzk
// family code and model number); MyDigiDi and OmniSign Plus show speeds in millimetres per second,
// fifty per level.
#pragma once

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

class CDV_VrimCutter_Mutoh : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Mutoh();

  // 13 while the "VC" record is current, else the current index.
  int64_t GetDeviceModelIndex() override;
  // 39 (the Vzk family code) while the "VC" record is current, else 80.
  int32_t GetCompanyId() override;
  // Whether the "VC" record is current (the row's maker then makes the Vzk device).
  bool IsValueCut();
};

// A family whose device counts speed in millimetres per second, 50 to a level.
class CDV_VrimMillimetreSpeedFamily : public CDV_VrimTableCutter
{
public:
  using CDV_VrimTableCutter::CDV_VrimTableCutter;

  int64_t SpeedToDevice(int64_t value) override { return 50 * value; }
  int64_t SpeedFromDevice(int64_t value) override { return value / 50; }
};

class CDV_VrimCutter_MyDigiDi : public CDV_VrimMillimetreSpeedFamily
{
public:
  CDV_VrimCutter_MyDigiDi();

  // Exactly "Curve" (index 0) or "Pro" (index 1), letter case counting; any other name is
  // refused.
  bool SelectSubModelByName(const char* name) override;
};

class CDV_VrimCutter_OmniSignPlus : public CDV_VrimMillimetreSpeedFamily
{
public:
  CDV_VrimCutter_OmniSignPlus();
};
