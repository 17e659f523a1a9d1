// The Vzk "Karvex V LX" record: the brand record with the five-level quality scale,
// the TCP connection and the second mark set.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkKarvexVLX : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkKarvexVLX(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(5, true, true);
    }
};
