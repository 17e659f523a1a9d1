// The settings classes of Bridge, Calortrans, EastSign and Gercutter: HP-GL
// models with the plain mark set (Gercutter none), cut mode "origin" and a slow serial line.
// Bridge, Calortrans and EastSign are also the bases of one sub-model each, which runs the
// base's SetDefaults first and then clears the laser default (some also offering the printer).
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Bridge, CDV_VrimCutterSettings_Hpgl)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_BridgePro, CDV_VrimCutterSettings_Bridge)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Calortrans, CDV_VrimCutterSettings_Hpgl)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_CalortransCT, CDV_VrimCutterSettings_Calortrans)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_EastSign, CDV_VrimCutterSettings_Hpgl)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_EastSignECP, CDV_VrimCutterSettings_EastSign)
VRIM_TABLE_MODEL(CDV_VrimCutterSettings_GerCutter, CDV_VrimCutterSettings_Hpgl)
