// Start-up of the cut runner's windows: the window classes the window layer must know.
#pragma once

// Declares the controller classes of the progress window, the not-found windows, the
// connection test and the mark-scan progress; true when the window layer took them all.
bool InstallCutRunnerWindows();
