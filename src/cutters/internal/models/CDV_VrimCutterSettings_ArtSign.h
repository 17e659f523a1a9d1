// The settings class of the ArtSign model: a plain mark set, usb only, the origin cut mode and
// a built-in blade without offset or overcut.
#pragma once

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimCutterSettings_ArtSign : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_ArtSign(CDV_VrimCutter* cutter, const char* modelName);
};
