// What the template windows ask of the workspace that opened them: the properties panel offers
// the document's data sources again after they changed, and the page bar shows the pages a run
// added. The application fills the hooks at start-up; tests fill them with fakes. An empty hook
// does nothing.
#pragma once

#include <functional>

class CDV_VrimWorkspaceUI;

struct CDV_VrimTemplateHostHooks
{
    std::function<void(CDV_VrimWorkspaceUI* workspace)> refreshDataSourceChoices;
    std::function<void(CDV_VrimWorkspaceUI* workspace)> refreshPageBar;
};

CDV_VrimTemplateHostHooks& GetTemplateHostHooks();

// The hooks, for a workspace that may be null.
void VrimTemplateRefreshDataSourceChoices(CDV_VrimWorkspaceUI* workspace);
void VrimTemplateRefreshPageBar(CDV_VrimWorkspaceUI* workspace);
