// The Vzk "Karvex III" record, so far with its constructor only: the brand record's values.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkKarvexIII : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkKarvexIII(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
    }
};
