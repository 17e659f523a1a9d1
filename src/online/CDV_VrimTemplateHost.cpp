/*
 * Hands out one hook set shared by the whole program; the two refresh functions call their hook
 * only when it is filled.
 */
#include "online/CDV_VrimTemplateHost.h"

CDV_VrimTemplateHostHooks& GetTemplateHostHooks()
{
    static CDV_VrimTemplateHostHooks hooks;
    return hooks;
}

void VrimTemplateRefreshDataSourceChoices(CDV_VrimWorkspaceUI* workspace)
{
    if (const auto& hook = GetTemplateHostHooks().refreshDataSourceChoices)
        hook(workspace);
}

void VrimTemplateRefreshPageBar(CDV_VrimWorkspaceUI* workspace)
{
    if (const auto& hook = GetTemplateHostHooks().refreshPageBar)
        hook(workspace);
}
