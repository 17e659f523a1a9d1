// The settings classes of the ASC365 models: the listed "ASC-1" and the "JK" record that the
// family keeps without listing it, which differs only in its flow control.
#pragma once

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimCutterSettings_Asc365 : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_Asc365(CDV_VrimCutter* cutter, const char* modelName);
};

class CDV_VrimCutterSettings_Asc365_JK : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_Asc365_JK(CDV_VrimCutter* cutter, const char* modelName);
};
