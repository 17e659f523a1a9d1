#include "cutters/models/CDV_VrimCutterSettings_GaldorA2.h"

CDV_VrimCutterSettings_GaldorA2::CDV_VrimCutterSettings_GaldorA2(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_GaldorA(cutter, modelName)
{
}
