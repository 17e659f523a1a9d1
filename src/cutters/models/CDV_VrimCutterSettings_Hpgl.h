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

protected:
    // The groups every HP-GL model writes: units per inch (0x1), origin offset 0 (0x8), blade
    // compensation 28 and 33 (0x2), the software speed switch (0x1000), cut mode 0 (0x200).
    void SetHpglGroups(uint64_t flags, int64_t units, bool softwareSpeed);
};
