// The settings classes of the Copam machines: the brand record (HP-GL with the plain mark set, cut
// mode "origin", laser 445, USB and a 9600 baud line, the curve resolution 1) and the "CP" over it,
// which runs the brand's SetDefaults first and then clears the laser default and the "Blade"
// preset's values.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Copam, CDV_VrimCutterSettings_Hpgl)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_CopamCP, CDV_VrimCutterSettings_Copam)
