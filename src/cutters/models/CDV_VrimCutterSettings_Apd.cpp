#include "cutters/internal/models/CDV_VrimCutterSettings_Apd.h"

#include "cutters/internal/models/CDV_VrimCutterSettings_AnaGraph.h"

CDV_VrimCutterSettings_Apd::CDV_VrimCutterSettings_Apd(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, AnaGraphModelTable())
{
}
