// The settings class of the SSK Designtech 60: a GPGL machine at 508 units per inch with a
// Graphtec mark set, whose command language (GPGL or HP-GL) and step size the settings dialog
// chooses. The step size is also kept under the older per-key preference "<prefix>_stepsize".
#pragma once

#include "cutters/CDV_VrimModelSettings.h"

class CDV_VrimCutterSettings_Ssk : public TDV_VrimModelSettings<CDV_VrimCutterSettings>
{
public:
    CDV_VrimCutterSettings_Ssk(CDV_VrimCutter* cutter, const char* modelName);

    bool LoadPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;

    void FillCommandLanguageList(CDV_ControlDropList* list) override;
    void ShowCommandLanguage(CDV_ControlDropList* list) override;
    void ReadCommandLanguage(CDV_ControlDropList* list) override;
    void FillStepSizeList(CDV_ControlDropList* list) override;
    void ShowStepSize(CDV_ControlDropList* list) override;
    void ReadStepSize(CDV_ControlDropList* list) override;
};
