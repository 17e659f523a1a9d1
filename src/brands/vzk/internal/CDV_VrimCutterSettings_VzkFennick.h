// The Vzk "Fennick" record: the brand record with the two-level quality scale.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkFennick : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkFennick(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(2, false, false);
    }
};
