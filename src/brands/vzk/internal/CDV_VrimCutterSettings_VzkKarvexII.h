// The Vzk "Karvex II" record: the brand record with the five-level quality scale.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkKarvexII : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkKarvexII(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(5, false, false);
    }
};
