// Start-up of the design library's windows: their layouts, what they reach of the application
// (the shortcut warning and its setting, the add-folder window of the trees, the workspace as
// the library's host), and the library window itself, made hidden for the workspace and
// registered with it.
#pragma once

class CDV_VrimWorkspaceDialog;

void InstallDesignLibraryWindows();
// Makes the library window of the workspace (hidden; shown again when it was shown at the last
// quit) with its views over the program's collections, and registers it. A window made for an
// earlier workspace goes first.
void StartDesignLibraryWindow(CDV_VrimWorkspaceDialog& workspace);
// Unregisters and frees the library window of the workspace (nothing when it has none).
void StopDesignLibraryWindow(CDV_VrimWorkspaceDialog& workspace);
