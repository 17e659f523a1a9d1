// The settings classes of the Terrak models: Bluetooth-capable HP-GL machines with a network port
// (tcp 8080) that merge each tool's jobs; the "Pro" model reads the marks with its sensor.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Terrak, CDV_VrimCutterSettings_Hpgl)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_TerrakPro, CDV_VrimCutterSettings_Hpgl)
