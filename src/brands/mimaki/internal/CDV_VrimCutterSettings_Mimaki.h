// The Mimaki's settings record: the sensor machines' DMPL row of the cutters' models with the
// machine's own tool command.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"

// The Mimaki sends the blade offset with each tool: "ZO" and the offset in millimetres.
class CDV_VrimCutterSettings_Mimaki : public CDV_VrimCutterSettings_HpglRecord
{
public:
  CDV_VrimCutterSettings_Mimaki(CDV_VrimCutter* cutter, const char* modelName);
  void GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override;
};
