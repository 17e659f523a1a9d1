// The Galdor "GALDRO-L" record, so far with its constructor only: the HP-GL record's values.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimCutterSettings_GaldorL : public CDV_VrimCutterSettings_Hpgl
{
public:
    CDV_VrimCutterSettings_GaldorL(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Hpgl(cutter, modelName)
    {
    }
};
