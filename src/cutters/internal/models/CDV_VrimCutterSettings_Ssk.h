// The settings class of the SSK Designtech 60: a GPGL machine at 508 units per inch with a
// Graphtec mark set, whose command language (GPGL or HP-GL) and step size the settings dialog
// chooses. The step size is also kept under the older per-key preference "<prefix>_stepsize".
#pragma once

#include "cutters/internal/models/CDV_VrimGpglModelSettings.h"

class CDV_VrimCutterSettings_Ssk : public CDV_VrimGpglModelSettings
{
public:
    CDV_VrimCutterSettings_Ssk(CDV_VrimCutter* cutter, const char* modelName);
};
