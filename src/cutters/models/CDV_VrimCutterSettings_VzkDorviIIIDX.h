// The Vzk "Dorvi III DX" record, so far with its constructor only: the brand record's values.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkDorviIIIDX : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkDorviIIIDX(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
    }
};
