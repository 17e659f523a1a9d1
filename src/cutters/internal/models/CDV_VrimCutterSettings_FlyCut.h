// The settings classes of FlyCut, CutOK, Dika and Focusbinding.
//
// The FlyCut brand record (the laser row's marks, 800 units per inch) serves the "CZ", "FY" and
// "SG" models unchanged; the FlyCut "MC" and the CutOK records are paper-preset records with
// their own preset lists.
#pragma once

#include "cutters/models/CDV_VrimPaperPresetRecords.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_FlyCut, CDV_VrimCutterSettings_Hpgl)
VRIM_SAME_MODEL(CDV_VrimCutterSettings_FlyCutCz, CDV_VrimCutterSettings_FlyCut)
VRIM_SAME_MODEL(CDV_VrimCutterSettings_FlyCutFy, CDV_VrimCutterSettings_FlyCut)
VRIM_SAME_MODEL(CDV_VrimCutterSettings_FlyCutSg, CDV_VrimCutterSettings_FlyCut)

class CDV_VrimCutterSettings_FlyCutMc : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_FlyCutMc(CDV_VrimCutter* cutter, const char* modelName);
};

class CDV_VrimCutterSettings_CutOk : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_CutOk(CDV_VrimCutter* cutter, const char* modelName);
};

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Dika, CDV_VrimCutterSettings_Hpgl)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_FocusBindingFpt, CDV_VrimCutterSettings_Hpgl)
