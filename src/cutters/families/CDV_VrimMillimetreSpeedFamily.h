// The base of the row families whose device counts speed in millimetres per second, fifty to a
// level: the MyDigiDi family of cutters, and brand catalogues' families too.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimMillimetreSpeedFamily : public CDV_VrimTableCutter
{
public:
  using CDV_VrimTableCutter::CDV_VrimTableCutter;

  int64_t SpeedToDevice(int64_t value) override { return 50 * value; }
  int64_t SpeedFromDevice(int64_t value) override { return value / 50; }
};
