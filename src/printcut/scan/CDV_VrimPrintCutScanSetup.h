// Declares the window classes of the mark-scan windows (the start-up and the tests call it).
#pragma once

bool InstallPrintCutScanWindows();
