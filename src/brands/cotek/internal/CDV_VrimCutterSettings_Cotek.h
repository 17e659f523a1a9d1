// The Cotek machine's settings record: HP-GL with the plain mark set, cut mode "origin", no laser
// offset, blade offset and overcut 0, the USB port only and a 9600 baud serial line.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Cotek, CDV_VrimCutterSettings_Hpgl)
