// The settings classes of the Helo machines: the brand's HP-GL record with the standard marks
// under their own class name (EDV_VrimRegMarksClass::Terrak), and the HSP model, the same record
// under its own class.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Helo, CDV_VrimCutterSettings_Hpgl)
VRIM_SAME_MODEL(CDV_VrimCutterSettings_Helo_Hsp, CDV_VrimCutterSettings_Helo)
