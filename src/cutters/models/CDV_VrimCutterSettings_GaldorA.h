// A Galdor settings class as far as the Irvani family needs it: the HP-GL record under its own
// name. The Galdor models' values come with the Galdor records.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimCutterSettings_GaldorA : public CDV_VrimCutterSettings_Hpgl
{
public:
    CDV_VrimCutterSettings_GaldorA(CDV_VrimCutter* cutter, const char* modelName);
};
