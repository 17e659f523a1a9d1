// The settings class of the APD model: the ANAgraph Express values on the HP-GL record.
#pragma once

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimCutterSettings_Apd : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_Apd(CDV_VrimCutter* cutter, const char* modelName);
};
