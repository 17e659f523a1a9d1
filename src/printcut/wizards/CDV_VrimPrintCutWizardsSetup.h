// Start-up of the print-and-cut wizards: the cut runner's factories of the automatic wizards and
// of the auto-mark calibration window, and the window classes of their layouts.
#pragma once

bool InstallPrintCutWizards();
