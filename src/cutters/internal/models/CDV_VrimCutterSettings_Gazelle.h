// The settings class of the Gazelle (Boss Kut family), and the values that the CutOK and FlyCut
// "MC" records share with it: 1000 units per inch, a line of 8 data bits and stop code 0 with
// the XON and XOFF characters kept, and five built-in paper, vinyl and pen presets.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

// The SetDefaults values of the Gazelle-style records.
TDV_VrimHpglDefaults VrimGazelleStyleDefaults();
// Their extras: the preset list (its "Pen" a draw preset with `penIsDraw`, else a cut preset)
// and the line values.
const TDV_VrimModelExtras& VrimGazelleStyleExtras(bool penIsDraw);

class CDV_VrimCutterSettings_Gazelle : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_Gazelle(CDV_VrimCutter* cutter, const char* modelName);
};
