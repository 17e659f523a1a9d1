// The settings classes of the KNK family's six sub-models ("Groove-E", "Maxx", "MaxxAir", "XL",
// "Zing", "Zing Air"): each the HP-GL record over the family's row of values with the columns the
// sub-model changes and its built-in material presets.
#pragma once

#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

DV_HPGL_MODEL(CDV_VrimCutterSettings_Knk, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkGroovee, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkMaxx, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkMaxxAir, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkXl, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkZing, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkZingAir, CDV_VrimCutterSettings_Knk)
