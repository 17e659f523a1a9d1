// The Katana's settings record: HP-GL over USB only, with its own list of built-in material
// presets (one, "Copy Paper"). The record owns no mark set (its family supplies one).
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

class CDV_VrimCutterSettings_Katana : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
  CDV_VrimCutterSettings_Katana(CDV_VrimCutter* cutter, const char* modelName);
};
