// The Vzk "Karvex V" record: the brand record with the five-level quality scale,
// the TCP connection.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkKarvexV : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkKarvexV(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(5, true, false);
    }
};
