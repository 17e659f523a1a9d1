// The Vzk "Dorvi II" record: the brand record with the four-level quality scale.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkDorviII : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkDorviII(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(4, false, false);
    }
};
