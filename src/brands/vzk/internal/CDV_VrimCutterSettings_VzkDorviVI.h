// The Vzk "Karvex V SE" record: the brand record with the four-level quality scale,
// the TCP connection and the second mark set.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkDorviVI : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkDorviVI(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(4, true, true);
    }
};
