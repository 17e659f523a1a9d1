// Start-up of the design library's windows: their layouts and what they reach of the
// application (the shortcut warning and its setting).
#pragma once

void InstallDesignLibraryWindows();
