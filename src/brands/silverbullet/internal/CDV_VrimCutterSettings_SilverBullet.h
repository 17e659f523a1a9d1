// The settings classes of the Silver Bullet models: the "Professional" and the two-tool
// "Platinum Pro", HP-GL records over one row of values each (the family rows of the HP-GL
// families of cutters).
#pragma once

#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

DV_HPGL_MODEL(CDV_VrimCutterSettings_SilverBullet, CDV_VrimCutterSettings_HpglModel)

// The Silver Bullet Platinum Pro: tool 1 has presets of its own.
class CDV_VrimCutterSettings_SilverBulletPlatinumPro : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglModel>
{
public:
  CDV_VrimCutterSettings_SilverBulletPlatinumPro(CDV_VrimCutter* cutter, const char* modelName);
};
