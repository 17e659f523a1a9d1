/*
 * Plugs the rhinestone settings functions into the object hooks and the selection services, so
 * that code using those registries can copy, compare and test settings through them.
 */
#include "document/CDV_VrimRhinestoneHooks.h"

#include "document/CDV_VrimFillSettings.h"
#include "document/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimSelectionServices.h"

void InstallRhinestoneSettingsHooks()
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    hooks.copyRhinestoneSettings = [](const CDV_VrimRhinestoneSettings& settings) -> CDV_VrimRhinestoneSettings* {
        // The copy function fills an existing record, so one is created first.
        auto* copy = new CDV_VrimRhinestoneSettings();
        CopyRhinestoneSettings(*copy, settings);
        return copy;
    };

    CDV_VrimSelectionServices& services = GetSelectionServices();
    services.rhinestonesDiffer = &RhinestoneSettingsDiffer;
    services.copyRhinestone = &CopyRhinestoneSettings;
    services.rhinestoneHasStoneShape = [](const CDV_VrimRhinestoneSettings& settings) {
        return settings.m_pStoneTemplate != nullptr;
    };
}
