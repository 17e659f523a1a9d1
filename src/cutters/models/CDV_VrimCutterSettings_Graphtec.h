// The settings record of every Graphtec model (and the unregistered fallback of the family):
// GPGL at 254 units per inch by default, the Graphtec mark set read by the machine's sensor, and
// jobs without the blade offset command (the machine compensates itself).
#pragma once

#include "cutters/models/CDV_VrimGpglModelSettings.h"

class CDV_VrimCutterSettings_Graphtec : public CDV_VrimGpglModelSettings
{
public:
    CDV_VrimCutterSettings_Graphtec(CDV_VrimCutter* cutter, const char* modelName);
};
