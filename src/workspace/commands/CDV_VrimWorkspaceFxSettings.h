// The preference store the shape-effect windows read and write: the application settings record
// under the effects' keys. One store for the process; start-up reads the effects' remembered
// values through it before any window opens.
#pragma once

class CDV_VrimFxSettingsStore;

CDV_VrimFxSettingsStore* GetWorkspaceFxSettings();
