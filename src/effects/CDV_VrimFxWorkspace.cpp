#include "effects/CDV_VrimFxWorkspace.h"

const char* const kSettingFxAutoUpdatePreview = "fx_auto_update_preview";
const char* const kSettingFxAutoUpdate = "fx_auto_update";

bool ReadFxAutoUpdate(const CDV_VrimBoolOpSettings* settings)
{
    if (!settings)
        return false;
    // The later key wins when it is present: its default is what the first key said.
    const bool first = settings->GetBool(kSettingFxAutoUpdatePreview, false);
    return settings->GetBool(kSettingFxAutoUpdate, first);
}

void WriteFxAutoUpdate(CDV_VrimFxSettingsStore* settings, bool on)
{
    if (!settings)
        return;
    settings->SetBool(kSettingFxAutoUpdatePreview, on);
    settings->SetBool(kSettingFxAutoUpdate, on);
}
