// Start-up of the cut runner's windows: the window classes the window layer must know.
#pragma once

// Declares the progress window's controller class; true when the window layer took it.
bool InstallCutRunnerWindows();
