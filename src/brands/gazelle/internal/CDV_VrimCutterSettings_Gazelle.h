// The settings class of the Gazelle (the Boss Kut family): a paper-preset record with the Gazelle
// mark set and its own capability words.
#pragma once

#include "cutters/models/CDV_VrimPaperPresetRecords.h"

class CDV_VrimCutterSettings_Gazelle : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
  CDV_VrimCutterSettings_Gazelle(CDV_VrimCutter* cutter, const char* modelName);
};
