// A Galdor settings class as far as the Irvani family needs it: the "A" record under its own
// name. The Galdor models' values come with the Galdor records.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"

class CDV_VrimCutterSettings_GaldorA2 : public CDV_VrimCutterSettings_GaldorA
{
public:
    CDV_VrimCutterSettings_GaldorA2(CDV_VrimCutter* cutter, const char* modelName);
};
