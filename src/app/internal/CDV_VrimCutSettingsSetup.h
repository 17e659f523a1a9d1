// Start-up of the cut settings windows: their controller classes, the runner's cut dialog and
// the workspace's cutter manager.
#pragma once

// Declares the windows, registers the cut dialog with the cut runner and gives the workspace its
// cutter manager.
void InstallCutSettings();
