// Start-up of the device dialogs: their window classes and the runner's factories of the
// set-origin and replace-tool steps.
#pragma once

bool InstallCutDeviceDialogs();
