#include "cutters/models/CDV_VrimCutterSettings_TwoToolHpgl.h"

CDV_VrimCutterSettings_TwoToolHpgl::CDV_VrimCutterSettings_TwoToolHpgl(CDV_VrimCutter* cutter, const char* modelName,
                                                                       const CDV_VrimModelTable& table,
                                                                       const char* firstTool, const char* secondTool,
                                                                       bool presetsPerTool)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>(cutter, modelName, table)
{
    SetToolNames(firstTool, secondTool);
    m_bPresetsPerTool = presetsPerTool;
}
