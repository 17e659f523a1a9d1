#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"

CDV_VrimCutterSettings_GaldorA::CDV_VrimCutterSettings_GaldorA(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Hpgl(cutter, modelName)
{
}
