// The settings class of the Croc-Cut machine: a Saga record. So far it has its constructor only;
// the Croc-Cut values come with its own model table.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

class CDV_VrimCutterSettings_CrocCut : public CDV_VrimCutterSettings_Saga
{
public:
  CDV_VrimCutterSettings_CrocCut(CDV_VrimCutter* cutter, const char* modelName);
};
