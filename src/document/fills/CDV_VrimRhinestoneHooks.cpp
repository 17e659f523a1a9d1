/*
 * Assigns the rhinestone entries of two shared tables, the object hooks and the selection
 * services, so that code holding only those tables can copy, compare and query a settings record.
 */
#include "document/fills/CDV_VrimRhinestoneHooks.h"

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"

void InstallRhinestoneSettingsHooks()
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    // The copy is made with new and handed over, so whoever calls the hook owns it.
    hooks.copyRhinestoneSettings = [](const CDV_VrimRhinestoneSettings& settings) -> CDV_VrimRhinestoneSettings* {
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
