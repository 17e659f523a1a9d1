#include "brands/croccut/internal/CDV_VrimCutterSettings_CrocCut.h"

CDV_VrimCutterSettings_CrocCut::CDV_VrimCutterSettings_CrocCut(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Saga(cutter, modelName)
{
}
