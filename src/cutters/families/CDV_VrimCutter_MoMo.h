// The MoMo, Moritzu, MUSE, MyDigiDi and OmniSign Plus families. MoMo chooses its device by the
// current model; MyDigiDi and OmniSign Plus show speeds in millimetres per second, fifty per level.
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
