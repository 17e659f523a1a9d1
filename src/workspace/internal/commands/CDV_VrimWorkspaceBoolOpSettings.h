// The boolean commands' settings as the application settings record holds them.
#pragma once

class CDV_VrimBoolOpSettings;

const CDV_VrimBoolOpSettings& WorkspaceBoolOpSettings();
