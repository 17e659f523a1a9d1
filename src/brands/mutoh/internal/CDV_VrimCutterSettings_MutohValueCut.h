// The settings class of the Mutoh "VC": a Vzk Karvex IV machine under the Mutoh name, which reads
// its marks with the brand record's second mark set.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexIV.h"

class CDV_VrimCutterSettings_MutohValueCut : public CDV_VrimCutterSettings_VzkKarvexIV
{
public:
    CDV_VrimCutterSettings_MutohValueCut(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_VzkKarvexIV(cutter, modelName)
    {
    }

    CDV_VrimRegMarksBase* GetRegMarks() override { return GetSecondRegMarks(); }
};
