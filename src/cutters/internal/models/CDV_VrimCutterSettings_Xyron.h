// The settings class of the Xyron Wishblade: a GPGL machine at 508 units per inch without blade
// compensation, reading Silhouette-style marks with its sensor, with its own material list and
// blade presets shown by name only.
#pragma once

#include "cutters/CDV_VrimModelSettings.h"

class CDV_VrimCutterSettings_Xyron : public TDV_VrimModelSettings<CDV_VrimCutterSettings>
{
public:
    CDV_VrimCutterSettings_Xyron(CDV_VrimCutter* cutter, const char* modelName);

    // The row's defaults; with the line group also the time-outs and the further line value.
    void SetDefaults(uint64_t flags) override;
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};
