// The Vzk "Tolvar 24" (also "Tolvar 52") record, so far with its constructor
// only: the brand record's values.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkTolvar24 : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkTolvar24(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
    }
};
