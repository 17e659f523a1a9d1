// The settings class of the Hefei Kaxing GC-ABJ: an HP-GL record with the machine's auto-scan
// mark set, whose SetDefaults also clears the second offset pair and restores the job group.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_HefeiKaxing, CDV_VrimCutterSettings_Hpgl)
