// The layers panel's windows: the list and header views, the layer properties, send-to-page,
// page and project information windows, and the workspace hooks that open them.
#pragma once

// Registers the views and window controllers and installs the windows' makers.
void InstallLayerWindows();
