// An HP-GL record with two tools over the shared two-tool layer: it names its tools in the tool
// head list and, for the machines whose second tool keeps presets of its own, fills the built-in
// material presets into both material preset managers.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"

class CDV_VrimCutterSettings_TwoToolHpgl : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>
{
public:
    CDV_VrimCutterSettings_TwoToolHpgl(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table,
                                       const char* firstTool, const char* secondTool, bool presetsPerTool);
};
