// The settings class of the Primera: an HP-GL record over the shared family rows, with its two
// mark sets, the blade offset and overcut written into its cut tool, and its own connection list.
#pragma once

#include <cstdint>
#include <vector>

#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

// The Primera offers the printer queue, the parallel port and USB.
class CDV_VrimCutterSettings_Primera : public CDV_VrimCutterSettings_HpglModel
{
public:
  CDV_VrimCutterSettings_Primera(CDV_VrimCutter* cutter, const char* modelName);
  void GetConnectionTypeList(std::vector<int64_t>& types) override;
};
