// The values that the paper-preset records share (the CutOK and FlyCut "MC" records of cutters
// and a brand's record built like them): 1000 units per inch, a line of 8 data bits and stop code
// 0 with the XON and XOFF characters kept, and five built-in paper, vinyl and pen presets.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

// The SetDefaults values of the paper-preset records.
TDV_VrimHpglDefaults VrimPaperPresetDefaults();
// Their extras: the preset list (its "Pen" a draw preset with `penIsDraw`, else a cut preset)
// and the line values.
const TDV_VrimModelExtras& VrimPaperPresetExtras(bool penIsDraw);
