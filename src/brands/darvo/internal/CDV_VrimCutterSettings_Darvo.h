// The Darvo SL's settings record: DMPL with the mark set its table names, USB and the serial
// line, to which every registration brings the last connection back.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_DarvoSL, CDV_VrimCutterSettings_Hpgl)
