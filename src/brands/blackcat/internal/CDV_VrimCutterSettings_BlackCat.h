// The settings classes of the Black Cat models: Bluetooth-capable HP-GL machines that merge each
// tool's jobs; the "Pro" model reads the marks with its sensor.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

// Its built-in presets are "Copy Paper" and "Pen".
class CDV_VrimCutterSettings_BlackCat : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_BlackCat(CDV_VrimCutter* cutter, const char* modelName);
};

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_BlackCatPro, CDV_VrimCutterSettings_Hpgl)
