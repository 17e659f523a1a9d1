// The base of the settings classes of the models that speak HP-GL and its dialects. It is never a
// record by itself; its SetDefaults, which the model classes replace, gives the HP-GL groups.
#pragma once

#include "cutters/CDV_VrimCutterSettings.h"

class CDV_VrimCutterSettings_Hpgl : public CDV_VrimCutterSettings
{
public:
    CDV_VrimCutterSettings_Hpgl(CDV_VrimCutter* cutter, const char* modelName);

    void SetDefaults(uint64_t flags) override;
    // Repeated placements of a job step as the HP-GL device expects.
    int64_t GetCopiesAxisKind() override { return 4; }
};
