// The record of the Vzk i-Drell, so far with its constructor only: an HP-GL record beside the
// brand record, not derived from it.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimCutterSettings_VzkIDrell : public CDV_VrimCutterSettings_Hpgl
{
public:
    CDV_VrimCutterSettings_VzkIDrell(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Hpgl(cutter, modelName)
    {
    }
};
