// The text windows' view of the workspace (the text library's CDV_VrimTextWorkspace) over the
// workspace in force, and the text windows' controllers.
#pragma once

// Installs the workspace adapter and declares the text windows' controllers.
void InstallTextWorkspaceGlue();
