// The settings class of the Galdor craft machine: two tools, left and right, and marks the
// machine reads with its sensor in the four-mark layout.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_TwoToolHpgl.h"

class CDV_VrimCutterSettings_GaldorCraft : public CDV_VrimCutterSettings_TwoToolHpgl
{
public:
    CDV_VrimCutterSettings_GaldorCraft(CDV_VrimCutter* cutter, const char* modelName);
};
