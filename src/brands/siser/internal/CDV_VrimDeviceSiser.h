// The Siser machines end jobs with "!PG;".
#pragma once

#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"

// Replaces the return move, mark search, tool change and job end of the SkyCut device; other steps
// are inherited unless overridden here.
class CDV_VrimDeviceSiser : public CDV_VrimDeviceSkyCut
{
public:
  void Rewind(int64_t x, int64_t y) override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AppendFooter() override;
};
