#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"

CDV_VrimCutterSettings_GaldorHpgl::CDV_VrimCutterSettings_GaldorHpgl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Hpgl(cutter, modelName)
{
}
