/*
 * Declares the template windows' controllers and fills the shared template hooks, so that code
 * holding just a workspace pointer can refresh its properties or redraw its page bar; a null
 * workspace is ignored.
 */
#include "app/internal/CDV_VrimTemplateGlue.h"

#include "online/CDV_VrimTemplateDialog.h"
#include "online/CDV_VrimTemplateHost.h"
#include "online/CDV_VrimTemplatePreviewSettingsDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void InstallTemplateWindows()
{
    DeclareTemplateWindowControllers();
    DeclareTemplatePreviewWindowController();
    CDV_VrimTemplateHostHooks& hooks = GetTemplateHostHooks();
    hooks.refreshDataSourceChoices = [](CDV_VrimWorkspaceUI* workspace) {
        if (workspace)
            workspace->RefreshProperties();
    };
    hooks.refreshPageBar = [](CDV_VrimWorkspaceUI* workspace) {
        if (workspace)
            workspace->RedrawPageBar();
    };
}
