// The shell's application windows behind the workspace's hooks: the splash messages, About,
// Preferences, the system-information report and the update check.
#pragma once

class CDV_VrimWorkspaceUI;

// Declares the windows' controller classes and fills the workspace's hooks.
void InstallAppWindows();

// The update check of the menu: asks the update server off the main thread and shows the answer
// over the main window; a second request while one runs is ignored. False when none was started.
bool CheckForUpdates(CDV_VrimWorkspaceUI& workspace);
